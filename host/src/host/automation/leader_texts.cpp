/*
 * Converts leader texts both ways between parameter structures and the host's leaders. Drawing
 * builds a leader record from branches and text lines; reading fills a structure from a stored
 * leader. Both directions share the same codes for tips, slope symbols and fonts, so a change to
 * one mapping needs its counterpart changed too.
 */
#include "host/automation/leader_texts.h"

#include "host/automation/param_structs.h"
#include "host/automation/property_values.h"
#include "hostapi/draw.h"
#include "host/render/symbols.h"

namespace host {
namespace {

namespace param = dt::automation::param;
using dt::automation::IParamStruct;

// Tips of a structure 60 against the host leader's arrow types.
constexpr int kLtTipNone = 0, kLtTipDot = 1, kLtTipArrow = 2;
// Dot and arrow have swapped numbers on the two sides: tip 1 is arrow type 2, and tip 2 is arrow
// type 1. Values must go through the two functions below, not be copied across.
constexpr int kLtArrowNone = 0, kLtArrowArrow = 1, kLtArrowDot = 2;
constexpr int kLtItemKind = 1, kLtItemText = 2, kLtItemCode = 3;
constexpr int kLtSpecialItem = 17, kLtSlopeLeftCode = 10, kLtSlopeRightCode = 11;
constexpr int kLtLineKind = 1;
constexpr int kLtFontHeight = 2;

// A tip code other than none or dot becomes an arrow.
int LtArrowOfTip(int tip) { return tip == kLtTipNone ? kLtArrowNone : tip == kLtTipDot ? kLtArrowDot : kLtArrowArrow; }
int LtTipOfArrow(int arrow) { return arrow == kLtArrowNone ? kLtTipNone : arrow == kLtArrowDot ? kLtTipDot : kLtTipArrow; }

dt::TextItem LtItemOf(IParamStruct& item) {
  dt::TextItem t;
  // A special item carries a code instead of text. Codes 10 and 11 map to the slope symbols;
  // another code leaves symbol 0 and empty text.
  if (IntOf(item.Property(kLtItemKind)) == kLtSpecialItem) {
    const int code = IntOf(item.Property(kLtItemCode));
    t.symbol = code == kLtSlopeLeftCode ? render::kSymbolSlopeLeft : code == kLtSlopeRightCode ? render::kSymbolSlopeRight : 0;
  } else {
    t.text = TextOf(item.Property(kLtItemText));
  }
  if (const auto font = item.Part(kItemFontPart)) {
    const double height = RealOf(font->Property(kLtFontHeight));
    // Heights are stored in whole hundredths, rounded to nearest: 3.5 becomes 350. A zero or
    // negative height leaves the record's default in place.
    if (height > 0) t.font.height100 = static_cast<std::int32_t>(height * 100 + 0.5);
  }
  return t;
}

}  // namespace

dt::reference DrawLeaderText(const IParamStruct& given) {
  if (given.Type() != param::kLeaderText) return 0;
  auto& leader = const_cast<IParamStruct&>(given);
  const auto branches = leader.Array(kLeaderTextBranches);
  const auto lines = leader.Array(kLeaderTextLines);
  // A leader needs at least one branch, as the first one supplies its tip; missing text lines are
  // accepted and give a leader without text.
  if (!branches || branches->Count() == 0) return 0;
  dt::LeaderParam p;
  // The host's leader runs from its tip to the shelf's start; one branch is drawn.
  const auto end = branches->Item(0);
  p.origin = {RealOf(end->Property(1)), RealOf(end->Property(2))};
  p.points = {{RealOf(leader.Property(1)), RealOf(leader.Property(2))}};
  // Every further branch is a further tip of the same leader.
  for (int i = 1; i < branches->Count(); ++i) {
    const auto tip = branches->Item(i);
    p.branches.push_back({RealOf(tip->Property(1)), RealOf(tip->Property(2))});
  }
  p.arrowType = LtArrowOfTip(IntOf(leader.Property(3)));
  // Only exactly -1 reverses the shelf; 0 and other values give 1.
  p.shelfDirection = IntOf(leader.Property(4)) == -1 ? -1 : 1;
  // The first line goes above the shelf unless only a text below is flagged; the rest below it.
  const bool above = IntOf(leader.Property(7)) != 0 || IntOf(leader.Property(8)) == 0;
  // With three lines and property 7 set, the first goes above and two go below. With property 7
  // zero and property 8 set, all three go below; with both zero, the first still goes above.
  for (int i = 0; lines && i < lines->Count(); ++i) {
    // Working on a clone allows the non-const Array call without touching the caller's line.
    auto line = lines->Item(i)->Clone();
    dt::TextLineParam t;
    t.flags = IntOf(line->Property(kLtLineKind));
    const auto items = line->Array(param::kLeaderLineItems);
    for (int k = 0; items && k < items->Count(); ++k) t.items.push_back(LtItemOf(*items->Item(k)->Clone()));
    (i == 0 && above ? p.textOnShelf : p.textUnderShelf).push_back(std::move(t));
  }
  return dt::Leader(p);
}

// Returns false before changing the structure if the object is no leader or the structure has
// another type.
bool ReadLeaderText(const Object& object, IParamStruct& leader) {
  const auto* d = std::get_if<LeaderData>(&object.data);
  if (!d || leader.Type() != param::kLeaderText) return false;
  leader.Init();
  // The last point is where the shelf starts; a leader without points starts its shelf at the tip
  // itself.
  const Pt start = d->points.empty() ? d->origin : d->points.back();
  leader.SetProperty(1, start.x);
  leader.SetProperty(2, start.y);
  leader.SetProperty(3, std::int32_t{LtTipOfArrow(d->arrowType)});
  leader.SetProperty(4, std::int32_t{d->shelfDirection});
  leader.SetProperty(7, std::int32_t{d->onShelf.empty() ? 0 : 1});
  leader.SetProperty(8, std::int32_t{d->underShelf.empty() ? 0 : 1});
  const auto point = NewParamStruct(param::kPoint);
  point->SetProperty(1, d->origin.x);
  point->SetProperty(2, d->origin.y);
  // The main tip must be added first, because DrawLeaderText takes branch 0 as the origin and the
  // rest as further tips.
  leader.Array(kLeaderTextBranches)->Add(-1, *point);
  for (const Pt& b : d->branches) {
    point->SetProperty(1, b.x);
    point->SetProperty(2, b.y);
    leader.Array(kLeaderTextBranches)->Add(-1, *point);
  }
  const auto lines = leader.Array(kLeaderTextLines);
  // Lines above the shelf are listed before those below, matching the drawing side, where only the
  // first line can go above.
  for (const auto* side : {&d->onShelf, &d->underShelf}) {
    for (const Line& l : *side) {
      const auto line = NewParamStruct(param::kLeaderLine);
      line->SetProperty(kLtLineKind, std::int32_t{l.flags});
      for (const Item& i : l.items) {
        const auto item = NewParamStruct(param::kTextLineItem);
        const int code = i.symbol == render::kSymbolSlopeLeft    ? kLtSlopeLeftCode
                         : i.symbol == render::kSymbolSlopeRight ? kLtSlopeRightCode
                                                                 : 0;
        // Only the two slope symbols are written as special items; an item with another symbol is
        // written by its text alone.
        if (code != 0) {
          item->SetProperty(kLtItemKind, std::int32_t{kLtSpecialItem});
          item->SetProperty(kLtItemCode, std::int32_t{code});
        }
        item->SetProperty(kLtItemText, i.text);
        // An item with no height of its own leaves its font part as created.
        if (i.height > 0) item->Part(kItemFontPart)->SetProperty(kLtFontHeight, i.height);
        line->Array(param::kLeaderLineItems)->Add(-1, *item);
      }
      lines->Add(-1, *line);
    }
  }
  return true;
}

}  // namespace host
