/*
 * Builds the host's leader texts and measures those a macro already holds. Both drawing functions
 * fill the same structure through NewLeaderTextStruct and differ in whether a font is given. The
 * reading functions walk the macro's parts with a fresh iterator on each call and so keep no state
 * between calls. The last two functions convert between a direction vector, a shelf code and an
 * angle.
 */
#include "symdoc/symbols/leader_texts.h"

#include <cmath>

#include "appbase/binding/host_binding.h"
#include "appbase/host/param_values.h"
#include "hostapi/automation.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;

// Dispatch ids of a leader text's lists and of a text item's font, and their properties.
constexpr int kLtLeaderLines = 11, kLtLeaderBranches = 13, kLtItemFont = 5;
constexpr int kLtItemText = 2, kLtLineKind = 1;
constexpr std::int32_t kLtFontSetup = param::kItemLineFlag;
constexpr std::int32_t kLtFontLineKind = 5, kLtPlainLineKind = 6;
constexpr int kLtFontName = 1, kLtFontHeight = 2, kLtFontNarrowing = 3, kLtFontColour = 4, kLtFontFlags = 5;

// A structure 60 with the shelf start, one branch to `end` and a line per non-empty text (upper first).
std::shared_ptr<dt::automation::IParamStruct> NewLeaderTextStruct(Vec2 start, Vec2 end, int tip, int shelfDirection,
                                                        const std::string& above, const std::string& below,
                                                        const CFontParams* font) {
  auto& host = appbase::GetDraftonObject();
  const auto leader = host ? host->NewParamStruct(param::kLeaderText) : nullptr;
  const auto line = host ? host->NewParamStruct(param::kLeaderLine) : nullptr;
  const auto item = host ? host->NewParamStruct(param::kTextLineItem) : nullptr;
  const auto point = host ? host->NewParamStruct(param::kPoint) : nullptr;
  const auto branches = leader ? leader->Array(kLtLeaderBranches) : nullptr;
  const auto lines = leader ? leader->Array(kLtLeaderLines) : nullptr;
  // Nothing is filled until all the pieces exist, so callers get either a complete structure or
  // null.
  if (!branches || !lines || !line || !item || !point) return nullptr;
  leader->Init();
  // The flags for the upper and lower text follow whether each is empty, in step with the lines
  // added below.
  leader->SetProperty(7, std::int32_t{above.empty() ? 0 : 1});
  leader->SetProperty(8, std::int32_t{below.empty() ? 0 : 1});
  line->Init();
  line->SetProperty(kLtLineKind, font ? kLtFontLineKind : kLtPlainLineKind);
  item->Init();
  // The font part is written once and serves both texts, since later rounds change only the item's
  // text. Without a font the item stays as Init left it.
  if (const auto f = font ? item->Part(kLtItemFont) : nullptr) {
    f->SetProperty(kLtFontFlags, font->flags | kLtFontSetup);
    f->SetProperty(kLtFontName, font->fontName);
    f->SetProperty(kLtFontHeight, font->height);
    f->SetProperty(kLtFontColour, font->colour);
    f->SetProperty(kLtFontNarrowing, font->narrowing);
  }
  const auto items = line->Array(param::kLeaderLineItems);
  for (const std::string* text : {&above, &below}) {
    // An empty text adds no line, so a lone lower text becomes the first line, and only the flags
    // above tell that it belongs below.
    if (text->empty() || !items) continue;
    item->SetProperty(kLtItemText, *text);
    items->Add(-1, *item);
    lines->Add(-1, *line);
    // The line is used again for the second text; without this it would carry the first text too.
    items->Clear();
  }
  point->SetProperty(1, end.x);
  point->SetProperty(2, end.y);
  branches->Add(-1, *point);
  leader->SetProperty(1, start.x);
  leader->SetProperty(2, start.y);
  leader->SetProperty(3, std::int32_t{tip});
  leader->SetProperty(4, std::int32_t{shelfDirection});
  return leader;
}

}  // namespace

dt::reference DrawLeaderText(Vec2 start, Vec2 end, int tip, int shelfDirection, const std::string& above,
                             const std::string& below, int extraFlags) {
  auto& doc = appbase::GetDocument2D();
  const auto leader = doc ? NewLeaderTextStruct(start, end, tip, shelfDirection, above, below, nullptr) : nullptr;
  if (!leader) return 0;
  // The default of -1 leaves properties 9 and 10 as Init set them; zero or more writes the same
  // value to both.
  if (extraFlags >= 0) {
    leader->SetProperty(9, std::int32_t{extraFlags});
    leader->SetProperty(10, std::int32_t{extraFlags});
  }
  return doc->DrawLeaderText(*leader);
}

dt::reference DrawLeaderTexts(const CFontParams& font, const std::string& upper, Vec2 branchEnd, Vec2 origin,
                              const std::string& lower, std::int32_t value4, std::int16_t value3) {
  auto& doc = appbase::GetDocument2D();
  // The parameters arrive in another order than the helper takes them: the branch end comes before
  // the origin, and the direction before the tip. Swapping them here would reverse the leader
  // without a compile error.
  const auto leader = doc ? NewLeaderTextStruct(origin, branchEnd, value3, value4, upper, lower, &font) : nullptr;
  return leader ? doc->DrawLeaderText(*leader) : 0;
}

// Measures only the first leader text and its first branch. A shelf start at (-15, 5) with a
// branch end at (15, 5) gives 30. Every failure gives -1, which no distance can be.
double LeaderLength(dt::reference macro) {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto it = host ? host->NewIterator() : nullptr;
  if (!doc || !it || !it->Prepare(dt::automation::kLeaderTextObjectType, macro)) return -1;
  const dt::reference first = it->Step("F");
  // The host needs no further test, because without it there would be no iterator and the function
  // would have returned.
  const auto leader = host->NewParamStruct(param::kLeaderText);
  const auto point = host->NewParamStruct(param::kPoint);
  if (first == 0 || !leader || !point || !doc->ReadParams(first, *leader, 0)) return -1;
  const auto branches = leader->Array(kLtLeaderBranches);
  if (!branches || !branches->Read(0, *point)) return -1;
  const double dx = appbase::RealOf(point->Property(1)) - appbase::RealOf(leader->Property(1));
  const double dy = appbase::RealOf(point->Property(2)) - appbase::RealOf(leader->Property(2));
  return std::hypot(dx, dy);
}

int CountLeaderTexts(dt::reference macro) {
  auto& host = appbase::GetDraftonObject();
  const auto it = host ? host->NewIterator() : nullptr;
  if (!it || !it->Prepare(dt::automation::kLeaderTextObjectType, macro)) return -1;
  int count = 0;
  // "F" takes the first part of the prepared type and "N" the next, until a zero reference ends
  // the walk. A macro that can be walked but has no leader text counts 0, apart from the -1 for
  // failure.
  for (dt::reference r = it->Step("F"); r != 0; r = it->Step("N")) ++count;
  return count;
}

dt::reference FirstLeaderText(dt::reference macro) {
  auto& host = appbase::GetDraftonObject();
  const auto it = host ? host->NewIterator() : nullptr;
  // Zero means either that the macro could not be walked or that it holds no leader text;
  // CountLeaderTexts tells the two apart.
  if (!it || !it->Prepare(dt::automation::kLeaderTextObjectType, macro)) return 0;
  return it->Step("F");
}

double ShelfLength(dt::reference leader) {
  auto& doc = appbase::GetDocument2D();
  // The host call fills two more values, which are not used here. Without a document or a leader
  // the length is 0.
  double a = 0, b = 0;
  return doc && leader != 0 ? doc->LeaderShelfLength(leader, a, b) : 0;
}

int ShelfDirectionOf(Vec2 v) {
  // The larger of the two components decides: (3, 4) gives a sine of 0.8 against a cosine of 0.6
  // and so 2, while (-5, -1) gives -1.
  const double a = AngleOf(v), s = std::sin(a), c = std::cos(a);
  if (s >= 0 && c >= 0) return s > c ? 2 : 1;
  if (s >= 0) return s > -c ? 2 : -1;
  if (c <= 0) return -s > -c ? 3 : -1;
  return c < -s ? 3 : 1;
}

double ShelfAngleInFrame(int shelfDirection, double angle) {
  // A shelf keeps its direction in the drawing while the frame turns, so the frame's angle is
  // taken off: code 2 in a frame turned by 30 degrees gives 60 degrees. An unknown code gives 0
  // whatever the angle.
  switch (shelfDirection) {
    case 1: return -angle;
    case 2: return M_PI / 2 - angle;
    case 3: return -M_PI / 2 - angle;
    case -1: return M_PI - angle;
    default: return 0;
  }
}

}  // namespace symdoc
