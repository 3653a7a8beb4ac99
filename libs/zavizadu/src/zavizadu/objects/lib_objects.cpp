/*
 * Gives the host hot points for editing the library's macros by dragging. MakeLibObject picks a
 * bar or a rectangle object by type; its constructor reads placement and record from the macro
 * under edit. The host then asks for points with GetHotPoint and returns a dragged one through
 * SetHotPoint, which changes the parameters and draws the macro again with its record. Hot point
 * coordinates are in the macro's own frame, not the drawing's. The objects are reference counted
 * and delete themselves on the last Release.
 */
#include "zavizadu/objects/lib_objects.h"

#include <cmath>
#include <cstring>
#include <new>

#include "appbase/binding/host_binding.h"
#include "zavizadu/base/commands.h"
#include "zavizadu/base/element_records.h"
#include "hostapi/automation_params.h"
#include "hostapi/objects.h"

namespace zavizadu {
namespace {

constexpr int kRectHotPoints = 6;
constexpr int kRectStyle = 1;

// Types that get no hot point object; MakeLibObject returns 0 for them.
bool IsElementType(int type) {
  return type == static_cast<int>(kCmdMesh) || type == static_cast<int>(kCmdCage) ||
         type == static_cast<int>(kCmdFormwork) || type == static_cast<int>(kCmdOpening) ||
         type == static_cast<int>(kCmdLintels);
}

// The untyped pointer must lead to a dt::LibHotPoint, since the cast checks nothing.
void Fill(void* point, double x, double y, const std::string& name) {
  auto* p = static_cast<dt::LibHotPoint*>(point);
  p->x = x;
  p->y = y;
  p->hint = name;
}

}  // namespace

// A successful query adds a reference, which the caller gives back with Release; a failed one sets
// the result to null.
dt::com::HResult CLibObject::QueryInterface(dt::com::Iid iid, void** out) {
  if (dt::com::SameIid(iid, dt::com::kIidUnknown) || dt::com::SameIid(iid, dt::kIidLibHPObject)) {
    *out = static_cast<dt::ILibHPObject*>(this);
    AddRef();
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t CLibObject::AddRef() { return ++references_; }

std::uint32_t CLibObject::Release() {
  // The count is copied because the member is gone once the object has deleted itself.
  const std::uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

std::int32_t CLibObject::WriteHint(std::int32_t index, std::int32_t last, char* text) {
  if (index < 0 || index > last || text == nullptr) return 0;
  // strncpy writes no terminator when the text fills the space, so the last byte is set by hand.
  // The same hint serves every point; the index only decides whether there is one.
  std::strncpy(text, kHotPointHint, dt::kHotPointHintSize - 1);
  text[dt::kHotPointHintSize - 1] = '\0';
  return 1;
}

// Placement and mirror come from the macro itself because the record does not hold them; Shift
// needs both to turn a local drag into a move in the drawing.
CLibObjBar::CLibObjBar() {
  const auto& document = appbase::GetDocument2D();
  if (document) {
    const dt::reference edited = document->CurrentObject();
    document->ReadPlacement(edited, model_.dOriginX, model_.dOriginY, model_.dAngle);
    model_.mirrored = dt::GetMacroMirrored(edited);
  }
  model_.LoadFromMacro(0);
}

// Index 0 is the origin and index i is points[i - 1], while the names count from 1. A bar with two
// stored points has the indices 0 to 2, named "1" to "3".
std::int32_t CLibObjBar::GetHotPoint(void* point, std::int32_t index) {
  if (index == 0) {
    Fill(point, 0.0, 0.0, "1");
    return 1;
  }
  if (index < 1 || index > model_.nCount || static_cast<std::size_t>(index) > model_.points.size()) return 0;
  const auto& p = model_.points[static_cast<std::size_t>(index - 1)];
  Fill(point, p.first, p.second, std::to_string(index + 1));
  return 1;
}

std::int32_t CLibObjBar::SetHotPoint(const void* point, std::int32_t index) {
  const auto* p = static_cast<const dt::LibHotPoint*>(point);
  if (index == 0) {
    // Dragging the origin moves only the start of the bar: Shift corrects the other points so that
    // they stay in place.
    model_.Shift(p->x, p->y);
  } else if (index >= 1 && index <= model_.nCount && static_cast<std::size_t>(index) <= model_.points.size()) {
    model_.points[static_cast<std::size_t>(index - 1)] = {p->x, p->y};
    // The origin has not moved, so the macro is drawn with the zero placement.
    model_.Draw(true, false, true);
  } else {
    return 0;
  }
  if (const auto& host = appbase::GetDraftonObject()) host->Call44();
  return 1;
}

std::int32_t CLibObjBar::GetHotPointHint(std::int32_t index, char* text) { return WriteHint(index, model_.nCount, text); }

// Takes over the placement and size of the macro under edit; without a current object the defaults
// of the members stay.
CLibObjRect::CLibObjRect(int type) : type_(type) {
  appbase::BindMath2D();
  const auto& document = appbase::GetDocument2D();
  if (document && document->CurrentObject() != 0) {
    double x = 0, y = 0, angle = 0;
    if (params_.DocCall157(0, &x, &y, &angle)) {
      x_ = x;
      y_ = y;
      angle_ = angle;
    }
    // Read into a separate record, so that a block refused below cannot spoil the defaults in
    // params_. Both too few and left-over values refuse it.
    CRectParams read;
    // A block of another length is no rectangle's: the defaults stay.
    if (read.ReadFromMacroDoc(0) && read.Shortfall() == 0 && read.ValuesLeft() == 0) {
      params_.length = read.length;
      params_.width = read.width;
    }
  }
}

dt::reference CLibObjRect::Build() {
  const auto& host = appbase::GetDraftonObject();
  const auto& document = appbase::GetDocument2D();
  if (!host || !document) return 0;
  const auto record = host->NewParamStruct(dt::automation::param::kRectangle);
  if (!record) return 0;
  record->Init();
  record->SetProperty(1, 0.0);
  // Half the width below the axis, so that the macro's x axis runs through the middle of the
  // rectangle: a width of 200 spans y from -100 to 100, where GetHotPoint puts the corners.
  record->SetProperty(2, -params_.width / 2);
  record->SetProperty(3, 0.0);
  record->SetProperty(4, params_.width);
  record->SetProperty(5, params_.length);
  record->SetProperty(6, static_cast<double>(kRectStyle));
  document->BeginMacro(0);
  document->DrawRectangle(*record, 0);
  lastMacro_ = document->EndText();
  return lastMacro_;
}

// Draws the rectangle as a new macro inside a temporary group, stores the record with it and then
// places it. The size must be in params_ before the call, since both Build and the record take it
// from there.
dt::reference CLibObjRect::Rebuild(double x, double y, double angle, bool relative, bool light) {
  const auto& document = appbase::GetDocument2D();
  if (!document) return 0;
  document->BeginGroup(1);
  // For a relative placement x and y are offsets in the macro's frame, so they must not replace
  // the stored position.
  if (!relative) {
    x_ = x;
    y_ = y;
  }
  angle_ = angle;
  const dt::reference macro = Build();
  const std::string library = GetMacroLibName();
  params_.WriteToMacroDoc(macro, type_, library.c_str(), "", true, true, false);
  document->SetMacroPlacement(macro, x, y, angle, relative ? 1 : 0);
  const dt::reference group = document->EndGroup();
  // Only the temporary group is dissolved; the macro is what the caller gets.
  if (light) {
    document->FixGroup(group);
    document->DissolveGroup(group, 1);
  }
  return macro;
}

// Points 0 and 1 are the ends of the axis, 2 to 5 the corners. With length 400 and width 200,
// point 1 is (400, 0) and point 5 is (400, 100).
std::int32_t CLibObjRect::GetHotPoint(void* point, std::int32_t index) {
  const double l = params_.length, w = params_.width;
  const double xs[kRectHotPoints] = {0, l, 0, 0, l, l};
  const double ys[kRectHotPoints] = {0, 0, -w / 2, w / 2, -w / 2, w / 2};
  if (index < 0 || index >= kRectHotPoints) return 0;
  Fill(point, xs[index], ys[index], std::to_string(index));
  return 1;
}

std::int32_t CLibObjRect::SetHotPoint(const void* point, std::int32_t index) {
  const auto* p = static_cast<const dt::LibHotPoint*>(point);
  const auto& math = appbase::GetMath2D();
  const double x = p->x, y = p->y;
  // Both helpers fall back on the standard functions when the host's mathematics is not bound; the
  // angle is in degrees either way.
  const auto distance = [&](double x1, double y1, double x2, double y2) {
    return math ? math->Distance(x1, y1, x2, y2) : std::hypot(x2 - x1, y2 - y1);
  };
  const auto direction = [&](double x1, double y1, double x2, double y2) {
    return math ? math->LineAngle(x1, y1, x2, y2) : std::atan2(y2 - y1, x2 - x1) * 180.0 / M_PI;
  };
  if (index == 0) {
    params_.length = distance(x, y, params_.length, 0);
    Rebuild(x, y, direction(x, y, params_.length, 0), true, true);
  } else if (index == 1) {
    // Point 0 stays and the rectangle turns about it: a drag to (30, 40) gives a length of 50 and
    // a turn of about 53.13 degrees.
    params_.length = distance(0, 0, x, y);
    Rebuild(0, 0, direction(0, 0, x, y), true, true);
  } else if (index >= 2 && index < kRectHotPoints) {
    // The axis stays in the middle, so one corner sets both sides: y = -75 gives a width of 150.
    // The x of the drag is ignored and the length kept.
    params_.width = std::fabs(2 * y);
    Rebuild(0, 0, 0, true, true);
  }
  return 1;
}

std::int32_t CLibObjRect::GetHotPointHint(std::int32_t index, char* text) {
  return WriteHint(index, kRectHotPoints - 1, text);
}

// The result depends on the path: 0 for failure or a refused type, 1 when no place for an object
// is given, the document's reference for a kind other than hot points, else the count from AddRef.
// The early returns leave *out untouched.
int MakeLibObject(int kind, int type, dt::ILibHPObject** out) {
  if (!appbase::BindHost()) return 0;
  const bool attached = appbase::AttachActiveDocument();
  if (!attached) return 0;
  if (out == nullptr) return 1;
  const auto& document = appbase::GetDocument2D();
  if (!document || !appbase::GetDraftonObject()) return 0;
  const dt::reference self = document->Reference();
  if (self == 0) return 0;
  if (kind != dt::kLibObjectHotPoints) return self;
  if (IsElementType(type)) return 0;
  CLibObject* object = nullptr;
  if (type == kBarObjectType) {
    // The nothrow form yields null when memory runs out, which ends as a null *out and the result
    // 0 instead of an exception crossing into the host.
    object = new (std::nothrow) CLibObjBar();
  } else {
    object = new (std::nothrow) CLibObjRect(type);
  }
  *out = object;
  return object ? static_cast<int>(object->AddRef()) : 0;
}

}  // namespace zavizadu
