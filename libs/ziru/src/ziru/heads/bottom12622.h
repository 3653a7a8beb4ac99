#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ziru/base/element_block.h"
#include "ziru/heads/head.h"

namespace ziru {

// Flat flanged heads GOST 12622-78 (command 34): a flat plate turned up through a knuckle of inner
// radius r into a flange of height h, given by its inner or its outer diameter. Views 0 main,
// 1 section, 14 section with sizes; base points 0 (the rim) and 1 (the bottom face).
class Bottom12622 : public THead<Bottom12622, FlatFlangedParams> {
 public:
  Bottom12622();

  void InitParams();
  bool ByInner() const;
  // The contour: inner and outer radius, knuckle centre x, its y (also the outer knuckle radius), rim y.
  struct Contour {
    double Ri, Ro, C, Yc, Top;
  };
  Contour GetContour() const;
  // The mass of the wall measured on its mid surface (flange, knuckle torus, flat disc), kg.
  double ComputedMass() const;

  // --- Tables ("12622.loa") ---
  bool OpenTables() override;
  void LookupByThickness();
  void LookupNearest();
  std::vector<std::string> Diameters() const;
  std::vector<std::string> Thicknesses() const;

  // --- CElement ---
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 14; }
  bool GetBasePos(int base, BasePos& pos) const override;
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  bool FillSpc(SpcTexts& out) const override;

  std::string SpcName() const;

 private:
  void DrawMain(Canvas& canvas, const Contour& c) const;
  void DrawSection(Canvas& canvas, const Contour& c) const;
  void DrawSectionSizes(Canvas& canvas, const Contour& c) const;
  bool ReadRow(const std::string& condition);
};

}  // namespace ziru
