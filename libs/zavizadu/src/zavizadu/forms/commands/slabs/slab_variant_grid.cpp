/*
 * Shows one slab layout as an editable grid and keeps the plate record, the drop lists and the
 * remainder cell in step. A cell choice enters through OnCellChosen, is written to the record and
 * goes through Update to RefreshGroup, which checks a group, limits its count and rebuilds its
 * lists. Fit takes the other route: it writes the search's groups into the record, and Refill or
 * Update then shows them. The record is the shared state, with the used groups packed from the
 * first and ended by a zero width. Candidate widths have to be set before a search or a width list
 * can offer anything.
 */
#include "zavizadu/forms/commands/slabs/slab_variant_grid.h"

#include <algorithm>
#include <cmath>

#include "appbase/binding/lib_strings.h"
#include "platform/numtext.h"
#include "zavizadu/forms/commands/slabs/plate_record.h"
#include "zavizadu/slabs/slab_strings.h"

namespace zavizadu {
namespace {

constexpr double kGridFitTolerance = 0.1;
constexpr int kGridHeaderExtra = 4;
constexpr int kGridRowExtra = 2;
constexpr int kAlignLeft = 0, kAlignCentre = 1, kAlignMiddle = 4;
// One share for each column from 0 to kRemainderCol; together they make 1. Setup truncates each
// product, so the columns may end short of the grid: a width of 333 gives 93, four times 49 and
// 39, which is 328.
constexpr double kColumnShares[] = {0.28, 0.15, 0.15, 0.15, 0.15, 0.12};

// Puts a newline between the items and none at the end, so 1, 2, 3 becomes one text of three
// lines; no items give an empty text.
std::string JoinChoices(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) {
    if (!out.empty()) out += '\n';
    out += item;
  }
  return out;
}

}  // namespace

CSlabVariantGrid::CSlabVariantGrid(ui::TComponent* owner, CPlateParamBase& record)
    : CGridWndLib(owner), record_(record) {}

SlabSection CSlabVariantGrid::Section() const { return {record_.length, record_.gap, record_.Centred()}; }

SlabGroups CSlabVariantGrid::Groups() const {
  SlabGroups groups;
  for (int k = 0; k < kSlabGroupCount; ++k) {
    groups.widths[k] = record_.sizes[k];
    groups.counts[k] = record_.counts[k];
  }
  return groups;
}

// Counts up to the first zero width, so 1200, 900, 0, 600 gives 2 and the 600 is not seen.
int CSlabVariantGrid::UsedGroups() const {
  int used = 0;
  while (used < kSlabGroupCount && record_.sizes[used] != 0) ++used;
  return used;
}

void CSlabVariantGrid::Setup() {
  SetValue(0, 0, "");
  const std::string group = appbase::LoadLibString(kStrSlabGroup);
  const int width = Width();
  for (int col = 0; col <= kRemainderCol; ++col) {
    if (col >= 1 && col <= kSlabGroupCount) SetValue(0, col, group + " " + std::to_string(col));
    SetColWidth(col, static_cast<int>(width * kColumnShares[col]));
  }
  SetValue(0, kRemainderCol, appbase::LoadLibString(kStrInfillStrip));
  SetValue(kWidthRow, 0, appbase::LoadLibString(kStrSlabWidths));
  SetValue(kCountRow, 0, appbase::LoadLibString(kStrSlabCounts));
  SetColumnsAlignment(0, 0, kAlignLeft, kAlignMiddle);
  SetColumnsAlignment(1, kRemainderCol, kAlignCentre, kAlignMiddle);
  const int rowHeight = DefaultRowHeight();
  SetRowHeight(0, rowHeight + kGridHeaderExtra);
  SetRowHeight(kWidthRow, rowHeight + kGridRowExtra);
  SetRowHeight(kCountRow, rowHeight + kGridRowExtra);
  for (int row : {kWidthRow, kCountRow}) {
    SetCellReadOnly(row, 0, false);
    SetCellReadOnly(row, kRemainderCol, false);
  }
  // Update starts a search only while this is false, so a record that already has groups keeps
  // them.
  filled = record_.sizes[0] != 0;
  OnModifyCell = [this](int row, int col) { OnCellChosen(row, col); };
}

// Without clear only the candidates change; the drop lists keep their old widths until the groups
// are next refreshed.
void CSlabVariantGrid::SetCandidateWidths(const std::vector<std::int32_t>& widths, bool clear) {
  candidates_.clear();
  // A catalogue width of 0 or less is no slab: the search would take a group of it holding none.
  for (const std::int32_t w : widths)
    if (w > 0 && w + kGridFitTolerance < record_.length &&
        std::find(candidates_.begin(), candidates_.end(), w) == candidates_.end())
      candidates_.push_back(w);
  // FitOrFill relies on this order when it takes front() as the narrowest width.
  std::sort(candidates_.begin(), candidates_.end());
  if (!clear) return;
  for (int k = 0; k < kSlabGroupCount; ++k) {
    // The first too wide group takes the later ones with it, even those that would fit: with a
    // length of 1000, widths 800, 1200, 600 leave only 800.
    if (record_.sizes[k] != 0 && record_.sizes[k] > record_.length + kGridFitTolerance) {
      ClearFrom(k);
      break;
    }
  }
}

// On failure the record stays as it was. On success widths, counts and remainder are stored, but
// the largest counts and the cells are not, so the caller has to follow with Refill or Update.
bool CSlabVariantGrid::Fit() {
  const SlabFit best = FitSlabs(Section(), candidates_, record_.slabSpan);
  TellFit(false);
  if (!best.found || best.groups.widths[0] == 0) {
    fitted = false;
    return false;
  }
  fitted = true;
  for (int k = 0; k < kSlabGroupCount; ++k) {
    record_.sizes[k] = best.groups.widths[k];
    record_.counts[k] = best.groups.counts[k];
  }
  record_.remainder = best.remainder;
  return true;
}

void CSlabVariantGrid::FitOrFill() {
  if (Fit()) {
    Refill(false);
    return;
  }
  if (candidates_.empty()) {
    Clear();
    return;
  }
  // Without a search result the narrowest candidate becomes the only group. Its old count may stay
  // here, because RefreshGroup replaces one that is out of range.
  record_.sizes[0] = candidates_.front();
  for (int k = 1; k < kSlabGroupCount; ++k) record_.sizes[k] = record_.counts[k] = 0;
  // Set before Update, which would otherwise repeat the search that has just failed.
  filled = true;
  Update(0);
}

// Walks the groups in ascending order, since the room for a group depends on the ones before it,
// and stops at the first empty or unfitting one. ClearFrom then empties the rest and rebuilds
// their lists.
void CSlabVariantGrid::Refill(bool fit) {
  if (fit) Fit();
  refresh_ = false;
  int used = 0;
  for (int k = 0; k < kSlabGroupCount; ++k) {
    if (record_.sizes[k] == 0) {
      record_.counts[k] = 0;
      break;
    }
    if (!RefreshGroup(k, false)) break;
    ++used;
  }
  refresh_ = true;
  if (used == 0) {
    Clear();
    return;
  }
  filled = true;
  if (used < kSlabGroupCount) ClearFrom(used);
  ShowRemainder();
}

void CSlabVariantGrid::Update(int k) {
  if (!filled) {
    Fit();
    filled = true;
  }
  const int used = UsedGroups();
  if (used == 0) {
    Clear();
    return;
  }
  // With one or two groups everything is recomputed. With three used, k = 2 recomputes only the
  // third, and k = 3 is clamped to it; the groups before it keep their counts and just get new
  // width lists.
  const int from = used <= 2 ? 0 : std::clamp(k, 0, used - 1);
  for (int g = 0; g < from; ++g) FillWidthList(g, true);
  for (int g = from; g < used; ++g)
    if (!RefreshGroup(g, false)) break;
  // The number of used groups is read again because a failed RefreshGroup has emptied groups in
  // the meantime.
  if (UsedGroups() < kSlabGroupCount) ClearFrom(UsedGroups());
  if (UsedGroups() == 0) {
    Clear();
    return;
  }
  ShowRemainder();
}

// Tests the group against the earlier ones, then settles its count before building the lists. A
// failure clears this group and the later ones, so callers stop their loop on false.
bool CSlabVariantGrid::RefreshGroup(int k, bool offerAll) {
  const SlabSection section = Section();
  const SlabGroups groups = Groups();
  const SlabCapacity most = Capacity(section, groups, section.length - Occupied(section, groups, k), k);
  const bool fits = k == 0 ? record_.sizes[0] < section.length + kGridFitTolerance
                           : FitsAfterEarlier(section, groups, k, record_.sizes[k]);
  // A later group may not repeat the width of an earlier one: its list would not offer it.
  bool repeated = false;
  for (int g = 0; g < k; ++g) repeated = repeated || groups.widths[g] == record_.sizes[k];
  if (!fits || repeated || most.count == 0) {
    ClearFrom(k);
    return false;
  }
  // Stored before FillCountList, which takes the length of its list from here.
  record_.largestCounts[k] = most.count;
  // The last group always takes the largest count. Any other keeps a count within range: with at
  // most 4, a count of 3 stays, while 0 and 6 become 4.
  if (k == kSlabGroupCount - 1 || record_.counts[k] < 1 || record_.counts[k] > most.count) record_.counts[k] = most.count;
  FillWidthList(k, offerAll);
  FillCountList(k);
  ShowGroup(k);
  return true;
}

void CSlabVariantGrid::FillWidthList(int k, bool offerAll) {
  const SlabSection section = Section();
  const SlabGroups groups = Groups();
  std::vector<std::string> items;
  // The first group gets no empty choice, as the later groups build on it.
  if (k > 0) items.push_back(appbase::LoadLibString(kStrNone));
  const double remainder = Remainder(section, groups);
  for (const std::int32_t v : candidates_) {
    bool usedElsewhere = false;
    for (int g = 0; g < kSlabGroupCount; ++g) usedElsewhere = usedElsewhere || (g != k && groups.widths[g] == v);
    if (usedElsewhere) continue;
    // A width is offered when it fits into the strip still left, joint included: with a remainder
    // of 630 and a joint of 10, 620 passes and 625 does not. FitsAfterEarlier then decides on the
    // 625. The current width stays in the list in either case.
    const bool fitsRest = k == 0 || v == record_.sizes[k] || remainder + kGridFitTolerance > v + section.joint ||
                          FitsAfterEarlier(section, groups, k, v);
    if (offerAll || fitsRest) items.push_back(std::to_string(v));
  }
  // The present style is read first, so that only the cell kind and the choices change.
  ui::mfc::GridCellStyle style = GetStyle(kWidthRow, k + 1);
  style.kind = ui::mfc::CellKind::DropList;
  style.choices = JoinChoices(items);
  SetStyle(kWidthRow, k + 1, style);
}

void CSlabVariantGrid::FillCountList(int k) {
  std::vector<std::string> items;
  for (std::int32_t c = 1; c <= record_.largestCounts[k]; ++c) items.push_back(std::to_string(c));
  ui::mfc::GridCellStyle style = GetStyle(kCountRow, k + 1);
  style.kind = ui::mfc::CellKind::DropList;
  style.choices = JoinChoices(items);
  SetStyle(kCountRow, k + 1, style);
}

// Writes the record's state into the cells, which also lets OnCellChosen undo the text of a
// refused choice.
void CSlabVariantGrid::ShowGroup(int k) {
  const bool used = record_.sizes[k] != 0;
  SetValue(kWidthRow, k + 1, used ? std::to_string(record_.sizes[k]) : appbase::LoadLibString(kStrNone));
  SetValue(kCountRow, k + 1, std::to_string(used ? record_.counts[k] : 0));
}

// Empties group k and all after it, which keeps the used groups packed. The remainder is not
// recomputed here; Refill, Update and OnCellChosen call ShowRemainder afterwards.
void CSlabVariantGrid::ClearFrom(int k) {
  if (k < 0 || k >= kSlabGroupCount) return;
  bool clearedUsed = false;
  for (int g = k; g < kSlabGroupCount; ++g) {
    clearedUsed = clearedUsed || record_.sizes[g] != 0;
    record_.sizes[g] = record_.largestCounts[g] = record_.counts[g] = 0;
    FillWidthList(g, false);
    FillCountList(g);
    ShowGroup(g);
  }
  // Widths given up by the cleared groups become available to the earlier ones, so their lists are
  // rebuilt; if nothing was freed they are still right.
  if (clearedUsed)
    for (int g = 0; g < k; ++g) FillWidthList(g, false);
}

void CSlabVariantGrid::ShowRemainder() {
  const double remainder = Remainder(Section(), Groups());
  // The record keeps the exact value while the cell shows whole units: 499.6 is shown as 500.
  record_.remainder = remainder;
  SetValue(kWidthRow, kRemainderCol, platform::Format("%.0f", remainder));
  SetValue(kCountRow, kRemainderCol, "");
  // A strip of 500 passes and one of 500.01 warns. The negated comparison also warns when the
  // remainder is not a number.
  const bool warn = record_.sizes[0] != 0 && !(remainder < kWideInfill);
  if (warn) {
    SetCellColors(kWidthRow, kRemainderCol, kWarnText, kWarnBack);
  } else {
    SetCellNormalColors(kWidthRow, kRemainderCol);
  }
}

void CSlabVariantGrid::Clear() {
  for (int k = 0; k < kSlabGroupCount; ++k) {
    record_.sizes[k] = record_.largestCounts[k] = record_.counts[k] = 0;
    FillWidthList(k, false);
    FillCountList(k);
    ShowGroup(k);
  }
  SetValue(kWidthRow, kRemainderCol, appbase::LoadLibString(kStrNone));
  SetValue(kCountRow, kRemainderCol, "");
  record_.remainder = 0;
  SetCellNormalColors(kWidthRow, kRemainderCol);
  // Makes the next Update begin with a search.
  filled = false;
  TellFit(false);
}

void CSlabVariantGrid::OnCellChosen(int row, int col) {
  if (col < 1 || col > kSlabGroupCount) return;
  const int k = col - 1;
  const std::string text = GetValue(row, col);
  fitted = false;
  if (row == kWidthRow) {
    const std::int32_t width = platform::ParseLeadingInt(text);
    if (text == appbase::LoadLibString(kStrNone) || width == 0) {
      // The first group cannot be emptied from its cell; the choice is ignored.
      if (k == 0) return;
      ClearFrom(k);
      for (int g = 0; g <= k; ++g) FillWidthList(g, false);
      ShowRemainder();
    } else if (width != record_.sizes[k]) {
      // A group after an empty one would leave a gap: the used groups always come first.
      if (k > 0 && record_.sizes[k - 1] == 0) {
        ShowGroup(k);
        return;
      }
      record_.sizes[k] = width;
      Update(k);
    } else {
      return;
    }
  } else if (row == kCountRow) {
    if (record_.sizes[k] == 0) {
      ShowGroup(k);
      return;
    }
    // A count out of range needs no test here, since RefreshGroup brings it to the largest one.
    record_.counts[k] = platform::ParseLeadingInt(text);
    Update(k);
  } else {
    return;
  }
  // The search is offered again only when the section is not filled exactly: a remainder of 35 or
  // -35 enables it, 0.05 does not. The early returns above leave the button as it was.
  TellFit(std::fabs(record_.remainder) > kGridFitTolerance);
}

}  // namespace zavizadu
