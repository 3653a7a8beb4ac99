/*
 * Edits the two base widths and the segment list of a Grid directly through the pointer it is
 * given. The widths are read when their boxes lose focus and once more at OK; a real change sets
 * the grid's modified mark and enables the apply button, which makes the grid redraw. A list row
 * has the same index as its segment, and grid_->current follows the selected row, so the list has
 * to be refilled whenever segments are removed.
 */
#include "girdex1/forms/grid_dialog.h"

#include "girdex1/config/cfg_ranges.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex1/services.h"
#include "hostapi/validators.h"
#include "girdex1/lattice/grid.h"
#include "girdex1/module/resource_ids.h"
#include "platform/numtext.h"
#include "ui/message_map.h"

namespace girdex1 {

// The grid is not copied here and must outlive the dialog.
GridDialog::GridDialog(ui::owl::TWindow* parent, Grid* grid) : LBaseDialog(parent, ids::kDlgGrid), grid_(grid) {
  SetCaption("Параметры решетки");
  SetClientWidth(340);
  SetClientHeight(236);
  kit::Label(this, this, "Верхнее основание", {8, 12, 0, 0});
  top_ = kit::Edit(this, this, ids::kIdLength, {150, 8, 100, 21});
  kit::Label(this, this, "Нижнее основание", {8, 40, 0, 0});
  bottom_ = kit::Edit(this, this, ids::kIdBottomWidth, {150, 36, 100, 21});
  kit::Label(this, this, "Перечень сегментов", {8, 68, 0, 0});
  list_ = kit::IdControl<ui::TListBox>(this, this, ids::kIdSegmentList, nullptr, {8, 86, 200, 104});
  apply_ = kit::Button(this, this, ids::kIdApply, "Применить", {220, 86, 112, 25});
  delete_ = kit::Button(this, this, ids::kIdDelete, "Удалить", {220, 118, 112, 25});
  edit_ = kit::Button(this, this, ids::kIdEdit, "Редактировать", {220, 150, 112, 25});
  kit::OkCancelHelp(this, 8, 202);
  top_->SetValidator(dt::GetValidator(0, kMaxLength, dt::kValidateReal));
  bottom_->SetValidator(dt::GetValidator(0, kMaxLength, dt::kValidateReal));
}

int GridDialog::GetIdTopicHelp() { return ids::kHelpGrid; }

void GridDialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  top_->SetText(kit::TrimNumber("%f", grid_->topWidth));
  bottom_->SetText(kit::TrimNumber("%f", grid_->bottomWidth));
  FillList();
  apply_->SetEnabled(grid_->modified == 1);
  ConvertLangSource();
}

void GridDialog::FillList() {
  list_->Clear();
  // Rows are numbered from 1 while segments are indexed from 0, so segment 0 is shown as number 1.
  for (std::uint32_t i = 0; i < grid_->segments.Count(); ++i)
    list_->Items().Add(platform::Sprintf(_LoadStr_(ids::kStrSegmentLine).c_str(), static_cast<int>(i + 1)));
  // The row to select comes from grid_->current, which must therefore be a valid index while there
  // are segments. An empty list gets no selection.
  if (grid_->segments.Count() > 0) list_->SetItemIndex(grid_->current);
  EnableListButtons();
}

void GridDialog::EnableListButtons() {
  const bool any = grid_->segments.Count() > 0;
  delete_->SetEnabled(any);
  edit_->SetEnabled(any);
}

void GridDialog::MarkModified() {
  grid_->modified = 1;
  apply_->SetEnabled(true);
}

// The whole text counts, however long: a width is never cut to a few characters.
void GridDialog::TakeWidth(ui::owl::TEdit& edit, float& width) {
  // Invalid text leaves the stored width as it was and does not mark the grid.
  if (!edit.IsValid(false)) return;
  const float value = static_cast<float>(kit::EditNumber(edit));
  // The typed number is converted to float before the comparison, so a width of 1200.5, shown as
  // "1200.5", reads back equal, and merely leaving the box does not mark the grid as changed.
  if (value == width) return;
  width = value;
  MarkModified();
}

void GridDialog::TopWidthLeft() { TakeWidth(*top_, grid_->topWidth); }

void GridDialog::BottomWidthLeft() { TakeWidth(*bottom_, grid_->bottomWidth); }

void GridDialog::SelectionChanged() {
  const int selected = list_->ItemIndex();
  // No selection gives a negative index, which has to be caught before the cast to unsigned.
  if (selected < 0 || static_cast<std::uint32_t>(selected) >= grid_->segments.Count()) return;
  // A negative current turns into a huge unsigned number and fails this test, so no segment is
  // addressed through it. The old highlight goes off before the new one comes on, so choosing the
  // same row again leaves it highlighted.
  if (static_cast<std::uint32_t>(grid_->current) < grid_->segments.Count())
    grid_->segments[static_cast<std::uint32_t>(grid_->current)]->Highlight(false);
  grid_->current = selected;
  grid_->segments[static_cast<std::uint32_t>(selected)]->Highlight(true);
}

void GridDialog::EditSegment() {
  const int selected = list_->ItemIndex();
  if (selected < 0 || static_cast<std::uint32_t>(selected) >= grid_->segments.Count()) return;
  // Brings current and the highlight in line with the row before its own dialog opens on top of
  // this one.
  SelectionChanged();
  Segment* segment = grid_->segments[static_cast<std::uint32_t>(selected)];
  // When Edit returns false, no defaults are saved and the grid is not marked.
  if (segment->Edit(this)) {
    segment->SaveDefaults();
    MarkModified();
  }
}

void GridDialog::ApplyPressed() {
  // The button stays disabled until the next change or deletion enables it again.
  grid_->Redraw();
  apply_->SetEnabled(false);
}

void GridDialog::DeletePressed() {
  const int selected = list_->ItemIndex();
  if (selected < 0) return;
  grid_->RemoveSegment(selected);
  apply_->SetEnabled(true);
  // Row texts are built from positions, so the refill renumbers them: removing the first of three
  // leaves rows 1 and 2. It also disables the delete and edit buttons once the list is empty.
  FillList();
}

void GridDialog::CmOk() {
  // A width typed last counts even when the focus never left its box.
  TopWidthLeft();
  // Reading the widths again does no harm, because TakeWidth returns early when the value is
  // unchanged.
  BottomWidthLeft();
  LBaseDialog::CmOk();
}

void GridDialog::ConnectTable() {
  // The segment list appears twice: a selection change only moves the highlight, while a double
  // click does the same as the edit button.
  static const ui::TMessageMap<GridDialog> table = {
      {ids::kIdLength, ui::TNotify::KillFocus, &GridDialog::TopWidthLeft},
      {ids::kIdBottomWidth, ui::TNotify::KillFocus, &GridDialog::BottomWidthLeft},
      {ids::kIdSegmentList, ui::TNotify::SelChange, &GridDialog::SelectionChanged},
      {ids::kIdSegmentList, ui::TNotify::DoubleClicked, &GridDialog::EditSegment},
      {ids::kIdEdit, ui::TNotify::Clicked, &GridDialog::EditSegment},
      {ids::kIdApply, ui::TNotify::Clicked, &GridDialog::ApplyPressed},
      {ids::kIdDelete, ui::TNotify::Clicked, &GridDialog::DeletePressed},
  };
  table.Connect(*this);
}

}  // namespace girdex1
