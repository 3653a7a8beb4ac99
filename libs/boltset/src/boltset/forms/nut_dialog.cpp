/*
 * Builds the nut parameter form in code and ties its controls to a working copy of the nut. A
 * user's change goes into the copy, which is recalculated where the geometry depends on it, and
 * then the parameter row and the preview are refreshed from the copy. The updating guard is held
 * while code fills controls, so that handlers testing it do not take those changes for user input.
 * RunNutDialog supplies the copy and hands both nuts to EditOnCopy.
 */
#include "boltset/forms/nut_dialog.h"

#include <algorithm>

#include "boltset/core/config.h"
#include "boltset/forms/dialog_parts.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "ui/form_kit.h"
#include "ui/messagebox.h"

namespace boltset {
namespace {

// Indexed by the item number of rdgDrawType, so its length and order are tied to that group's
// items. The constructor searches it in the other direction to select the item for the current
// view.
constexpr std::int16_t kNutViewOfItem[] = {kViewMain, kViewSide, kViewTop, kViewSection};

// Hatch edits take digits and the point only.
void DigitsAndPointKeys(ui::TObject*, ui::TChar& key) {
  // Codes below 32 pass so that control keys such as Backspace still work; setting key to 0 drops
  // the character. Minus and comma are therefore refused. Keys are judged one by one, so the
  // filter does not check that the whole text is a number.
  if (!((key >= U'0' && key <= U'9') || key == U'.' || key < 32)) key = 0;
}

}  // namespace

// The form keeps a reference to the copy, so the copy must outlive the form.
TfrmGaykaDlg::TfrmGaykaDlg(ui::TComponent* owner, TGayka& copy) : ui::TForm(owner), copy_(copy) {
  // Held until the constructor ends, covering the initial filling of the controls.
  const auto quiet = updating.Hold();
  SetName("frmGaykaDlg");
  SetBorderStyle(ui::bsSingle);
  SetKeyPreview(true);
  SetClientWidth(520);
  SetClientHeight(330);
  const std::uint8_t kind = copy_.Part().kind;
  SetCaption(kind == kNut2041 ? "Гайки ОСТ 26-2041-96" : kind == kNut2038 ? "Гайки ОСТ 26-2038-96" : "Гайка ОСТ 26-2041-96");

  ui::NewControl<ui::TLabel>(this, this, "Label3", "Диаметр d, мм", {8, 8, 100, 13});
  cmbDm = ui::NewControl<ui::TComboBox>(this, this, "cmbDm", {8, 24, 100, 21});
  cmbDm->SetStyle(ui::csDropDownList);
  rdgDrawType = ui::NewRadioGroup(this, this, "rdgDrawType", "Отображение",
                                  {"Вид ", "Вид сверху", "Вид сбоку", "Вид\\разрез"}, {8, 52, 140, 100});
  auto* group = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox1", "Параметры штриховки", {156, 52, 150, 70});
  ui::NewControl<ui::TLabel>(this, group, "Label1", "Угол, гр", {8, 18, 60, 13});
  edtAngHatch = ui::NewControl<ui::TEdit>(this, group, "edtAngHatch", "45", {76, 16, 60, 21});
  ui::NewControl<ui::TLabel>(this, group, "Label2", "Шаг, мм", {8, 44, 60, 13});
  edtStepHatch = ui::NewControl<ui::TEdit>(this, group, "edtStepHatch", "3", {76, 42, 60, 21});
  chbStepType = ui::NewControl<ui::TCheckBox>(this, this, "chbStepType", "Шаг мелкий", {120, 24, 120, 17});
  chbSpcObj = ui::NewControl<ui::TCheckBox>(this, this, "chbSpcObj", "", {156, 130, 17, 17});
  Label4 = ui::NewControl<ui::TLabel>(this, this, "Label4", "Создавать объект \r\nспецификации", {176, 130, 130, 26});
  chbDrawAxis = ui::NewControl<ui::TCheckBox>(this, this, "chbDrawAxis", "Ось рисовать", {156, 160, 120, 17});
  lsvObjPar = ui::NewControl<ui::TListView>(this, this, "lsvObjPar", {8, 190, 504, 44});
  lsvObjPar->SetViewStyle(ui::vsReport);
  lsvObjPar->SetReadOnly(true);
  for (const char* column : {"d Номинальный диаметр", "p Шаг резьбы", "s Размер под ключ",
                             "D Диаметр описанной окружности", "H Высота", "m Масса 1 шт, кг"})
    lsvObjPar->AddColumn(column, 84);
  auto* panel2 = ui::NewControl<ui::TPanel>(this, this, "Panel2", {316, 8, 196, 176});
  Panel1 = ui::NewControl<ui::TPanel>(this, panel2, "Panel1", {2, 2, 192, 172});
  Panel1->SetColor(ui::clWhite);
  PaintBox1 = ui::NewControl<ui::TPaintBox>(this, Panel1, "PaintBox1", {0, 0, 192, 172});
  auto* ok = ui::NewButton(this, this, "btnOk", "OK", {272, 296, 75, 25}, ui::mrOk);
  auto* cancel = ui::NewButton(this, this, "btnCancel", "Отмена", {354, 296, 75, 25}, ui::mrCancel);
  auto* help = ui::NewButton(this, this, "btnHelp", "Справка", {436, 296, 75, 25});
  ok->SetDefault(true);
  cancel->SetCancel(true);

  // FormCreate
  chbStepType->SetEnabled(kind != kNut2038);
  FillDiameters();
  FillListView();
  // A view that is not in the table selects item 0; the view stored in the copy is not changed by
  // that.
  const auto item = std::find(std::begin(kNutViewOfItem), std::end(kNutViewOfItem), copy_.View());
  rdgDrawType->SetItemIndex(item == std::end(kNutViewOfItem) ? 0 : static_cast<int>(item - std::begin(kNutViewOfItem)));
  const TConfig* config = CurrentConfig();
  // Ticked if the copy already asks for a specification object or the current configuration has
  // CSPC. There may be no configuration, hence the null check.
  chbSpcObj->SetChecked(copy_.Common().makeSpc != 0 || (config != nullptr && config->Has(CSPC)));
  edtAngHatch->SetText(NumberText(copy_.Part().hatchAngle));
  edtStepHatch->SetText(NumberText(copy_.Part().hatchStep));
  chbStepType->SetChecked(copy_.Part().finePitch == 1);
  chbDrawAxis->SetChecked(copy_.Common().drawAxis == 1);
  SetHathEdit();
  // Can already change the copy: if the nut opens in the section view, its axis flag is set to 1
  // here.
  CheckControl();

  // The handlers are attached after the controls have been filled from the copy, so the filling
  // above cannot run them.
  cmbDm->OnChange = [this](ui::TObject* s) { cmbDmChange(s); };
  rdgDrawType->OnClick = [this](ui::TObject* s) { rdgDrawTypeClick(s); };
  chbStepType->OnClick = [this](ui::TObject* s) { chbStepTypeClick(s); };
  chbDrawAxis->OnClick = [this](ui::TObject*) {
    copy_.Common().drawAxis = chbDrawAxis->Checked() ? 1 : 0;
    Repaint();
  };
  chbSpcObj->OnClick = [this](ui::TObject*) { copy_.Common().makeSpc = chbSpcObj->Checked() ? 1 : 0; };
  // The check box has an empty caption and this label stands in for it, so a click on the text
  // toggles the box.
  Label4->OnClick = [this](ui::TObject*) { chbSpcObj->SetChecked(!chbSpcObj->Checked()); };
  // Both hatch fields share one handler, because TakeHatchFields is given both edits at once.
  edtAngHatch->OnChange = [this](ui::TObject* s) { edtAngHatchChange(s); };
  edtStepHatch->OnChange = [this](ui::TObject* s) { edtAngHatchChange(s); };
  edtAngHatch->OnKeyPress = DigitsAndPointKeys;
  edtStepHatch->OnKeyPress = DigitsAndPointKeys;
  PaintBox1->OnPaint = [this](ui::TObject*) { PaintThingPreview(copy_, *Panel1); };
  help->OnClick = [](ui::TObject*) { OpenLibraryHelp(); };
  CloseAsOkOrCancel(*this);
}

// The current diameter is found by comparing texts, so the list entries must be spelled as
// NumberText writes them. If it is not found the first entry is selected, while the copy keeps its
// diameter until cmbDmChange runs.
void TfrmGaykaDlg::FillDiameters() {
  const auto& list = copy_.Diameters();
  cmbDm->Items().Clear();
  for (const std::string& d : list) cmbDm->Items().Add(d);
  const auto at = std::find(list.begin(), list.end(), NumberText(copy_.Part().d));
  cmbDm->SetItemIndex(at == list.end() ? 0 : static_cast<int>(at - list.begin()));
}

void TfrmGaykaDlg::FillListView() {
  const NutPart& p = copy_.Part();
  lsvObjPar->ClearItems();
  ui::TListItem& row = lsvObjPar->AddItem(NumberText(p.d));
  // The order must follow the columns added in the constructor; the diameter is the row's own text
  // and fills the first column.
  row.subItems = {NumberText(p.pitch), NumberText(p.s), NumberText(p.circle), NumberText(p.height), NumberText(p.mass)};
}

// The hatch fields can be edited in the section view and are locked in the others.
void TfrmGaykaDlg::SetHathEdit() {
  const bool section = copy_.View() == kViewSection;
  edtAngHatch->SetEnabled(section);
  edtStepHatch->SetEnabled(section);
}

// The section always shows its axis: the box is ticked (which sets the flag) and locked.
void TfrmGaykaDlg::CheckControl() {
  if (copy_.View() == kViewSection) {
    chbDrawAxis->SetChecked(true);
    copy_.Common().drawAxis = 1;
    chbDrawAxis->SetEnabled(false);
  } else {
    // The flag set for the section is not taken back, so after leaving that view the box is still
    // ticked but can be changed again.
    chbDrawAxis->SetChecked(copy_.Common().drawAxis == 1);
    chbDrawAxis->SetEnabled(true);
  }
}

void TfrmGaykaDlg::Repaint() { PaintBox1->Invalidate(); }

void TfrmGaykaDlg::cmbDmChange(ui::TObject*) {
  if (updating) return;
  double d = 0;
  // With nothing selected, or an entry that does not parse, the nut stays as it was and just the
  // display is refreshed.
  if (cmbDm->ItemIndex() >= 0 && StrToFloatDot(cmbDm->Items()[cmbDm->ItemIndex()], d)) {
    copy_.Part().d = d;
    copy_.Recalc();
  }
  FillListView();
  Repaint();
}

void TfrmGaykaDlg::rdgDrawTypeClick(ui::TObject*) {
  if (updating) return;
  const int item = rdgDrawType->ItemIndex();
  // The view has to be stored first, because CheckControl and SetHathEdit both decide by
  // copy_.View().
  if (item >= 0 && item < 4) copy_.SetView(kNutViewOfItem[item]);
  CheckControl();
  SetHathEdit();
  Repaint();
}

void TfrmGaykaDlg::chbStepTypeClick(ui::TObject*) {
  if (updating) return;
  copy_.Part().finePitch = chbStepType->Checked() ? 1 : 0;
  copy_.Recalc();
  {
    // The guard covers just the refilling of the list. It must be released before cmbDmChange is
    // called, which would otherwise return at once.
    const auto quiet = updating.Hold();
    FillDiameters();
  }
  // Takes over the entry that FillDiameters selected. If the former diameter is not in the new
  // list, that is the first entry, and this call writes it into the nut and recalculates.
  cmbDmChange(cmbDm);
}

void TfrmGaykaDlg::edtAngHatchChange(ui::TObject*) {
  if (updating) return;
  TakeHatchFields(*edtStepHatch, *edtAngHatch, copy_.Part());
  Repaint();
}

bool RunNutDialog(TGayka& thing) {
  TGayka copy(kNut2041);
  return EditOnCopy<TfrmGaykaDlg>(thing, copy);
}

}  // namespace boltset
