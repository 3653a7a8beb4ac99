/*
 * Shows a chart picture, calibrates it with two reference points and reads flow and pressure under
 * the mouse. LoadPicture fills the edits from the ".aer" file or waits for point 1; Calibrate
 * passes the edits to scale, through which Redraw, MouseMoved and SetWorkPoint convert. nChartMode
 * decides what a click means and whether the mouse is held to the network curve. Reference and
 * work points are kept in pixels at scale 1, the cross-hair in zoomed pixels.
 */
#include "vediruvavor/dialogs/chart_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/dialogs/dialog_texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/form_kit.h"
#include "ui/jpeg_image.h"

namespace vent::dialogs {
namespace {

constexpr int kInputErrorText = 6047;  // "Ошибка ввода данных"
constexpr int kExistsText = 9576, kReplaceText = 9577, kChartCaptionText = 9361;
constexpr int kLibsKind = 1;
constexpr double kPictureRoom = 3.1;
constexpr const char* kMissingPicture = "4SD$$";
constexpr int kDotWidth = 5;
constexpr int kCurvePoints = 10;
constexpr int kScaleItems = 70;
constexpr int kToolBarHeight = 28, kLargeFontToolBar = 30;
constexpr int kDeviationStep = 5, kMinDeviationLow = -80, kMaxDeviationHigh = 120;
constexpr int kMinDeviationStart = -20, kMaxDeviationStart = 80;

std::string ChartText(int id) { return TheDialogHost().Text(id); }

// One to five blanks count as no name, as an empty text does; six blanks are looked up like a real
// name.
bool Blank(const std::string& name) {
  return name.empty() || (name.size() <= 5 && name.find_first_not_of(' ') == std::string::npos);
}

// "chart.jpg" gives "chart.aer"; a name without an extension just gets ".aer" added.
std::string AeroPathOf(const std::string& picture) {
  const std::string ext = platform::ExtractFileExt(picture);
  return picture.substr(0, picture.size() - ext.size()) + ".aer";
}

}  // namespace

// Fractions below 0.09 are dropped, others keep one decimal: 150.05 gives "150", 12.3 gives "12.3"
// and 12.97 gives "13.0".
std::string ChartNumberText(double value) {
  char text[64];
  const double fraction = std::fabs(value - std::trunc(value));
  std::snprintf(text, sizeof text, fraction >= 0.09 ? "%.1f" : "%.0f", value);
  return text;
}

// Builds the controls, then connects the handlers, and sets the starting zoom, texts and
// deviations last. The lambdas name and place controls of one kind; edits are read-only unless a
// call says otherwise.
TFormPaint::TFormPaint(ui::TComponent* owner) : TDlg(owner) {
  SetName("TFormPaint");
  SetCaption("FormPaint");
  SetClientWidth(695);
  SetClientHeight(484);
  SetKeyPreview(true);
  auto edit = [this](ui::TWinControl* parent, const char* name, ui::TPlace place, bool readOnly = true) {
    auto* e = ui::NewControl<ui::TEdit>(this, parent, name, place);
    e->SetReadOnly(readOnly);
    return e;
  };
  auto group = [this](ui::TWinControl* parent, const char* name, const char* caption, ui::TPlace place) {
    return ui::NewControl<ui::TGroupBox>(this, parent, name, caption, place);
  };
  auto* left = ui::NewControl<ui::TPanel>(this, this, "pPanel2", {0, 0, 170, 440});
  auto* wp = group(left, "pGroupBoxWP", "Рабочая точка, расчет", {4, 4, 162, 70});
  pEditWork = edit(wp, "pEditWork", {8, 18, 146, 21});
  pEditPres = edit(wp, "pEditPres", {8, 42, 146, 21});
  auto* cur = group(left, "pGroupBoxCur", "Текущее значение", {4, 78, 162, 70});
  pEditWorkCur = edit(cur, "pEditWorkCur", {8, 18, 146, 21});
  pEditPresCur = edit(cur, "pEditPresCur", {8, 42, 146, 21});
  auto* set = group(left, "pGroupBoxSet", "Рабочая точка, подбор", {4, 152, 162, 70});
  pEditWorkInput = edit(set, "pEditWorkInput", {8, 18, 146, 21});
  pEditPresInput = edit(set, "pEditPresInput", {8, 42, 146, 21});
  auto* minmax = group(left, "pGroupBoxMinMax", "Отклонение производительности", {4, 226, 162, 70});
  ui::NewControl<ui::TLabel>(this, minmax, "", "Min, %", {8, 22, 50, 13});
  pEditWorkMinPers = edit(minmax, "pEditWorkMinPers", {70, 18, 60, 21}, false);
  ui::NewControl<ui::TLabel>(this, minmax, "", "Max, %", {8, 46, 50, 13});
  pEditWorkMaxPers = edit(minmax, "pEditWorkMaxPers", {70, 42, 60, 21}, false);
  // The deviations step by 5 percent: -80 to 0 below, 0 to 120 above.
  const auto upDown = [this, minmax](const char* name, ui::TEdit* buddy, int min, int max) {
    auto* u = ui::NewControl<ui::TUpDown>(this, minmax, name, {buddy->Left() + buddy->Width(), buddy->Top(), 16, 21});
    u->SetMin(min);
    u->SetMax(max);
    u->SetIncrement(kDeviationStep);
    u->SetThousands(false);
    u->SetAssociate(buddy);
    return u;
  };
  pUpDown = upDown("pUpDown", pEditWorkMinPers, kMinDeviationLow, 0);
  UpDown1 = upDown("UpDown1", pEditWorkMaxPers, 0, kMaxDeviationHigh);
  // Hidden edits without a size: Redraw puts the flow limits of the limited mode into them.
  pEditWorkMin = edit(minmax, "pEditWorkMin", {0, 0, 0, 0});
  pEditWorkMax = edit(minmax, "pEditWorkMax", {0, 0, 0, 0});
  pEditWorkMin->SetVisible(false);
  pEditWorkMax->SetVisible(false);

  auto* middle = ui::NewControl<ui::TPanel>(this, this, "pPanel3", {170, 0, 280, 440});
  auto* tools = ui::NewControl<ui::TPanel>(this, middle, "pPanel4", {0, 0, 280, kToolBarHeight});
  pButtonMoreScale = ui::NewControl<ui::TSpeedButton>(this, tools, "pButtonMoreScale", {4, 2, 24, 24});
  pButtonMoreScale->SetHint("Увеличить масштаб");
  pButtonLessScale = ui::NewControl<ui::TSpeedButton>(this, tools, "pButtonLessScale", {30, 2, 24, 24});
  pButtonLessScale->SetHint("Уменьшить масштаб");
  pButton1_1Scale = ui::NewControl<ui::TSpeedButton>(this, tools, "pButton1_1Scale", {56, 2, 24, 24});
  pButton1_1Scale->SetHint("Показать все");
  pLabelScale3 = ui::NewControl<ui::TLabel>(this, tools, "pLabelScale3", "1.0", {90, 8, 30, 13});
  pPanelPaint = ui::NewControl<ui::TPanel>(this, middle, "pPanelPaint", {8, 32, kChartArea, kChartArea});
  pImage = ui::NewControl<ui::TImage>(this, pPanelPaint, "pImage", {0, 0, kChartArea, kChartArea});
  pScrollBarW = ui::NewControl<ui::TScrollBar>(this, middle, "pScrollBarW", {8, 284, kChartArea, 16});
  pScrollBarH = ui::NewControl<ui::TScrollBar>(this, middle, "pScrollBarH", {260, 32, 16, kChartArea});
  pScrollBarH->SetKind(ui::sbVertical);
  // The bars stay hidden and disabled until PlaceScrolledImage finds the picture zoomed. A change
  // redraws and gives the focus back to the picture panel.
  for (ui::TScrollBar* bar : {pScrollBarW, pScrollBarH}) {
    bar->SetVisible(false);
    bar->SetEnabled(false);
    bar->OnChange = [this](ui::TObject*) {
      Redraw();
      if (pPanelPaint->CanFocus()) pPanelPaint->SetFocus();
      bOnPicture = true;
    };
  }
  auto* axes = group(middle, "pGroupBox", "Масштаб графика", {8, 304, 250, 48});
  pRadioBtnLin = ui::NewControl<ui::TRadioButton>(this, axes, "pRadioBtnLin", "Линейный", {8, 20, 100, 17});
  pRadioBtnLog = ui::NewControl<ui::TRadioButton>(this, axes, "pRadioBtnLog", "Логарифмический", {112, 20, 130, 17});
  pRadioBtnLog->SetChecked(true);

  auto* right = ui::NewControl<ui::TPanel>(this, this, "pPanel1", {450, 0, 245, 440});
  auto* entry = ui::NewControl<ui::TPanel>(this, right, "pPanel5", {0, 0, 245, 30});
  pButtonEnter = ui::NewControl<ui::TSpeedButton>(this, entry, "pButtonEnter", {4, 2, 80, 25});
  pButtonEnter->SetCaption("Ввод точек");
  pButtonEnter->SetGroupIndex(1);
  pButtonEnter->SetAllowAllUp(true);
  pButtonSetBase = ui::NewButton(this, entry, "pButtonSetBase", "Расчет значений", {86, 2, 80, 25});
  pButtonSetLimit = ui::NewButton(this, entry, "pButtonSetLimit", "Ограничить", {168, 2, 74, 25});
  // editable concerns the two axis values alone. The pixel edits are read-only in each group, as
  // clicks and the calibration file fill them.
  auto pointGroup = [&](const char* name, const char* caption, int top, const char* x, const char* y, const char* zx,
                        const char* zy, bool editable, ui::TEdit*& ex, ui::TEdit*& ey, ui::TEdit*& ezx, ui::TEdit*& ezy) {
    auto* g = group(right, name, caption, {4, top, 236, 70});
    ex = edit(g, x, {8, 18, 50, 21});
    ey = edit(g, y, {8, 42, 50, 21});
    ezx = edit(g, zx, {64, 18, 100, 21}, !editable);
    ezy = edit(g, zy, {64, 42, 100, 21}, !editable);
  };
  pointGroup("pGroupBox4", "Текущее значение", 34, "pEditXc", "pEditYc", "pEditZXc", "pEditZYc", false, pEditXc,
             pEditYc, pEditZXc, pEditZYc);
  pointGroup("pGroupBox3", "Значение в точке 1", 108, "pEditX1", "pEditY1", "pEditZX1", "pEditZY1", true, pEditX1,
             pEditY1, pEditZX1, pEditZY1);
  pointGroup("pGroupBox5", "Значение в точке 2", 182, "pEditX2", "pEditY2", "pEditZX2", "pEditZY2", true, pEditX2,
             pEditY2, pEditZX2, pEditZY2);
  pointGroup("pGroupBox6", "Контрольное значение", 256, "pEditXv", "pEditYv", "pEditZXv", "pEditZYv", false, pEditXv,
             pEditYv, pEditZXv, pEditZYv);

  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", {450, 450, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {530, 450, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {610, 450, 75, 25});
  // Out of sight: it takes the keys while the user works on the picture, so that the wheel and
  // the arrows step the zoom.
  cmbScale = ui::NewControl<ui::TComboBox>(this, this, "cmbScale", {-50, -50, 20, 21});
  // Zoom selects one of these items by index and does not read its text.
  for (int i = 0; i < kScaleItems; ++i) cmbScale->Items().Add("1");

  pButtonMoreScale->OnClick = [this](ui::TObject*) { Zoom(1); };
  pButtonLessScale->OnClick = [this](ui::TObject*) { Zoom(-1); };
  pButton1_1Scale->OnClick = [this](ui::TObject*) { Zoom(-20); };
  pButtonEnter->OnClick = [this](ui::TObject*) { StartPointEntry(true); };
  pButtonSetBase->OnClick = [this](ui::TObject*) {
    bModified = bOnPicture = true;
    pButtonEnter->SetDown(false);
    // Calibrate leaves an existing calibration alone, so the flag is cleared first to make it take
    // the edits again.
    bCalibrated = false;
    Calibrate();
    nChartMode = bCalibrated ? kChartFree : kChartIdle;
  };
  pButtonSetLimit->OnClick = [this](ui::TObject*) { SetLimit(); };
  pImage->OnMouseDown = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) { ImageClick(x, y); };
  pImage->OnMouseMove = [this](ui::TObject*, ui::TShiftState, int x, int y) { MouseMoved(x, y); };
  // Another kind of axis makes the current calibration meaningless, so it is dropped and OK is
  // blocked until Calibrate succeeds again.
  auto radio = [this](ui::TObject*) {
    scale.linear = pRadioBtnLin->Checked();
    bCalibrated = false;
    pButtonOk->SetEnabled(false);
  };
  pRadioBtnLin->OnClick = radio;
  pRadioBtnLog->OnClick = radio;
  pEditWork->OnExit = [this](ui::TObject*) { Q0 = StrToFloatSafe(pEditWork->Text()); };
  pEditPres->OnExit = [this](ui::TObject*) { P0 = StrToFloatSafe(pEditPres->Text()); };
  pEditWorkMinPers->OnChange = [this](ui::TObject*) {
    // Percent becomes a share of the working flow: "-20" gives -0.2, which Redraw uses as the
    // factor 1 - 0.2 = 0.8.
    fMinDev = static_cast<float>(StrToFloatSafe(pEditWorkMinPers->Text()) * 0.01);
    if (std::fabs(fMinDev) < 0.8f) Redraw();
  };
  pEditWorkMaxPers->OnChange = [this](ui::TObject*) {
    fMaxDev = static_cast<float>(StrToFloatSafe(pEditWorkMaxPers->Text()) * 0.01);
    if (std::fabs(fMaxDev) < 20) Redraw();
  };
  // MouseMoved pulls the focus to cmbScale while bOnPicture is set. Clearing it while one of these
  // edits has the focus lets the user type although the mouse crosses the picture.
  for (ui::TEdit* e : {pEditZX1, pEditZY1, pEditZX2, pEditZY2}) {
    e->OnEnter = [this](ui::TObject*) { bOnPicture = false; };
    e->OnExit = [this](ui::TObject*) { bOnPicture = true; };
  }

  scale.zoom = kMinZoom;
  nScaleIndex = 1;
  cmbScale->SetItemIndex(1);
  ClearFields(true);
  pUpDown->SetPosition(kMinDeviationStart);
  UpDown1->SetPosition(kMaxDeviationStart);
  pEditWorkMinPers->SetText("-20");
  pEditWorkMaxPers->SetText("80");
}

// Turns a zoomed pixel into the nearest one at scale 1: at zoom 2, pixel 125 gives 62.5 + 0.5 =
// 63.
int TFormPaint::ToScale1(int p) const { return ClampTrunc(p / static_cast<long double>(scale.zoom) + 0.5L); }

void TFormPaint::SetNumberText(ui::TEdit* edit, double value) const { edit->SetText(ChartNumberText(value)); }

// Q0 and P0 keep the full values while the edits show them rounded. Nothing is redrawn here, and
// the chart mode stays.
void TFormPaint::SetWorkingPoint(double q0, double p0) {
  Q0 = q0;
  P0 = p0;
  pEditWork->SetText(ChartNumberText(q0));
  pEditPres->SetText(ChartNumberText(p0));
}

// Tries the places where the picture may lie and loads the first one that exists. When none
// exists, both stored paths stay as they were.
bool TFormPaint::FindPicture(const std::string& name, int listNumber) {
  nListNumber = listNumber;
  DialogHost& host = TheDialogHost();
  if (Blank(name)) {
    // Loading under the placeholder name goes through the failure branch of LoadPicture, which
    // clears bLoaded and disables the OK and zoom buttons. The former path is then put back.
    const std::string kept = sPicturePath;
    sPicturePath = kMissingPicture;
    LoadPicture();
    sPicturePath = kept;
    return false;
  }
  const std::string base = host.DatabasePath();
  const std::string listFile = host.ListFilePath(listNumber);
  // The order is the priority: the name as given comes first, then the library folders, the
  // "_AERO" folders beside the database, the folder of the list file and last the common "Dbase"
  // folder.
  std::vector<std::string> candidates = {name, host.FullPath(kLibsKind, name),
                                         host.FullPath(kLibsKind, "Vediruvavor\\" + name)};
  // With an empty base the name would become a relative "_AERO" path, so these two are left out.
  if (!base.empty()) {
    candidates.push_back(base + "_AERO\\" + name);
    candidates.push_back(base + "_AERO\\" + std::to_string(listNumber) + "\\" + name);
  }
  if (!listFile.empty()) candidates.push_back(platform::ExtractFilePath(listFile) + name);
  candidates.push_back(host.FullPath(kLibsKind, "Vediruvavor\\Dbase\\" + name));
  for (const std::string& path : candidates) {
    if (!host.FileExists(path)) continue;
    sPicturePath = path;
    sAeroPath = AeroPathOf(path);
    // The search ends at the first picture found. Without an ".aer" file beside it the result is
    // false, and later candidates are not tried.
    if (!host.FileExists(sAeroPath)) return false;
    return LoadPicture();
  }
  return false;
}

// Returns true once the picture is shown, even if it has no calibration; the form then waits for
// the first reference point. It returns false when the picture is missing or unreadable.
bool TFormPaint::LoadPicture() {
  // While this is false, Redraw returns at once. The calls made by Calibrate on the way therefore
  // draw nothing, and the picture is drawn at the end, when the fields agree with each other.
  bLoaded = false;
  DialogHost& host = TheDialogHost();
  ui::TBitmap picture;
  std::string error;
  if (!host.FileExists(sPicturePath) || !ui::LoadJpegFile(sPicturePath, picture, error)) {
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{pButtonOk, pButtonMoreScale, pButtonLessScale,
                                                                pButton1_1Scale})
      c->SetEnabled(false);
    return false;
  }
  ++nPictureLoads;
  nPicWidth = picture.Width();
  nPicHeight = picture.Height();
  pImage->Picture().Assign(picture);
  // Zooming does not resize the control: Redraw stretches the picture inside it, and
  // PlaceScrolledImage moves it behind the panel.
  pImage->SetBounds(0, 0, static_cast<int>(nPicWidth * kPictureRoom), static_cast<int>(nPicHeight * kPictureRoom));
  sAeroPath = AeroPathOf(sPicturePath);
  std::ifstream in(platform::ResolvePath(sAeroPath), std::ios::binary);
  // A file that cannot be opened and one that cannot be read are treated alike: no calibration.
  const std::optional<AeroCalibration> calibration = in ? ReadAeroBase(in) : std::nullopt;
  if (!calibration) {
    // Without a calibration the user starts by entering the reference points.
    pButtonOk->SetEnabled(false);
    pButtonEnter->SetDown(true);
    nChartMode = kWaitPoint1;
  } else {
    SetNumberText(pEditZX1, calibration->zx1);
    SetNumberText(pEditZY1, calibration->zy1);
    SetNumberText(pEditZX2, calibration->zx2);
    SetNumberText(pEditZY2, calibration->zy2);
    pEditX1->SetText(std::to_string(calibration->x1));
    pEditY1->SetText(std::to_string(calibration->y1));
    pEditX2->SetText(std::to_string(calibration->x2));
    pEditY2->SetText(std::to_string(calibration->y2));
    pRadioBtnLin->SetChecked(calibration->linear);
    pRadioBtnLog->SetChecked(!calibration->linear);
    // Calibrate takes the kind of axes from scale, not from the radio buttons, so it must be set
    // before that call.
    scale.linear = calibration->linear;
    // The stream now stands just behind the base part, where the extension begins, so this must
    // use the same stream.
    ReadAeroExtra(in);
    bCalibrated = false;
    Calibrate();
    if (bCalibrated) nChartMode = kChartFree;
    pButtonEnter->SetDown(false);
    // Calibrate has already reported through OnComplete; this later call has the last word, and a
    // freshly loaded chart counts as unmodified.
    OnComplete(false);
    bModified = false;
  }
  bLoaded = true;
  Redraw();
  return true;
}

// filled tells whether all eight edits hold a text. The values are converted either way, so a
// caller must look at filled before using them.
AeroCalibration TFormPaint::FieldsCalibration(bool& filled) const {
  filled = true;
  for (const ui::TEdit* e : {pEditZX1, pEditZY1, pEditZX2, pEditZY2, pEditX1, pEditY1, pEditX2, pEditY2})
    if (e->Text().empty()) filled = false;
  AeroCalibration c;
  c.zx1 = static_cast<float>(StrToFloatSafe(pEditZX1->Text()));
  c.zy1 = static_cast<float>(StrToFloatSafe(pEditZY1->Text()));
  c.zx2 = static_cast<float>(StrToFloatSafe(pEditZX2->Text()));
  c.zy2 = static_cast<float>(StrToFloatSafe(pEditZY2->Text()));
  c.x1 = StrToIntSafe(pEditX1->Text());
  c.y1 = StrToIntSafe(pEditY1->Text());
  c.x2 = StrToIntSafe(pEditX2->Text());
  c.y2 = StrToIntSafe(pEditY2->Text());
  c.linear = scale.linear;
  return c;
}

// Computes the scale when all edits are filled and no calibration stands. With one standing it
// refreshes the buttons and leaves scale alone, so a caller that changed an input has to clear
// bCalibrated first. An empty axis value drops the calibration.
bool TFormPaint::Calibrate() {
  bool filled = false;
  const AeroCalibration c = FieldsCalibration(filled);
  if (filled && !bCalibrated) {
    nX1 = c.x1, nY1 = c.y1, nX2 = c.x2, nY2 = c.y2;
    bCalibrated = scale.Calibrate(c);
    if (!bCalibrated) {
      TheDialogHost().Error(ChartText(kInputErrorText));
      pButtonOk->SetEnabled(false);
      // bCalibrated is false here, and the drawing made before stays on the canvas.
      return false;
    }
    OnComplete(true);
    pButtonOk->SetEnabled(true);
    Redraw();
  }
  for (const ui::TEdit* e : {pEditZX1, pEditZY1, pEditZX2, pEditZY2})
    if (e->Text().empty()) bCalibrated = false;
  OnComplete(bCalibrated);
  pButtonOk->SetEnabled(bCalibrated);
  return bCalibrated;
}

// Reference and work points need no change, as they are kept at scale 1 and multiplied by the zoom
// when drawn.
void TFormPaint::Zoom(int step) {
  bOnPicture = true;
  scale.zoom = ZoomBy(scale.zoom, step);
  nScaleIndex = ZoomIndex(scale.zoom);
  cmbScale->SetItemIndex(nScaleIndex);
  pLabelScale3->SetCaption(ZoomLabel(scale.zoom));
  Redraw();
}

void TFormPaint::SetLimit() {
  if (!bCalibrated) {
    nChartMode = kChartIdle;
  } else if (Q0 < 0.1 || P0 < 0.1) {
    nChartMode = kChartFree;
  } else {
    nChartMode = nChartMode == kChartLimited ? kChartFree : kChartLimited;
    Redraw();
  }
}

// A line of no length drawn with a 5-pixel pen leaves a dot. The pen mode is set first, because a
// not-xor pen would mix the colour with the picture.
void TFormPaint::DrawDot(int x, int y, ui::TColor color) {
  ui::TCanvas& canvas = pImage->Canvas();
  canvas.Pen().Mode = ui::pmCopy;
  canvas.Pen().Color = color;
  canvas.Pen().Width = kDotWidth;
  canvas.MoveTo(x, y);
  canvas.LineTo(x, y);
}

// Drawing the same cross twice with a not-xor pen restores the pixels below, so colour and width
// must be equal in both calls. The pen goes back to copy mode for the drawing that follows.
void TFormPaint::DrawCross(int x, int y) {
  ui::TCanvas& canvas = pImage->Canvas();
  canvas.Pen().Mode = ui::pmNotXor;
  canvas.Pen().Color = ui::clRed;
  canvas.Pen().Width = 1;
  canvas.MoveTo(0, y);
  canvas.LineTo(pImage->Width(), y);
  canvas.MoveTo(x, 0);
  canvas.LineTo(x, pImage->Height());
  canvas.Pen().Mode = ui::pmCopy;
}

// Rebuilds the canvas from bottom to top: picture, limits and network curve, cross-hair, reference
// points, work point. It also brings the zoom buttons and the scroll bars in line with the zoom.
void TFormPaint::Redraw() {
  if (!bLoaded) return;
  ui::TCanvas& canvas = pImage->Canvas();
  canvas.Clear();
  const float z = scale.zoom;
  // The longer side fills the chart area of 250 pixels at zoom 1: a 1000 x 500 picture has fit
  // 0.25 and is drawn 250 x 125, or 500 x 250 at zoom 2.
  const double fit = nPicHeight > nPicWidth ? static_cast<double>(kChartArea) / nPicHeight
                                             : static_cast<double>(kChartArea) / nPicWidth;
  canvas.StretchDraw({0, 0, static_cast<int>(nPicWidth * z * fit), static_cast<int>(nPicHeight * z * fit)},
                     pImage->Picture());
  ++nPictureDraws;
  const bool zoomed = z > 1;
  pButtonLessScale->SetEnabled(zoomed);
  pButton1_1Scale->SetEnabled(zoomed);
  pButtonMoreScale->SetEnabled(z < kMaxZoom);
  PlaceScrolledImage(static_cast<int>(nPicWidth * z * fit), static_cast<int>(nPicHeight * z * fit));
  if (bCalibrated && nChartMode == kChartLimited) {
    DrawDot(scale.FlowToPixel(Q0), scale.PressureToPixel(P0), ui::clRed);
    // With Q0 = 600 and deviations of -0.2 and 0.8 the dashed lines stand at flows 480 and 1080.
    const double qmin = (1.0 + static_cast<double>(fMinDev)) * Q0, qmax = (1.0 + static_cast<double>(fMaxDev)) * Q0;
    const int xa = scale.FlowToPixel(qmin), xb = scale.FlowToPixel(qmax);
    canvas.Pen().Style = ui::psDash;
    canvas.Pen().Color = ui::clTeal;
    canvas.Pen().Width = 1;
    for (const int x : {xa, xb}) {
      canvas.MoveTo(x, 0);
      canvas.LineTo(x, pImage->Height());
    }
    canvas.Pen().Style = ui::psSolid;
    pEditWorkMin->SetText(std::to_string(ClampTrunc(qmin + 0.5)));
    pEditWorkMax->SetText(std::to_string(ClampTrunc(qmax + 0.5)));
    std::vector<ui::TPoint> curve;
    // Ten points need nine steps, so the first lies on xa and the last on xb: for 100 and 190 at
    // zoom 1 they are 100, 110 and so on up to 190. Each x goes to scale 1 for the flow and back
    // to the zoom for drawing.
    for (int i = 0; i < kCurvePoints; ++i) {
      const int g = ClampTrunc((xa + i * (xb - xa) / 9.0) / z + 0.5);
      const double q = scale.PixelToFlow(g);
      curve.push_back({ClampTrunc(static_cast<long double>(g) * z), scale.PressureToPixel(NetworkPressure(q, Q0, P0))});
    }
    canvas.Pen().Color = ui::clBlue;
    canvas.Pen().Width = 2;
    canvas.Polyline(curve);
  }
  // The canvas was cleared, so the cross must be put back: the next mouse move removes it by
  // drawing it once more, and without this it would leave a second cross behind.
  if (nCrossX >= 0) DrawCross(nCrossX, nCrossY);
  if (bMarkReferencePoints) {
    // Coordinates of -1 mean that the point has not been set.
    if (nX1 >= 0 && nY1 >= 0) DrawDot(ClampTrunc(static_cast<long double>(nX1) * z), ClampTrunc(nY1 * z - 1.0L), ui::clRed);
    if (nX2 >= 0 && nY2 >= 0) DrawDot(ClampTrunc(static_cast<long double>(nX2) * z), ClampTrunc(nY2 * z - 1.0L), ui::clRed);
  }
  DrawWorkPoint();
}

// A negative nWorkX means no work point, reported as false. Otherwise the stored scale 1 pixel is
// multiplied by the current zoom, so the dot keeps its place on the chart.
bool TFormPaint::DrawWorkPoint() {
  if (nWorkX < 0) return false;
  const float z = scale.zoom;
  DrawDot(ClampTrunc(static_cast<long double>(nWorkX) * z), ClampTrunc(nWorkY * z - 1.0L), ui::clFuchsia);
  return true;
}

// Shows the bars for a zoomed picture and moves the image control by their percentages. Until the
// bars are first used, it also keeps the percentages at which they will open.
void TFormPaint::PlaceScrolledImage(int stretchedWidth, int stretchedHeight) {
  const float z = scale.zoom;
  const bool zoomed = z > 1;
  for (ui::TScrollBar* bar : {pScrollBarW, pScrollBarH}) {
    bar->SetEnabled(zoomed);
    bar->SetVisible(zoomed);
  }
  if (zoomed && !bScrollSet) {
    // The first time the bars can be used they take the position asked for; their change handlers
    // redraw, so the flag is set first.
    bScrollSet = true;
    pScrollBarW->SetPosition(nScrollXPercent);
    pScrollBarH->SetPosition(nScrollYPercent);
  }
  if (z > 1.01f) {
    // Only the part beyond the chart area can be scrolled: a stretched width of 500 leaves 250,
    // and a bar at 40 moves the image 100 pixels to the left.
    const int ex = std::max(0, stretchedWidth - kChartArea), ey = std::max(0, stretchedHeight - kChartArea);
    pImage->SetLeft(-ClampTrunc(ex * pScrollBarW->Position() * 0.01L));
    pImage->SetTop(-ClampTrunc(ey * pScrollBarH->Position() * 0.01L));
  } else {
    pImage->SetLeft(0);
    pImage->SetTop(0);
  }
  // While the picture is unzoomed, each redraw notes the working point, so the first zoom opens
  // there. Without a working point or calibration the flag is set, and the bars keep their own
  // positions.
  if (!bScrollSet && !zoomed) {
    if (Q0 > 0.1 && P0 > 0.1 && bCalibrated) ScrollToPoint(Q0, P0);
    else bScrollSet = true;
  }
}

// Called while the picture is not zoomed, so the pixel is measured against the chart area: 125 of
// 250 gives 50 percent.
void TFormPaint::ScrollToPoint(double q, double p) {
  nScrollXPercent = ClampTrunc(scale.FlowToPixel(q) / static_cast<long double>(kChartArea) * 100);
  nScrollYPercent = ClampTrunc(scale.PressureToPixel(p) / static_cast<long double>(kChartArea) * 100);
}

// Moves a zoomed pixel onto the network characteristic. The x picks the flow, held between the two
// limits; the y that came in is not used, as the pressure follows from the flow.
void TFormPaint::SnapToCurve(int& x, int& y) const {
  const float z = scale.zoom;
  const int column = static_cast<int>(static_cast<float>(x) / z + 0.5f);
  double q = scale.PixelToFlow(column);
  const double low = (1.0 + static_cast<double>(fMinDev)) * Q0, high = (1.0 + static_cast<double>(fMaxDev)) * Q0;
  const bool limited = q < low || q > high;
  // std::clamp requires low <= high, that is fMinDev <= fMaxDev for a positive Q0. With limits of
  // 480 and 1080 a flow of 300 becomes 480.
  q = std::clamp(q, low, high);
  // At a limit the pixel comes from the clamped flow; inside, it is the mouse column rounded to a
  // whole pixel at scale 1.
  x = limited ? scale.FlowToPixel(q) : ClampTrunc(column * static_cast<long double>(z) + 0.5L);
  y = scale.PressureToPixel(NetworkPressure(q, Q0, P0));
}

// Runs at each mouse move, so it changes texts and the cross-hair and leaves Redraw alone. The
// pixel edits get the raw position, while the values and the cross use the position after
// snapping.
void TFormPaint::MouseMoved(int x, int y) {
  pEditXc->SetText(std::to_string(x));
  pEditYc->SetText(std::to_string(y));
  if (bOnPicture) SetFocusedControl(cmbScale);
  if (bCalibrated && nChartMode == kChartLimited) SnapToCurve(x, y);
  if (bCalibrated) {
    int flow = scale.PixelToFlow(ToScale1(x));
    // The flow was worked out again from a whole pixel, which can land just outside the limits, so
    // it is held to them once more.
    if (nChartMode == kChartLimited) flow = ClampFlow(flow, Q0, fMinDev, fMaxDev);
    SetNumberText(pEditZXc, flow);
    SetNumberText(pEditZYc, scale.PixelToPressure(ToScale1(y)));
    pEditWorkCur->SetText(pEditZXc->Text());
    pEditPresCur->SetText(pEditZYc->Text());
  }
  // The old cross-hair goes by drawing it again; the picture itself is not touched.
  if (nCrossX >= 0) DrawCross(nCrossX, nCrossY);
  DrawCross(x, y);
  nCrossX = nMouseX = x;
  nCrossY = nMouseY = y;
}

// Moves the picture and its bars down when the tool bar is higher than 30 pixels. At 36 the shift
// is 8: the panel goes from 32 to 40 and the lower bar from 284 to 289. The moves are relative, so
// a second run would shift everything again.
void TFormPaint::AdjustLayout() {
  laidOut_ = true;
  auto* tools = dynamic_cast<ui::TControl*>(FindComponent("pPanel4"));
  bLargeFonts = tools != nullptr && tools->Height() > kLargeFontToolBar;
  if (!bLargeFonts) return;
  // The picture stays 250 x 250 below the taller tool bar; its scroll bar comes 3 pixels higher.
  const int shift = tools->Height() - kToolBarHeight;
  pPanelPaint->SetTop(pPanelPaint->Top() + shift);
  pScrollBarH->SetTop(pScrollBarH->Top() + shift);
  pScrollBarW->SetTop(pScrollBarW->Top() + shift - 3);
}

bool TFormPaint::Execute() {
  // Done at the first showing, when the tool bar has its real height; laidOut_ keeps later
  // showings from repeating it.
  if (!laidOut_) AdjustLayout();
  return TDlg::Execute();
}

// Without a calibration a click sets point 1, unless point 2 is awaited. With one, it sets the
// work point, except while a reference point is being entered.
void TFormPaint::ImageClick(int x, int y) {
  bOnPicture = true;
  if (!bLoaded) return;
  if (!bCalibrated && nChartMode != kWaitPoint2) nChartMode = kWaitPoint1;
  if (nChartMode == kWaitPoint1) {
    SetPoint1(x, y);
  } else if (nChartMode == kWaitPoint2) {
    // The mode is left before SetPoint2, whose Calibrate call redraws. UpdateState comes last
    // because it asks whether that calibration succeeded.
    nChartMode = kChartFree;
    SetPoint2(x, y);
    pButtonEnter->SetDown(false);
    UpdateState();
  } else {
    SetWorkPoint(x, y);
  }
}

// Starts a new pair of reference points: the calibration goes, and the next click is taken as
// point 2.
void TFormPaint::SetPoint1(int x, int y) {
  bOnPicture = true;
  bCalibrated = false;
  nX1 = ToScale1(x);
  nY1 = ToScale1(y);
  pEditX1->SetText(std::to_string(nX1));
  pEditY1->SetText(std::to_string(nY1));
  DrawDot(x, y - 1, ui::clGreen);
  nChartMode = kWaitPoint2;
  bModified = true;
  // With point 2 unset, UpdateState leaves pButtonSetBase as it is, so the button disabled below
  // stays disabled until the second click.
  nX2 = nY2 = -1;
  pButtonEnter->SetDown(true);
  pButtonSetBase->SetEnabled(false);
  pButtonOk->SetEnabled(false);
  UpdateState();
  Redraw();
}

void TFormPaint::SetPoint2(int x, int y) {
  nX2 = ToScale1(x);
  nY2 = ToScale1(y);
  // Calibrate reads the pixels from the edits, so they must be written before it is called.
  pEditX2->SetText(std::to_string(nX2));
  pEditY2->SetText(std::to_string(nY2));
  DrawDot(x, y - 1, ui::clGreen);
  if (pButtonEnter->Down() && nChartMode == kWaitPoint2) pButtonEnter->SetDown(false);
  Calibrate();
  Redraw();
}

// Keeps the clicked point and shows its flow and pressure. Without a calibration just the raw
// pixels are shown, and the previous work point stays.
void TFormPaint::SetWorkPoint(int x, int y) {
  bOnPicture = true;
  pEditXv->SetText(std::to_string(x));
  pEditYv->SetText(std::to_string(y));
  if (!bCalibrated) return;
  if (nChartMode == kChartLimited) SnapToCurve(x, y);
  // Stored at scale 1, and the values are read from these rounded pixels, so the texts match the
  // dot that DrawWorkPoint draws.
  nWorkX = ToScale1(x);
  nWorkY = ToScale1(y);
  SetNumberText(pEditZXv, scale.PixelToFlow(nWorkX));
  SetNumberText(pEditZYv, scale.PixelToPressure(nWorkY));
  pEditWorkInput->SetText(pEditZXv->Text());
  pEditPresInput->SetText(pEditZYv->Text());
  Redraw();
}

// An axis value below 0.1 counts as not entered. Besides the four values, a loaded picture, both
// points and a valid calibration are needed.
bool TFormPaint::IsComplete() const {
  for (const ui::TEdit* e : {pEditZX1, pEditZY1, pEditZX2, pEditZY2})
    if (StrToFloatSafe(e->Text()) < 0.1 && std::trunc(StrToFloatSafe(e->Text())) < 1) return false;
  return bLoaded && PointsSet() && bCalibrated;
}

void TFormPaint::UpdateState() {
  const bool complete = IsComplete();
  OnComplete(complete);
  pButtonEnter->SetEnabled(bLoaded);
  if (nX2 >= 0 && nY2 >= 0) pButtonSetBase->SetEnabled(complete);
  bModified = complete;
}

// Begins point entry again but keeps the four axis values, so the user can click new points for
// the same numbers. The argument is not used.
void TFormPaint::StartPointEntry(bool) {
  if (nChartMode >= kWaitPoint2 && nChartMode <= kWaitPoint4) pButtonEnter->SetDown(false);
  const std::string texts[4] = {pEditZX1->Text(), pEditZY1->Text(), pEditZX2->Text(), pEditZY2->Text()};
  ClearFields(false);
  for (ui::TEdit* e : {pEditX1, pEditY1, pEditX2, pEditY2}) e->SetText("");
  nX1 = nY1 = nX2 = nY2 = -1;
  nChartMode = kWaitPoint1;
  pEditZXc->SetText("");
  pEditZYc->SetText("");
  pEditZX1->SetText(texts[0]);
  pEditZY1->SetText(texts[1]);
  pEditZX2->SetText(texts[2]);
  pEditZY2->SetText(texts[3]);
}

// Both forms empty the shown values and drop the calibration and the work point; all also empties
// the reference points and their axis values. The fields are reset before Redraw, so no old dot is
// painted again.
void TFormPaint::ClearFields(bool all) {
  for (ui::TEdit* e : {pEditZXc, pEditZYc, pEditXc, pEditYc, pEditZXv, pEditZYv, pEditXv, pEditYv}) e->SetText("");
  if (all) {
    for (ui::TEdit* e : {pEditZX1, pEditZY1, pEditZX2, pEditZY2, pEditX1, pEditY1, pEditX2, pEditY2}) e->SetText("");
  }
  pEditWorkMin->SetText("");
  pEditWorkMax->SetText("");
  bCalibrated = false;
  nWorkX = nWorkY = -1;
  if (all) nX1 = nY1 = nX2 = nY2 = -1;
  pButtonOk->SetEnabled(false);
  Redraw();
}

// All eight edits must hold a text. With ask set that is enough; otherwise the chart must be
// calibrated as well.
bool TFormPaint::CanSave(bool ask) const {
  for (const ui::TEdit* e : {pEditZX1, pEditZY1, pEditZX2, pEditZY2, pEditX1, pEditY1, pEditX2, pEditY2})
    if (e->Text().empty()) return false;
  return ask || bCalibrated;
}

// Writes the edits to the ".aer" file beside the picture. The result is false when an edit is
// empty, the user declines to replace the file, a text is not a number or the write fails;
// bModified then stays as it was.
bool TFormPaint::SaveAero() {
  if (!CanSave(true)) return false;
  DialogHost& host = TheDialogHost();
  if (host.FileExists(sAeroPath) &&
      !host.YesNo(sAeroPath + " " + ChartText(kExistsText) + "\n" + ChartText(kReplaceText), ChartText(kChartCaptionText)))
    return false;
  const AeroTexts texts{pEditZX1->Text(), pEditZY1->Text(), pEditZX2->Text(), pEditZY2->Text(),
                        pEditX1->Text(),  pEditY1->Text(),  pEditX2->Text(),  pEditY2->Text(),
                        scale.linear};
  // No regulator is passed, as the extension comes from WriteAeroExtra. The line already ends in a
  // line feed, which has to go before anything is appended.
  std::optional<std::string> line = AeroLine(texts, nullptr);
  if (!line) {
    host.Error(ChartText(kInputErrorText));
    return false;
  }
  // The extension is appended before the line feed.
  line->pop_back();
  *line += WriteAeroExtra() + "\n";
  // Replaced whole: a failed write keeps the calibration the chart had.
  if (!platform::WriteFileAtomic(sAeroPath, *line)) return false;
  bModified = false;
  OnComplete(false);
  pButtonOk->SetEnabled(false);
  return true;
}

}  // namespace vent::dialogs
