/*
 * Builds the washer parameter form and edits a working copy of the washer through it. Diameter,
 * view, axis and hatch changes are written straight into the copy; the parameter row is refilled
 * after a diameter change, and the preview is invalidated after view, axis and hatch changes. The
 * constructor attaches the handlers first and fills the controls afterwards, relying on the
 * updating guard to silence those handlers that test it. RunWasherDialog provides the copy and
 * passes it with the washer to EditOnCopy.
 */
#include "boltset/forms/washer_dialog.h"

#include <algorithm>

#include "boltset/core/config.h"
#include "boltset/forms/dialog_parts.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "ui/form_kit.h"
#include "ui/groupbox.h"
#include "ui/messagebox.h"

namespace boltset {

// The inverse of ViewOfItem; the two must be changed together and must follow the order of the
// items in rdgDrawType. Views without an item of their own, kViewMain among them, select item 0.
int TfrmShbDlg::ItemOfView(std::int16_t view) {
  switch (view) {
    case kViewTop: return 1;
    case kViewAlong: return 2;
    case kViewSection: return 3;
    default: return 0;
  }
}

// An index outside 1 to 3, including -1 for no selection, gives kViewMain.
std::int16_t TfrmShbDlg::ViewOfItem(int item) {
  switch (item) {
    case 1: return kViewTop;
    case 2: return kViewAlong;
    case 3: return kViewSection;
    default: return kViewMain;
  }
}

// The copy is held by reference and has to outlive the form.
TfrmShbDlg::TfrmShbDlg(ui::TComponent* owner, TShayba& copy) : ui::TForm(owner), copy_(copy) {
  // Held until the constructor returns, because the controls are filled below with their handlers
  // already attached.
  const auto quiet = updating.Hold();
  SetName("frmShbDlg");
  SetCaption("Шайба ОСТ 26-2042-96");
  SetBorderStyle(ui::bsSingle);
  SetKeyPreview(true);
  SetClientWidth(520);
  SetClientHeight(300);
  ui::NewControl<ui::TLabel>(this, this, "Label1", "Диаметр d, мм", {8, 8, 100, 13});
  ComboBox1 = ui::NewControl<ui::TComboBox>(this, this, "ComboBox1", {8, 24, 100, 21});
  ComboBox1->SetStyle(ui::csDropDownList);
  rdgDrawType = ui::NewRadioGroup(this, this, "rdgDrawType", nullptr, {"Вид", "Вид справа", "Вид слева", "Вид/Разрез"},
                                  {8, 52, 140, 100});
  auto* hatch = ui::NewControl<ui::TGroupBox>(this, this, "rdgHatchPar", "Штриховка", {156, 52, 150, 70});
  ui::NewControl<ui::TLabel>(this, hatch, "Label2", "Шаг, мм", {8, 18, 60, 13});
  Edit1 = ui::NewControl<ui::TEdit>(this, hatch, "Edit1", {76, 16, 60, 21});
  ui::NewControl<ui::TLabel>(this, hatch, "Label3", "Угол, гр", {8, 44, 60, 13});
  Edit2 = ui::NewControl<ui::TEdit>(this, hatch, "Edit2", {76, 42, 60, 21});
  chbDrawAxis = ui::NewControl<ui::TCheckBox>(this, this, "chbDrawAxis", "Отрисовка оси", {156, 130, 120, 17});
  chbDrawAxis->SetChecked(true);
  chbSpcObj = ui::NewControl<ui::TCheckBox>(this, this, "chbSpcObj", "", {156, 154, 17, 17});
  auto* label4 = ui::NewControl<ui::TLabel>(this, this, "Label4", "Создавать объект \r\nспецификации", {176, 154, 130, 26});
  ListView1 = ui::NewControl<ui::TListView>(this, this, "ListView1", {8, 190, 504, 44});
  ListView1->SetViewStyle(ui::vsReport);
  ListView1->SetReadOnly(true);
  for (const char* column : {"d, Номинальный диаметр шпильки", "d1, Внутренний диаметр", "d2, Наружный диаметр",
                             "s, Толщина шайбы", "m Масса 1 шт, кг"})
    ListView1->AddColumn(column, 100);
  auto* panel2 = ui::NewControl<ui::TPanel>(this, this, "Panel2", {316, 8, 196, 176});
  Panel1 = ui::NewControl<ui::TPanel>(this, panel2, "Panel1", {2, 2, 192, 172});
  Panel1->SetColor(ui::clWhite);
  PaintBox1 = ui::NewControl<ui::TPaintBox>(this, Panel1, "PaintBox1", {0, 0, 192, 172});
  auto* ok = ui::NewButton(this, this, "Button1", "OK", {272, 266, 75, 25}, ui::mrOk);
  auto* cancel = ui::NewButton(this, this, "Button2", "Отмена", {354, 266, 75, 25}, ui::mrCancel);
  auto* help = ui::NewButton(this, this, "Button3", "Справка", {436, 266, 75, 25});
  ok->SetDefault(true);
  cancel->SetCancel(true);

  // Does not test the updating guard, since the constructor calls it directly while the guard is
  // held.
  ComboBox1->OnChange = [this](ui::TObject*) {
    double d = 0;
    // If nothing is selected or the entry does not parse, the diameter stays and the row is still
    // refilled.
    if (ComboBox1->ItemIndex() >= 0 && StrToFloatDot(ComboBox1->Items()[ComboBox1->ItemIndex()], d)) {
      copy_.SetDiameter(d);
    }
    FillListView();
  };
  rdgDrawType->OnClick = [this](ui::TObject*) {
    if (updating) return;
    copy_.SetView(ViewOfItem(rdgDrawType->ItemIndex()));
    Repaint();
  };
  // Both edits share HatchChange, which receives a reference to the field it should write: the
  // step for Edit1, the angle for Edit2.
  Edit1->OnChange = [this](ui::TObject*) { HatchChange(*Edit1, copy_.Part().hatchStep); };
  Edit2->OnChange = [this](ui::TObject*) { HatchChange(*Edit2, copy_.Part().hatchAngle); };
  chbDrawAxis->OnClick = [this](ui::TObject*) {
    if (updating) return;
    copy_.Common().drawAxis = chbDrawAxis->Checked() ? 1 : 0;
    Repaint();
  };
  // Not subject to the guard, so a click event raised while the form is being built would set the
  // flag too.
  chbSpcObj->OnClick = [this](ui::TObject*) { copy_.Common().makeSpc = chbSpcObj->Checked() ? 1 : 0; };
  // The box has no caption of its own; clicking this label toggles it.
  label4->OnClick = [this](ui::TObject*) { chbSpcObj->SetChecked(!chbSpcObj->Checked()); };
  PaintBox1->OnPaint = [this](ui::TObject*) { PaintThingPreview(copy_, *Panel1); };
  help->OnClick = [](ui::TObject*) { OpenLibraryHelp(); };
  CloseAsOkOrCancel(*this);

  // FormCreate
  rdgDrawType->SetItemIndex(ItemOfView(copy_.View()));
  const auto& list = copy_.Diameters();
  for (const std::string& d : list) ComboBox1->Items().Add(d);
  const auto at = std::find(list.begin(), list.end(), NumberText(copy_.Part().d));
  // The diameter is matched by its text. If the list lacks it, the first entry is selected.
  ComboBox1->SetItemIndex(at == list.end() ? 0 : static_cast<int>(at - list.begin()));
  const TConfig* config = CurrentConfig();
  // Ticked when the copy asks for a specification object or the configuration, if there is one,
  // has CSPC.
  chbSpcObj->SetChecked(copy_.Common().makeSpc != 0 || (config != nullptr && config->Has(CSPC)));
  // Passes the selected entry to the copy and fills the parameter row for the first time. A washer
  // whose diameter was not in the list thus takes the first listed one when the form opens.
  ComboBox1->OnChange(ComboBox1);
  chbDrawAxis->SetChecked(copy_.Common().drawAxis == 1);
  // HatchChange returns early here because the guard is held, so filling the two edits neither
  // writes to the copy nor brings up the error message.
  Edit1->SetText(NumberText(copy_.Part().hatchStep));
  Edit2->SetText(NumberText(copy_.Part().hatchAngle));
}

// Runs at each change of the text, not when the field is left. A text that does not parse raises
// the message and leaves the stored value as it was, so the preview keeps the last good hatch.
void TfrmShbDlg::HatchChange(ui::TEdit& edit, double& field) {
  if (updating) return;
  double value = 0;
  if (StrToFloatDot(edit.Text(), value)) {
    field = value;
  } else {
    ui::MessageDlg("Недопустимое значение шага или угла штриховки!", ui::mtError, ui::mbOK, 0);
  }
  Repaint();
}

void TfrmShbDlg::FillListView() {
  const WasherPart& p = copy_.Part();
  ListView1->ClearItems();
  // The cells follow the column order set in the constructor, starting with the nominal diameter.
  ListView1->AddItem(NumberText(p.d)).subItems = {NumberText(p.d1), NumberText(p.d2), NumberText(p.s),
                                                  NumberText(p.mass)};
}

bool RunWasherDialog(TShayba& thing) {
  TShayba copy(kWasher2042);
  return EditOnCopy<TfrmShbDlg>(thing, copy);
}

}  // namespace boltset
