/*
 * Lets the user set the sizes, view and drawing options of a dished head: a hemispherical dialog,
 * and torispherical and unflanged spherical ones derived from it. The constructors make the
 * controls and bind the handlers; Init then loads the element into them and sets the real ranges,
 * so it has to run before the dialog is used. Size edits write valid values straight into the
 * element's parameters. The exit and radio handlers work from those parameters: they move the
 * limits that depend on the change, then either focus a field that no longer fits or refill the
 * grid. `updating` mutes the handlers while code sets controls.
 */
#include "forms/heads/bot_circle_dlg.h"

#include "base/lib_strings.h"
#include "base/number_text.h"
#include "base/resource_ids.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr double kSteelKgPerM3 = 7850.0;

// The maximum of 1 is only a starting value: the size edits get their ranges in Init and the two
// hatch edits right after they are made. A new edit that skips this step would keep the maximum of
// 1.
valvia::TValidEdit* SizeEdit(TBaseDlg* form, ui::TWinControl* parent, const char* name, ui::TPlace bounds) {
  auto* edit = ui::NewControl<valvia::TValidEdit>(form, parent, name, bounds);
  edit->SetIncrement(0.1);
  edit->SetMaxValue(1);
  return edit;
}

}  // namespace

// The element is held by reference and edited in place, so it must outlive the dialog, and the
// size edits change it before OK is pressed.
TBot_circleDlg::TBot_circleDlg(ui::TComponent* owner, Bot_circle& element)
    : TBaseDlg(owner, &element), element_(element) {
  SetName("TBot_circleDlg");
  SetCaption("Днища полусферические");
  SetClientWidth(620);
  SetClientHeight(380);
  PlaceBaseControls();
  // Held to the end of the constructor, so a handler that tests `updating` does nothing if a
  // control fires while the form is being built.
  const auto quiet = updating.Hold();
  diamGroup = ui::NewControl<ui::TGroupBox>(this, this, "diamGroup", "Диаметр", {8, 8, 220, 48});
  outerDiamRadio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "outerDiamRadio", "Наружный", {8, 20, 100, 17});
  internalDiamRadio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "internalDiamRadio", "Внутренний", {110, 20, 100, 17});
  diamLabel = ui::NewControl<ui::TLabel>(this, this, "diamLabel", "Диаметр D, мм", {8, 68, 140, 13});
  diamValidEdit = SizeEdit(this, this, "diamValidEdit", {160, 64, 68, 21});
  thicknLabel = ui::NewControl<ui::TLabel>(this, this, "thicknLabel", "Толщина стенки s, мм", {8, 96, 140, 13});
  thicknValidEdit = SizeEdit(this, this, "thicknValidEdit", {160, 92, 68, 21});
  heightLabel = ui::NewControl<ui::TLabel>(this, this, "heightLabel", "Высота h, мм", {8, 124, 140, 13});
  heightValidEdit = SizeEdit(this, this, "heightValidEdit", {160, 120, 68, 21});
  secCheck = ui::NewControl<ui::TCheckBox>(this, this, "secCheck", "Разрез", {240, 8, 100, 17});
  sizeCheck = ui::NewControl<ui::TCheckBox>(this, this, "sizeCheck", "Размеры", {240, 30, 100, 17});
  bindingGroup = ui::NewControl<ui::TGroupBox>(this, this, "bindingGroup", "Точка привязки", {240, 56, 210, 48});
  point1Radio = ui::NewControl<ui::TRadioButton>(this, bindingGroup, "point1Radio", "Точка 1", {8, 20, 90, 17});
  point2Radio = ui::NewControl<ui::TRadioButton>(this, bindingGroup, "point2Radio", "Точка 2", {104, 20, 90, 17});
  // The first letter is a Latin C, as the form has always had it.
  spcCheck = ui::NewControl<ui::TCheckBox>(this, this, "spcCheck", "Cоздать объект спецификации", {240, 112, 210, 17});
  attrGroup = ui::NewControl<ui::TGroupBox>(this, this, "attrGroup", "Параметры штриховки", {240, 136, 210, 80});
  anglLabel = ui::NewControl<ui::TLabel>(this, attrGroup, "anglLabel", "Угол, гр", {8, 24, 60, 13});
  anglEdit = SizeEdit(this, attrGroup, "anglEdit", {80, 20, 80, 21});
  anglEdit->SetMinValue(-360);
  anglEdit->SetMaxValue(360);
  stepLabel = ui::NewControl<ui::TLabel>(this, attrGroup, "stepLabel", "Шаг, мм", {8, 52, 60, 13});
  stepEdit = SizeEdit(this, attrGroup, "stepEdit", {80, 48, 80, 21});
  stepEdit->SetMinValue(0.01);
  stepEdit->SetMaxValue(100);
  axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", {240, 224, 210, 17});

  // The view is 0 without a section, 1 with a section and 14 with a section and sizes. Clearing
  // the section disables the sizes check but keeps its tick, so ticking the section again returns
  // to 14 if it was 14 before.
  secCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.SetView(!secCheck->Checked() ? 0 : sizeCheck->Checked() ? 14 : 1);
    sizeCheck->SetEnabled(secCheck->Checked());
    EnableHatch();
    UpdatePreview();
  };
  sizeCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.SetView(sizeCheck->Checked() ? 14 : 1);
    EnableHatch();
    UpdatePreview();
  };
  axisCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.SetAxis(axisCheck->Checked());
    UpdatePreview();
  };
  spcCheck->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetSpc(spcCheck->Checked());
  };
  point1Radio->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetBase(0);
  };
  point2Radio->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetBase(1);
  };
  // SkipRadioClick swallows one click: with the flag set, the handler leaves the element alone and
  // just clears the flag, so the next click counts. A click during `updating` does not use the
  // flag up.
  outerDiamRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    if (!SkipRadioClick) OuterClick();
    SkipRadioClick = false;
  };
  internalDiamRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    if (!SkipRadioClick) InnerClick();
    SkipRadioClick = false;
  };
  // While the text is half typed or out of range, p.Diam keeps the last valid value, and the
  // limits and the grid are worked out from that. The thickness edit follows the same rule.
  diamValidEdit->OnChange = [this](ui::TObject*) {
    if (!updating && diamValidEdit->IsValid(false)) element_.p.Diam = diamValidEdit->GetValue();
  };
  thicknValidEdit->OnChange = [this](ui::TObject*) {
    if (!updating && thicknValidEdit->IsValid(false)) element_.p.Thickn = thicknValidEdit->GetValue();
  };
  heightValidEdit->OnChange = [this](ui::TObject*) {
    if (!updating) HeightChange();
  };
  diamValidEdit->OnExit = [this](ui::TObject*) {
    if (!CancelFocused()) DiamExit();
  };
  thicknValidEdit->OnExit = [this](ui::TObject*) {
    if (!CancelFocused()) ThicknExit();
  };
  heightValidEdit->OnExit = [this](ui::TObject*) {
    if (!CancelFocused()) HeightExit();
  };
  // The hatch edits have no change handler, so their values reach the element only here. An
  // invalid one is passed over and the element keeps its old value.
  pButtonOk->OnClick = [this](ui::TObject*) {
    if (anglEdit->IsValid(false)) element_.p.HatchAngle = anglEdit->GetValue();
    if (stepEdit->IsValid(false)) element_.p.HatchStep = stepEdit->GetValue();
  };
  // helpTopic_ is read at the click, so the derived constructors can still set their own topic
  // after this handler is bound.
  pButtonHelp->OnClick = [this](ui::TObject*) {
    platform::ShowHelp(ui::Application().HelpFile(), 1, static_cast<std::uint32_t>(helpTopic_));
  };
}

// Loads the element into the controls. The derived dialogs call this first and then replace the
// limits that differ for their shape, so a limit changed here may be overridden there.
void TBot_circleDlg::Init() {
  auto& p = element_.p;
  {
    // The hold ends with this block. Without it, setting a check or an edit could run its handler
    // and write to the element while the other controls still show nothing of it.
    const auto quiet = updating.Hold();
    const int view = element_.GetView();
    secCheck->SetChecked(view == 1 || view == 14);
    sizeCheck->SetChecked(view == 14);
    sizeCheck->SetEnabled(view == 1 || view == 14);
    outerDiamRadio->SetChecked(p.OuterDiam != 0);
    internalDiamRadio->SetChecked(p.OuterDiam == 0);
    diamValidEdit->SetValue(p.Diam);
    heightValidEdit->SetValue(p.Height);
    thicknValidEdit->SetValue(p.Thickn);
    thicknValidEdit->SetMinValue(0.0001);
    // An outer diameter has to contain the wall twice: a diameter of 400 allows a wall up to 200,
    // and a wall of 10 needs a diameter of at least 20. An inner diameter puts no such bound on
    // either.
    thicknValidEdit->SetMaxValue(p.OuterDiam ? p.Diam / 2 : kNoLimit);
    heightValidEdit->SetMinValue(0);
    heightValidEdit->SetMaxValue(kNoLimit);
    diamValidEdit->SetMinValue(p.OuterDiam ? 2 * p.Thickn : 0.0001);
    diamValidEdit->SetMaxValue(kNoLimit);
    axisCheck->SetChecked(element_.GetAxis());
    spcCheck->SetChecked(element_.GetSpc());
    anglEdit->SetValue(p.HatchAngle);
    stepEdit->SetValue(p.HatchStep);
    (element_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
  }
  EnableHatch();
  FillGrid();
  UpdatePreview();
  TranslateControls(this);
}

// Asked by the exit handlers. When the focus is leaving for Cancel they skip their checks, which
// could otherwise pull the focus back to a field and get in the way of closing.
bool TBot_circleDlg::CancelFocused() const { return ActiveControl() == pButtonCancel; }

// Goes by the element's view, not by the checks, so the click handlers must call SetView before
// this.
void TBot_circleDlg::EnableHatch() {
  const bool on = element_.GetView() == 1 || element_.GetView() == 14;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{anglEdit, stepEdit, anglLabel, stepLabel, attrGroup})
    c->SetEnabled(on);
}

// Titles are string resource ids. They must match the values in number and order, since each pair
// makes one column.
void TBot_circleDlg::PutGrid(const std::vector<int>& titles, const std::vector<std::string>& values) {
  std::vector<std::string> captions;
  for (int id : titles) captions.push_back(LoadLibStr(id));
  SetParamGrid(captions, values);
  FitParamGrid(0);
}

// Turns square millimetres into square metres with 1e-6 and cubic ones with 1e-9. It also stores
// the mass in p.CalcMass, so a handler that focuses a field instead of refilling the grid leaves
// the stored mass as it was.
void TBot_circleDlg::FillGrid() {
  const Bot_circle::Measures m = element_.Measure();
  const double mass = m.wall * 1e-9 * kSteelKgPerM3;
  element_.p.CalcMass = mass;
  PutGrid({ids::kFullHeight, ids::kInnerRadius, ids::kInnerArea, ids::kOuterArea, ids::kCavity, ids::kWallVolume,
           ids::kMass},
          {DoubleToStr(element_.p.Height + element_.A()), DoubleToStr(element_.B()),
           platform::Sprintf("%1.8f", m.innerArea * 1e-6), platform::Sprintf("%1.8f", m.outerArea * 1e-6),
           platform::Sprintf("%1.8f", m.cavity * 1e-9), platform::Sprintf("%1.8f", m.wall * 1e-9),
           platform::Sprintf("%1.5f", mass)});
}

// Reads the same number as an outer diameter from now on, which ties it to the wall. A diameter of
// 30 with a wall of 20 was fine as an inner one but now needs at least 40, so the diameter gets
// the focus and the grid keeps its old figures.
void TBot_circleDlg::OuterClick() {
  auto& p = element_.p;
  p.OuterDiam = 1;
  UpdatePreview();
  diamValidEdit->SetMinValue(2 * p.Thickn);
  thicknValidEdit->SetMaxValue(p.Diam / 2);
  if (p.Diam < 2 * p.Thickn) diamValidEdit->SetFocus();
  else if (p.Thickn > p.Diam / 2) thicknValidEdit->SetFocus();
  else FillGrid();
}

// With an inner diameter the wall grows outwards, so both limits open up and the grid can be
// refilled without a check.
void TBot_circleDlg::InnerClick() {
  element_.p.OuterDiam = 0;
  UpdatePreview();
  thicknValidEdit->SetMaxValue(kNoLimit);
  diamValidEdit->SetMinValue(0.0001);
  FillGrid();
}

// The limit moved here belongs to the other field: a new diameter changes how thick the wall may
// be. ThicknExit does the reverse.
void TBot_circleDlg::DiamExit() {
  auto& p = element_.p;
  thicknValidEdit->SetMaxValue(p.OuterDiam ? p.Diam / 2 : kNoLimit);
  if (p.Thickn > thicknValidEdit->MaxValue()) thicknValidEdit->SetFocus();
  else FillGrid();
}

void TBot_circleDlg::ThicknExit() {
  auto& p = element_.p;
  if (p.OuterDiam) {
    diamValidEdit->SetMinValue(2 * p.Thickn);
    if (p.Diam < 2 * p.Thickn) {
      diamValidEdit->SetFocus();
      return;
    }
  }
  FillGrid();
}

// The height is stored on each valid change, but the preview and the grid wait until the field is
// left.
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
  const auto quiet = updating.Hold();
  RCircleLabel = ui::NewControl<ui::TLabel>(this, this, "RCircleLabel", "Радиус сферы R, мм", {8, 152, 140, 13});
  RCircleValidEdit = SizeEdit(this, this, "RCircleValidEdit", {160, 148, 68, 21});
  rBortLabel = ui::NewControl<ui::TLabel>(this, this, "rBortLabel", "Радиус отбортовки r, мм", {8, 180, 140, 13});
  rBortValidEdit = SizeEdit(this, this, "rBortValidEdit", {160, 176, 68, 21});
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
  // Lets the form refuse to close on OK when the knuckle does not fit the height, which no single
  // field's range can express.
  OnCloseQuery = [this](ui::TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

// Runs after the base has loaded the common fields, and takes its own hold because the base's has
// ended by then. Without it, setting the height below would run the change handler.
void TBot_circle_torDlg::Init() {
  TBot_circleDlg::Init();
  auto& p = element_.p;
  const auto quiet = updating.Hold();
  // The inner radius of the cylindrical edge. An outer diameter of 400 with a wall of 10 gives
  // 190; an inner diameter of 400 gives 200.
  const double bin = p.OuterDiam ? p.Diam / 2 - p.Thickn : p.Diam / 2;
  rBortValidEdit->SetValue(p.rBort);
  rBortValidEdit->SetMinValue(0.0001);
  // The knuckle radius must stay below the inner radius and the sphere radius above it. With 190
  // the knuckle may reach 189.9999 and the sphere starts at 190.0001.
  rBortValidEdit->SetMaxValue(bin - 0.0001);
  RCircleValidEdit->SetValue(p.RCircle);
  RCircleValidEdit->SetMinValue(bin + 0.0001);
  RCircleValidEdit->SetMaxValue(kNoLimit);
  // The extra 0.0004 leaves room for the smallest knuckle: an inner diameter of 0.0004 gives a
  // radius of 0.0002, so the knuckle's maximum is 0.0001, equal to its minimum.
  diamValidEdit->SetMinValue(p.OuterDiam ? 2 * p.Thickn + 0.0004 : 0.0004);
  // The height from the pole of the surface whose diameter is given.
  heightValidEdit->SetValue(p.OuterDiam ? p.Height : p.Height - p.Thickn);
}

// Moves all the dependent limits first and only then compares the stored values with them, so a
// change in one field is checked against the others at once. The focus goes to the first misfit in
// the order diameter, wall, sphere, knuckle; the grid is refilled only when all four fit.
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
  // A knuckle taller than the head, or sizes that cannot be drawn, give a dash in each column
  // instead of figures. p.CalcMass is not touched on this path.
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

// The number in the height field stays and its meaning changes: it now runs from the outer pole,
// so it is stored as it stands.
void TBot_circle_torDlg::OuterClick() {
  element_.p.OuterDiam = 1;
  element_.p.Height = heightValidEdit->GetValue();
  UpdatePreview();
  CheckLimits();
}

// The height shown now runs from the inner pole, while p.Height is kept from the outer one, so the
// wall is added: 100 shown with a wall of 10 is stored as 110.
void TBot_circle_torDlg::InnerClick() {
  element_.p.OuterDiam = 0;
  element_.p.Height = heightValidEdit->GetValue() + element_.p.Thickn;
  UpdatePreview();
  CheckLimits();
}

// The reverse of the conversion in Init, where an inner diameter shows the height less the wall. A
// change to one must be made in the other and in the two radio handlers.
void TBot_circle_torDlg::HeightChange() {
  if (heightValidEdit->IsValid(false))
    element_.p.Height = heightValidEdit->GetValue() + (element_.p.OuterDiam ? 0.0 : element_.p.Thickn);
}

// Only OK is checked, so Cancel can close the form with any sizes. FillGrid shows dashes for this
// same condition, and here it blocks the closing and sends the user to the knuckle radius.
void TBot_circle_torDlg::FormCloseQuery(ui::TObject*, bool& canClose) {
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
  // The height controls are hidden, not left out, because the base's Init still sets their values
  // and ranges.
  heightLabel->SetVisible(false);
  heightValidEdit->SetVisible(false);
  RCircleLabel = ui::NewControl<ui::TLabel>(this, this, "RCircleLabel", "Радиус сферы R, мм", {8, 152, 140, 13});
  RCircleValidEdit = SizeEdit(this, this, "RCircleValidEdit", {160, 148, 68, 21});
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
  TBot_circleDlg::Init();
  auto& p = element_.p;
  const auto quiet = updating.Hold();
  RCircleValidEdit->SetValue(p.RCircle);
  // A head set into a pipe needs the sphere to reach the pipe's wall.
  RCircleValidEdit->SetMinValue(p.OuterDiam ? p.Diam / 2 - (p.InPipe ? 0.0 : p.Thickn) : p.Diam / 2);
  RCircleValidEdit->SetMaxValue(kNoLimit);
  // Setting into a pipe is offered for an outer diameter only, so the check is disabled for an
  // inner one.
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
  // A head set into a pipe is shown with six decimals throughout. Otherwise areas and volumes have
  // eight and the mass five, so a mass of 1.5 reads 1.500000 or 1.50000.
  const char* format = element_.p.InPipe ? "%1.6f" : "%1.8f";
  PutGrid(titles, {platform::Sprintf(format, m.innerArea * 1e-6), platform::Sprintf(format, m.outerArea * 1e-6),
                   platform::Sprintf(format, m.cavity * 1e-9), platform::Sprintf(format, m.wall * 1e-9),
                   platform::Sprintf(element_.p.InPipe ? "%1.6f" : "%1.5f", mass)});
}

void TBot_circle_nobortDlg::OuterClick() {
  auto& p = element_.p;
  p.OuterDiam = 1;
  // The check keeps its tick while an inner diameter is chosen, so the earlier choice comes back
  // here. It must be stored before the preview and the sphere's minimum below, which use it.
  p.InPipe = inCheckBox->Checked() ? 1 : 0;
  inCheckBox->SetEnabled(true);
  UpdatePreview();
  diamValidEdit->SetMinValue(2 * p.Thickn);
  thicknValidEdit->SetMaxValue(p.Diam / 2);
  // For a diameter of 400 and a wall of 10 the sphere radius starts at 200 when set into a pipe
  // and at 190 when not.
  RCircleValidEdit->SetMinValue(p.Diam / 2 - (p.InPipe ? 0.0 : p.Thickn));
  if (p.Diam < diamValidEdit->MinValue()) diamValidEdit->SetFocus();
  else if (p.Thickn > thicknValidEdit->MaxValue()) thicknValidEdit->SetFocus();
  else if (p.RCircle < RCircleValidEdit->MinValue()) RCircleValidEdit->SetFocus();
  else FillGrid();
}

// Clears InPipe in the element but leaves the tick on the disabled check for OuterClick to read
// back. The sphere must now reach the full inner radius, so a radius that was valid before may
// need correcting.
void TBot_circle_nobortDlg::InnerClick() {
  auto& p = element_.p;
  p.OuterDiam = 0;
  p.InPipe = 0;
  inCheckBox->SetEnabled(false);
  UpdatePreview();
  thicknValidEdit->SetMaxValue(kNoLimit);
  diamValidEdit->SetMinValue(0.0001);
  RCircleValidEdit->SetMinValue(p.Diam / 2);
  if (p.RCircle < RCircleValidEdit->MinValue()) RCircleValidEdit->SetFocus();
  else FillGrid();
}

// The diameter bounds both the wall and the sphere radius, so both limits move before either is
// tested. The wall comes first, since the sphere's minimum may depend on it.
void TBot_circle_nobortDlg::DiamExit() {
  auto& p = element_.p;
  thicknValidEdit->SetMaxValue(p.OuterDiam ? p.Diam / 2 : kNoLimit);
  RCircleValidEdit->SetMinValue(p.OuterDiam ? p.Diam / 2 - (p.InPipe ? 0.0 : p.Thickn) : p.Diam / 2);
  if (p.Thickn > thicknValidEdit->MaxValue()) thicknValidEdit->SetFocus();
  else if (p.RCircle < RCircleValidEdit->MinValue()) RCircleValidEdit->SetFocus();
  else FillGrid();
}

}  // namespace ziru
