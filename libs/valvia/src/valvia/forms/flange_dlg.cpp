#include "valvia/forms/flange_dlg.h"

#include <cmath>
#include <cstring>

#include "valvia/base/number_text.h"
#include "valvia/fittings/fitting_ids.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/flange.h"
#include "valvia/forms/combo_helpers.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

constexpr double kFlDlgSame = 0.0001;
constexpr const char* kFlDlgLetters[] = {"А", "Б", "В"};

const char* FlangeCaption(int standard) {
  switch (standard) {
    case kStandard821:
      return "Фланец приварной встык ГОСТ 12821-80";
    case kStandard822:
      return "Фланец свободный на приварном кольце ГОСТ 12822-80";
    default:
      return "Фланец плоский приварной ГОСТ 12820-80";
  }
}

int FlangeHelp(int standard) {
  switch (standard) {
    case kStandard821:
      return help::kFlange821;
    case kStandard822:
      return help::kFlange822;
    default:
      return help::kFlange820;
  }
}

// A text column of 20 characters read as a number.
float TextNumber(const std::vector<unsigned char>& row, std::size_t offset) {
  char text[21] = {};
  std::memcpy(text, row.data() + offset, 20);
  return static_cast<float>(StrToDouble(text));
}

}  // namespace

TFlangeDlg::TFlangeDlg(ui::TComponent* owner, CFlange* flange)
    : TFittingDlg(owner, flange, "TFlangeDlg", FlangeCaption(flange->Standard()), FlangeHelp(flange->Standard())),
      flange_(flange) {
  pPressure = AddCombo("pPressure", "Условное давление P, МПа", 0);
  pPressure->SetDropDownCount(12);
  pDuct = AddCombo("pDuct", "Проход условный Dy, мм", 1);
  pConstr = AddCombo("pConstr", "Исполнение", 2);
  pVariantCombo = AddCombo("pVariantCombo", "Вариант", 3);
  pRowGroup = AddGroup("pRowGroup", "Типоразмеры ", {8, 116, 146, 56});
  pRow1 = AddRadio(pRowGroup, "pRow1", "Ряд 1", 0);
  pRow2 = AddRadio(pRowGroup, "pRow2", "Ряд 2", 1);
  pTypeGroup = AddGroup("pTypeGroup", "Тип ", {158, 116, 146, 56});
  pRoundRadio = AddRadio(pTypeGroup, "pRoundRadio", "Круглый", 0);
  pSquareRadio = AddRadio(pTypeGroup, "pSquareRadio", "Квадратный", 1);
  pViewGroup = AddGroup("pViewGroup", "Вид ", {310, 162, 150, 74});
  pBaseViewRadio = AddRadio(pViewGroup, "pBaseViewRadio", "Главный вид", 0);
  pLeftViewRadio = AddRadio(pViewGroup, "pLeftViewRadio", "Вид слева", 1);
  pRightViewRadio = AddRadio(pViewGroup, "pRightViewRadio", "Вид справа", 2);
  pCutCheck = ui::NewControl<ui::TCheckBox>(this, pViewGroup, "pCutCheck", "Разрез", {96, 16, 50, 17});
  pPointGroup = AddGroup("pPointGroup", "Привязка ", {164, 176, 140, 40});
  pRadioButtonBase1 = ui::NewControl<ui::TRadioButton>(this, pPointGroup, "pRadioButtonBase1", "Точка 1", {4, 16, 64, 17});
  pRadioButtonBase2 = ui::NewControl<ui::TRadioButton>(this, pPointGroup, "pRadioButtonBase2", "Точка 2", {70, 16, 64, 17});
  pAxisCheck = AddCheck("pAxisCheck", "Ось рисовать", 1);
  pAttrCheck = AddCheck("pAttrCheck", "Создать объект спецификации", 2);
  AddHatch(flange->Rec().hatchAngle, flange->Rec().hatchStep);
  // The base-point group holds its caption over its radios: the flag boxes under it go lower.
  LowerFrom(pAxisCheck->Top(), pPointGroup->Top() + pPointGroup->Height() + 4 - pAxisCheck->Top());
  TranslateControls(this);
  OnShow = ui::Bind(this, &TFlangeDlg::SetupWindow);
  pPressure->OnChange = ui::Bind(this, &TFlangeDlg::PressureChange);
  pDuct->OnChange = ui::Bind(this, &TFlangeDlg::DuctChange);
  pConstr->OnChange = ui::Bind(this, &TFlangeDlg::ConstrChange);
  pVariantCombo->OnChange = ui::Bind(this, &TFlangeDlg::VariantChange);
  pRow1->OnClick = ui::Bind(this, &TFlangeDlg::RowClick);
  pRow2->OnClick = ui::Bind(this, &TFlangeDlg::RowClick);
  pRoundRadio->OnClick = ui::Bind(this, &TFlangeDlg::TypeClick);
  pSquareRadio->OnClick = ui::Bind(this, &TFlangeDlg::TypeClick);
  for (ui::TRadioButton* b : {pBaseViewRadio, pLeftViewRadio, pRightViewRadio})
    b->OnClick = ui::Bind(this, &TFlangeDlg::ViewGroupClick);
  pCutCheck->OnClick = ui::Bind(this, &TFlangeDlg::ViewGroupClick);
  pRadioButtonBase1->OnClick = ui::Bind(this, &TFlangeDlg::PointClick);
  pRadioButtonBase2->OnClick = ui::Bind(this, &TFlangeDlg::PointClick);
  BindAxisBox(pAxisCheck);
  BindSpcBox(pAttrCheck);
}

void TFlangeDlg::SetupWindow(ui::TObject*) {
  CFlange& f = *flange_;
  if (!f.IsValid()) {
    Close();
    return;
  }
  {
    const auto quiet = updating.Hold();
    FlangeParams& r = f.Rec();
    const bool docked = f.GetMode() == kModePipeDock;
    if ((f.GetView() == 4 || f.GetView() == 6) && docked) {
      f.SetView(0);
      UpdatePreview();
    }
    // The pressure list: the table's texts, neighbours once.
    pPressure->Items().Clear();
    std::string last;
    for (const auto& row : ReadRows(f.TypeDb(), f.PressureList(), "", 20, "1")) {
      const std::string text = DoubleToStr(TextNumber(row, 0));
      if (text == last) continue;
      last = text;
      if (pPressure->Items().IndexOf(text) < 0) pPressure->Items().Add(text);
    }
    SelectComboFloat(*pPressure, r.p);
    FillDuct();
    execText_ = std::to_string(FlangeExecution(r));
    const int view = f.GetView();
    (view == 0 || view == 1 ? pBaseViewRadio : view == 4 ? pLeftViewRadio : pRightViewRadio)->SetChecked(true);
    pCutCheck->SetChecked(view == 1);
    if (view == 4 || view == 6) f.SetBasePoint(0);
    (f.GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
    (FlangeRow2(r) ? pRow2 : pRow1)->SetChecked(true);
    (FlangeSquare(r) ? pSquareRadio : pRoundRadio)->SetChecked(true);
    pAxisCheck->SetChecked(f.GetAxis());
    pAttrCheck->SetChecked(f.GetSpc());
    RefreshRow();
    if (f.Standard() == kStandard821) EnableCombo(pVariantCombo, false);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{pLeftViewRadio, pRightViewRadio, pRadioButtonBase1,
                                                                pRadioButtonBase2})
      c->SetEnabled(!docked);
    EnableCombo(pDuct, !docked);
    FillParamGrid();
  }
  ViewGroupClick(nullptr);
}

void TFlangeDlg::FillDuct() {
  FlangeParams& r = flange_->Rec();
  // The bores of the pressure: their texts read as numbers, each once.
  const bool docked = flange_->GetMode() == kModePipeDock;
  pDuct->Items().Clear();
  const auto rows = ReadRows(flange_->TypeDb(), flange_->BoreList(),
                             platform::Sprintf(docked ? "pressure >= %g" : "pressure = %g", double{r.p}), 24);
  std::vector<float> bores;
  for (const auto& row : rows) bores.push_back(TextNumber(row, 4));
  if (bores.empty()) return;
  float smallest = 3000, largest = 0;
  for (float v : bores) smallest = std::min(smallest, v), largest = std::max(largest, v);
  bool found = false;
  for (float v : bores) found = found || std::fabs(v - r.dy) <= kFlDlgSame;
  if (r.dy < smallest || !found) r.dy = smallest;
  if (r.dy > largest) r.dy = largest;
  FillDistinct(*pDuct, bores, r.dy);
}

void TFlangeDlg::RefreshRow() {
  CFlange& f = *flange_;
  FlangeParams& r = f.Rec();
  if (!f.ReadRows(false)) return;
  if (f.ApplyAvailability()) {
    execText_.clear();
    // The face of execution 1 at once: a flange never keeps another execution's face.
    f.ReadRows(false);
  }
  FillExecutions();
  const bool square = f.SquareAllowed();
  pSquareRadio->SetEnabled(square);
  if (!square && pSquareRadio->Checked()) {
    const auto quiet = updating.Hold();
    pRoundRadio->SetChecked(true);
  }
  if (!square) r.form = static_cast<std::uint8_t>(r.form & ~0x02);
  FillVariants();
}

void TFlangeDlg::FillExecutions() {
  pConstr->Items().Clear();
  const auto offered = flange_->OfferedExecutions();
  for (int e : offered) pConstr->Items().Add(std::to_string(e));
  execAllowed_ = offered.size() > 1;
  const bool enable = execAllowed_ && (flange_->GetView() != 6 || flange_->GetSpc());
  EnableCombo(pConstr, enable);
  const int index = pConstr->Items().IndexOf(execText_);
  pConstr->SetItemIndex(index >= 0 ? index : 0);
}

void TFlangeDlg::FillVariants() {
  int count = flange_->TypeRowCount();
  if (count == 1) count = 0;
  pVariantCombo->Items().Clear();
  if (count >= 2) {
    for (int i = 0; i < std::min(count, 3); ++i) pVariantCombo->Items().Add(kFlDlgLetters[i]);
    EnableCombo(pVariantCombo, flange_->Standard() != kStandard821);
    const int variant = FlangeVariant(flange_->Rec());
    pVariantCombo->SetItemIndex(variant > 0 ? std::min(variant, pVariantCombo->Items().Count()) - 1 : 0);
  } else {
    EnableCombo(pVariantCombo, false);
  }
}

void TFlangeDlg::FillParamGrid() {
  const FlangeParams& r = flange_->Rec();
  std::vector<std::pair<std::string, std::string>> cols;
  auto add = [&](const char* caption, double v) { cols.push_back({caption, DoubleToStr(v)}); };
  auto mass = [&](const char* caption, double v) { cols.push_back({caption, platform::Sprintf("%.3f", v)}); };
  switch (flange_->Standard()) {
    case kStandard821:
      add("Размер d1, мм", r.bore), add("Размер Dm, мм", r.dm), add("Размер Dn, мм", r.outer), add("Размер b, мм", r.b);
      add("Размер h4, мм", r.h4);
      break;
    case kStandard822:
      add("Размер dн, мм", r.outer), add("Размер dв, мм", r.bore), add("Размер Do, мм", r.dm);
      add("Размер b1, мм", r.b), add("Размер b, мм", r.bLoose), add("Размер c, мм", r.h4);
      mass("Масса кольца, кг", r.ringMass);
      break;
    default:
      add("Размер dв, мм", r.bore), add("Размер b, мм", r.b);
      break;
  }
  mass("Масса фланца, кг", r.mass);
  add("Размер D, мм", r.d), add("Размер D1, мм", r.d1), add("Количество n, шт", r.n), add("Размер d, мм", r.dHole);
  if (std::fabs(r.square) > kFlDlgSame) add("Размер B, мм", r.square);
  switch (FlangeExecution(r)) {
    case 1:
      add("Размер D2, мм", r.face25), add("Размер h, мм", r.h);
      break;
    case 2:
      add("Размер D4, мм", r.face33), add("Размер h1, мм", r.h1);
      break;
    case 3:
      add("Размер D2, мм", r.face25), add("Размер D6, мм", r.face29), add("Размер h, мм", r.h), add("Размер h2, мм", r.h1);
      break;
    case 4:
    case 8:
      add("Размер D3, мм", r.face29), add("Размер D4, мм", r.face33), add("Размер h1, мм", r.h1);
      break;
    case 6:
      add("Размер D2, мм", r.face25), add("Размер D7, мм", r.face29), add("Размер h, мм", r.h);
      break;
    case 7:
      add("Размер D8, мм", r.face25), add("Размер D9, мм", r.face29), add("Размер h, мм", r.h);
      add("Размер h3, мм", r.h1), add("Размер b2, мм", r.b2), add("r", r.r);
      break;
    default:
      add("Размер D2, мм", r.face25), add("Размер D5, мм", r.face33), add("Размер D6, мм", r.face29);
      add("Размер h, мм", r.h), add("Размер h2, мм", r.h1);
      break;
  }
  pStringGridParam->SetColCount(static_cast<int>(cols.size()));
  for (std::size_t c = 0; c < cols.size(); ++c) {
    pStringGridParam->SetCell(static_cast<int>(c), 0, cols[c].first);
    pStringGridParam->SetCell(static_cast<int>(c), 1, cols[c].second);
  }
  StretchParamGrid();
}

void TFlangeDlg::HatchChanged(float angle, float step) {
  if (!std::isnan(angle)) flange_->Rec().hatchAngle = angle;
  if (!std::isnan(step)) flange_->Rec().hatchStep = step;
}

void TFlangeDlg::PressureChange(ui::TObject*) {
  FlangeParams& r = flange_->Rec();
  const float value = ComboValue(*pPressure);
  if (value == r.p) return;
  const auto quiet = updating.Hold();
  r.p = value;
  FillDuct();
  RefreshRow();
  FillParamGrid();
  UpdatePreview();
}

void TFlangeDlg::DuctChange(ui::TObject*) {
  if (updating) return;
  FlangeParams& r = flange_->Rec();
  const float value = ComboValue(*pDuct);
  if (value == r.dy) return;
  const auto quiet = updating.Hold();
  r.dy = value;
  SetFlangeVariant(r, 0);
  RefreshRow();
  FillParamGrid();
}

void TFlangeDlg::ConstrChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  execText_ = pConstr->Text();
  int index = 0;
  for (int e = 1; e <= 9; ++e) {
    if (execText_ == std::to_string(e)) {
      index = e - 1;
      break;
    }
  }
  FlangeParams& r = flange_->Rec();
  if (index + 1 != FlangeExecution(r)) {
    SetFlangeExecution(r, index + 1);
    RefreshRow();
    FillParamGrid();
  }
  UpdatePreview();
}

void TFlangeDlg::VariantChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  SetFlangeVariant(flange_->Rec(), pVariantCombo->ItemIndex() + 1);
  RefreshRow();
  FillParamGrid();
}

void TFlangeDlg::RowClick(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  FlangeParams& r = flange_->Rec();
  r.form = static_cast<std::uint8_t>(pRow2->Checked() ? (r.form | 0x04) : (r.form & ~0x04));
  RefreshRow();
  FillParamGrid();
}

void TFlangeDlg::TypeClick(ui::TObject*) {
  if (updating) return;
  FlangeParams& r = flange_->Rec();
  r.form = static_cast<std::uint8_t>(!pRoundRadio->Checked() ? (r.form | 0x02) : (r.form & ~0x02));
  UpdatePreview();
}

void TFlangeDlg::ViewGroupClick(ui::TObject*) {
  if (updating) return;
  CFlange& f = *flange_;
  const bool main = pBaseViewRadio->Checked();
  if (main) {
    f.SetView(pCutCheck->Checked() ? 1 : 0);
  } else {
    f.SetView(pLeftViewRadio->Checked() ? 4 : 6);
  }
  pCutCheck->SetEnabled(main);
  EnableHatch(f.GetView() == 1);
  if (!main) {
    f.SetBasePoint(0);
    const auto quiet = updating.Hold();
    pRadioButtonBase1->SetChecked(true);
  }
  const bool bases = main && f.GetMode() != kModePipeDock;
  pRadioButtonBase1->SetEnabled(bases);
  pRadioButtonBase2->SetEnabled(bases);
  UpdatePreview();
  if (execAllowed_) EnableCombo(pConstr, true);
}

void TFlangeDlg::PointClick(ui::TObject*) {
  if (updating) return;
  flange_->SetBasePoint(pRadioButtonBase1->Checked() ? 0 : 1);
}

bool RunFlangeDialog(CFlange& copy) {
  TFlangeDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
