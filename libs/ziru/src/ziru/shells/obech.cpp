/*
 * Models a straight cylindrical shell: its sizes, drawing, mass and flat development all come from
 * the parameter record p. R() and r() turn the one stored diameter and the wall into two radii,
 * which Mass, SizesDrawable and Draw share. DrawPreview puts sample sizes into p for one Draw and
 * then restores the record. Develop fills a cut-cylinder record and gives it to the base class,
 * whose library call comes back to LocateUnwrap here while the library cannot be had.
 */
#include "ziru/shells/obech.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "hostapi/arrays.h"
#include "hostapi/file_dialogs.h"
#include "hostapi/host.h"
#include "platform/codepage.h"
#include "platform/module.h"
#include "rizizi/external_records.h"
#include "ui/messagebox.h"

namespace ziru {
namespace {

constexpr double kShellSteel = 7850.0;
constexpr char kCutCylinderExport[] = "NEWCUTCYLINDEREX";

}  // namespace

std::string DefaultRiziziPath() { return dt::FullPathOf(dt::kFolderLibs, "Rizizi\\Rizizi.dtw"); }

// `path` changes only once a file that fits has been chosen. Declining the question or cancelling
// the file dialog returns false and leaves it untouched; a path that is too long leads back to the
// file dialog.
bool LocateUnwrap(std::string& path) {
  if (MessageById(ids::kNoUnwrapLibrary, ui::MB_ICONQUESTION | ui::MB_YESNO) != ui::IDYES) return false;
  std::string chosen = path;
  for (;;) {
    if (!dt::ChoiceFile("*.dtw", "библиотеки(*.dtw)|*.dtw|", chosen)) return false;
    // The block keeps 255 bytes of it: a longer path is refused, never cut.
    if (platform::ToCp1251(chosen).size() <= kUnwrapPathBytes) break;
    MessageById(ids::kUnwrapPathTooLong, kIconError);
  }
  path = chosen;
  return true;
}

Obech::Obech() { InitParams(); }

void Obech::InitParams() {
  p = {};
  p.outerDiam = 1;
  p.D = 50;
  p.h = 40;
  p.s = 5;
  p.HatchAngle = 45;
  p.HatchStep = 2;
  // This has to follow the reset of p, because the path is stored inside that record.
  SetRiziziPath(DefaultRiziziPath());
}

double Obech::Mass() const {
  const double R = this->R(), r = this->r();
  // The factor 1e-9 takes cubic millimetres to cubic metres. The initial sizes give R = 25 and r =
  // 20, so pi * 40 * 225 is about 28274 mm³, or 0.222 kg.
  return std::numbers::pi * p.h * (R * R - r * r) * 1e-9 * kShellSteel;
}

int Obech::GetMenuId() const { return ids::kHeadContextMenu; }

bool Obech::GetBasePos(int base, BasePos& pos) const {
  pos.y = base == 0 ? double(p.h) : 0.0;
  return true;
}

bool Obech::SizesDrawable() const {
  for (float v : {p.D, p.h, p.s})
    if (!std::isfinite(v) || !(v > 0)) return false;
  // A positive wall can still use up the whole bore: an outer diameter of 50 with s = 25 gives r =
  // 0 and is refused.
  if (!(r() > 0)) return false;
  if (GetView() == 1 || GetView() == 14) return std::isfinite(p.HatchAngle) && std::isfinite(p.HatchStep) && p.HatchStep > 0;
  return true;
}

void Obech::Draw(Canvas& canvas, int view) const {
  const double R = this->R(), r = this->r(), h = p.h;
  canvas.Line({-R, 0}, {R, 0}, kStyleMain);
  canvas.Line({-R, h}, {R, h}, kStyleMain);
  canvas.Line({R, 0}, {R, h}, kStyleMain);
  canvas.Line({-R, 0}, {-R, h}, kStyleMain);
  if (GetAxis()) canvas.Line({0, -2}, {0, h + 2}, kStyleAxis);
  if (!DrawingElement()) {
    canvas.PointMark({0, h}, kStylePointMark);
    canvas.Line({0, h + 10}, {0, h + 10.01}, kStyleAxis);
    canvas.Text({5, h + 5}, 8, "1");
    canvas.PointMark({0, 0}, kStylePointMark);
    canvas.Line({0, -13}, {0, -13.01}, kStyleAxis);
    canvas.Text({-10, -13}, 8, "2");
  }
  if (view != 1 && view != 14) return;
  canvas.Line({r, 0}, {r, h}, kStyleMain);
  canvas.Line({-r, 0}, {-r, h}, kStyleMain);
  canvas.BeginHatch(p.HatchAngle, p.HatchStep);
  // The two wall sections, each walked round.
  for (double side : {-1.0, 1.0}) {
    // The four lines share their ends, so each contour closes. With R = 25, r = 20 and h = 40 the
    // right one runs (25,0), (20,0), (20,40), (25,40) and back.
    canvas.Line({side * R, 0}, {side * r, 0}, kStyleMain);
    canvas.Line({side * r, 0}, {side * r, h}, kStyleMain);
    canvas.Line({side * r, h}, {side * R, h}, kStyleMain);
    canvas.Line({side * R, h}, {side * R, 0}, kStyleMain);
  }
  canvas.EndHatch();
  if (view != 14) return;
  const bool doc = !inPreview_;
  auto dim = [&](bool vertical, Pt a, Pt b, double offset, int arrows, const char* text, bool diameter) {
    LinearDim d = DimBetween(vertical, a, b, offset, arrows);
    d.MeasuredOr(doc, text);
    d.textArgument = doc && diameter ? 1 : 0;
    canvas.Dimension(d);
  };
  // Measured from p.D and not from R, so the dimension spans whichever diameter was entered: an
  // inner 50 with s = 5 runs from -25 to 25 while R is 30.
  dim(false, {-p.D / 2.0, 0}, {p.D / 2.0, 0}, -20, 1, "D", true);
  dim(true, {-R, 0}, {-R, h}, -10, 1, "h", false);
  dim(false, {-R, 0}, {-r, 0}, -10, 2, "s", false);
}

void Obech::DrawPreview(Canvas& canvas, int view) {
  const ShellParams saved = p;
  // outerDiam is kept, and both choices give the same picture: outer 50 or inner 40 with a wall of
  // 5 means R = 25 and r = 20.
  p.D = p.outerDiam ? 50 : 40;
  p.h = 40;
  p.s = 5;
  p.HatchAngle = 45;
  p.HatchStep = 2;
  inPreview_ = true;
  Draw(canvas, view);
  inPreview_ = false;
  p = saved;
}

bool Obech::FillSpc(SpcTexts& out) const {
  out.name = "Обечайка";
  out.mass = DoubleToStr(Mass());
  return true;
}

bool Obech::Develop() {
  rizizi::CutCylinderEx record{};
  // The record takes the outer diameter, so an inner 40 with a wall of 5 goes over as 50.
  record.D = p.outerDiam ? p.D : p.D + 2 * p.s;
  record.A = 0;
  record.H = p.h;
  record.h = p.h;
  record.Qn = 10;
  record.B = 180;
  return RunDevelopment(kCutCylinderExport, &record, offsetof(rizizi::CutCylinderEx, materials), p.s);
}

}  // namespace ziru
