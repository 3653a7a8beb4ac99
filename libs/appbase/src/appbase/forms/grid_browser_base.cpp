/*
 * Sets up a grid in place of a dialog's placeholder control and writes its headers and cells,
 * counting the writes that are commits. Text writes go through the virtual SetCellText, so a
 * derived grid that overrides it sees headers and filtered numbers too.
 */
#include "appbase/forms/grid_browser_base.h"

#include "appbase/binding/lib_strings.h"
#include "appbase/forms/number_filter.h"

namespace appbase {

namespace {

constexpr ui::TColor kWhite = 0x00FFFFFF;

}  // namespace

CGridBrowserBase::CGridBrowserBase(ui::TComponent* owner) : ui::mfc::CGridCtrl(owner) {}

// The grid is set up only after it has taken the placeholder's place; on false neither InitGrid
// nor the column count has been applied.
bool CGridBrowserBase::Attach(int placeholderId, ui::mfc::CDialog* dialog, int columns) {
  if (dialog == nullptr || dialog->Subclass(placeholderId, this) == nullptr) return false;
  InitGrid();
  SetColCount(columns);
  return true;
}

void CGridBrowserBase::InitGrid() {
  Font().SetName("Arial Cyr");
  SetScrollBars(ui::ssVertical);
}

void CGridBrowserBase::SetCellText(int row, int col, const std::string& text, bool commit) {
  SetValue(row, col, text);
  if (commit) ++commits_;
}

void CGridBrowserBase::SetCellTextId(int row, int col, int stringId, bool commit) {
  SetCellText(row, col, LoadLibString(stringId), commit);
}

void CGridBrowserBase::SetColumnHeader(int col, int width, const std::string& text) {
  SetColWidth(col, width);
  SetCellText(0, col, text, false);
}

void CGridBrowserBase::SetColumnHeaderId(int col, int width, int stringId) {
  SetColumnHeader(col, width, LoadLibString(stringId));
}

// While this very cell is being edited, the editor's text is filtered and typed back, since the
// stored value is still the old one. Otherwise the stored value is filtered. The text parameter is
// output only: its incoming value is overwritten.
void CGridBrowserBase::FilterCellNumber(std::string& text, int row, int col, bool minusAllowed, bool fractionAllowed,
                                        const std::string& minText, const std::string& maxText, bool clamp) {
  const bool open = Editing() && CurrentRow() == row && CurrentCol() == col;
  text = open ? EditText() : GetValue(row, col);
  if (FilterNumberText(text, minusAllowed, fractionAllowed, minText, maxText, clamp) != kFilterUnchanged) {
    if (open) TypeText(text);
    else SetCellText(row, col, text, false);
  }
  const std::string stored = GetValue(row, col);
  // A cell still empty or holding one blank takes the filtered text even when the filter changed
  // nothing, for example a number still only in the editor.
  if ((stored.empty() || stored == " ") && !text.empty()) SetCellText(row, col, text, false);
}

ui::TColor CheckBoxColour(ui::TColor colour, bool printing) {
  if (colour != kWhite || printing) return colour;
  return ui::clWindow;
}

}  // namespace appbase
