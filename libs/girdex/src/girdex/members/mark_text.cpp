/*
 * Creates, finds, moves aside and restores the text that shows a member's marking. A text belongs
 * to a member through the member id attribute it shares with the marking line, so lookups walk
 * that attribute over the document instead of relying on a stored handle. To rewrite a text,
 * TakeMarkText saves its place and deletes it, then ReplaceMarkText draws the current marking
 * there.
 */
#include "girdex/members/mark_text.h"
#include "girdex/base/directions.h"

#include <cmath>
#include <vector>

#include "girdex/base/records.h"
#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/draw.h"
#include "hostapi/object_reads.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"

namespace girdex {
namespace attr = girdex1::attr;
namespace {

constexpr double kMarkTextHeight = 3.5;
constexpr double kTextDegree = 3.14159265358979323846 / 180.0;

// The id comes from the marking line, not the block, so the line must carry it already. Without an
// attribute library the text stays untagged and MarkTextsOf will not find it.
void TagText(dt::reference text, const Profile& member) {
  if (text == 0) return;
  const std::string lib = AttrLibrary(true);
  if (!lib.empty()) WriteRealAttr(text, attr::kMemberId, GetAttrDouble(member.markingLine, attr::kMemberId), lib);
}

}  // namespace

// An empty marking draws nothing and yields 0, which TagText accepts.
dt::reference MakeMarkText(double x, double y, double angle, const std::string& text) {
  if (text.empty()) return 0;
  return dt::Text(x, y, angle, kMarkTextHeight, 1.0, 0, text);
}

void PlaceMarkText(Profile& m) {
  const ProfileStruct& b = m.block;
  const double a = std::atan2(b.y2 - b.y1, b.x2 - b.x1) / kTextDegree;
  const double half = std::hypot(b.x2 - b.x1, b.y2 - b.y1) / 2;
  // Over the middle of the member at the distance `height`, reading from left to right on the
  // sheet, whatever the turn of the member's view.
  const double onSheet = SteadyDirection(a + ViewTurn(m.markingLine));
  // From 90 up to but not including 270 degrees the text would read backwards, so it is laid out
  // from the second end with the frame turned by 180.
  const bool back = onSheet >= 90 && onSheet < 270;
  const double ox = back ? b.x2 : b.x1, oy = back ? b.y2 : b.y1, frame = back ? a - 180 : a;
  const double c = std::cos(frame * kTextDegree), s = std::sin(frame * kTextDegree);
  const double lx = half, ly = b.height;
  // Rotates the local offset (half length, height) into the frame. With no view turn, a member
  // from (100, 0) to (0, 0) of height 10 has a = 180, so the origin is (0, 0), the frame 0 and the
  // text lands at (50, 10).
  m.markText = MakeMarkText(ox + lx * c - ly * s, oy + lx * s + ly * c, frame, FieldText(b.marking));
  TagText(m.markText, m);
}

namespace {

constexpr double kCopiedTextTolerance = 0.001;

// The texts carrying the member id.
std::vector<dt::reference> MarkTextsOfId(double id) {
  std::vector<dt::reference> texts;
  if (id == 0) return texts;
  const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kMemberId));
  if (it == 0) return texts;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject)) {
    const dt::reference owner = dt::AttrOwner(a);
    const int type = dt::ObjectType(owner);
    double value = 0;
    // Ids are compared exactly, as they are copied between attributes and never computed here.
    if ((type == dt::TEXT_OBJ || type == dt::PARAGRAPH_OBJ) && dt::ReadAttrRow(a, 0, 0, &value, sizeof value) &&
        value == id)
      texts.push_back(owner);
  }
  dt::DeleteAttrIterator(it);
  return texts;
}

}  // namespace

// The texts carrying the member id of the member's marking line.
std::vector<dt::reference> MarkTextsOf(const Profile& m) { return MarkTextsOfId(GetAttrDouble(m.markingLine, attr::kMemberId)); }

// Expects the copied text to still carry the source's id, and copy.block.id to hold the new one.
// With texts at (10, 20) and (110, 20) and an offset of (100, 0), the second is adopted and
// retagged. Returns false when no pair fits.
bool AdoptCopiedMarkText(Profile& copy, double sourceId, double dx, double dy) {
  const std::vector<dt::reference> texts = MarkTextsOfId(sourceId);
  struct Place {
    double x = 0, y = 0, angle = 0;
  };
  std::vector<Place> places(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) dt::TextPlace(texts[i], places[i].x, places[i].y, places[i].angle);
  // The copy is the text standing where another of the id stands moved by the offset.
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = 0; j < texts.size(); ++j) {
      if (i == j || std::fabs(places[j].x + dx - places[i].x) > kCopiedTextTolerance ||
          std::fabs(places[j].y + dy - places[i].y) > kCopiedTextTolerance)
        continue;
      const std::string lib = AttrLibrary(true);
      if (lib.empty()) return false;
      SetRealAttr(texts[i], attr::kMemberId, copy.block.id, lib);
      copy.markText = texts[i];
      return true;
    }
  return false;
}

// Deletes every text of the member; with several, the last readable place is kept. If none can be
// read, the earlier place in m stays. The result tells whether there were texts at all.
bool TakeMarkText(Profile& m) {
  const std::vector<dt::reference> texts = MarkTextsOf(m);
  for (dt::reference t : texts) {
    double x = 0, y = 0, angle = 0;
    if (dt::TextPlace(t, x, y, angle)) {
      m.markX = x;
      m.markY = y;
      m.markAngle = angle;  // as stored: a text put back unchanged is the text it was
    }
    DeleteWithAttrs(t);
  }
  m.markText = 0;
  return !texts.empty();
}

// Keeps the existing text only if the marking is unchanged and exactly one text carries the id; on
// false nothing is altered.
bool KeepMarkText(Profile& m, const std::string& shownMarking) {
  if (shownMarking.empty() || FieldText(m.block.marking) != shownMarking) return false;
  const std::vector<dt::reference> texts = MarkTextsOf(m);
  if (texts.size() != 1) return false;
  m.markText = texts.front();
  return true;
}

// Needs markX, markY and markAngle filled beforehand, as TakeMarkText does.
void ReplaceMarkText(Profile& m) {
  m.markText = MakeMarkText(m.markX, m.markY, m.markAngle, FieldText(m.block.marking));
  TagText(m.markText, m);
}

}  // namespace girdex
