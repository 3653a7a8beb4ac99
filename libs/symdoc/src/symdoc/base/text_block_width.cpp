/*
 * Measures a leader text by drawing samples: the parameters are read from the document, and the
 * first item of each line is drawn in its own font so that the host can report its length. The
 * longest length plus a margin is the result. Every group opened for a sample is closed and
 * deleted within the same pass of the loop.
 */
#include "symdoc/base/text_block_width.h"

#include <algorithm>

#include "symdoc/base/font_params.h"
#include "symdoc/base/host_texts.h"
#include "appbase/binding/host_binding.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
constexpr int kTbLeaderLines = 11, kTbItemFont = 5, kTbItemText = 2;
constexpr int kTbFontName = 1, kTbFontHeight = 2, kTbFontNarrowing = 3, kTbFontColour = 4, kTbFontFlags = 5;
constexpr int kTbReadKind = -1, kTbTemporaryGroup = 1;
constexpr double kTbNotALeader = -1.0, kTbNoLine = -1.0, kTbBlockMargin = 4.0;

template <class T>
void TbTake(const dt::automation::PropertyValue& value, T& into) {
  // A property holding another type leaves the target as it was, so a font keeps the CFontParams
  // default for that field.
  if (const auto* v = std::get_if<T>(&value)) into = *v;
}

CFontParams TbFontOf(const dt::automation::IParamStruct& font) {
  CFontParams f;
  TbTake(font.Property(kTbFontName), f.fontName);
  TbTake(font.Property(kTbFontHeight), f.height);
  TbTake(font.Property(kTbFontNarrowing), f.narrowing);
  TbTake(font.Property(kTbFontColour), f.colour);
  TbTake(font.Property(kTbFontFlags), f.flags);
  return f;
}

}  // namespace

double TextBlockWidth(std::int32_t leaderText) {
  const auto& host = appbase::GetDraftonObject();
  const auto& doc = appbase::GetDocument2D();
  if (!host || !doc) return kTbNotALeader;
  const auto leader = host->NewParamStruct(param::kLeaderText);
  if (!leader || !doc->ReadParams(leaderText, *leader, kTbReadKind)) return kTbNotALeader;
  double widest = kTbNoLine;
  const auto lines = leader->Array(kTbLeaderLines);
  for (int i = 0; lines && i < lines->Count(); ++i) {
    const auto line = lines->Item(i)->Clone();
    const auto items = line->Array(param::kLeaderLineItems);
    // A line without items is skipped and does not touch the maximum.
    if (!items || items->Count() == 0) continue;
    const auto item = items->Item(0)->Clone();
    const auto font = item->Part(kTbItemFont);
    std::string text;
    TbTake(item->Property(kTbItemText), text);
    // A sample drawn into a temporary group, measured and thrown away with it.
    if (!doc->BeginGroup(kTbTemporaryGroup)) continue;
    const std::int32_t sample = DrawTextLine(0, 0, 0, text, font ? TbFontOf(*font) : CFontParams{});
    // A sample that could not be drawn counts as width 0. The group is still closed below, because
    // BeginGroup has succeeded by now.
    const double width = sample != 0 ? doc->TextLength(sample) : 0.0;
    const auto group = doc->EndGroup();
    if (group != 0) doc->DeleteObject(group);
    widest = std::max(widest, width);
  }
  // Lines of 12.5 and 20 give 20 + 4 = 24.
  return widest + kTbBlockMargin;
}

}  // namespace symdoc
