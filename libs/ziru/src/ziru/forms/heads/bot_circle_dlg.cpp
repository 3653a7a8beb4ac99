/*
 * Runs three dialogs that edit a head by its sizes: a hemispherical base and two variants derived
 * from it. Change handlers write valid input into element_.p at once. The exit handlers of the
 * diameter and the wall then reset the limits that depend on them, and either move the focus to a
 * size that no longer fits or refill the grid. The handlers bound in the base constructor call
 * virtual methods, so a variant changes the behaviour by overriding those. Init loads the controls
 * under the updating hold, which makes the handlers ignore the loading.
 */
#include "ziru/forms/heads/bot_circle_dlg.h"

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

// Multiplies volumes in cubic metres, so the grids first scale cubic millimetres by 1e-9: a wall
// of 2,000,000 mm³ is 0.002 m³ and gives 15.7 kg.
constexpr double kSteelKgPerM3 = 7850.0;

}  // namespace

TBot_circleDlg::TBot_circleDlg(ui::TComponent* owner, Bot_circle& element)
    : TTypedSizeDlg(owner, element), element_(element) {
  PlaceForm("TBot_circleDlg", "Днища полусферические", 620, 380, true);
  {
    const auto quiet = updating.Hold();
    diamValidEdit = PlaceSizeEdit("diamLabel", "Диаметр D, мм", "diamValidEdit", 64, diamLabel);
    thicknValidEdit = PlaceSizeEdit("thicknLabel", "Толщина стенки s, мм", "thicknValidEdit", 92, thicknLabel);
    heightValidEdit = PlaceSizeEdit("heightLabel", "Высота h, мм", "heightValidEdit", 120, heightLabel);
  }
  PlaceViewControls();
  BindViewControls();
  outerDiamRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    // SkipRadioClick lasts for one click: if it is set, the next click outside a hold is swallowed
    // and clears it.
    if (!SkipRadioClick) OuterClick();
    SkipRadioClick = false;
  };
  internalDiamRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    if (!SkipRadioClick) InnerClick();
    SkipRadioClick = false;
  };
  diamValidEdit->OnChange = [this](ui::TObject*) {
    // Invalid text is not stored, so element_.p.Diam keeps the last valid number, and that number
    // is what the exit checks compare.
    if (!updating && diamValidEdit->IsValid(false)) element_.p.Diam = diamValidEdit->GetValue();
  };
  thicknValidEdit->OnChange = [this](ui::TObject*) {
    if (!updating && thicknValidEdit->IsValid(false)) element_.p.Thickn = thicknValidEdit->GetValue();
  };
  heightValidEdit->OnChange = [this](ui::TObject*) {
    if (!updating) HeightChange();
  };
  diamValidEdit->OnExit = [this](ui::TObject*) {
    // Moving to the Cancel button skips the check; otherwise DiamExit could pull the focus back to
    // an edit while the user is trying to leave.
    if (!CancelFocused()) DiamExit();
  };
  thicknValidEdit->OnExit = [this](ui::TObject*) {
    if (!CancelFocused()) ThicknExit();
  };
  heightValidEdit->OnExit = [this](ui::TObject*) {
    if (!CancelFocused()) HeightExit();
  };
  pButtonOk->OnClick = [this](ui::TObject*) {
    // Unlike the sizes, the hatch angle and step are copied here, on OK, and an invalid one leaves
    // the element's old value in place.
    if (anglEdit->IsValid(false)) element_.p.HatchAngle = anglEdit->GetValue();
    if (stepEdit->IsValid(false)) element_.p.HatchStep = stepEdit->GetValue();
  };
  pButtonHelp->OnClick = [this](ui::TObject*) {
    // helpTopic_ is read at the click, so the number a derived constructor assigns after this one
    // has run is the one used.
    platform::ShowHelp(ui::Application().HelpFile(), 1, static_cast<std::uint32_t>(helpTopic_));
  };
}

void TBot_circleDlg::Init() {
  auto& p = element_.p;
  {
    // The change handlers are already bound, so without the hold each SetValue would run them and
    // write back to the element in the middle of loading. The hold ends with the block, before the
    // grid and the preview are built.
    const auto quiet = updating.Hold();
    outerDiamRadio->SetChecked(p.OuterDiam != 0);
    internalDiamRadio->SetChecked(p.OuterDiam == 0);
    diamValidEdit->SetValue(p.Diam);
    heightValidEdit->SetValue(p.Height);
    thicknValidEdit->SetValue(p.Thickn);
    thicknValidEdit->SetMinValue(0.0001);
    SetWallLimits(diamValidEdit, thicknValidEdit, p.OuterDiam != 0, p.Diam, p.Thickn);
    heightValidEdit->SetMinValue(0);
    heightValidEdit->SetMaxValue(kNoLimit);
    diamValidEdit->SetMaxValue(kNoLimit);
  }
  ShowViewChecks();
  ShowHeadState(p.HatchAngle, p.HatchStep);
  EnableHatch();
  FillGrid();
  UpdatePreview();
  TranslateControls(this);
}

bool TBot_circleDlg::CancelFocused() const { return ActiveControl() == pButtonCancel; }

void TBot_circleDlg::PutGrid(const std::vector<int>& titles, const std::vector<std::string>& values) {
  SetParamGrid(titles, values);
  FitParamGrid(0);
}

void TBot_circleDlg::FillGrid() {
  const Bot_circle::Measures m = element_.Measure();
  const double mass = m.wall * 1e-9 * kSteelKgPerM3;
  // Filling the grid also stores the mass. A path that ends in SetFocus instead of FillGrid
  // therefore leaves both the grid and CalcMass as they were.
  element_.p.CalcMass = mass;
  PutGrid({ids::kFullHeight, ids::kInnerRadius, ids::kInnerArea, ids::kOuterArea, ids::kCavity, ids::kWallVolume,
           ids::kMass},
          {DoubleToStr(element_.p.Height + element_.A()), DoubleToStr(element_.B()),
           platform::Sprintf("%1.8f", m.innerArea * 1e-6), platform::Sprintf("%1.8f", m.outerArea * 1e-6),
           platform::Sprintf("%1.8f", m.cavity * 1e-9), platform::Sprintf("%1.8f", m.wall * 1e-9),
           platform::Sprintf("%1.5f", mass)});
}

void TBot_circleDlg::OuterClick() {
  auto& p = element_.p;
  p.OuterDiam = 1;
  UpdatePreview();
  SetWallLimits(diamValidEdit, thicknValidEdit, true, p.Diam, p.Thickn);
  // An outer diameter has to hold two walls. With Diam 100 and Thickn 60, 100 < 120 sends the
  // focus to the diameter and the grid is not refilled.
  if (p.Diam < 2 * p.Thickn) diamValidEdit->SetFocus();
  else if (p.Thickn > p.Diam / 2) thicknValidEdit->SetFocus();
  else FillGrid();
}

// Measured from the inside, the diameter puts no upper bound on the wall, so there is no size to
// send the user back to and the grid is refilled at once.
void TBot_circleDlg::InnerClick() {
  element_.p.OuterDiam = 0;
  UpdatePreview();
  SetWallLimits(diamValidEdit, thicknValidEdit, false, 0, 0);
  FillGrid();
}

void TBot_circleDlg::DiamExit() {
  auto& p = element_.p;
  // The diameter just left is taken as given and the wall has to follow: an outer Diam of 100 caps
  // the wall at 50, so a stored wall of 60 moves the focus to the thickness.
  thicknValidEdit->SetMaxValue(p.OuterDiam ? p.Diam / 2 : kNoLimit);
  if (p.Thickn > thicknValidEdit->MaxValue()) thicknValidEdit->SetFocus();
  else FillGrid();
}

void TBot_circleDlg::ThicknExit() {
  auto& p = element_.p;
  if (p.OuterDiam) {
    // The reverse of DiamExit: the wall is taken as given and raises the diameter's minimum, so a
    // diameter that is now too small gets the focus.
    diamValidEdit->SetMinValue(2 * p.Thickn);
    if (p.Diam < 2 * p.Thickn) {
      diamValidEdit->SetFocus();
      return;
    }
  }
  FillGrid();
}

void TBot_circleDlg::HeightExit() {
  UpdatePreview();
  FillGrid();
}

void TBot_circleDlg::HeightChange() {
  if (heightValidEdit->IsValid(false)) element_.p.Height = heightValidEdit->GetValue();
}

// ---- Torispherical ----

TBot_circle_torDlg::TBot_circle_torDlg(ui::TComponent* owner, Bot_circle& element) : TBot_circleDlg(owner, element) {
  SetName("TBot_circle_torDlg");
  SetCaption("Днища торосферические");
  helpTopic_ = 97;
  // Held until the constructor returns, so handlers stay quiet while the two extra edits are
  // created and bound.
  const auto quiet = updating.Hold();
  RCircleValidEdit = PlaceSizeEdit("RCircleLabel", "Радиус сферы R, мм", "RCircleValidEdit", 148, RCircleLabel);
  rBortValidEdit = PlaceSizeEdit("rBortLabel", "Радиус отбортовки r, мм", "rBortValidEdit", 176, rBortLabel);
  RCircleValidEdit->OnChange = [this](ui::TObject*) {
    if (!updating && RCircleValidEdit->IsValid(false)) element_.p.RCircle = RCircleValidEdit->GetValue();
  };
  rBortValidEdit->OnChange = [this](ui::TObject*) {
    if (!updating && rBortValidEdit->IsValid(false)) element_.p.rBort = rBortValidEdit->GetValue();
  };
  RCircleValidEdit->OnExit = [this](ui::TObject*) {
    if (!CancelFocused()) CheckLimits();
  };
  rBortValidEdit->OnExit = [this](ui::TObject*) {
    if (!CancelFocused()) CheckLimits();
  };
  OnCloseQuery = [this](ui::TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

void TBot_circle_torDlg::Init() {
  // The base Init already calls this class's FillGrid, before the two radii are loaded below. That
  // works because FillGrid reads the element and not the edits; keep it so.
  TBot_circleDlg::Init();
  auto& p = element_.p;
  const auto quiet = updating.Hold();
  // The inner radius of the cylinder: Diam 1000 with Thickn 10 gives 490 for an outer diameter and
  // 500 for an inner one. The limits below keep rBort under it and RCircle over it, each by at
  // least 0.0001.
  const double bin = p.OuterDiam ? p.Diam / 2 - p.Thickn : p.Diam / 2;
  rBortValidEdit->SetValue(p.rBort);
  rBortValidEdit->SetMinValue(0.0001);
  rBortValidEdit->SetMaxValue(bin - 0.0001);
  RCircleValidEdit->SetValue(p.RCircle);
  RCircleValidEdit->SetMinValue(bin + 0.0001);
  RCircleValidEdit->SetMaxValue(kNoLimit);
  // The 0.0004 keeps the range of rBort from being empty: at this minimum the inner radius is
  // 0.0002, so the maximum of rBort, 0.0002 - 0.0001, just meets its minimum of 0.0001.
  diamValidEdit->SetMinValue(p.OuterDiam ? 2 * p.Thickn + 0.0004 : 0.0004);
  // The height from the pole of the surface whose diameter is given.
  heightValidEdit->SetValue(p.OuterDiam ? p.Height : p.Height - p.Thickn);
}

// Resets the limits that depend on the diameter, the wall and the kind of diameter, since a change
// in one can put another size out of range. SetFocus goes to the first misfit found and the grid
// waits until nothing is out of range. With an outer Diam of 1000 and Thickn 10, RCircle must be
// at least 490.0001, so 480 moves the focus to the sphere radius.
void TBot_circle_torDlg::CheckLimits() {
  auto& p = element_.p;
  const double bin = p.OuterDiam ? p.Diam / 2 - p.Thickn : p.Diam / 2;
  thicknValidEdit->SetMaxValue(p.OuterDiam ? p.Diam / 2 : kNoLimit);
  diamValidEdit->SetMinValue(p.OuterDiam ? 2 * p.Thickn + 0.0004 : 0.0004);
  rBortValidEdit->SetMaxValue(bin - 0.0001);
  RCircleValidEdit->SetMinValue(bin + 0.0001);
  if (p.Diam < diamValidEdit->MinValue()) diamValidEdit->SetFocus();
  else if (p.Thickn > thicknValidEdit->MaxValue()) thicknValidEdit->SetFocus();
  else if (p.RCircle < RCircleValidEdit->MinValue()) RCircleValidEdit->SetFocus();
  else if (p.rBort > rBortValidEdit->MaxValue()) rBortValidEdit->SetFocus();
  else FillGrid();
}

void TBot_circle_torDlg::FillGrid() {
  const std::vector<int> titles{ids::kInnerArea, ids::kOuterArea, ids::kCavity, ids::kWallVolume, ids::kMass};
  // A knuckle higher than the whole head, or sizes that cannot be drawn, give dashes. The return
  // comes before Measure, so CalcMass keeps the mass of the last measurable head.
  if (element_.KnuckleHeight() > element_.p.Height || !element_.SizesDrawable()) {
    PutGrid(titles, std::vector<std::string>(titles.size(), "-"));
    return;
  }
  const Bot_circle::Measures m = element_.Measure();
  const double mass = m.wall * 1e-9 * kSteelKgPerM3;
  element_.p.CalcMass = mass;
  PutGrid(titles, {platform::Sprintf("%1.8f", m.innerArea * 1e-6), platform::Sprintf("%1.8f", m.outerArea * 1e-6),
                   platform::Sprintf("%1.8f", m.cavity * 1e-9), platform::Sprintf("%1.8f", m.wall * 1e-9),
                   platform::Sprintf("%1.5f", mass)});
}

void TBot_circle_torDlg::OuterClick() {
  element_.p.OuterDiam = 1;
  // The number in the height edit stays and the stored height changes its meaning. With 200 in the
  // edit and a wall of 10, Height becomes 200 here and 210 in InnerClick, because Height is kept
  // to the outer pole.
  element_.p.Height = heightValidEdit->GetValue();
  UpdatePreview();
  CheckLimits();
}

void TBot_circle_torDlg::InnerClick() {
  element_.p.OuterDiam = 0;
  element_.p.Height = heightValidEdit->GetValue() + element_.p.Thickn;
  UpdatePreview();
  CheckLimits();
}

void TBot_circle_torDlg::HeightChange() {
  // Converts from the edit to the element, the reverse of the subtraction in Init: for an inner
  // diameter the wall is added back to reach the outer pole.
  if (heightValidEdit->IsValid(false))
    element_.p.Height = heightValidEdit->GetValue() + (element_.p.OuterDiam ? 0.0 : element_.p.Thickn);
}

void TBot_circle_torDlg::FormCloseQuery(ui::TObject*, bool& canClose) {
  // Any result but OK closes without the check, so a head with an impossible knuckle can still be
  // cancelled.
  if (ModalResult() != ui::mrOk) return;
  if (element_.KnuckleHeight() > element_.p.Height) {
    MessageById(ids::kNoKnuckle, kIconError);
    rBortValidEdit->SetFocus();
    canClose = false;
  }
}

// ---- Spherical unflanged ----

TBot_circle_nobortDlg::TBot_circle_nobortDlg(ui::TComponent* owner, Bot_circle& element)
    : TBot_circleDlg(owner, element) {
  SetName("TBot_circle_nobortDlg");
  SetCaption("Днища сферические неотбортованные");
  helpTopic_ = 98;
  const auto quiet = updating.Hold();
  // The height edit is hidden but still exists, because the base Init loads it and sets its
  // limits.
  heightLabel->SetVisible(false);
  heightValidEdit->SetVisible(false);
  RCircleValidEdit = PlaceSizeEdit("RCircleLabel", "Радиус сферы R, мм", "RCircleValidEdit", 148, RCircleLabel);
  inCheckBox = ui::NewControl<ui::TCheckBox>(this, this, "inCheckBox", "Для вставки в трубу", {8, 180, 200, 17});
  RCircleValidEdit->OnChange = [this](ui::TObject*) {
    if (!updating && RCircleValidEdit->IsValid(false)) element_.p.RCircle = RCircleValidEdit->GetValue();
  };
  RCircleValidEdit->OnExit = [this](ui::TObject*) {
    if (!CancelFocused()) FillGrid();
  };
  inCheckBox->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.p.InPipe = inCheckBox->Checked() ? 1 : 0;
    FillGrid();
    UpdatePreview();
  };
}

void TBot_circle_nobortDlg::Init() {
  // Runs this class's FillGrid as well, which takes its sizes from the element, so the sphere
  // radius and the check box may be loaded afterwards.
  TBot_circleDlg::Init();
  auto& p = element_.p;
  const auto quiet = updating.Hold();
  RCircleValidEdit->SetValue(p.RCircle);
  // A head set into a pipe needs the sphere to reach the pipe's wall.
  RCircleValidEdit->SetMinValue(p.OuterDiam ? p.Diam / 2 - (p.InPipe ? 0.0 : p.Thickn) : p.Diam / 2);
  RCircleValidEdit->SetMaxValue(kNoLimit);
  // The pipe option applies to an outer diameter; for an inner one the box is disabled, and
  // InnerClick sets InPipe to 0.
  inCheckBox->SetEnabled(p.OuterDiam != 0);
  inCheckBox->SetChecked(p.InPipe != 0);
}

void TBot_circle_nobortDlg::FillGrid() {
  const std::vector<int> titles{ids::kInnerArea, ids::kOuterArea, ids::kCavity, ids::kWallVolume, ids::kMass};
  if (!element_.SizesDrawable()) {
    PutGrid(titles, std::vector<std::string>(titles.size(), "-"));
    return;
  }
  const Bot_circle::Measures m = element_.Measure();
  const double mass = m.wall * 1e-9 * kSteelKgPerM3;
  element_.p.CalcMass = mass;
  // A head set into a pipe shows areas and volumes with six decimals instead of eight, and its
  // mass with six instead of five.
  const char* format = element_.p.InPipe ? "%1.6f" : "%1.8f";
  PutGrid(titles, {platform::Sprintf(format, m.innerArea * 1e-6), platform::Sprintf(format, m.outerArea * 1e-6),
                   platform::Sprintf(format, m.cavity * 1e-9), platform::Sprintf(format, m.wall * 1e-9),
                   platform::Sprintf(element_.p.InPipe ? "%1.6f" : "%1.5f", mass)});
}

void TBot_circle_nobortDlg::OuterClick() {
  auto& p = element_.p;
  p.OuterDiam = 1;
  // InnerClick clears InPipe but leaves the box ticked, so reading the box here restores the
  // earlier choice when the user switches back.
  p.InPipe = inCheckBox->Checked() ? 1 : 0;
  inCheckBox->SetEnabled(true);
  UpdatePreview();
  diamValidEdit->SetMinValue(2 * p.Thickn);
  thicknValidEdit->SetMaxValue(p.Diam / 2);
  // For Diam 200 and Thickn 5 the sphere radius must be at least 100 in a pipe and at least 95
  // otherwise.
  RCircleValidEdit->SetMinValue(p.Diam / 2 - (p.InPipe ? 0.0 : p.Thickn));
  if (p.Diam < diamValidEdit->MinValue()) diamValidEdit->SetFocus();
  else if (p.Thickn > thicknValidEdit->MaxValue()) thicknValidEdit->SetFocus();
  else if (p.RCircle < RCircleValidEdit->MinValue()) RCircleValidEdit->SetFocus();
  else FillGrid();
}

void TBot_circle_nobortDlg::InnerClick() {
  auto& p = element_.p;
  p.OuterDiam = 0;
  p.InPipe = 0;
  inCheckBox->SetEnabled(false);
  UpdatePreview();
  thicknValidEdit->SetMaxValue(kNoLimit);
  diamValidEdit->SetMinValue(0.0001);
  // Diam / 2 is already the inner radius here, so the wall is not subtracted.
  RCircleValidEdit->SetMinValue(p.Diam / 2);
  if (p.RCircle < RCircleValidEdit->MinValue()) RCircleValidEdit->SetFocus();
  else FillGrid();
}

void TBot_circle_nobortDlg::DiamExit() {
  auto& p = element_.p;
  // Both dependent limits are set before either is tested. The wall is tested first, and a misfit
  // sends the focus there before the sphere radius is looked at.
  thicknValidEdit->SetMaxValue(p.OuterDiam ? p.Diam / 2 : kNoLimit);
  RCircleValidEdit->SetMinValue(p.OuterDiam ? p.Diam / 2 - (p.InPipe ? 0.0 : p.Thickn) : p.Diam / 2);
  if (p.Thickn > thicknValidEdit->MaxValue()) thicknValidEdit->SetFocus();
  else if (p.RCircle < RCircleValidEdit->MinValue()) RCircleValidEdit->SetFocus();
  else FillGrid();
}

}  // namespace ziru
