/*
 * Builds the stud parameter form and keeps its controls and a working copy of the stud in step.
 * Choices depend on one another, so updates run down a chain: CheckControl sets the type, variant
 * and pitch controls, FillDiameters refills the diameters, DiameterChange refills the lengths, and
 * Changed recalculates and refreshes the parameter row and the preview. A handler enters the chain
 * at the point its change affects. The updating guard keeps selections made by code from being
 * handled as user input.
 */
#include "boltset/forms/stud_dialog.h"

#include <algorithm>

#include "boltset/core/config.h"
#include "boltset/forms/dialog_parts.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "ui/form_kit.h"

namespace boltset {
namespace {

// The index of the entry showing the value, else 0.
int StudItemOf(const std::vector<std::string>& list, double value) {
  // Compares the written form of the number, so an entry must be spelled as NumberText writes the
  // value.
  const auto at = std::find(list.begin(), list.end(), NumberText(value));
  return at == list.end() ? 0 : static_cast<int>(at - list.begin());
}

}  // namespace

// The form works on the caller's copy by reference, so the copy must live longer than the form.
TfrmShplkDlg::TfrmShplkDlg(ui::TComponent* owner, Shpilka& copy) : ui::TForm(owner), copy_(copy) {
  // Held to the end of the constructor, including the CheckControl call there. That first fill
  // still runs through, because DiameterChange and Changed do not test the guard.
  const auto quiet = updating.Hold();
  const bool ost2039 = copy_.Part().kind == kStud2039;
  SetName("frmShplkDlg");
  SetCaption(ost2039 ? "Шпильки ОСТ 26-2039-96" : "Шпильки ОСТ 26-2040-96");
  SetBorderStyle(ui::bsSingle);
  SetKeyPreview(true);
  SetClientWidth(560);
  SetClientHeight(340);
  cmbSType = ui::NewControl<ui::TComboBox>(this, this, "cmbSType", {8, 8, 140, 21});
  cmbSType->SetStyle(ui::csDropDownList);
  cmbSType->Items().Add("Тип I");
  cmbSType->Items().Add("Тип II");
  rdgIsp = ui::NewRadioGroup(this, this, "rdgIsp", nullptr, {"Исполнение 1", "Исполнение 2"}, {8, 34, 140, 76});
  // The third variant is offered for kStud2039 alone. Item numbers are one less than the variant,
  // so the order of the items matters.
  if (ost2039) rdgIsp->Items().Add("Исполнение 3");
  auto* panel3 = ui::NewControl<ui::TPanel>(this, this, "Panel3", {156, 8, 150, 100});
  ui::NewControl<ui::TLabel>(this, panel3, "Label1", "Диаметр", {8, 4, 100, 13});
  cmbDm = ui::NewControl<ui::TComboBox>(this, panel3, "cmbDm", {8, 20, 100, 21});
  cmbDm->SetStyle(ui::csDropDownList);
  ui::NewControl<ui::TLabel>(this, panel3, "Label2", "Длина", {8, 48, 100, 13});
  cmbLen = ui::NewControl<ui::TComboBox>(this, panel3, "cmbLen", {8, 64, 100, 21});
  cmbLen->SetStyle(ui::csDropDownList);
  rdgDrawType = ui::NewRadioGroup(this, this, "rdgDrawType", nullptr, {"Вид", "Вид сбоку"}, {8, 116, 140, 60});
  auto* group = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox1", "Способ получения", {156, 116, 150, 50});
  cmbBuildType = ui::NewControl<ui::TComboBox>(this, group, "cmbBuildType", {8, 18, 130, 21});
  cmbBuildType->SetStyle(ui::csDropDownList);
  cmbBuildType->Items().Add("Нарезка");
  cmbBuildType->Items().Add("Накатка");
  chbDrawAxis = ui::NewControl<ui::TCheckBox>(this, this, "chbDrawAxis", "Рисовать ось", {8, 184, 120, 17});
  chbSpcObj = ui::NewControl<ui::TCheckBox>(this, this, "chbSpcObj", "", {8, 206, 17, 17});
  auto* label4 = ui::NewControl<ui::TLabel>(this, this, "Label4", "Создавать объект \r\nспецификации", {28, 206, 130, 26});
  chbStepType = ui::NewControl<ui::TCheckBox>(this, this, "chbStepType", "Мелкий шаг", {156, 184, 120, 17});
  lsvObjPar = ui::NewControl<ui::TListView>(this, this, "lsvObjPar", {8, 240, 544, 44});
  lsvObjPar->SetViewStyle(ui::vsReport);
  lsvObjPar->SetReadOnly(true);
  for (const char* column : {"L0, Гаечный конец", "L1, Ввинчиваемый конец", "p, Шаг резьбы", "с, Фаска",
                             "m Масса 1 шт, кг"})
    lsvObjPar->AddColumn(column, 108);
  auto* panel1 = ui::NewControl<ui::TPanel>(this, this, "Panel1", {316, 8, 236, 224});
  Panel2 = ui::NewControl<ui::TPanel>(this, panel1, "Panel2", {2, 2, 232, 220});
  Panel2->SetColor(ui::clWhite);
  PaintBox1 = ui::NewControl<ui::TPaintBox>(this, Panel2, "PaintBox1", {0, 0, 232, 220});
  auto* ok = ui::NewButton(this, this, "Button1", "ОК", {312, 304, 75, 25}, ui::mrOk);
  auto* cancel = ui::NewButton(this, this, "Button2", "Отменить", {394, 304, 75, 25}, ui::mrCancel);
  auto* help = ui::NewButton(this, this, "Button3", "Помощь", {476, 304, 75, 25});
  ok->SetDefault(true);
  cancel->SetCancel(true);

  cmbDm->OnChange = [this](ui::TObject*) { DiameterChange(); };
  cmbLen->OnChange = [this](ui::TObject*) {
    // The check for a negative index protects the item lookup on the next line when nothing is
    // selected.
    if (updating || cmbLen->ItemIndex() < 0) return;
    copy_.Part().length = ListValue(cmbLen->Items()[cmbLen->ItemIndex()]);
    Changed();
  };
  rdgDrawType->OnClick = [this](ui::TObject*) {
    if (updating) return;
    // CheckControl shows both kViewMain and kViewSide as item 0, but choosing that item stores
    // kViewSide.
    copy_.Common().view = rdgDrawType->ItemIndex() == 0 ? kViewSide : kViewTop;
    Changed();
  };
  rdgIsp->OnClick = [this](ui::TObject*) {
    if (updating) return;
    copy_.SetVariant(rdgIsp->ItemIndex() + 1);
    Changed();
  };
  cmbSType->OnChange = [this](ui::TObject*) {
    if (updating) return;
    copy_.Part().type = static_cast<std::int16_t>(cmbSType->ItemIndex() + 1);
    // Type 1 has no choice of variant here, so a variant 2 left from type 2 is put back to 1.
    // CheckControl then shows it and disables the group.
    if (copy_.Part().type == 1) copy_.SetVariant(1);
    copy_.Recalc();
    // A new type can affect the controls and both lists, so the whole chain is run and not just
    // Changed.
    CheckControl();
  };
  cmbBuildType->OnChange = [this](ui::TObject*) {
    if (updating) return;
    copy_.Part().rolled = cmbBuildType->ItemIndex() == 1 ? 1 : 0;
    Changed();
  };
  chbStepType->OnClick = [this](ui::TObject*) {
    if (updating) return;
    copy_.Part().finePitch = chbStepType->Checked() ? 1 : 0;
    copy_.Recalc();
    // The diameter list is refilled after the pitch flag is stored and the stud recalculated.
    // DiameterChange then takes the entry selected, which is the first one if the old diameter is
    // not in the new list.
    FillDiameters();
    DiameterChange();
  };
  chbDrawAxis->OnClick = [this](ui::TObject*) {
    if (updating) return;
    copy_.Common().drawAxis = chbDrawAxis->Checked() ? 1 : 0;
    Changed();
  };
  chbSpcObj->OnClick = [this](ui::TObject*) { copy_.Common().makeSpc = chbSpcObj->Checked() ? 1 : 0; };
  label4->OnClick = [this](ui::TObject*) { chbSpcObj->SetChecked(!chbSpcObj->Checked()); };
  PaintBox1->OnPaint = [this](ui::TObject*) { PaintThingPreview(copy_, *Panel2); };
  help->OnClick = [](ui::TObject*) { OpenLibraryHelp(); };
  CloseAsOkOrCancel(*this);

  // FormCreate
  const TConfig* config = CurrentConfig();
  // The box starts ticked if the copy asks for a specification object or the current configuration
  // has CSPC; CurrentConfig may return null.
  chbSpcObj->SetChecked(copy_.Common().makeSpc != 0 || (config != nullptr && config->Has(CSPC)));
  chbDrawAxis->SetChecked(copy_.Common().drawAxis == 1);
  // Comes last because it fills the remaining controls and both lists from the copy and draws the
  // first state.
  CheckControl();
}

void TfrmShplkDlg::FillDiameters() {
  const auto quiet = updating.Hold();
  const auto& list = copy_.Diameters();
  cmbDm->Items().Clear();
  for (const std::string& d : list) cmbDm->Items().Add(d);
  // An empty list gets index -1, which DiameterChange recognises and then leaves the diameter
  // alone.
  cmbDm->SetItemIndex(list.empty() ? -1 : StudItemOf(list, copy_.Part().d));
}

// Sets the controls from the copy, then refills the lists that depend on them. List positions
// start at 0 while type and variant start at 1, hence the subtractions: type 2 selects item 1.
void TfrmShplkDlg::CheckControl() {
  const StudPart& p = copy_.Part();
  {
    const auto quiet = updating.Hold();
    cmbSType->SetVisible(p.kind == kStud2040);
    cmbSType->SetItemIndex(p.type - 1);
    cmbBuildType->SetItemIndex(p.rolled);
    // The variant can be chosen for type 2 or for kStud2039; the type box itself is visible for
    // kStud2040.
    rdgIsp->SetEnabled(p.type == 2 || p.kind == kStud2039);
    rdgIsp->SetItemIndex(copy_.Variant() - 1);
    chbStepType->SetEnabled(p.kind == kStud2040);
    chbStepType->SetChecked(p.finePitch == 1);
    rdgDrawType->SetItemIndex(copy_.View() == kViewMain || copy_.View() == kViewSide ? 0 : 1);
  }
  // Called after the block has released its guard, though neither this method nor DiameterChange
  // depends on that: they hold the guard themselves where they fill a list.
  FillDiameters();
  DiameterChange();
}

void TfrmShplkDlg::DiameterChange() {
  if (cmbDm->ItemIndex() >= 0) {
    const double d = ListValue(cmbDm->Items()[cmbDm->ItemIndex()]);
    // Recalculates before the lengths are read below, so that Lengths() is asked on a stud that
    // already has the new diameter.
    if (d != copy_.Part().d) {
      copy_.Part().d = d;
      copy_.Recalc();
    }
  }
  {
    const auto quiet = updating.Hold();
    const auto& lengths = copy_.Lengths();
    cmbLen->Items().Clear();
    for (const std::string& l : lengths) cmbLen->Items().Add(l);
    if (!lengths.empty()) {
      const int at = StudItemOf(lengths, copy_.Part().length);
      cmbLen->SetItemIndex(at);
      // Writes the selected entry back, so the stud's length is one the list offers. If the length
      // was 100 and the list holds 60, 70 and 80, the index is 0 and the stud takes the first
      // entry. With an empty list the length is kept.
      copy_.Part().length = ListValue(lengths[static_cast<std::size_t>(at)]);
    }
  }
  Changed();
}

// The last step after a change. Recalc goes first because the row and the preview show computed
// values.
void TfrmShplkDlg::Changed() {
  copy_.Recalc();
  FillListView();
  Repaint();
}

void TfrmShplkDlg::FillListView() {
  const StudPart& p = copy_.Part();
  lsvObjPar->ClearItems();
  // Same order as the columns in the constructor, with the nut end as the row's first cell.
  lsvObjPar->AddItem(NumberText(p.nutEnd)).subItems = {NumberText(p.screwEnd), NumberText(p.pitch),
                                                       NumberText(p.chamfer), NumberText(p.mass)};
}

bool RunStudDialog(Shpilka& thing) {
  // Made with the kind of the stud being edited, since the form's caption, variants and enabled
  // controls depend on the kind.
  Shpilka copy(thing.Part().kind);
  return EditOnCopy<TfrmShplkDlg>(thing, copy);
}

}  // namespace boltset
