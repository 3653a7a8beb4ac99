/*
 * Runs the dialogs for round and rectangular bends of 45 and 90 degrees. Each dialog derives the
 * element type from the angle in `params.variant`, fills its size lists from the catalogue rows of
 * that type, and writes the matching row back into `params`, from which the grid and the preview
 * are made. The rectangular dialog also keeps two executions, AxB and BxA, and may read the rows
 * several times until both side lists have entries. The show functions at the end open a dialog
 * and, after OK with anchor 2 and orientation 0, let `CTurn` settle the turn's side.
 */
#include "vediruvavor/forms/fittings/bend_dlgs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/elements/bends.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/forms/fittings/preview_element.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"
#include "ui/form_kit.h"

namespace vent::fit {
namespace {

constexpr std::int16_t kAngle90 = 90, kAngle45 = 45;
// Added to the angle to mark execution BxA, so 45 and 90 become 225 and 270. A variant above 180
// therefore means BxA, and the base angle is still recoverable.
constexpr std::int16_t kOtherExecution = 180;
constexpr int kMaxPasses = 4;

void BendTitles(TBaseDlg& d) {
  // The column order must match the `UpdateGrid` methods, which write the radius to 0, mass to 1
  // and area to 2; both constructors set three columns for this.
  d.SetGridTitle(0, TheText(kTextBendRadius));
  d.SetGridTitle(1, TheText(kTextMassKg));
  d.SetGridTitle(2, TheText(kTextArea));
}

// A one-pixel line from a to b into a square of `side` pixels (Bresenham), the end point included.
void PlotSegment(std::vector<std::uint32_t>& pixels, int side, ui::TPoint a, ui::TPoint b, std::uint32_t ink) {
  const int dx = std::abs(b.X - a.X), dy = -std::abs(b.Y - a.Y);
  const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
  // `dy` is kept negative, so one error term serves both axes. From (2,12) to (11,3), `dx` is 9
  // and `dy` is -9; the error stays 0 and each step moves diagonally.
  int err = dx + dy;
  for (;;) {
    // Points outside the square are skipped rather than clamped, so a line may leave it without
    // writing past the buffer.
    if (a.X >= 0 && a.Y >= 0 && a.X < side && a.Y < side) pixels[static_cast<std::size_t>(a.Y * side + a.X)] = ink;
    if (a.X == b.X && a.Y == b.Y) break;
    // Both tests use the error as it was before this step; reading `err` again in the second would
    // spoil diagonal moves.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, a.X += sx;
    if (e2 <= dx) err += dx, a.Y += sy;
  }
}

void AddTextOnce(ui::TComboBox& combo, const std::string& text) {
  if (combo.Items().IndexOf(text) < 0) combo.Items().Add(text);
}

}  // namespace

// Decides what a row means while execution `x` is shown. A row of the other execution is not
// offered, and is marked only if its `s` equals the current one. A square row fits both
// executions, so it is offered and marked whatever its `isp`: 300x300 with `isp` 1 still appears
// under `x` 0.
BendRowRole RoleOfBendRow(int isp, int x, double s, double h, double larger) {
  const bool square = SameSize(s, h);
  if (isp != x && !square) return {false, SameSize(s, larger)};
  return {true, square};
}

void DrawBend45Glyphs(ui::TBitmap (&glyphs)[2]) {
  // A 45-degree bend seen from above: the wide side A in the plan (AxB) or the narrow one (BxA).
  // Recorded on the canvas and set as pixels, which the button face shows.
  constexpr int kSide = 22;
  constexpr std::uint32_t kBackground = 0xFFFFFF, kInk = 0x000000;
  for (int i = 0; i < 2; ++i) {
    ui::TBitmap& g = glyphs[i];
    g.SetSize(kSide, kSide);
    ui::TCanvas& c = g.Canvas();
    c.Clear();
    // The width of the drawn duct in pixels: 8 for AxB, 4 for BxA. The first polyline repeats its
    // starting point to close the outline, the second is the open centre line.
    const int w = i == 0 ? 8 : 4;
    const std::vector<std::vector<ui::TPoint>> lines = {
        {{2, 20}, {2, 20 - w}, {11, 11 - w}, {20, 11 - w}, {20, 11}, {11, 11}, {2, 20}},
        {{2, 20 - w / 2}, {11, 11 - w / 2}, {20, 11 - w / 2}}};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSide * kSide), kBackground);
    for (const auto& line : lines) {
      c.Polyline(line);
      for (std::size_t k = 1; k < line.size(); ++k) PlotSegment(pixels, kSide, line[k - 1], line[k], kInk);
    }
    g.SetPixels(kSide, kSide, std::move(pixels));
  }
}

void MakeExecutionPair(TBaseDlg& d, int top, ui::TSpeedButton*& axb, ui::TSpeedButton*& bxa) {
  axb = ui::NewControl<ui::TSpeedButton>(&d, &d, "pSpeedButton0", {TBaseDlg::kRowFieldX, top, 40, 25});
  bxa = ui::NewControl<ui::TSpeedButton>(&d, &d, "pSpeedButton1", {TBaseDlg::kRowFieldX + 46, top, 40, 25});
  axb->SetCaption("AxB");
  bxa->SetCaption("BxA");
  axb->SetHint("Исполнение AxB");
  bxa->SetHint("Исполнение BxA");
  for (ui::TSpeedButton* b : {axb, bxa}) {
    // The shared group index makes the two buttons exclude each other, so `pSpeedButtonChange`
    // needs to read only one of them.
    b->SetGroupIndex(1);
    b->SetShowHint(true);
  }
}

// --- round ---

TTurnCirDlg::TTurnCirDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TCirDialog(owner, mode, params_in) {
  SetName("TTurnCirDlg");
  TypeFromAngle();
  // The angle is kept across `TypeDefaults`, which receives the whole block, because `ShowCommon`
  // derives the type from it again.
  const std::int16_t variant = params.variant;
  TypeDefaults(elementType, params);
  params.variant = variant;
  SetHelpTopic(elementType == types::kRoundBend45 ? kHelpRoundBend45 : kHelpRoundBend90);
  pLabelS1->SetCaption("Диаметр D, мм");
  pLabelIsp = ui::NewLabel(this, this, "pLabelIsp", "Исполнение", {kRowLabelX, RowY(1) + 4, 0, 0});
  pComboBoxIsp = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxIsp", {kRowFieldX, RowY(1), kRowFieldWidth, 21});
  pComboBoxIsp->SetStyle(ui::csDropDownList);
  pComboBoxIsp->SetEnabled(false);
  pLabelIsp->SetEnabled(false);
  pGrid->SetColCount(3);
}

void TTurnCirDlg::TypeFromAngle() {
  elementType = params.variant == kAngle45 ? types::kRoundBend45 : types::kRoundBend90;
}

void TTurnCirDlg::ShowCommon() {
  TCirDialog::ShowCommon();
  // Any angle other than 45 or 90 becomes 90. This comes before `UpdateSizes`, which reads the
  // catalogue of the type chosen here.
  if (params.variant != kAngle45 && params.variant != kAngle90) params.variant = kAngle90;
  TypeFromAngle();
  BendTitles(*this);
  UpdateSizes(0);
  pComboBoxIsp->Items().Clear();
  pComboBoxIsp->SetEnabled(false);
  EnableRotateAndGrid();
  if (modeWord == kModeConnected) pComboBoxS1->SetEnabled(false);
}

void TTurnCirDlg::UpdateSizes(int) {
  std::vector<CSHturnC> rows;
  if (!ReadCatalogRows(elementType, rows)) return;
  pComboBoxS1->Items().Clear();
  double d = params.conn1.width;
  for (const CSHturnC& r : rows) {
    if (r.dR < kSame) continue;
    // With no diameter yet, the first usable row supplies it, and the same row then passes the
    // comparison below.
    if (d < kSame) d = r.s;
    AddTextOnce(*pComboBoxS1, NumberText("%g", r.s));
    if (SameSize(r.s, d)) {
      dR = r.dR;
      // The catalogue value less half the diameter is what the radius column shows: 300 with a
      // diameter of 200 gives 200.
      params.dimension2 = r.dR - d * 0.5;
      SetCatalogRow(params, FieldText(r.Mk), r.t2, r.m, r.p);
    }
  }
  // No usable row: the block stays as it was and the preview tells so.
  if (pComboBoxS1->Items().Count() == 0) {
    ShowNotFound();
    return;
  }
  SelectComboDouble(*pComboBoxS1, d);
  params.conn1.width = params.conn2.width = d;
  params.conn1.height = params.conn2.height = 0;
  UpdateGrid();
}

void TTurnCirDlg::UpdateGrid() {
  AreaAndMassOf(elementType, params);
  SetGridNumber(0, NumberText("%.0f", params.dimension2));
  ShowMassAndArea(1, 2);
}

void TTurnCirDlg::UpdatePreview() {
  // An empty list means `UpdateSizes` found no usable row, so there is nothing to build a preview
  // from.
  if (pComboBoxS1->Items().Count() == 0) return;
  DrawPreview(BuildPreview(elementType, params));
}

// --- rectangular ---

TTurnRectDlg::TTurnRectDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TTurnRectDlg(owner, mode, params_in, NoInit{}) {
  InitElement();
}

// Builds only the controls. The element type, defaults and help topic come from `InitElement`,
// which the public constructor runs afterwards.
TTurnRectDlg::TTurnRectDlg(ui::TComponent* owner, short mode, const CElemData* params_in, NoInit)
    : TRectDialog(owner, mode, params_in) {
  SetName("TTurnRectDlg");
  Label1 = ui::NewLabel(this, this, "Label1", "Исполнение", {kRowLabelX, RowY(2) + 4, 0, 0});
  MakeExecutionPair(*this, RowY(2), pSpeedButton0, pSpeedButton1);
  for (ui::TSpeedButton* b : {pSpeedButton0, pSpeedButton1}) b->OnClick = [this](ui::TObject*) { pSpeedButtonChange(); };
  pGrid->SetColCount(3);
}

void TTurnRectDlg::InitElement() {
  const bool angle45 = params.variant == kAngle45 || params.variant == kAngle45 + kOtherExecution;
  elementType = angle45 ? types::kRectBend45 : types::kRectBend90;
  TypeDefaults(elementType, params);
  const std::int16_t base = BaseAngle();
  if (params.variant != base && params.variant != base + kOtherExecution) params.variant = base;
  SetHelpTopic(elementType == types::kRectBend45 ? kHelpRectBend45 : kHelpRectBend90);
}

void TTurnRectDlg::ShowCommon() {
  if (params.variant == 0) params.variant = BaseAngle();
  // 225 is the 45-degree bend in its other execution, so it must select the same type as 45.
  const bool angle45 = params.variant == kAngle45 || params.variant == kAngle45 + kOtherExecution;
  elementType = angle45 ? types::kRectBend45 : types::kRectBend90;
  TRectDialog::ShowCommon();
  BendTitles(*this);
  EnableRotateAndGrid();
  if (modeWord == kModeConnected) {
    pComboBoxS1->SetEnabled(false);
    pComboBoxH1->SetEnabled(false);
  }
  if (elementType == types::kRectBend45) {
    // The pictures stand for the captions; the hints still name the executions.
    DrawBend45Glyphs(pImageList);
    pSpeedButton0->Glyph().Assign(pImageList[0]);
    pSpeedButton1->Glyph().Assign(pImageList[1]);
    pSpeedButton0->SetCaption("");
    pSpeedButton1->SetCaption("");
  }
  NormalizeSection(params, params.conn1);
  NormalizeSection(params, params.conn2);
}

void TTurnRectDlg::UpdateSizes(int changed) {
  if (changed == 0) OrderSection1();
  std::vector<CSHturnR> rows;
  if (!ReadCatalogRows(elementType, rows)) return;
  const auto usable = [](const CSHturnR& r) { return r.l >= kSame; };
  pComboBoxS1->Items().Clear();
  pComboBoxH1->Items().Clear();
  // No usable row in either execution: the block stays as it was and the preview tells so.
  if (std::none_of(rows.begin(), rows.end(), usable)) {
    ShowNotFound();
    return;
  }
  double s = 0, h = 0;
  SidesOf(params, s, h);
  int x = 0;
  bool otherRowsExist = false;
  std::vector<std::string> otherSides;
  // Points into `rows`, which must stay unchanged until the radius search below is done.
  std::vector<const CSHturnR*> list;
  int toggles = 0;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    x = params.variant > kOtherExecution ? 1 : 0;
    list.clear();
    otherSides.clear();
    pComboBoxS1->Items().Clear();
    pComboBoxH1->Items().Clear();
    for (const CSHturnR& r : rows) {
      if (!usable(r)) continue;
      const int isp = std::atoi(FieldText(r.Isp).c_str());
      // With no size set, the first usable row decides both sides and the execution, overriding
      // the one read from the variant.
      if (s < kSame) {
        s = r.s;
        h = r.h;
        x = isp;
      }
      const BendRowRole role = RoleOfBendRow(isp, x, r.s, r.h, s);
      if (role.offered) {
        dialogs::TDlg::AddComboItem(*pComboBoxS1, IntText(r.s));
        if (SameSize(r.s, s)) {
          list.push_back(&r);
          dialogs::TDlg::AddComboItem(*pComboBoxH1, IntText(r.h));
        }
      }
      if (role.marked) {
        otherRowsExist = true;
        if (std::find(otherSides.begin(), otherSides.end(), IntText(r.h)) == otherSides.end())
          otherSides.push_back(IntText(r.h));
      }
    }
    params.variant = static_cast<std::int16_t>(BaseAngle() + kOtherExecution * x);
    if (!PassAgain(s, toggles)) break;
  }
  // Both calls take the value by reference, and the row search below uses whatever they leave in
  // `s` and `h`.
  SelectComboDouble(*pComboBoxS1, s);
  SelectComboDouble(*pComboBoxH1, h);
  double radius = 0;
  for (const CSHturnR* r : list) {
    if (SameSize(r->s, s) && SameSize(r->h, h)) {
      radius = r->l;
      SetCatalogRow(params, FieldText(r->Mk), r->t, r->m, r->p);
      break;
    }
  }
  PutSides(params, s, h);
  params.conn2.width = params.conn1.width;
  params.conn2.height = params.conn1.height;
  TakeRowValue(radius);
  ShowExecution(x, otherRowsExist, otherSides, h);
  // `PassAgain` may have switched the variant on the last pass, so it is set again from `x`, the
  // execution the lists were built for.
  params.variant = static_cast<std::int16_t>(BaseAngle() + kOtherExecution * x);
  UpdateRotateBox();
  UpdateGrid();
}

// Chooses how to retry when a list is empty. Sides without heights drop `s`, so the next pass
// starts from the first usable row. No sides at all switches the execution first, 90 to 270 or
// back, and drops `s` too if that was already tried. A placed element gets no retry, which keeps
// its own size and execution from being replaced.
bool TTurnRectDlg::PassAgain(double& s, int& toggles) {
  if (EditingPlacedElement()) return false;
  const bool sItems = pComboBoxS1->Items().Count() > 0, hItems = pComboBoxH1->Items().Count() > 0;
  if (sItems && hItems) return false;
  if (sItems) {
    s = 0;
    return true;
  }
  if (toggles > 0) s = 0;
  ++toggles;
  params.variant = static_cast<std::int16_t>(params.variant <= kOtherExecution ? params.variant + kOtherExecution
                                                                                : params.variant - kOtherExecution);
  return true;
}

void TTurnRectDlg::ShowExecution(int x, bool otherRowsExist, const std::vector<std::string>& otherSides, double h) {
  pSpeedButton0->SetDown(x == 0);
  pSpeedButton1->SetDown(x == 1);
  // The other execution counts as available only if it has the current height: at 400x200 in AxB,
  // a BxA row of 400x200 puts "200" in `otherSides` and enables the BxA button.
  otherExecution = std::find(otherSides.begin(), otherSides.end(), IntText(h)) != otherSides.end() ? 1 : 0;
  if (pRadioButtonPoint1->Enabled()) {
    ui::TSpeedButton* own = x == 0 ? pSpeedButton0 : pSpeedButton1;
    ui::TSpeedButton* other = x == 0 ? pSpeedButton1 : pSpeedButton0;
    other->SetEnabled(otherRowsExist && otherExecution != 0);
    own->SetEnabled(true);
  } else {
    pSpeedButton0->SetEnabled(false);
    pSpeedButton1->SetEnabled(false);
  }
}

void TTurnRectDlg::pSpeedButtonChange() {
  const bool bxa = pSpeedButton1->Down();
  // Pressing the button of the current execution changes nothing, so the section is not rotated
  // twice.
  if ((params.variant <= kOtherExecution && !bxa) || (params.variant > kOtherExecution && bxa)) return;
  // Set before `UpdateSizes`, which reads the execution from the variant.
  params.variant = static_cast<std::int16_t>(BaseAngle() + (bxa ? kOtherExecution : 0));
  if (BaseAngle() == kAngle45) {
    TRectDialog::OnRotate(false);
    NormalizeSection(params, params.conn1);
    NormalizeSection(params, params.conn2);
    UpdatePreview();
  }
  UpdateSizes(0);
  UpdatePreview();
}

void TTurnRectDlg::EnableControls() {
  TRectDialog::EnableControls();
  // While the first anchor radio is disabled, the button of the execution not in use is disabled
  // as well: `pSpeedButton0` for 270, `pSpeedButton1` for 90.
  if (!pRadioButtonPoint1->Enabled()) (params.variant >= kOtherExecution ? pSpeedButton0 : pSpeedButton1)->SetEnabled(false);
}

void TTurnRectDlg::UpdateGrid() {
  AreaAndMassOf(elementType, params);
  SetGridNumber(0, NumberText("%.0f", params.dimension2));
  ShowMassAndArea(1, 2);
}

void TTurnRectDlg::UpdatePreview() {
  if (pComboBoxS1->Items().Count() == 0) return;
  DrawPreview(BuildPreview(elementType, params));
}

// --- show functions ---

bool ShowTurnCirDlg(int mode, CElemData& data) {
  if (!RunFittingDialog<TTurnCirDlg>(mode, data)) return false;
  if (data.anchor == 2 && data.orientation == 0) CTurn::ResolveTurnSide(data);
  return true;
}

bool ShowTurnRectDlg(int mode, CElemData& data, bool& otherExecution) {
  // Runs only after OK, while the dialog still exists; on Cancel the caller's `otherExecution`
  // keeps its value.
  const auto other = [&otherExecution](const TTurnRectDlg& d) { otherExecution = d.otherExecution != 0; };
  if (!RunFittingDialog<TTurnRectDlg>(mode, data, DialogClose::Validated, other)) return false;
  if (data.anchor == 2 && data.orientation == 0) CTurn::ResolveTurnSide(data);
  return true;
}

}  // namespace vent::fit
