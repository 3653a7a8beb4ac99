/*
 * Draws a leader from a parameter structure and measures the shelf of a leader already in the
 * model. Drawing gathers tip, shelf start, arrow and text lines into one record and hands it to
 * the API in a single call. Measuring works from the stored object's text, not from the structure.
 */
#include "host/automation/leader_blocks.h"

#include <algorithm>

#include "host/api_model.h"
#include "hostapi/draw.h"
#include "host/render/canvas.h"
#include "host/render/text_metrics.h"

namespace host {
namespace {

namespace param = dt::automation::param;
using dt::automation::IParamStruct;
using dt::automation::PropertyValue;

// The renderer's gap between a shelf's end and its text, mm.
constexpr double kLeaderShelfGap = 1;
// Mode 2 in the structure selects the dot; other values fall back to the arrow.
constexpr std::int32_t kLeaderDotMode = 2;
constexpr int kLeaderArrow = 1, kLeaderDot = 2;
constexpr int kLeaderItemText = 2;

// Accepts an integer as well as a real, since a property may hold either; other content reads as
// 0.
double LeaderReal(const IParamStruct& s, int id) {
  const PropertyValue v = s.Property(id);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  return 0;
}

std::int32_t LeaderInt(const IParamStruct& s, int id) {
  const PropertyValue v = s.Property(id);
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  // The conversion truncates toward zero: 2.9 reads as 2 and -2.9 as -2.
  if (const auto* d = std::get_if<double>(&v)) return static_cast<std::int32_t>(*d);
  return 0;
}

}  // namespace

dt::reference DrawLeaderBlock(const IParamStruct& given) {
  if (given.Type() != param::kLeaderBlock) return 0;
  // Array is reached through a non-const reference; the structure is only read here.
  auto& leader = const_cast<IParamStruct&>(given);
  const auto branches = leader.Array(param::kLeaderBlockBranches);
  const auto lines = leader.Array(param::kLeaderBlockLines);
  if (!branches || branches->Count() == 0) return 0;
  dt::LeaderParam p;
  // The host's leader runs from its tip through its points to the shelf's start.
  const auto tip = branches->Item(0);
  p.origin = {LeaderReal(*tip, 1), LeaderReal(*tip, 2)};
  // Only the first branch supplies a tip, and this one point, the shelf's start, completes the
  // line.
  p.points.push_back({LeaderReal(leader, 2), LeaderReal(leader, 3)});
  p.arrowType = LeaderInt(leader, 4) == kLeaderDotMode ? kLeaderDot : kLeaderArrow;
  p.shelfDirection = LeaderInt(leader, 5) >= 0 ? 1 : -1;
  std::vector<dt::TextLineParam> texts;
  for (int i = 0; lines && i < lines->Count(); ++i) {
    auto& line = const_cast<IParamStruct&>(*lines->Item(i));
    dt::TextLineParam t;
    const auto items = line.Array(param::kLeaderLineItems);
    for (int k = 0; items && k < items->Count(); ++k) {
      const PropertyValue v = items->Item(k)->Property(kLeaderItemText);
      const auto* text = std::get_if<std::string>(&v);
      // An item without a string still adds an empty one, so item positions match the structure's.
      t.items.push_back(dt::TextItem{text ? *text : std::string(), 0, {}});
    }
    texts.push_back(std::move(t));
  }
  // Above the shelf its last line sits on it, below it the first hangs under it: the first line is
  // the top one either way.
  if (LeaderInt(leader, 6) > 0) p.textOnShelf = std::move(texts);
  else p.textUnderShelf = std::move(texts);
  return dt::Leader(p);
}

double LeaderShelfLength(dt::reference leader) {
  const Object* o = leader ? dt::api::Docs().FindObject(dt::api::ObjectRef(leader)) : nullptr;
  const auto* d = o ? std::get_if<LeaderData>(&o->data) : nullptr;
  if (!d) return 0;
  double widest = 0;
  for (const auto* lines : {&d->onShelf, &d->underShelf}) {
    for (const Line& line : *lines) {
      std::string words;
      // Items of a line are joined before measuring, so the width is that of the whole line.
      for (const Item& item : line.items) words += item.text;
      widest = std::max(widest, render::TextWidth(words, render::kDefaultTextHeight, 1));
    }
  }
  return widest > 0 ? widest + 2 * kLeaderShelfGap : 0;
}

}  // namespace host
