/*
 * Runs the bolt's parameter dialog on a working copy. The constructor builds the controls, fills
 * them from the copy and then attaches the handlers. A parameter handler writes its value into the
 * copy and, where other sizes depend on it, calls Recalc and refills the controls that show them.
 * The preview draws the same copy, so a change shows once the paint box is invalidated.
 */
#include "boltset/forms/bolt_dialog.h"

#include <algorithm>

#include "boltset/core/config.h"
#include "boltset/forms/dialog_parts.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "ui/form_kit.h"
#include "ui/label.h"

namespace boltset {
namespace {

constexpr std::int16_t kViewOfItem[] = {kViewMain, kViewSide, kViewTop};

// Reads the number back from the text of the selected item; with nothing selected the result is 0.
double Chosen(const ui::TComboBox& box) {
  double v = 0;
  if (box.ItemIndex() >= 0) StrToFloatDot(box.Items()[box.ItemIndex()], v);
  return v;
}

}  // namespace

void TfrmBoltDlg::Fill(ui::TComboBox& box, const std::vector<std::string>& items, const std::string& selected) {
  box.Items().Clear();
  for (const std::string& item : items) box.Items().Add(item);
  const auto at = std::find(items.begin(), items.end(), selected);
  // An empty list selects nothing, and a text that is not in the list falls back to the first
  // item: with 60, 70 and 80, "70" gives index 1 and "75" gives 0.
  box.SetItemIndex(items.empty() ? -1 : at == items.end() ? 0 : static_cast<int>(at - items.begin()));
}

TfrmBoltDlg::TfrmBoltDlg(ui::TComponent* owner, TBolt& copy) : ui::TForm(owner), copy_(copy) {
  // Held until the constructor returns; the view, shank and axis handlers do nothing while it is
  // held.
  const auto quiet = updating.Hold();
  SetName("frmBoltDlg");
  SetCaption("Болты ОСТ 26-2037-96");
  SetBorderStyle(ui::bsSingle);
  SetKeyPreview(true);
  SetClientWidth(560);
  SetClientHeight(340);
  ui::NewControl<ui::TLabel>(this, this, "", "Диаметр d, мм", {8, 8, 100, 13});
  cmbDm = ui::NewControl<ui::TComboBox>(this, this, "cmbDm", {8, 24, 100, 21});
  ui::NewControl<ui::TLabel>(this, this, "", "Длина L, мм", {116, 8, 100, 13});
  cmbLen = ui::NewControl<ui::TComboBox>(this, this, "cmbLen", {116, 24, 100, 21});
  cmbIsp = ui::NewControl<ui::TComboBox>(this, this, "cmbIsp", {224, 24, 110, 21});
  for (auto* box : {cmbDm, cmbLen, cmbIsp}) box->SetStyle(ui::csDropDownList);
  for (const char* item : {"Исполнение 1", "Исполнение 2", "Исполнение 3", "Исполнение 4"}) cmbIsp->Items().Add(item);
  rgDrawType = ui::NewRadioGroup(this, this, "rgDrawType", nullptr, {"Главный вид", "Вид сверху", "Вид сбоку"},
                                 {8, 52, 140, 80});
  chbDrawSter = ui::NewControl<ui::TCheckBox>(this, this, "chbDrawSter", "Рисовать стержень", {156, 56, 150, 17});
  chbAxis = ui::NewControl<ui::TCheckBox>(this, this, "chbAxis", "Ось рисовать", {156, 78, 150, 17});
  ui::NewControl<ui::TLabel>(this, this, "", "Радиус под головкой", {156, 100, 150, 13});
  spnRMinMax = ui::NewControl<ui::TSpinEdit>(this, this, "spnRMinMax", {156, 116, 80, 21});
  // Typing is off, so the radius moves in steps of 0.05 within the limits taken from the part.
  spnRMinMax->SetEditorEnabled(false);
  spnRMinMax->SetIncrement(0.05);
  ui::NewControl<ui::TLabel>(this, this, "", "Способ \r\nизготовления", {8, 140, 100, 26});
  cmbChoiceBuild = ui::NewControl<ui::TComboBox>(this, this, "cmbChoiceBuild", {8, 168, 100, 21});
  cmbChoiceBuild->SetStyle(ui::csDropDownList);
  cmbChoiceBuild->Items().Add("Нарезка");
  cmbChoiceBuild->Items().Add("Накатка");
  chbSpcObj = ui::NewControl<ui::TCheckBox>(this, this, "chbSpcObj", "Создавать объект спецификации", {156, 168, 200, 17});
  lsvObjPar = ui::NewControl<ui::TListView>(this, this, "lsvObjPar", {8, 200, 544, 44});
  lsvObjPar->SetViewStyle(ui::vsReport);
  lsvObjPar->SetReadOnly(true);
  for (const char* column : {"d, мм Диаметр резьбы", "P, мм Шаг резьбы", "S, мм Размер под ключ", "H, мм Высота головки",
                             "D, мм Диаметр описанной окружности", "m Масса 1 шт, кг"})
    lsvObjPar->AddColumn(column, 90);
  auto* panel2 = ui::NewControl<ui::TPanel>(this, this, "Panel2", {356, 8, 196, 186});
  Panel1 = ui::NewControl<ui::TPanel>(this, panel2, "Panel1", {2, 2, 192, 182});
  Panel1->SetColor(ui::clWhite);
  PaintBox1 = ui::NewControl<ui::TPaintBox>(this, Panel1, "PaintBox1", {0, 0, 192, 182});
  auto* ok = ui::NewButton(this, this, "btnOk", "OK", {312, 306, 75, 25}, ui::mrOk);
  auto* cancel = ui::NewButton(this, this, "btnCancel", "Отмена", {394, 306, 75, 25}, ui::mrCancel);
  auto* help = ui::NewButton(this, this, "btnHelp", "Справка", {476, 306, 75, 25});
  ok->SetDefault(true);
  cancel->SetCancel(true);

  // Opening
  const auto item = std::find(std::begin(kViewOfItem), std::end(kViewOfItem), copy_.View());
  rgDrawType->SetItemIndex(item == std::end(kViewOfItem) ? 0 : static_cast<int>(item - std::begin(kViewOfItem)));
  chbDrawSter->SetEnabled(copy_.View() != kViewTop);
  Fill(*cmbDm, copy_.Diameters(), NumberText(copy_.Part().d));
  // The limits come before the value, so the radius is set against the range of this bolt and not
  // the control's initial one. Refresh keeps the same order.
  spnRMinMax->SetLimits(copy_.Part().radiusMin, copy_.Part().radiusMax);
  spnRMinMax->SetValue(copy_.Part().radius);
  chbAxis->SetChecked(copy_.Common().drawAxis != 0);
  // The list has four entries, so a stored variant outside 0 to 3 is brought to the nearest end: 7
  // selects the last one.
  cmbIsp->SetItemIndex(std::clamp(copy_.Variant(), 0, 3));
  cmbChoiceBuild->SetItemIndex(copy_.Part().making != 0 ? 1 : 0);
  chbDrawSter->SetChecked(copy_.Part().drawShank == 1);
  const TConfig* config = CurrentConfig();
  // Ticked if either the bolt or the configuration asks for it; there may be no configuration,
  // hence the null test.
  chbSpcObj->SetChecked(copy_.Common().makeSpc != 0 || (config != nullptr && config->Has(CSPC)));
  FillLengths();
  FillSizes();

  cmbDm->OnChange = [this](ui::TObject*) {
    copy_.Part().d = Chosen(*cmbDm);
    // Has to run before FillLengths, which takes the choice of lengths from the recalculated copy.
    copy_.Recalc();
    FillLengths();
    Refresh();
  };
  cmbLen->OnChange = [this](ui::TObject*) {
    copy_.Part().length = Chosen(*cmbLen);
    copy_.Recalc();
    Refresh();
  };
  cmbIsp->OnChange = [this](ui::TObject*) {
    copy_.Common().variant = cmbIsp->ItemIndex();
    copy_.Recalc();
    FillLengths();
    Refresh();
  };
  rgDrawType->OnClick = [this](ui::TObject*) {
    if (updating) return;
    copy_.SetView(kViewOfItem[std::clamp(rgDrawType->ItemIndex(), 0, 2)]);
    chbDrawSter->SetEnabled(copy_.View() != kViewTop);
    PaintBox1->Invalidate();
  };
  chbDrawSter->OnClick = [this](ui::TObject*) {
    if (updating) return;
    copy_.Part().drawShank = chbDrawSter->Checked() ? 1 : 0;
    PaintBox1->Invalidate();
  };
  chbAxis->OnClick = [this](ui::TObject*) {
    if (updating) return;
    copy_.Common().drawAxis = chbAxis->Checked() ? 1 : 0;
    PaintBox1->Invalidate();
  };
  spnRMinMax->OnChange = [this](ui::TObject*) {
    // Taken as it is, with no Recalc; the size table has no radius column, so renewing the preview
    // is enough.
    copy_.Part().radius = spnRMinMax->Value();
    PaintBox1->Invalidate();
  };
  cmbChoiceBuild->OnChange = [this](ui::TObject*) {
    copy_.Part().making = static_cast<std::int16_t>(cmbChoiceBuild->ItemIndex());
    // The way of making can change the calculated sizes, so the table is refilled from the
    // recalculated part.
    copy_.Recalc();
    FillSizes();
  };
  chbSpcObj->OnClick = [this](ui::TObject*) { copy_.Common().makeSpc = chbSpcObj->Checked() ? 1 : 0; };
  PaintBox1->OnPaint = [this](ui::TObject*) { PaintThingPreview(copy_, *Panel1); };
  help->OnClick = [](ui::TObject*) { OpenLibraryHelp(); };
  CloseAsOkOrCancel(*this);
}

// Fill compares texts, so the length is formatted with NumberText before it is looked up among the
// entries.
void TfrmBoltDlg::FillLengths() { Fill(*cmbLen, copy_.Lengths(), NumberText(copy_.Part().length)); }

void TfrmBoltDlg::FillSizes() {
  const BoltPart& p = copy_.Part();
  // The list holds one row at a time. Its cells must follow the column order set in the
  // constructor: d, pitch, s, h, circle, mass.
  lsvObjPar->ClearItems();
  lsvObjPar->AddItem(NumberText(p.d)).subItems = {NumberText(p.pitch), NumberText(p.s), NumberText(p.h),
                                                  NumberText(p.circle), NumberText(p.mass)};
}

void TfrmBoltDlg::Refresh() {
  {
    const auto quiet = updating.Hold();
    spnRMinMax->SetLimits(copy_.Part().radiusMin, copy_.Part().radiusMax);
    spnRMinMax->SetValue(copy_.Part().radius);
  }
  FillSizes();
  PaintBox1->Invalidate();
}

bool RunBoltDialog(TBolt& thing) {
  // Declared here so that it outlives the form, which keeps a reference to it.
  TBolt copy;
  return EditOnCopy<TfrmBoltDlg>(thing, copy);
}

}  // namespace boltset
