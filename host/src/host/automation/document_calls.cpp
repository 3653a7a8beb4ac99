/*
 * Carries out document-level requests by translating parameter structures into 2D API calls and
 * records. Calls that work inside an existing document hold an ActiveFor for their whole body,
 * because the API acts on the active document; its destructor restores the previous one on each
 * return path. A structure's type is checked before its properties are read, and refusals come
 * back as 0 or false.
 */
#include "host/automation/document_calls.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "host/api_model.h"
#include "hostapi/documents.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "hostapi/object_moves.h"
#include "hostapi/records.h"
#include "hostapi/selection.h"
#include "platform/codepage.h"
#include "host/automation/property_values.h"

namespace host {
namespace {

using dt::automation::IParamStruct;
using dt::automation::PropertyValue;
namespace param = dt::automation::param;


// Compares the object's bounding box, not its outline, with the rectangle in view coordinates. For
// a rectangle spanning 0 to 10 in x, a box from 8 to 12 fails the inside test but passes the
// overlap test, since 12 >= 0 and 8 <= 10. The tolerance lets boxes that just touch an edge count
// despite rounding.
bool Meets(dt::reference object, int kind, double left, double bottom, double right, double top) {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  if (!dt::GetObjGabaritRect(object, xmin, ymin, xmax, ymax)) return false;
  const dt::MathPoint a = dt::SheetToView(xmin, ymin), b = dt::SheetToView(xmax, ymax);
  constexpr double kTolerance = 1e-9;
  const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  if (kind == kSelectInside)
    return x0 >= left - kTolerance && x1 <= right + kTolerance && y0 >= bottom - kTolerance && y1 <= top + kTolerance;
  return x1 >= left - kTolerance && x0 <= right + kTolerance && y1 >= bottom - kTolerance && y0 <= top + kTolerance;
}

}  // namespace

bool SelectByRectangle(dt::reference document, dt::reference group, int kind, double x1, double y1, double x2,
                       double y2) {
  // Kinds 2 and 3 behave alike here: both take objects whose box overlaps the rectangle.
  if (kind < 1 || kind > 3) return false;
  const ActiveFor active(document);
  if (!active || (group != 0 && !dt::ExistObj(group))) return false;
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double bottom = std::min(y1, y2), top = std::max(y1, y2);
  // Created only after the document and group checks, so the early returns above have no iterator
  // to release.
  const dt::reference it = dt::CreateIterator(0, 0);
  if (!it) return false;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o; o = dt::MoveIterator(it, dt::kNextObject)) {
    if (!Meets(o, kind, left, bottom, right, top)) continue;
    // Group 0 means the document's selection; otherwise the objects join the given group and the
    // selection is left alone.
    if (group == 0) dt::SelectObject(o, true);
    else dt::AddObjGroup(group, o);
  }
  dt::DeleteIterator(it);
  return true;
}

dt::reference CopyByTransform(dt::reference document, const IParamStruct& transform) {
  if (transform.Type() != param::kCopyTransform) return 0;
  // Copies are made to their size: another scale is refused rather than drawn wrong.
  if (std::fabs(RealOf(transform.Property(7)) - 1.0) > 1e-12) return 0;
  const ActiveFor active(document);
  if (!active) return 0;
  // References are resolved only once the document is active, as the existence check and the
  // copying go through the API.
  const dt::reference source = IntOf(transform.Property(2));
  const double bx = RealOf(transform.Property(3)), by = RealOf(transform.Property(4));
  // The shift is target minus base point: base (10, 10) and target (25, 10) give (15, 0). The same
  // base point is passed to CopyObj with the angle.
  const double dx = RealOf(transform.Property(5)) - bx, dy = RealOf(transform.Property(6)) - by;
  const double angle = RealOf(transform.Property(8));
  if (!dt::ExistObj(source)) return 0;
  const std::vector<dt::reference> members = dt::GroupObjects(source);
  // No members means a single object or an empty group, so the source is copied directly and the
  // result is that copy rather than a new group.
  if (members.empty()) return dt::CopyObj(source, bx, by, angle, dx, dy);
  // The group is closed at once and filled explicitly below; a member whose copy fails is left out
  // and the others are still returned.
  const dt::reference copies = dt::NewGroup(0);
  dt::EndGroup();
  if (!copies) return 0;
  for (const dt::reference member : members) {
    if (const dt::reference copy = dt::CopyObj(member, bx, by, angle, dx, dy)) dt::AddObjGroup(copies, copy);
  }
  return copies;
}

dt::reference CreateDocumentFrom(const IParamStruct& structure) {
  if (structure.Type() != param::kDocument) return 0;
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  const int kind = IntOf(structure.Property(4));
  if (kind != dt::kDocSheetStandard && kind != dt::kDocFragment && kind != dt::kDocSpecification) return 0;
  r.type = static_cast<std::uint8_t>(kind);
  // The structure's flag has the opposite sense to the record's: 0 in property 5 makes the
  // document hidden.
  r.hidden = IntOf(structure.Property(5)) == 0 ? 1 : 0;
  platform::PutFixedCp1251(r.fileName, sizeof r.fileName, TextOf(structure.Property(1)));
  platform::PutFixedCp1251(r.comment, sizeof r.comment, TextOf(structure.Property(2)));
  platform::PutFixedCp1251(r.author, sizeof r.author, TextOf(structure.Property(3)));
  if (kind == dt::kDocSpecification) {
    // A specification's layout: its style library and number.
    platform::PutFixedCp1251(r.sheet.styleLibrary, sizeof r.sheet.styleLibrary, TextOf(structure.Property(8)));
    r.sheet.styleNumber = IntOf(structure.Property(9));
  }
  if (kind == dt::kDocSheetStandard) {
    platform::PutFixedCp1251(r.sheet.styleLibrary, sizeof r.sheet.styleLibrary, TextOf(structure.Property(8)));
    r.sheet.styleNumber = IntOf(structure.Property(9));
    const int format = IntOf(structure.Property(10));
    if (format < 0 || format > 5) return 0;
    // Property 11 is clamped rather than refused, so 0 becomes 1 and 12 becomes 9, while an
    // out-of-range format above makes the whole call fail.
    r.sheet.format.standard = {static_cast<std::uint8_t>(format),
                               static_cast<std::uint8_t>(std::clamp(IntOf(structure.Property(11)), 1, 9)),
                               static_cast<std::uint8_t>(IntOf(structure.Property(12)) != 0 ? 1 : 0)};
  }
  return dt::CreateDocument(r);
}

// Gives the lowest unused number from 1 up: views 1, 2 and 4 yield 3. A result of 0 therefore
// means the document was not found.
int FreeViewNumber(dt::reference document) {
  const Document* doc = dt::api::Docs().Find(dt::api::DocumentRef(document));
  if (!doc) return 0;
  std::set<int> taken;
  for (const auto& view : doc->views) taken.insert(view.number);
  int n = 1;
  while (taken.count(n)) ++n;
  return n;
}

bool NewViewFrom(dt::reference document, const IParamStruct& view, int& number) {
  if (view.Type() != param::kView) return false;
  const ActiveFor active(document);
  if (!active) return false;
  // Zero asks for a free number; a number given by the caller is used as is and refused below if a
  // view already has it.
  if (number == 0) number = FreeViewNumber(document);
  if (dt::ViewByNumber(number) != 0) return false;
  dt::ViewRecord r;
  dt::ZeroRecord(r);
  r.number = static_cast<std::int16_t>(number);
  r.x = RealOf(view.Property(1));
  r.y = RealOf(view.Property(2));
  r.angle = RealOf(view.Property(3));
  r.scale = RealOf(view.Property(4));
  // Written as a negation so that NaN is refused along with zero and negative scales.
  if (!(r.scale > 0)) return false;
  platform::PutFixedCp1251(r.name, sizeof r.name, TextOf(view.Property(7)));
  int made = number;
  if (!dt::CreateSheetView(r, &made)) return false;
  // The caller gets the number reported by the creation call, which may write to made.
  number = made;
  return true;
}

}  // namespace host
