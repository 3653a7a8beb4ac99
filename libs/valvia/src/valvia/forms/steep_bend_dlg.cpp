#include "valvia/forms/steep_bend_dlg.h"

#include <cmath>
#include <cstring>

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/fittings/bend01.h"
#include "valvia/fittings/bend30753.h"
#include "valvia/fittings/fitting_ids.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/forms/bend01_dlg.h"
#include "valvia/forms/bend30753_dlg.h"
#include "valvia/forms/combo_helpers.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {

// What tells the two steep-bend tables apart.
template <class Bend>
struct SteepBendTraits;

template <>
struct SteepBendTraits<COtvod_01> {
  static constexpr const char* kName = "TOtvodDlg_01";
  static constexpr const char* kTitle = "Отводы крутоизогнутые типа 3D ГОСТ 17375-2001";
  static constexpr int kRowSize = kOtvod01RowSize;
  static constexpr int kNColumn = 2;
  static constexpr int kDColumn = 1;
  static constexpr bool k45NeedsVersion = false;
  static std::string HText(const Otvod01Params& r) { return DoubleToStr(r.h); }
};

template <>
struct SteepBendTraits<COtvod30753_01> {
  static constexpr const char* kName = "TOtvodDlg30753_01";
  static constexpr const char* kTitle = "Отводы крутоизогнутые типа 2D ГОСТ 30753-2001";
  static constexpr int kRowSize = kOtvod30753RowSize;
  static constexpr int kNColumn = 1;
  static constexpr int kDColumn = 2;
  static constexpr bool k45NeedsVersion = true;
  // Its h field is fixed text, not a number.
  static std::string HText(const Otvod30753Params& r) { return ReadFixed(r.h, sizeof r.h); }
};


template <class Bend>
TSteepBendDlg<Bend>::TSteepBendDlg(ui::TComponent* owner, Bend* bend)
    : TSteepBendViewDlg(owner, bend, SteepBendTraits<Bend>::kName, SteepBendTraits<Bend>::kTitle), bend_(bend) {
  pPass = AddCombo("pPass", "Проход условный Dy, мм", 0, "pLabelPass");
  pComboBoxN = AddCombo("pComboBoxN", "Исполнение", 1, "pLabelPressure");
  pComboBoxN->SetSorted(true);
  pD = AddCombo("pD", "Наружный диамер D, мм", 2, "pLabelD");
  pS = AddCombo("pS", "Толщина стенки T, мм", 3, "pLabelS");
  pAng = AddCombo("pAng", "Угол, град.", 4);
  pGroupBoxView = AddGroup("pGroupBoxView", "Вид ", {8, 142, 146, 40});
  viewRadio = ui::NewControl<ui::TRadioButton>(this, pGroupBoxView, "viewRadio", "Главный вид", {4, 16, 80, 17});
  leftRadio = ui::NewControl<ui::TRadioButton>(this, pGroupBoxView, "leftRadio", "Вид слева", {84, 16, 60, 17});
  pCutCheck = AddCheck("pCutCheck", "Разрез", 3);
  AddBaseFlagsAndHatch(bend->Rec().hatchAngle, bend->Rec().hatchStep);
  PlaceUnder(*pGroupBoxView, *pGroupBoxHatch);
  TranslateControls(this);
  OnShow = ui::Bind(this, &TSteepBendDlg::SetupWindow);
  for (ui::TComboBox* c : {pPass, pComboBoxN, pD, pS, pAng}) c->OnChange = ui::Bind(this, &TSteepBendDlg::ComboChange);
  BindViewControls();
}

template <class Bend>
void TSteepBendDlg<Bend>::SetupWindow(ui::TObject*) {
  const auto quiet = updating.Hold();
  Bend& b = *bend_;
  if (b.GetView() == 4) b.SetTrend(false);
  SetGridCaptions({ids::kOtvod01ColumnFirst + 1, ids::kOtvod01ColumnFirst + 2, ids::kOtvod01ColumnFirst + 7});
  columns_ = 3;
  ShowViewControls();
  if (b.GetMode() == kModePipeDock) {
    EnableCombo(pPass, false);
    pRadioButtonBase1->SetEnabled(false);
    pRadioButtonBase2->SetEnabled(false);
  }
  FillDyCombo();
  FillNCombo();
  FillDCombo();
  FillSCombo();
  FillAngleCombo();
  ShowParams();
  UpdatePreview();
}

template <class Bend>
void TSteepBendDlg<Bend>::FillDyCombo() {
  auto& r = bend_->Rec();
  if (bend_->GetMode() == kModePipeDock) {
    FillDistinct(*pPass, {r.pass}, r.pass);
    return;
  }
  ResetRelation(bend_->Db(), bend_->Relation());
  std::vector<float> values;
  for (const auto& row : ReadRows(bend_->Db(), bend_->Relation(), "", SteepBendTraits<Bend>::kRowSize)) {
    float v = 0;
    std::memcpy(&v, row.data(), sizeof v);
    values.push_back(v);
  }
  FillDistinct(*pPass, values, r.pass);
}

namespace {

// One real column (0-based among the first five) of the rows under a condition.
template <class Bend>
std::vector<float> SteepBendColumn(Bend& bend, const std::string& condition, int column) {
  std::vector<float> out;
  ResetRelation(bend.Db(), bend.Relation());
  for (const auto& row : ReadRows(bend.Db(), bend.Relation(), condition, SteepBendTraits<Bend>::kRowSize)) {
    float v = 0;
    std::memcpy(&v, row.data() + column * sizeof(float), sizeof v);
    out.push_back(v);
  }
  return out;
}

}  // namespace

template <class Bend>
void TSteepBendDlg<Bend>::FillNCombo() {
  auto& r = bend_->Rec();
  FillDistinct(*pComboBoxN, SteepBendColumn(*bend_, platform::Sprintf("pass = %g", double{r.pass}), SteepBendTraits<Bend>::kNColumn), r.n);
}

template <class Bend>
void TSteepBendDlg<Bend>::FillDCombo() {
  auto& r = bend_->Rec();
  FillDistinct(*pD, SteepBendColumn(*bend_, platform::Sprintf("pass = %g && n = %g", double{r.pass}, double{r.n}), SteepBendTraits<Bend>::kDColumn), r.di);
}

template <class Bend>
void TSteepBendDlg<Bend>::FillSCombo() {
  auto& r = bend_->Rec();
  FillDistinct(*pS,
               SteepBendColumn(*bend_, platform::Sprintf("pass = %g && di = %g && n = %g", double{r.pass}, double{r.di}, double{r.n}), 3),
               r.s);
}

template <class Bend>
void TSteepBendDlg<Bend>::FillAngleCombo() {
  const auto& r = bend_->Rec();
  pAng->Items().Clear();
  if (r.n != 1 || !SteepBendTraits<Bend>::k45NeedsVersion) pAng->Items().Add("45");
  if (r.n != 1) pAng->Items().Add("60");
  pAng->Items().Add("90");
  pAng->Items().Add("180");
  const int index = pAng->Items().IndexOf(std::to_string(r.angle));
  pAng->SetItemIndex(index >= 0 ? index : 0);
}

template <class Bend>
void TSteepBendDlg<Bend>::ShowParams() {
  const auto& r = bend_->Rec();
  const std::string angle = pAng->Text();
  std::vector<int> captions{ids::kOtvod01ColumnFirst + 1};
  std::vector<std::string> values{DoubleToStr(r.r)};
  if (angle == "90") captions.push_back(ids::kOtvod01ColumnFirst + 2), values.push_back(DoubleToStr(r.r));
  if (angle == "60") captions.push_back(ids::kOtvod01ColumnFirst + 3), values.push_back(ReadFixed(r.w, sizeof r.w));
  if (angle == "45") captions.push_back(ids::kOtvod01ColumnFirst + 4), values.push_back(SteepBendTraits<Bend>::HText(r));
  if (angle == "180") {
    captions.push_back(ids::kOtvod01ColumnFirst + 5), values.push_back(DoubleToStr(r.c));
    captions.push_back(ids::kOtvod01ColumnFirst + 6), values.push_back(ReadFixed(r.b, sizeof r.b));
  }
  captions.push_back(ids::kOtvod01ColumnFirst + 7);
  values.push_back(bend_->MassText());
  pStringGridParam->SetColCount(static_cast<int>(captions.size()));
  for (std::size_t c = 0; c < captions.size(); ++c) pStringGridParam->SetCell(static_cast<int>(c), 0, LoadLibStr(captions[c]));
  if (static_cast<int>(captions.size()) != columns_) {
    columns_ = static_cast<int>(captions.size());
    StretchParamGrid();
  }
  SetGridValues(values);
}

template <class Bend>
void TSteepBendDlg<Bend>::HatchChanged(float angle, float step) {
  if (!std::isnan(angle)) bend_->Rec().hatchAngle = angle;
  if (!std::isnan(step)) bend_->Rec().hatchStep = step;
}

template <class Bend>
void TSteepBendDlg<Bend>::ComboChange(ui::TObject* sender) {
  if (updating) return;
  const auto quiet = updating.Hold();
  auto& r = bend_->Rec();
  if (sender == pPass) {
    r.pass = ComboValue(*pPass);
    FillNCombo();
    FillDCombo();
    FillSCombo();
  } else if (sender == pComboBoxN) {
    r.n = ComboValue(*pComboBoxN);
    FillDCombo();
    FillSCombo();
    FillAngleCombo();
  } else if (sender == pD) {
    r.di = ComboValue(*pD);
    FillSCombo();
    FillAngleCombo();
  } else if (sender == pS) {
    r.s = ComboValue(*pS);
  } else {
    r.angle = static_cast<std::int32_t>(StrToDouble(pAng->Text()));
  }
  bend_->ReadRow();
  ShowParams();
  if (sender == pAng) UpdatePreview();
}

template class TSteepBendDlg<COtvod_01>;
template class TSteepBendDlg<COtvod30753_01>;

bool RunOtvod01Dialog(COtvod_01& copy) {
  TOtvodDlg_01 dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

bool RunOtvod30753Dialog(COtvod30753_01& copy) {
  TOtvodDlg30753_01 dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
