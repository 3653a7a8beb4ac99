/*
 * Builds the hole dialog and ties its controls to a working copy of the hole. The constructor
 * creates the controls, wires the handlers and then fills the fields from the copy. Later edits go
 * straight into the copy and invalidate the paint box, whose handler draws the copy again. The
 * updating guard keeps the initial filling from being taken as user input.
 */
#include "boltset/forms/hole_dialog.h"

#include "boltset/forms/dialog_parts.h"
#include "boltset/core/number_text.h"
#include "ui/form_kit.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/messagebox.h"

namespace boltset {

TfrmDlgApperture::TfrmDlgApperture(ui::TComponent* owner, TApperture& copy) : ui::TForm(owner), copy_(copy) {
  // Held until the constructor returns: the fields are filled after their handlers are wired, and
  // the handlers return early while it is held. Otherwise filling the angle could read the step
  // field while it is still empty.
  const auto quiet = updating.Hold();
  SetName("frmDlgApperture");
  SetCaption("Отверстие");
  SetBorderStyle(ui::bsSingle);
  SetKeyPreview(true);
  SetClientWidth(420);
  SetClientHeight(250);
  ui::NewControl<ui::TLabel>(this, this, "Label1", "Диаметр, мм", {8, 8, 100, 13});
  edtDm = ui::NewControl<ui::TEdit>(this, this, "edtDm", {8, 24, 100, 21});
  // The diameter is shown only; no handler writes it back to the copy.
  edtDm->SetEnabled(false);
  rdgAppertureType = ui::NewRadioGroup(this, this, "rdgAppertureType", "Тип отверстия", {"Глухое", "Сквозное"},
                                       {8, 52, 150, 60});
  auto* hatch = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox1", "Параметры штриховки", {8, 120, 150, 76});
  ui::NewControl<ui::TLabel>(this, hatch, "Label3", "Угол, гр", {8, 20, 60, 13});
  edtAngHatch = ui::NewControl<ui::TEdit>(this, hatch, "edtAngHatch", {76, 18, 60, 21});
  ui::NewControl<ui::TLabel>(this, hatch, "Label2", "Шаг, мм", {8, 46, 60, 13});
  edtStepHatch = ui::NewControl<ui::TEdit>(this, hatch, "edtStepHatch", {76, 44, 60, 21});
  auto* panel1 = ui::NewControl<ui::TPanel>(this, this, "Panel1", {168, 8, 244, 188});
  pnlDrawThing = ui::NewControl<ui::TPanel>(this, panel1, "pnlDrawThing", {2, 2, 240, 184});
  pnlDrawThing->SetColor(ui::clWhite);
  PaintBox1 = ui::NewControl<ui::TPaintBox>(this, pnlDrawThing, "PaintBox1", {0, 0, 240, 184});
  auto* ok = ui::NewButton(this, this, "Button1", "OK", {172, 216, 75, 25}, ui::mrOk);
  auto* cancel = ui::NewButton(this, this, "Button2", "Отмена", {254, 216, 75, 25}, ui::mrCancel);
  auto* help = ui::NewButton(this, this, "Button3", "Справка", {336, 216, 75, 25});
  ok->SetDefault(true);
  cancel->SetCancel(true);

  rdgAppertureType->OnClick = [this](ui::TObject*) {
    if (updating) return;
    // Item 1 is the through hole; item 0, and also no selection (-1), gives a blind one. The last
    // line of the constructor uses the same mapping in reverse.
    copy_.Part().type = rdgAppertureType->ItemIndex() == 1 ? kHoleThrough : kHoleBlind;
    Repaint();
  };
  edtAngHatch->OnChange = [this](ui::TObject*) { HatchChange(); };
  edtStepHatch->OnChange = [this](ui::TObject*) { HatchChange(); };
  // Only digits and the decimal point reach the hatch edits.
  const auto digitsOnly = [](ui::TObject*, ui::TChar& key) {
    if (!((key >= '0' && key <= '9') || key == '.')) key = 0;
  };
  edtAngHatch->OnKeyPress = digitsOnly;
  edtStepHatch->OnKeyPress = digitsOnly;
  PaintBox1->OnPaint = [this](ui::TObject*) { PaintThingPreview(copy_, *pnlDrawThing); };
  help->OnClick = [](ui::TObject*) { OpenLibraryHelp(); };
  CloseAsOkOrCancel(*this);

  // FormCreate
  edtDm->SetText(NumberText(copy_.Part().d));
  edtAngHatch->SetText(NumberText(copy_.Part().hatchAngle));
  edtStepHatch->SetText(NumberText(copy_.Part().hatchStep));
  rdgAppertureType->SetItemIndex(copy_.Part().type == kHoleThrough ? 1 : 0);
}

// Both fields are handed over on a change of either one, step before angle, and the preview is
// then redrawn from the copy.
void TfrmDlgApperture::HatchChange() {
  if (updating) return;
  TakeHatchFields(*edtStepHatch, *edtAngHatch, copy_.Part());
  Repaint();
}

bool RunHoleDialog(TApperture& thing) {
  // The form keeps a reference to this copy, so the copy has to outlive it; declaring it here
  // keeps it alive for the whole call.
  TApperture copy;
  return EditOnCopy<TfrmDlgApperture>(thing, copy);
}

}  // namespace boltset
