/*
 * Reduces the general chart form to an editor of reference points and extends it to a variant with
 * two more points and three regulator values. The smaller editor hides and shifts controls the
 * base form has built, and saves on closing. In the larger one picture clicks advance nChartMode
 * from point to point, and the mode decides what a click sets and when the regulator fields open.
 * Regulator texts live both in the edits and in saved strings, with bRegulatorOn telling which
 * changes count as typed. The extra data join the file through the ReadAeroExtra and
 * WriteAeroExtra overrides.
 */
#include "vediruvavor/dialogs/edit_aero.h"

#include <cmath>
#include <sstream>

#include "vediruvavor/dialogs/aero_file.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/dialogs/dialog_texts.h"

namespace vent::dialogs {
namespace {

constexpr int kPointsText = 9366, kPoint3Text = 9367, kPoint4Text = 9368;
constexpr int kMinimumText = 9369, kMiddleText = 9370, kMaximumText = 9371;
constexpr int kLeftPanelWidth = 170;
constexpr int kLargeFontWidth = 605, kLargeFontWidth4 = 608, kLargeFontHeight = 475, kLargeFontPanels = 400;
constexpr int kLargeFontButtonShift = 40, kLargeFontButtonRise = 60;

std::string EditText(int id) { return TheDialogHost().Text(id); }

}  // namespace

TFormEditAero::TFormEditAero(ui::TComponent* owner) : TFormPaint(owner) {
  SetName("TFormEditAero");
  SetCaption("Аэродинамические характеристики");
  SetBorderStyle(ui::bsSingle);
  // The base form has to own components with exactly these names: the panels are used right after
  // the lookup.
  pPanel1 = dynamic_cast<ui::TPanel*>(FindComponent("pPanel1"));
  pPanel2 = dynamic_cast<ui::TPanel*>(FindComponent("pPanel2"));
  pPanel3 = dynamic_cast<ui::TPanel*>(FindComponent("pPanel3"));
  pGroupBox = dynamic_cast<ui::TGroupBox*>(FindComponent("pGroupBox"));
  pPanel2->SetVisible(false);
  // The hidden pPanel2 leaves a gap on the left, so the other panels and the buttons move over by
  // kLeftPanelWidth.
  pPanel3->SetLeft(pPanel3->Left() - kLeftPanelWidth);
  pPanel1->SetLeft(pPanel1->Left() - kLeftPanelWidth);
  for (ui::TButton* b : {pButtonOk, pButtonCancel, pButtonHelp}) b->SetLeft(b->Left() - kLeftPanelWidth);
  SetClientWidth(541 - 8);
  SetClientHeight(408 + 76);
  pButtonSetLimit->SetVisible(false);
  for (ui::TEdit* e : {pEditX1, pEditY1, pEditX2, pEditY2}) e->SetVisible(false);
  pButtonEnter->SetEnabled(false);
  pButtonSetBase->SetEnabled(false);
  for (ui::TEdit* e : {pEditZX1, pEditZY1, pEditZX2, pEditZY2}) {
    e->SetTabStop(true);
    // PointValueChanged is virtual and is called through `this`, so a derived form's override
    // would run here too.
    e->OnChange = [this](ui::TObject*) { PointValueChanged(); };
  }
  OnShow = [this](ui::TObject*) { FocusFirstValue(); };
  OnCloseQuery = [this](ui::TObject*, bool& canClose) { canClose = CloseCheck(); };
  // Cleared last, so that nothing done while building the form counts as an edit for CloseCheck to
  // save.
  bModified = false;
}

// The buttons follow bLoaded and bCalibrated, not the base result, which is just passed on.
// Entering points needs a picture; pButtonSetBase needs the calibration as well.
bool TFormEditAero::LoadPicture() {
  const bool loaded = TFormPaint::LoadPicture();
  const bool complete = bLoaded && bCalibrated;
  OnComplete(complete);
  pButtonEnter->SetEnabled(bLoaded);
  pButtonSetBase->SetEnabled(complete);
  return loaded;
}

void TFormEditAero::FocusFirstValue() {
  if (pEditZX1->Visible() && pEditZX1->Enabled()) SetFocusedControl(pEditZX1);
}

void TFormEditAero::LargeFontLayout() {
  if (!bLargeFonts) return;
  SetWidth(kLargeFontWidth);
  pPanel1->SetHeight(kLargeFontPanels);
  pPanel3->SetHeight(kLargeFontPanels);
  MoveButtons(kLargeFontButtonShift, kLargeFontButtonRise);
}

// The base layout runs first, because the large-font step moves the buttons relative to where they
// already stand.
void TFormEditAero::AdjustLayout() {
  TFormPaint::AdjustLayout();
  if (!bLargeFonts) return;
  SetHeight(kLargeFontHeight);
  LargeFontLayout();
}

// The shift is relative, so repeated calls add up: two calls with left 40 move a button by 80.
void TFormEditAero::MoveButtons(int left, int up) {
  for (ui::TButton* b : {pButtonOk, pButtonCancel, pButtonHelp})
    b->SetBounds(b->Left() - left, b->Top() - up, b->Width(), b->Height());
}

// Going through TFormEditAero::AdjustLayout would also set the panel heights to 400 and raise the
// buttons by 60.
void TFormEditAeroPoint4::AdjustLayout() {
  // In place of the two-point form's: only the buttons move, and the form is a little wider.
  TFormPaint::AdjustLayout();
  if (!bLargeFonts) return;
  MoveButtons(kLargeFontButtonShift, 0);
  SetWidth(kLargeFontWidth4);
}

// Tests for empty texts, not for valid numbers, so "0" counts as set. The last four edits are
// hidden on this form, so their texts come from code and not from typing.
bool TFormEditAero::AllPointFieldsSet() const {
  for (const ui::TEdit* e : {pEditZX1, pEditZY1, pEditZX2, pEditZY2, pEditX1, pEditY1, pEditX2, pEditY2})
    if (e->Text().empty()) return false;
  return true;
}

void TFormEditAero::PointValueChanged() {
  UpdateState();
  // Set after UpdateState, so the button ends up following the eight fields.
  pButtonSetBase->SetEnabled(AllPointFieldsSet());
}

// Calibration is tried on any close, but the file is written on OK alone. The result is true in
// every case, so data that stay uncalibrated do not keep the form open.
bool TFormEditAero::CloseCheck() {
  if (!bCalibrated) Calibrate();
  if (bModified && bCalibrated && ModalResult() == ui::mrOk) SaveAero();
  return true;
}

TFormEditAeroPoint4::TFormEditAeroPoint4(ui::TComponent* owner) : TFormEditAero(owner) {
  SetName("TFormEditAeroPoint4");
  if (auto* control = dynamic_cast<ui::TControl*>(FindComponent("pGroupBox6"))) control->SetVisible(false);
  pGroupBox2 = ui::NewControl<ui::TGroupBox>(this, pPanel1, "pGroupBox2", "Положение регулятора", {4, 256, 236, 96});
  // Builds one label and edit pair and stores both through the references. The label sits 4 pixels
  // lower to line up with the edit's text.
  const auto row = [this](const char* label, const char* edit, int top, ui::TLabel*& l, ui::TEdit*& e) {
    l = ui::NewControl<ui::TLabel>(this, pGroupBox2, label, {8, top + 4, 150, 13});
    e = ui::NewControl<ui::TEdit>(this, pGroupBox2, edit, {164, top, 64, 21});
    e->SetText("0");
  };
  row("pLabelSmin", "pEditSmin", 18, pLabelSmin, pEditSmin);
  row("pLabelSmid", "pEditSmid", 42, pLabelSmid, pEditSmid);
  row("pLabelSmax", "pEditSmax", 66, pLabelSmax, pEditSmax);
  std::string* saved[] = {&szSmin, &szSmid, &szSmax};
  ui::TEdit* edits[] = {pEditSmin, pEditSmid, pEditSmax};
  for (int i = 0; i < 3; ++i) {
    ui::TEdit* e = edits[i];
    std::string* keep = saved[i];
    // `e` and `keep` are captured by value because they are locals of one loop pass; `keep` points
    // to a member string that lives as long as the form. Storing under bRegulatorOn keeps the
    // zeros written by code out of the saved texts.
    e->OnChange = [this, e, keep](ui::TObject*) {
      if (bRegulatorOn) *keep = e->Text();
      PointValueChanged();
    };
    e->OnKeyPress = [this, e](ui::TObject*, ui::TChar& key) {
      FilterNumKey(6, key, true, false, e->Text());
      // A dropped key changes nothing, so it must neither clear fields nor mark the data as
      // modified.
      if (key == 0) return;
      bOnPicture = false;
      ClearFields(false);
      bModified = true;
    };
  }
  pButtonEnter->OnClick = [this](ui::TObject*) { StartPointEntry(true); };
  // Runs last because it needs all three labels and edits; it also gives the labels their
  // captions.
  SetRegulatorFields(false);
}

// Switching off shows "0" and keeps the typed texts aside; switching on brings them back. With
// "30" typed in pEditSmin, off stores "30" in szSmin and shows "0", and the next on shows "30"
// again.
void TFormEditAeroPoint4::SetRegulatorFields(bool on) {
  pLabelSmin->SetCaption(EditText(kPointsText) + (on ? " " + EditText(kMinimumText) : std::string()));
  pLabelSmid->SetCaption(EditText(kPoint3Text) + (on ? " " + EditText(kMiddleText) : std::string()));
  pLabelSmax->SetCaption(EditText(kPoint4Text) + (on ? " " + EditText(kMaximumText) : std::string()));
  const bool was = bRegulatorOn;
  bRegulatorOn = false;  // the edits' changes below are not typed texts
  if (on) {
    pEditSmin->SetText(szSmin);
    pEditSmid->SetText(szSmid);
    pEditSmax->SetText(szSmax);
  } else {
    // Just the step from on to off saves the texts; a second call with false would otherwise
    // overwrite them with the zeros on display.
    if (was) {
      szSmin = pEditSmin->Text();
      szSmid = pEditSmid->Text();
      szSmax = pEditSmax->Text();
    }
    for (ui::TEdit* e : {pEditSmin, pEditSmid, pEditSmax}) e->SetText("0");
  }
  bRegulatorOn = on;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pLabelSmin, pLabelSmid, pLabelSmax, pEditSmin, pEditSmid, pEditSmax})
    c->SetEnabled(on);
}

void TFormEditAeroPoint4::ReleaseEnter() {
  if (pButtonEnter->Down() && (nChartMode == kWaitPoint4 || nChartMode == kChartFree)) pButtonEnter->SetDown(false);
}

// Each click handles one mode and moves to the next: points 1, 2, 3, 4, then kChartFree, where
// clicks set the work point. A linear chart is finished after point 2.
void TFormEditAeroPoint4::ImageClick(int x, int y) {
  bOnPicture = true;
  if (!bLoaded) return;
  // Without a calibration a click outside a running entry starts again at point 1; the three later
  // modes are exempt so that an entry can go on.
  if (!bCalibrated && nChartMode != kWaitPoint2 && nChartMode != kWaitPoint3 && nChartMode != kWaitPoint4)
    nChartMode = kWaitPoint1;
  switch (nChartMode) {
    case kWaitPoint1:
      // The old extra points go first, so PointsSet stays false until points 3 and 4 are set anew.
      nX3 = nY3 = nX4 = nY4 = -1;
      SetPoint1(x, y);
      nChartMode = kWaitPoint2;
      SetRegulatorFields(false);
      return;
    case kWaitPoint2:
      SetPoint2(x, y);
      pButtonSetBase->SetEnabled(AllPointFieldsSet());
      nChartMode = pRadioBtnLin->Checked() ? kChartFree : kWaitPoint3;
      SetRegulatorFields(false);
      break;
    case kWaitPoint3:
      // Stored by ToScale1 independently of the zoom; DrawExtraPoints multiplies by the zoom
      // again.
      nX3 = ToScale1(x);
      nY3 = ToScale1(y);
      Redraw();
      // The marks are drawn straight onto the image's canvas, so they come after Redraw.
      DrawExtraPoints();
      nChartMode = kWaitPoint4;
      SetRegulatorFields(true);
      break;
    case kWaitPoint4:
      nX4 = ToScale1(x);
      nY4 = ToScale1(y);
      Redraw();
      DrawExtraPoints();
      nChartMode = kChartFree;
      SetRegulatorFields(true);
      break;
    default:
      SetWorkPoint(x, y);
      return;
  }
  if (nChartMode == kChartFree) {
    ReleaseEnter();
    UpdateState();
    pButtonSetBase->SetEnabled(AllPointFieldsSet());
  }
}

// A line from a point to itself with a pen 5 wide makes the mark. A stored x of 100 at zoom 1.5 is
// drawn at 150; points still at -1 are skipped.
void TFormEditAeroPoint4::DrawExtraPoints() {
  ui::TCanvas& canvas = pImage->Canvas();
  canvas.Pen().Color = ui::clRed;
  canvas.Pen().Width = 5;
  for (const auto& [px, py] : {std::pair{nX3, nY3}, std::pair{nX4, nY4}}) {
    if (px < 0 || py < 0) continue;
    const int x = static_cast<int>(px * scale.zoom), y = static_cast<int>(py * scale.zoom);
    canvas.MoveTo(x, y);
    canvas.LineTo(x, y);
  }
}

void TFormEditAeroPoint4::StartPointEntry(bool clear) {
  bRegulatorOn = false;
  // Read before the base call, which may change the mode. A restart while point 3 or 4 is awaited
  // passes false for `clear` to the base.
  const bool keep = nChartMode == kWaitPoint3 || nChartMode == kWaitPoint4;
  if (keep) SetRegulatorFields(false);
  nX3 = nY3 = nX4 = nY4 = -1;
  TFormEditAero::StartPointEntry(clear && !keep);
  for (ui::TEdit* e : {pEditZX1, pEditZY1, pEditZX2, pEditZY2}) e->SetText("");
  for (ui::TEdit* e : {pEditSmin, pEditSmid, pEditSmax}) e->SetText("0");
}

bool TFormEditAeroPoint4::PointsSet() const { return TFormEditAero::PointsSet() && nX3 >= 0 && nY3 >= 0 && nX4 >= 0 && nY4 >= 0; }

// Each position must be at least 1 after its fraction is cut: "0" fails and "1" passes.
// Switched-off regulator fields show "0", so they leave the form incomplete.
bool TFormEditAeroPoint4::IsComplete() const {
  if (!TFormEditAero::IsComplete()) return false;
  for (const ui::TEdit* e : {pEditSmin, pEditSmid, pEditSmax})
    if (std::trunc(StrToFloatSafe(e->Text())) < 1) return false;
  return true;
}

void TFormEditAeroPoint4::ClearFields4(bool all) {
  ClearFields(all);
  if (all) nX3 = nY3 = nX4 = nY4 = -1;
  SetRegulatorFields(bRegulatorOn);
}

void TFormEditAeroPoint4::ReadAeroExtra(std::istream& in) {
  const std::optional<AeroRegulator> r = ReadAeroRegulator(in);
  // A file without regulator data leaves the points and texts as they are.
  if (!r) return;
  nX3 = r->x3;
  nY3 = r->y3;
  nX4 = r->x4;
  nY4 = r->y4;
  // Stream output gives short texts such as "30" or "12.5", where std::to_string would write
  // "30.000000".
  const auto text = [](float v) {
    std::ostringstream out;
    out << v;
    return out.str();
  };
  szSmin = text(r->smin);
  szSmid = text(r->smid);
  szSmax = text(r->smax);
  // Called after the saved strings are filled, because switching on copies them into the edits.
  SetRegulatorFields(r->HasPositions());
}

std::string TFormEditAeroPoint4::WriteAeroExtra() {
  const AeroTexts base{"0", "0", "0", "0", "0", "0", "0", "0", false};
  const AeroRegulatorTexts regulator{std::to_string(nX3), std::to_string(nY3), std::to_string(nX4), std::to_string(nY4),
                                     pEditSmin->Text(),   pEditSmid->Text(),   pEditSmax->Text(),   bRegulatorOn};
  // The same line is built without and with the regulator, and the difference is the extra part.
  // This relies on the longer line starting with the base values exactly as the plain one does. If
  // the plain line has 17 characters including its end, the extra part starts at index 16.
  const std::optional<std::string> plain = AeroLine(base, nullptr);
  const std::optional<std::string> full = AeroLine(base, &regulator);
  if (!plain || !full) return {};
  // The regulator's part of the line: what follows the base values, without the line end.
  std::string extra = full->substr(plain->size() - 1);
  if (!extra.empty() && extra.back() == '\n') extra.pop_back();
  return extra;
}

}  // namespace vent::dialogs
