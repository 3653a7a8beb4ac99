/*
 * Finds the pressure loss of a device at a given air flow from a calibrated chart picture whose
 * curves share one slope. Each Show function builds its form on the stack and passes it to
 * RunChart, which loads the chart, runs the dialog if asked and reads P0. Inside the form,
 * LoadChart derives the slope and intercepts; after that the slider gives a regulator position,
 * the position an intercept, and the intercept a pixel and a pressure. While bLoading is set, the
 * edit and slider handlers leave the results alone.
 */
#include "vediruvavor/dialogs/regulator_chart.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "vediruvavor/dialogs/dialog_host.h"
#include "ui/form_kit.h"

namespace vent::dialogs {
namespace {

constexpr int kNoCharacteristicText = 6010;  // "Аэродинамические характеристики не найдены"
constexpr int kSliderMax = 100;
constexpr int kReferenceWhenOneSided = 50;
constexpr double kRelPressureMin = -10, kRelPressureMax = 10;
constexpr int kRelPressureLength = 7;

std::string Formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A and B of intercept = position · A + B through two (position, intercept) points; A keeps its
// value when the positions are too close to tell a slope.
void LineThrough(float s1, float i1, float s2, float i2, float& a, float& b) {
  // Through (0, 300) and (50, 250) the slope is -1 and B is 300. The test also keeps equal
  // positions from dividing by zero; with A still 0, B is then simply the first intercept.
  if (s2 - s1 > 0.1f) a = (i2 - i1) / (s2 - s1);
  b = i1 - s1 * a;
}

ui::TControl* Part(const ui::TComponent& form, const char* name) {
  return dynamic_cast<ui::TControl*>(form.FindComponent(name));
}

}  // namespace

TFormPaintVR::TFormPaintVR(ui::TComponent* owner, bool modal) : TFormEditAeroPoint4(owner), bModal(modal) {
  SetName("TFormPaintVR");
  SetClientWidth(553);
  SetClientHeight(367);
  // Only the picture and the working point: no scale choice, no point editor, no regulator edits.
  for (const char* hidden : {"pPanel2", "pPanel1", "pGroupBox"})
    if (ui::TControl* c = Part(*this, hidden)) c->SetVisible(false);
  if (ui::TControl* middle = Part(*this, "pPanel3")) middle->SetBounds(0, 0, 280, 330);
  Panel6 = ui::NewControl<ui::TPanel>(this, this, "Panel6", {284, 0, 265, 330});
  auto edit = [this](ui::TWinControl* parent, const char* name, const char* label, int top) {
    ui::NewControl<ui::TLabel>(this, parent, "", label, {8, top + 3, 160, 13});
    auto* e = ui::NewControl<ui::TEdit>(this, parent, name, {172, top, 80, 21});
    e->SetEnabled(false);
    return e;
  };
  pEditRashodMin = edit(Panel6, "pEditRashodMin", "Расход воздуха min, м3/ч", 8);
  pEditRashodMax = edit(Panel6, "pEditRashodMax", "Расход воздуха max, м3/ч", 34);
  pGroupBox1 = ui::NewControl<ui::TGroupBox>(this, Panel6, "pGroupBox1", "Рабочая точка", {4, 64, 257, 150});
  pLabelMin = ui::NewControl<ui::TLabel>(this, pGroupBox1, "pLabelMin", "min", {8, 22, 30, 13});
  pScrollBarS = ui::NewControl<ui::TScrollBar>(this, pGroupBox1, "pScrollBarS", {40, 20, 150, 16});
  pScrollBarS->SetParams(0, 0, kSliderMax);
  pLabelMax = ui::NewControl<ui::TLabel>(this, pGroupBox1, "pLabelMax", "max", {194, 22, 30, 13});
  pEditS = ui::NewControl<ui::TEdit>(this, pGroupBox1, "pEditS", {226, 18, 26, 21});
  pEditS->SetEnabled(false);
  pEditRashod = edit(pGroupBox1, "pEditRashod", "Расход воздуха, м3/ч", 60);
  pEditPress = edit(pGroupBox1, "pEditPress", "Потери давления, Па", 88);
  pEditPress->SetReadOnly(true);
  pButtonOk->SetBounds(300, 336, 75, 25);
  pButtonCancel->SetBounds(385, 336, 75, 25);
  pButtonHelp->SetBounds(470, 336, 75, 25);
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };

  pScrollBarS->OnChange = [this](ui::TObject*) {
    if (!bLoading) PositionFromSlider();
  };
  pScrollBarS->OnScroll = [this](ui::TObject*, ui::TScrollCode, int&) {
    if (pGroupBox1->CanFocus()) pGroupBox1->SetFocus();
  };
  Q0 = P0 = 1.0;
}

// The order matters: the points and regulator fields are read after LoadPicture, the lines are
// built from them, and the slider is set last. On failure bLoading stays true, so the slider
// handler remains inactive and bAccepted is not set.
bool TFormPaintVR::LoadChart(int listNumber, const std::string& name, double qmin, double qmax, double q,
                             std::int16_t offset) {
  nListNumber = listNumber;
  nPosOffset = offset;
  bCalibrated = false;
  nChartMode = kChartIdle;
  sPicturePath = name;
  if (!FindPicture(name, listNumber)) return false;
  ClearFields(true);
  if (!LoadPicture()) return false;
  // More steps than lie between zoom 3.0 and 1.0, so the chart starts at 1.0.
  Zoom(-20);
  pEditRashodMin->SetText(ChartNumberText(qmin));
  pEditRashodMax->SetText(ChartNumberText(qmax));
  Q0 = q;
  pEditRashod->SetText(ChartNumberText(q));
  // Positions that cannot be told apart leave the regulator fields at "0": one curve.
  nSmin = TextToInt(pEditSmin->Text());
  nSmid = TextToInt(pEditSmid->Text());
  nSmax = TextToInt(pEditSmax->Text());
  // Points (10, 240) and (210, 40) give a slope of -1 and, below, an intercept of 240 + 10 = 250.
  // Points in one column leave the slope as it was instead of dividing by zero.
  if (nX2 - nX1 > 0.1) fSlope = static_cast<float>(nY2 - nY1) / static_cast<float>(nX2 - nX1);
  fIcept1 = static_cast<float>(nY1) - static_cast<float>(nX1) * fSlope;
  // Equal end positions mean a single curve: the slider has nothing to choose, so its labels are
  // blanked and the position is fixed.
  if (nSmin == nSmax) {
    pLabelMin->SetCaption("");
    pLabelMax->SetCaption("");
    pEditS->SetText("");
    nS = nSmin;
    pEditS->SetEnabled(false);
    pEditS->SetReadOnly(true);
    ComputeWorkingPoint();
  } else {
    pLabelMin->SetCaption(std::to_string(nSmin));
    pLabelMax->SetCaption(std::to_string(nSmax));
    // Points 3 and 4 supply just an intercept each, because the slope of the first line is reused.
    // With slope -1, a point at (110, 100) gives 210.
    fIcept3 = static_cast<float>(nY3) - static_cast<float>(nX3) * fSlope;
    fIcept4 = static_cast<float>(nY4) - static_cast<float>(nX4) * fSlope;
    // The intercept is interpolated in two pieces, minimal to middle and middle to maximal
    // position. When the positions differ, both pieces pass through fIcept3 at nSmid, so the curve
    // does not jump there.
    LineThrough(static_cast<float>(nSmin), fIcept1, static_cast<float>(nSmid), fIcept3, fA1, fB1);
    LineThrough(static_cast<float>(nSmid), fIcept3, static_cast<float>(nSmax), fIcept4, fA2, fB2);
    // bLoading is still set here, so neither this call nor the next overwrites the caller's offset
    // with one computed from the slider.
    pScrollBarS->SetPosition(ReferencePosition() + nPosOffset);
    PositionFromSlider();
  }
  if (!bModal) bAccepted = true;
  bLoading = false;
  return true;
}

// For positions -30 to 60 this is 30 / 90 · 100 + 0.5, cut to 33.
int TFormPaintVR::ReferencePosition() const {
  if (nSmin >= 0 || nSmax <= 0) return kReferenceWhenOneSided;
  return ClampTrunc(std::fabs(static_cast<double>(nSmin)) / (static_cast<double>(nSmax) - nSmin) * 100 + 0.5);
}

// The slider is a percentage of the position range, rounded to a whole position. With positions
// -30 to 60, slider 33 gives -30 + 30 = 0 and slider 50 gives -30 + 45 = 15.
void TFormPaintVR::PositionFromSlider() {
  const int position = pScrollBarS->Position();
  nS = nSmin + ClampTrunc(std::fabs(static_cast<double>(nSmax) - nSmin) * position * 0.01 + 0.5);
  pEditS->SetText(std::to_string(nS));
  // The offset is counted from the reference position so that LoadChart can restore the slider by
  // adding it back: slider 40 with reference 33 is kept as 7.
  if (!bLoading) nPosOffset = static_cast<std::int16_t>(position - ReferencePosition());
  ComputeWorkingPoint();
}

void TFormPaintVR::ComputeWorkingPoint() {
  if (nSmin == nSmax) {
    fIcept = fIcept1;
    pScrollBarS->SetEnabled(false);
  } else {
    pScrollBarS->SetEnabled(true);
    fIcept = nS > nSmid ? static_cast<float>(nS) * fA2 + fB2 : static_cast<float>(nS) * fA1 + fB1;
  }
  // The lines are defined in picture pixels at zoom 1, whereas FlowToPixel includes the zoom,
  // hence ToScale1. If flow 600 falls on x = 110, slope -1 and intercept 250 give y = 140, which
  // PixelToPressure turns into the loss.
  const int x = ToScale1(scale.FlowToPixel(Q0));
  const int y = ClampTrunc(static_cast<float>(x) * fSlope + fIcept + 0.5f);
  P0 = scale.PixelToPressure(y);
  nWorkPX = x;
  nWorkPY = y;
  pEditPress->SetText(ChartNumberText(P0));
  // The view is moved to the working point only while loading; later slider moves leave the user's
  // scroll position alone.
  if (bLoading) ScrollToPoint(Q0, P0);
  Redraw();
}

bool TFormPaintVR::DrawWorkPoint() {
  if (nWorkPX == kNoWorkPixel) return false;
  // The working point is stored unscaled and multiplied here, so a zoom change needs no new
  // computation. At zoom 2 the point (110, 140) is drawn at (220, 279).
  const float z = scale.zoom;
  DrawDot(ClampTrunc(static_cast<long double>(nWorkPX) * z), ClampTrunc(nWorkPY * static_cast<long double>(z) - 1),
          ui::clRed);
  return true;
}

void TFormPaintVR::ImageClick(int x, int y) {
  // The working point follows the slider only: a click just shows where it was.
  bOnPicture = true;
  if (!bLoaded) return;
  pEditXv->SetText(std::to_string(x));
  pEditYv->SetText(std::to_string(y));
  Redraw();
}

TFormPaintVR2::TFormPaintVR2(ui::TComponent* owner, bool modal) : TFormPaintVR(owner, modal) {
  SetName("TFormPaintVR2");
  ui::NewControl<ui::TLabel>(this, Panel6, "", "Площадь живого сечения, м2", {8, 223, 160, 13});
  pEditArReal = ui::NewControl<ui::TEdit>(this, Panel6, "pEditArReal", {172, 220, 80, 21});
  pEditArReal->SetEnabled(false);
  ui::NewControl<ui::TLabel>(this, Panel6, "", "Относительное давления, Па", {8, 249, 160, 13});
  pEditPressDelta = ui::NewControl<ui::TEdit>(this, Panel6, "pEditPressDelta", {172, 246, 80, 21});
  pEditPressDelta->SetMaxLength(6);
  pEditPressDelta->SetText("0");
  pCheckBoxRaport = ui::NewControl<ui::TCheckBox>(this, Panel6, "pCheckBoxRaport", "Создать файл отчета",
                                                  {8, 274, 200, 17});
  pCheckBoxRaport->SetVisible(false);
  pCheckBoxRaport->SetEnabled(false);
  // Until loading ends, text set by code does not reach fRelPressure, so ShowAeroChartVR2 can show
  // a value rounded to one decimal and still keep the exact one.
  pEditPressDelta->OnChange = [this](ui::TObject*) {
    if (!bLoading) fRelPressure = static_cast<float>(TextToNumber(pEditPressDelta->Text()));
  };
  pEditPressDelta->OnEnter = [this](ui::TObject*) {
    bOnPicture = false;
    ReadNumber(*pEditPressDelta);
  };
  pEditPressDelta->OnExit = [this](ui::TObject*) {
    const double value = TextToNumber(pEditPressDelta->Text());
    ExchangeFloat(*pEditPressDelta, fRelPressure, CheckRange(pEditPressDelta, kRelPressureMin, kRelPressureMax, value));
  };
  pEditPressDelta->OnKeyPress = [this](ui::TObject*, ui::TChar& key) {
    FilterNumKey(kRelPressureLength, key, true, true, pEditPressDelta->Text());
  };
}

// The area label and edit start hidden; ShowAeroChartKlap reveals them once it has an area to
// show.
TFormPaintKlap::TFormPaintKlap(ui::TComponent* owner, bool modal) : TFormPaintVR(owner, modal) {
  SetName("TFormPaintKlap");
  pLabelAr = ui::NewControl<ui::TLabel>(this, Panel6, "pLabelAr", "Площадь свободного сечения, м2", {8, 223, 160, 13});
  pEditAr = ui::NewControl<ui::TEdit>(this, Panel6, "pEditAr", {172, 220, 80, 21});
  pEditAr->SetEnabled(false);
  pLabelAr->SetVisible(false);
  pEditAr->SetVisible(false);
}

namespace {

// Loads the chart, runs it as a dialog when asked and reads the pressure loss; the form's own
// results (offset, relative pressure) are left for the caller to read while the form lives.
bool RunChart(TFormPaintVR& form, const std::string& caption, int listNumber, const std::string& picture,
              double qmin, double qmax, double q, std::int16_t offset, std::uint32_t helpTopic, double& pressure) {
  const bool loaded = form.LoadChart(listNumber, picture, qmin, qmax, q, offset);
  form.SetHelpTopic(helpTopic);
  form.SetCaption(caption);
  if (!loaded) {
    if (form.bModal) TheDialogHost().Error(TheDialogHost().Text(kNoCharacteristicText));
    return false;
  }
  // A modal form is accepted by the result of Execute, while a form that is only evaluated was
  // already accepted by LoadChart. When either refuses, `pressure` keeps the caller's value.
  if (form.bModal) form.bAccepted = form.Execute();
  if (!form.bAccepted) return false;
  pressure = form.P0;
  return true;
}

}  // namespace

int ShowAeroChart(const std::string& caption, int listNumber, bool showDialog, const std::string& picture, double qmin,
                  double qmax, double q, double& pressure, std::int16_t& offset, std::uint32_t helpTopic) {
  TFormPaintVR form(nullptr, showDialog);
  if (!RunChart(form, caption, listNumber, picture, qmin, qmax, q, offset, helpTopic, pressure)) return 0;
  offset = form.nPosOffset;
  return 1;
}

int ShowAeroChartVR2(const std::string& caption, int listNumber, bool showDialog, const std::string& picture,
                     double qmin, double qmax, double q, double freeArea, double& pressure, double& relPressure,
                     std::int16_t& offset, std::uint32_t helpTopic) {
  TFormPaintVR2 form(nullptr, showDialog);
  // A relative pressure closer to zero than 0.1 is replaced by 1.0, so 0.05 becomes 1.0 while -0.3
  // stays. On success the replaced value also goes back to the caller, even if nobody edited it.
  form.fRelPressure = std::fabs(relPressure) < 0.1 ? 1.0f : static_cast<float>(relPressure);
  form.pEditPressDelta->SetText(Formatted("%.1f", form.fRelPressure));
  form.pEditArReal->SetText(Formatted("%.3f", freeArea));
  if (!RunChart(form, caption, listNumber, picture, qmin, qmax, q, offset, helpTopic, pressure)) return 0;
  offset = form.nPosOffset;
  relPressure = form.fRelPressure;
  return 1;
}

int ShowAeroChartKlap(const std::string& caption, int listNumber, bool showDialog, const std::string& picture,
                      double qmin, double qmax, double q, double& pressure, float freeArea, std::uint32_t helpTopic) {
  TFormPaintKlap form(nullptr, showDialog);
  form.pLabelAr->SetVisible(true);
  form.pLabelAr->SetEnabled(true);
  form.pEditAr->SetVisible(true);
  form.pEditAr->SetEnabled(true);
  form.pEditAr->SetText(Formatted("%.2f", freeArea));
  // The offset passed is 0 and none is returned, so the slider starts at the reference position
  // each time.
  return RunChart(form, caption, listNumber, picture, qmin, qmax, q, 0, helpTopic, pressure) ? 1 : 0;
}

}  // namespace vent::dialogs
