/*
 * Shows an object's parameters as an editable grid beside a drawn preview and writes each finished
 * edit straight into that object. Two zero-width columns carry the part and row numbers of every
 * line, and the edit handlers read them back to address the object. An edit runs in two steps:
 * GetEditorType picks the editor and notes the row, then EditingDone stores the value, marks the
 * drawing stale and asks for a repaint. The preview group belongs to the form, which replaces it
 * when stale and deletes it at the end.
 */
#include "manway/forms/assembly_dialog.h"

#include <algorithm>

#include "boltset/forms/dialog_parts.h"
#include "hostapi/dialogs.h"
#include "hostapi/objects.h"
#include "hostapi/object_moves.h"
#include "ui/form_kit.h"

namespace manway {
namespace {

constexpr int kTextWidth = 125;
constexpr int kFixedWidths = 135;  // the caption column and the grid's frame
constexpr int kRowHeight = 21;
constexpr int kButtonGap = 7;
constexpr int kHelpRight = 14;
constexpr double kPreviewTurn = 90.0;

// Reads a leading whole number, so "-1" gives -1. Text without one, or a number too large for int,
// makes stoi throw and counts as 0.
int GridNumber(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (...) {
    return 0;
  }
}

}  // namespace

TfrmAssmLid::TfrmAssmLid(ui::TComponent* owner, boltset::TabstractThing& object)
    : ui::TForm(owner), object_(object) {
  SetName("frmAssmLid");
  SetBorderStyle(ui::bsSingle);
  SetKeyPreview(true);
  SetClientWidth(551);
  SetClientHeight(385);
  Panel4 = ui::NewControl<ui::TPanel>(this, this, "Panel4", {0, 347, 551, 38});
  Panel4->SetAlign(ui::alBottom);
  Panel4->SetBevelOuter(ui::bvNone);
  Panel3 = ui::NewControl<ui::TPanel>(this, this, "Panel3", {0, 0, 551, 347});
  Panel3->SetAlign(ui::alClient);
  Panel3->SetBevelOuter(ui::bvNone);
  paramGrid = ui::NewControl<ui::TColumnGrid>(this, Panel3, "paramGrid", {0, 0, 233, 347});
  paramGrid->SetAlign(ui::alLeft);
  paramGrid->SetHint("Для применения изменений\nнажмите \"Enter\"");
  paramGrid->SetShowHint(true);
  paramGrid->SetColCount(4);
  paramGrid->SetFixedCols(1);
  paramGrid->SetFixedRows(0);
  paramGrid->SetRowCount(1);
  paramGrid->SetDefaultRowHeight(kRowHeight);
  paramGrid->SetColWidth(kText, kTextWidth);
  paramGrid->SetColWidth(kData, 55);
  paramGrid->SetColWidth(kNumberPart, 0);  // hidden
  paramGrid->SetColWidth(kNumber, 0);
  dfsSplitter1 = ui::NewControl<ui::TSplitter>(this, Panel3, "dfsSplitter1", {233, 0, 9, 347});
  dfsSplitter1->SetAlign(ui::alLeft);
  dfsSplitter1->SetMinSize(1);
  Panel1 = ui::NewControl<ui::TPanel>(this, Panel3, "Panel1", {242, 0, 309, 347});
  Panel1->SetAlign(ui::alClient);
  Panel2 = ui::NewControl<ui::TPanel>(this, Panel1, "Panel2", {0, 0, 309, 347});
  Panel2->SetAlign(ui::alClient);
  Panel2->SetBevelOuter(ui::bvLowered);
  Panel2->SetColor(ui::clWhite);
  pnbDrawAssm = ui::NewControl<ui::TPaintBox>(this, Panel2, "pnbDrawAssm", {0, 0, 309, 347});
  pnbDrawAssm->SetAlign(ui::alClient);
  btnOk = ui::NewButton(this, Panel4, "btnOk", "OK", {308, 7, 75, 25}, ui::mrOk);
  btnCancel = ui::NewButton(this, Panel4, "btnCancel", "Отмена", {388, 7, 75, 25}, ui::mrCancel);
  btnHelp = ui::NewButton(this, Panel4, "btnHelp", "Справка", {468, 7, 75, 25});

  paramGrid->OnGetEditorType = [this](ui::TObject*, int, int row, ui::TColumnEditor& editor) {
    GetEditorType(row, editor);
  };
  paramGrid->OnEditingDone = [this](ui::TObject*) { EditingDone(); };
  paramGrid->OnResize = [this](ui::TObject*) {
    // The value column takes what the caption column and frame leave: a grid 233 wide gives 98.
    // The lower bound matters when the splitter makes the grid narrower than 135.
    paramGrid->SetColWidth(kData, std::max(0, paramGrid->Width() - kFixedWidths));
  };
  pnbDrawAssm->OnPaint = [this](ui::TObject*) { PaintPreview(); };
  btnHelp->OnClick = [](ui::TObject*) { boltset::OpenLibraryHelp(); };
  OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) {
    if (key == ui::VK_ESCAPE) SetModalResult(ui::mrCancel);
  };
  boltset::CloseAsOkOrCancel(*this);

  // FormCreate
  PlaceButtons();
  FillAdvGrid();
  Recaption();
}

TfrmAssmLid::~TfrmAssmLid() {
  if (preview_ != 0) dt::DeleteGroup(preview_);
}

// Works from right to left, because each button is placed from the one already set on its right.
// The help button's width serves for all three, which holds while they are equally wide.
void TfrmAssmLid::PlaceButtons() {
  btnHelp->SetLeft(Width() - btnHelp->Width() - kHelpRight);
  btnCancel->SetLeft(btnHelp->Left() - btnHelp->Width() - kButtonGap);
  btnOk->SetLeft(btnCancel->Left() - btnHelp->Width() - kButtonGap);
}

void TfrmAssmLid::Recaption() {
  boltset::CaptionTexts captions;
  object_.GetCaptions(captions);
  SetCaption(captions[boltset::kCaptionName]);
}

// The cursor text is handed from one GetGridRow call to the next, and the loop ends at the first
// refusal. The part number kept is the cursor less one: "0" is stored as "-1", the mark
// EditingDone tests for, and "3" as "2". An object without rows leaves one blank line.
void TfrmAssmLid::FillAdvGrid() {
  paramGrid->SetRowCount(1);
  paramGrid->ClearCells();
  std::string cursor = "0";
  for (int n = 0;; ++n) {
    std::string value, caption;
    if (!object_.GetGridRow(n, cursor, value, caption)) break;
    if (n > 0) paramGrid->SetRowCount(n + 1);
    paramGrid->SetCell(kText, n, caption);
    paramGrid->SetCell(kData, n, value);
    paramGrid->SetCell(kNumberPart, n, std::to_string(GridNumber(cursor) - 1));
    paramGrid->SetCell(kNumber, n, std::to_string(n));
  }
}

void TfrmAssmLid::GetEditorType(int row, ui::TColumnEditor& editor) {
  // OK stays disabled until EditingDone, so the button cannot accept the dialog with an edit still
  // open.
  btnOk->SetEnabled(false);
  editedRow_ = row;
  editByList_ = true;
  std::vector<std::string> choices;
  object_.GetGridChoices(GridNumber(paramGrid->Cell(kNumber, row)), paramGrid->Cell(kNumberPart, row), choices);
  if (!choices.empty()) {
    std::sort(choices.begin(), choices.end());  // as text: "1000" before "400"
    paramGrid->ComboItems = choices;
    editor = ui::edComboList;
  } else {
    editor = ui::edFloat;
    editByList_ = false;
  }
}

// The cells are read before anything else, since FillAdvGrid clears them. Only a choice from a
// list rebuilds the grid; a typed number leaves the rows standing. Rows marked "-1" skip the
// Recalc call made here.
void TfrmAssmLid::EditingDone() {
  const int row = editedRow_;
  const std::string value = paramGrid->Cell(kData, row);
  const std::string child = paramGrid->Cell(kNumberPart, row);
  object_.SetGridValue(GridNumber(paramGrid->Cell(kNumber, row)), GridNumber(child), value);
  if (editByList_) FillAdvGrid();
  editByList_ = false;
  if (child != "-1") object_.Recalc();
  object_.NeedsRedraw = 1;
  Recaption();
  pnbDrawAssm->Invalidate();
  btnOk->SetEnabled(true);
}

// An ordinary window repaint reuses the stored group; only a set NeedsRedraw builds a new one. The
// old group is deleted before its reference is overwritten, and a matrix set by Mtr is removed
// again so that it does not act on later drawing.
void TfrmAssmLid::PaintPreview() {
  if (object_.NeedsRedraw != 0) {
    if (preview_ != 0) dt::DeleteGroup(preview_);
    preview_ = 0;
    object_.Draw(preview_);
    if (preview_ != 0 && dt::Mtr(0, 0, kPreviewTurn, 1.0)) {
      dt::TransformObj(preview_);
      dt::DeleteMtr();
    }
    object_.NeedsRedraw = 0;
  }
  if (preview_ != 0) dt::DrawGroupInWindow(preview_, Panel2->Handle(), Panel2->Width(), Panel2->Height());
}

// Edits are already in copy when this returns, even after a cancel, so the caller must look at the
// result before using it.
int RunPartDialog(boltset::TabstractThing& copy) {
  TfrmAssmLid form(nullptr, copy);
  return form.ShowModal();
}

}  // namespace manway
