/*
 * Runs the vessel flange dialog: it shows the element's row, view and drawing options in controls
 * and writes each change straight back into `flange_`. The standard, execution, pressure and bore
 * are the keys of a table row; changing one rewrites the key in the row, looks the row up again
 * and refills the parameter grid. The view radios and the section check together give one view
 * number, which decides what else can be set. Code that fills controls holds `updating`, so that
 * the change handlers return without writing anything.
 */
#include "ziru/forms/flanges/flng_dialog.h"

#include <cstring>

#include "ziru/base/fixed_fields.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/flanges/flange_ids.h"
#include "platform/codepage.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr std::uint32_t kFlangeHelpContext = 10;
constexpr int kFlangeHelpTopic = 20;

std::string Num(double v) { return DoubleToStr(v); }
// A thread size as text: 20 gives "M20".
std::string Bolt(double v) { return platform::Format("M%g", v); }

}  // namespace

// Works in stages. The controls are created first, then the handlers are bound, then the element's
// values are loaded under a hold so that loading does not write back into the element. The hold
// ends before pViewClick is called, since that handler would otherwise return at once.
TFlngDialog::TFlngDialog(ui::TComponent* owner, CFlngVess& flange) : TBaseDlg(owner, &flange), flange_(flange) {
  SetName("TFlngDialog");
  SetCaption("Фланцы сосудов и аппаратов по ГОСТ 28759...-90");
  // The client size comes before PlaceBaseControls, which reads it. A width of 652 puts the
  // preview at 652 - 158 = 494, just right of the groups that end at 490.
  SetClientWidth(392 + 260);
  SetClientHeight(393);
  PlaceBaseControls();
  {
    const auto quiet = updating.Hold();
    pGostStatic = ui::NewControl<ui::TLabel>(this, this, "pGostStatic", "ГОСТ", {8, 12, 150, 13});
    pGOST = ui::NewControl<ui::TComboBox>(this, this, "pGOST", {170, 8, 100, 21});
    ui::NewControl<ui::TLabel>(this, this, "pPerformStatic", "Исполнение:", {8, 40, 150, 13});
    pPerform = ui::NewControl<ui::TComboBox>(this, this, "pPerform", {170, 36, 100, 21});
    ui::NewControl<ui::TLabel>(this, this, "pPressureStatic", "Давление условное Py, МПа:", {8, 68, 160, 13});
    pPressure = ui::NewControl<ui::TComboBox>(this, this, "pPressure", {170, 64, 100, 21});
    ui::NewControl<ui::TLabel>(this, this, "pDiamStatic", "Условный проход Dy, мм", {8, 96, 160, 13});
    pDiam = ui::NewControl<ui::TComboBox>(this, this, "pDiam", {170, 92, 100, 21});
    // The four key lists offer their items and take no typed text. The steel list is left out of
    // this loop, and its handler reads the text as well as the selected item.
    for (auto* combo : {pGOST, pPerform, pPressure, pDiam}) combo->SetStyle(ui::csDropDownList);
    pMaterialStatic = ui::NewControl<ui::TLabel>(this, this, "pMaterialStatic", "Марка стали", {8, 124, 150, 13});
    pMaterial = ui::NewControl<ui::TComboBox>(this, this, "pMaterial", {170, 120, 100, 21});
    // The steel grade stays hidden unless the flange turns out to be of GOST 28759 below.
    pMaterialStatic->SetVisible(false);
    pMaterial->SetVisible(false);
    auto* views = ui::NewControl<ui::TGroupBox>(this, this, "pViewGroup", "Вид", {8, 150, 270, 110});
    pView = ui::NewControl<ui::TRadioButton>(this, views, "pView", "Главный вид", {8, 18, 120, 17});
    pLeftView = ui::NewControl<ui::TRadioButton>(this, views, "pLeftView", "Вид слева", {8, 40, 120, 17});
    pRightView = ui::NewControl<ui::TRadioButton>(this, views, "pRightView", "Вид справа", {8, 62, 120, 17});
    pHallView =
        ui::NewControl<ui::TRadioButton>(this, views, "pHallView", "Расположение отверстий", {8, 84, 180, 17});
    pSec = ui::NewControl<ui::TCheckBox>(this, views, "pSec", "Разрез", {140, 18, 100, 17});
    pDimension = ui::NewControl<ui::TCheckBox>(this, this, "pDimension", "Размеры", {8, 266, 100, 17});
    auto* hatch = ui::NewControl<ui::TGroupBox>(this, this, "pHatchGroup", "Параметры штриховки", {290, 8, 200, 80});
    ui::NewControl<ui::TLabel>(this, hatch, "pAngleStatic", "Угол, град. :", {8, 24, 70, 13});
    pAngle = ui::NewControl<valvia::TValidEdit>(this, hatch, "pAngle", {90, 20, 80, 21});
    ui::NewControl<ui::TLabel>(this, hatch, "pStepStatic", "Шаг, мм:", {8, 52, 70, 13});
    pStep = ui::NewControl<valvia::TValidEdit>(this, hatch, "pStep", {90, 48, 80, 21});
    pAngle->SetIncrement(0.1);
    pStep->SetIncrement(0.1);
    pAxis = ui::NewControl<ui::TCheckBox>(this, this, "pAxis", "Оси рисовать", {290, 96, 200, 17});
    pAttr = ui::NewControl<ui::TCheckBox>(this, this, "pAttr", "Создать объект спецификации", {290, 118, 200, 17});
    auto* points = ui::NewControl<ui::TGroupBox>(this, this, "pPointGroup", "Привязка", {290, 142, 200, 48});
    pPoint1 = ui::NewControl<ui::TRadioButton>(this, points, "pPoint1", "Точка 1", {8, 20, 80, 17});
    pPoint2 = ui::NewControl<ui::TRadioButton>(this, points, "pPoint2", "Точка 2", {100, 20, 80, 17});
  }
  pGOST->OnChange = ui::Bind(this, &TFlngDialog::pGOSTChange);
  pPerform->OnChange = ui::Bind(this, &TFlngDialog::pPerformChange);
  pPressure->OnChange = ui::Bind(this, &TFlngDialog::pPressureChange);
  pDiam->OnChange = ui::Bind(this, &TFlngDialog::pDiamChange);
  pMaterial->OnChange = ui::Bind(this, &TFlngDialog::pMaterialChange);
  for (auto* radio : {pView, pLeftView, pRightView, pHallView}) radio->OnClick = ui::Bind(this, &TFlngDialog::pViewClick);
  pSec->OnClick = ui::Bind(this, &TFlngDialog::pSecClick);
  pDimension->OnClick = ui::Bind(this, &TFlngDialog::pDimensionClick);
  pAxis->OnClick = ui::Bind(this, &TFlngDialog::pAxisClick);
  pAttr->OnClick = ui::Bind(this, &TFlngDialog::pAttrClick);
  pAngle->OnChange = ui::Bind(this, &TFlngDialog::pAngleChange);
  pStep->OnChange = ui::Bind(this, &TFlngDialog::pStepChange);
  pPoint1->OnClick = ui::Bind(this, &TFlngDialog::pPointClick);
  pPoint2->OnClick = ui::Bind(this, &TFlngDialog::pPointClick);
  pButtonHelp->OnClick = ui::Bind(this, &TFlngDialog::pButtonHelpClick);

  {
    const auto quiet = updating.Hold();
    if (flange_.Is28759()) {
      flange_.FillPerformList(*pPerform);
      flange_.FillValueList(*pPressure, true);
      flange_.FillValueList(*pDiam, false);
      flange_.FillMaterialList(*pMaterial);
      pMaterialStatic->SetVisible(true);
      pMaterial->SetVisible(true);
      for (int id : {ids::kGost28759_2, ids::kGost28759_3, ids::kGost28759_4}) pGOST->Items().Add(LoadLibStr(id));
      // The row keeps the standard as a number, while the list holds text: 28759.3 is printed with
      // one decimal and given the ending, which makes "28759.3-90". The match is by text, so the
      // items have to be spelled the same way. If none matches, the first item is selected, but
      // the row keeps its own standard because the handlers are on hold.
      const int index = pGOST->Items().IndexOf(platform::Format("%.1f", flange_.Row28759().gost) + "-90");
      pGOST->SetItemIndex(index >= 0 ? index : 0);
    }
    pAxis->SetChecked(flange_.GetAxis());
    pAttr->SetChecked(flange_.GetSpc());
    pDimension->SetChecked(flange_.p.dimensions != 0);
    // The view numbers used in this form are 0 for the main view, 1 for the main view in section,
    // 4 for the left, 6 for the right and 14 for the hole layout. An unknown number checks the
    // main view, and pViewClick then stores 0 in its place.
    const int view = flange_.GetView();
    pSec->SetChecked(view == 1);
    (view == 4 ? pLeftView : view == 6 ? pRightView : view == 14 ? pHallView : pView)->SetChecked(true);
    (flange_.GetBasePoint() == 1 ? pPoint2 : pPoint1)->SetChecked(true);
    pAngle->SetMinValue(-360);
    pAngle->SetMaxValue(360);
    pAngle->SetValue(flange_.p.hatchAngle);
    // The lower limit lies above zero, which keeps a hatch with no spacing out of the range.
    pStep->SetMinValue(0.01);
    pStep->SetMaxValue(100);
    pStep->SetValue(flange_.p.hatchStep);
  }
  // The checked view's rules hold from the start.
  pViewClick(nullptr);
  FillGrid();
  // Comes after the last control is created, so the walk over the form finds all of them.
  TranslateControls(this);
}

TFlngDialog::~TFlngDialog() = default;

// Reads the number at the start of the selected item, so "1.6" gives 1.6. With nothing selected
// the result is 0, and the callers write that into the row as the key.
double TFlngDialog::ComboNumber(const ui::TComboBox* combo) {
  const int index = combo->ItemIndex();
  if (index < 0) return 0;
  double value = 0;
  platform::ParseLeadingDouble(combo->Items()[index], value);
  return value;
}

// Takes the row as raw bytes, so the snapshot serves for either row layout without asking which
// one is in use.
TFlngDialog::RowBytes TFlngDialog::RowNow() const {
  RowBytes bytes;
  std::memcpy(bytes.data(), flange_.p.row, bytes.size());
  return bytes;
}

// The caller takes `before` ahead of writing its own key; a snapshot taken later would bring the
// rejected key back.
void TFlngDialog::Lookup(const RowBytes& before) {
  flange_.LookupFlange(false);
  if (flange_.MainRowFound()) return;
  std::memcpy(flange_.p.row, before.data(), before.size());
  // Has to follow the copy above, since it selects the list items from the row as it now stands.
  SelectRowValues();
}

void TFlngDialog::KeysChanged(const RowBytes& before) {
  {
    // Held while the lists are refilled, so a change handler set off by that cannot write a key
    // into the row halfway. The block ends before the lookup, which starts its own hold if it has
    // to select the old values again.
    const auto quiet = updating.Hold();
    flange_.FillValueList(*pPressure, true);
    flange_.FillValueList(*pDiam, false);
  }
  Lookup(before);
  FillGrid();
  UpdatePreview();
}

// Does nothing for the other kinds, whose lists are not filled. A standard that is not among the
// items leaves the current selection alone, unlike in the constructor, where the first item is
// taken.
void TFlngDialog::SelectRowValues() {
  if (!flange_.Is28759()) return;
  const auto quiet = updating.Hold();
  const FlngRow28759 r = flange_.Row28759();
  flange_.FillPerformList(*pPerform);
  flange_.FillValueList(*pPressure, true);
  flange_.FillValueList(*pDiam, false);
  const int gost = pGOST->Items().IndexOf(platform::Format("%.1f", r.gost) + "-90");
  if (gost >= 0) pGOST->SetItemIndex(gost);
}

// Takes one of two routes. A GOST 28759 row stores the standard as a number and goes on through
// the execution, whose list depends on it; the other rows store the selected text itself and go
// straight to the lookup.
void TFlngDialog::pGOSTChange(ui::TObject*) {
  if (updating) return;
  const int index = pGOST->ItemIndex();
  const std::string text = index >= 0 ? pGOST->Items()[index] : std::string();
  if (flange_.Is28759()) {
    FlngRow28759 r = flange_.Row28759();
    double gost = 0;
    // Reads up to the ending, so "28759.3-90" gives 28759.3.
    platform::ParseLeadingDouble(text, gost);
    r.gost = static_cast<float>(gost);
    flange_.SetRow28759(r);
    {
      const auto quiet = updating.Hold();
      flange_.FillPerformList(*pPerform);
    }
    // Called once the hold has ended; inside the block its `updating` test would make it return
    // without a lookup.
    pPerformChange(nullptr);
    return;
  }
  const RowBytes before = RowNow();
  FlngRow13620 r = flange_.Row13620();
  SetField(r.gost, sizeof r.gost, text);
  flange_.SetRow13620(r);
  KeysChanged(before);
}

// Serves the user's choice and also the end of pGOSTChange, so it reads the combo and not the
// sender.
void TFlngDialog::pPerformChange(ui::TObject*) {
  if (updating) return;
  const RowBytes before = RowNow();
  FlngRow28759 r = flange_.Row28759();
  r.perform = static_cast<std::int16_t>(ComboNumber(pPerform));
  flange_.SetRow28759(r);
  KeysChanged(before);
}

// Both row layouts have a `pressure` and a `dDuct` field, but the row has to be read and written
// back through the pair of calls that matches the flange's kind. The flag tells which of the two
// fields the combo stands for.
void TFlngDialog::KeyColumnChange(ui::TComboBox* combo, bool pressure) {
  if (updating) return;
  const RowBytes before = RowNow();
  const float value = static_cast<float>(ComboNumber(combo));
  if (flange_.Is28759()) {
    FlngRow28759 r = flange_.Row28759();
    if (pressure) r.pressure = value;
    else r.dDuct = value;
    flange_.SetRow28759(r);
  } else {
    FlngRow13620 r = flange_.Row13620();
    if (pressure) r.pressure = value;
    else r.dDuct = value;
    flange_.SetRow13620(r);
  }
  if (pressure) {
    // The bores and materials follow the pressure class.
    const auto quiet = updating.Hold();
    flange_.FillValueList(*pDiam, false);
    flange_.FillMaterialList(*pMaterial);
  }
  Lookup(before);
  FillGrid();
}

void TFlngDialog::pPressureChange(ui::TObject*) { KeyColumnChange(pPressure, true); }

void TFlngDialog::pDiamChange(ui::TObject*) { KeyColumnChange(pDiam, false); }

void TFlngDialog::pMaterialChange(ui::TObject*) {
  if (updating) return;
  // Typed text comes first. If it is empty, the selected item is used; with no selection either,
  // the empty text is passed on.
  const int index = pMaterial->ItemIndex();
  // At most 19 bytes: the block's field keeps its terminator.
  flange_.SetMaterial(pMaterial->Text().empty() && index >= 0 ? pMaterial->Items()[index] : pMaterial->Text());
}

// Turns the radios and the section check into one view number: the main view gives 1 with the
// section checked and 0 without. For the other views the section check is ignored, so left stays 4
// whatever its state. The number is stored first because EnableForView reads it back from the
// element.
void TFlngDialog::pViewClick(ui::TObject*) {
  if (updating) return;
  int view = 0;
  if (pView->Checked()) view = pSec->Checked() ? 1 : 0;
  else if (pLeftView->Checked()) view = 4;
  else if (pRightView->Checked()) view = 6;
  else if (pHallView->Checked()) view = 14;
  flange_.SetView(view);
  EnableForView();
  UpdatePreview();
}

// Keeps the options in step with the view. Hatching can be set in the section alone, dimensions in
// the section and the hole layout, and point 2 in the main view with or without the section.
void TFlngDialog::EnableForView() {
  const int view = flange_.GetView();
  pSec->SetEnabled(view == 0 || view == 1);
  pAngle->SetEnabled(view == 1);
  pStep->SetEnabled(view == 1);
  pDimension->SetEnabled(view == 1 || view == 14);
  pPoint2->SetEnabled(view == 0 || view == 1);
  // A view without point 2 moves the element to point 1. The earlier choice is not kept: going
  // from the main view to the left and back leaves point 1 selected.
  if (!pPoint2->Enabled()) {
    pPoint1->SetChecked(true);
    flange_.SetBase(0);
  }
  pAxis->SetEnabled(view != 14);
  // The hole layout requires the axes, so they are switched on in both the check and the element.
  // They stay on when another view is chosen later. The hold keeps pAxisClick from drawing the
  // preview once more, as pViewClick draws it right after this.
  if (view == 14) {
    const auto quiet = updating.Hold();
    pAxis->SetChecked(true);
    flange_.SetAxis(true);
  }
}

// The section is part of the view number, so a click on it works the number out afresh.
void TFlngDialog::pSecClick(ui::TObject* sender) { pViewClick(sender); }

void TFlngDialog::pDimensionClick(ui::TObject*) {
  if (updating) return;
  flange_.p.dimensions = pDimension->Checked() ? 1 : 0;
  UpdatePreview();
}

void TFlngDialog::pAxisClick(ui::TObject*) {
  if (updating) return;
  flange_.SetAxis(pAxis->Checked());
  UpdatePreview();
}

void TFlngDialog::pAttrClick(ui::TObject*) {
  if (!updating) flange_.SetSpc(pAttr->Checked());
}

// While the text is not a valid number, the element keeps the last accepted angle; pStepChange
// treats the step in the same way.
void TFlngDialog::pAngleChange(ui::TObject*) {
  if (!updating && pAngle->IsValid(false)) flange_.p.hatchAngle = static_cast<float>(pAngle->GetValue());
}

void TFlngDialog::pStepChange(ui::TObject*) {
  if (!updating && pStep->IsValid(false)) flange_.p.hatchStep = static_cast<float>(pStep->GetValue());
}

// Bound to both radios. Looking at point 1 is enough, since the two exclude each other.
void TFlngDialog::pPointClick(ui::TObject*) {
  if (!updating) flange_.SetBase(pPoint1->Checked() ? 0 : 1);
}

void TFlngDialog::pButtonHelpClick(ui::TObject*) {
  platform::ShowHelp(ui::Application().HelpFile(), kFlangeHelpContext, static_cast<std::uint32_t>(kFlangeHelpTopic));
}

// The order of the add calls is the order of the columns. There are two sets: one for rows of GOST
// 28759 other than part 2, and one for everything that can be shown as a GOST 13620 row.
void TFlngDialog::FillGrid() {
  ParamRows rows;
  auto add = [&](int id, const std::string& value) { rows.Add(id, value); };
  const std::uint32_t kind = flange_.Kind();
  // Read whatever the kind is, but its values are used only after the kind has proved to be GOST
  // 28759.
  const FlngRow28759 r = flange_.Row28759();
  const bool row28 = kind == kFlangeKind28759 && CFlngVess::Part28759(r.gost) != 2;
  if (row28) {
    const bool part4 = CFlngVess::Part28759(r.gost) == 4;
    add(ids::kFlngD1, Num(r.D1));
    add(ids::kFlngD2, Num(r.D2));
    // D3 gets a column for executions 1 and 3; the others go without it.
    if (r.perform == 1 || r.perform == 3) add(ids::kFlngD3, Num(r.D3));
    if (part4) {
      add(ids::kFlngA, Num(r.a));
      add(ids::kFlngGrooveH, Num(r.h));
      add(ids::kFlngR, Num(r.R));
    }
    if (r.perform == 2 || r.perform == 4) add(ids::kFlngD5, Num(r.D4));
    if (r.perform == 4) add(ids::kFlngA1, Num(r.a));
    if (r.perform == 3) add(ids::kFlngA, Num(r.a));
    if (r.perform != 2) add(ids::kFlngD4, Num(r.D4));
    add(ids::kFlngD6, Num(r.D6));
    add(ids::kFlngD7, Num(r.D7));
    add(ids::kFlngB, Num(r.b));
    add(ids::kFlngH, Num(r.H));
    add(ids::kFlngHole, Num(r.d));
    add(ids::kFlngBolt, Bolt(r.db));
    add(ids::kFlngBoltCount, Num(r.n));
    add(ids::kFlngMass, Num(r.mass));
  } else {
    // Part 2 of GOST 28759 is converted to the other layout here, so the columns below serve it
    // without a case of their own.
    const FlngRow13620 t = kind == kFlangeKind28759 ? CFlngVess::AsRow13620(r) : flange_.Row13620();
    const int code = CFlngVess::GostCode(t);
    // In this kind the row's D1 is shown as the outer diameter, so the captions that follow run
    // one behind the fields: D2 stands under the D1 caption and D3 under the D2 caption.
    if (kind == kFlangeKind11) {
      add(ids::kFlngOuterD, Num(t.D1));
      add(ids::kFlngD1, Num(t.D2));
      add(ids::kFlngD2, Num(t.D3));
      if (code == kGostH12) add(ids::kFlngD4, Num(t.D4));
      if (code == kGostH13) {
        add(ids::kFlngD4, Num(t.D4));
        add(ids::kFlngD5, Num(t.a));
      }
      add(ids::kFlngB, Num(t.b));
      add(ids::kFlngHole, Num(t.d));
    } else {
      add(ids::kFlngD1, Num(t.D1));
      add(ids::kFlngD2, Num(t.D2));
      // The standard decides the columns for the facing. The same field can take another caption:
      // D3 appears as D3 for GOST 13620 and 13621, but as D5 for 13622.
      if (code == kGost13620) add(ids::kFlngD3, Num(t.D3));
      if (code == kGost13621) {
        add(ids::kFlngD3, Num(t.D3));
        add(ids::kFlngD4, Num(t.D4));
        add(ids::kFlngA13621, Num(t.a));
      }
      if (code == kGost13622) {
        add(ids::kFlngD5, Num(t.D3));
        add(ids::kFlngA1, Num(t.a));
      }
      add(ids::kFlngB, Num(t.b));
      add(ids::kFlngNeckH, Num(t.h));
      add(ids::kFlngHole, Num(t.d));
      add(ids::kFlngBolt, Bolt(t.db));
    }
    // These three columns close the grid for both branches above.
    add(ids::kFlngS, Num(t.S));
    add(ids::kFlngBoltCount, Num(t.n));
    add(ids::kFlngMass, Num(t.mass));
  }
  SetParamGrid(rows);
}

}  // namespace ziru
