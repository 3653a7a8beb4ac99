#pragma once

#include <memory>
#include <string>

#include "ziru/base/element.h"
#include "ziru/base/element_block.h"

namespace ziru {

// Hemispherical (kind 1, command 38), torispherical (2, command 39) and spherical unflanged heads
// (3, command 40), drawn from the user's sizes. The origin is the outer pole, +y along the axis to the
// open edge. Views 0, 1, 14; base points 0 (the open edge) and 1 (the pole).
class Bot_circle : public CElement {
 public:
  explicit Bot_circle(int kind);

  SphericalHeadParams p{};

  void InitParams(int kind);

  // A knuckle circle touching the crown circle (radius rc about (0, R + s)) from inside and the line
  // x = xi from the axis side: its centre, the point on the line (T2) and on the crown (T1).
  struct Knuckle {
    Pt Ck, T1, T2;
    bool ok = false;
  };
  Knuckle KnuckleOf(double rc, double xi, double rk) const;
  // The radii of the rim: a outer, b inner.
  double A() const;
  double B() const;
  double Top() const;
  // Kind 3: the rim's x on the inner sphere, the outer and inner rim heights.
  double X0() const;
  double E() const;
  double M() const;

  // --- What the dialogs show (lengths mm, areas mm², volumes mm³) ---
  struct Measures {
    double innerArea = 0, outerArea = 0, cavity = 0, wall = 0;
  };
  // Kind 2: the height of the inner knuckle's tangent point above the inner pole (at least 0.0001).
  double KnuckleHeight() const;
  // The profile measured analytically: surfaces and volumes of revolution (Pappus).
  Measures Measure() const;

  // --- CElement ---
  int GetExtraSize() const override { return static_cast<int>(sizeof(SphericalHeadParams)); }
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 14; }
  bool CanBase(int base) const override { return base == 0 || base == 1; }
  bool GetBasePos(int base, BasePos& pos) const override;
  bool CanSpc() const override { return true; }
  int GetSpcSection() const override { return 2; }
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  bool FillSpc(SpcTexts& out) const override;
  std::unique_ptr<CElement> Clone() const override;
  bool Edit() override;
  void Assign(const Bot_circle& other);

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&p); }

 private:
  void DrawMain(Canvas& canvas) const;
  void DrawSection(Canvas& canvas) const;
  void DrawSectionSizes(Canvas& canvas) const;
  bool inPreview_ = false;
};

}  // namespace ziru
