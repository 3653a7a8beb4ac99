#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ziru/base/element_block.h"
#include "ziru/heads/head.h"

namespace ziru {

// Conical heads (command 33): GOST 12619-78 flanged (cone, knuckle, flange), 12620-78 unflanged and
// 12621-78 with a closed base. Views 0 main, 1 section, 14 section with sizes, 8 the flat blank,
// 9 the blank with sizes; base points 0 (the open end) and 1 (the apex).
class Bottom126X78 : public THead<Bottom126X78, ConicalHeadParams> {
 public:
  Bottom126X78();

  void InitParams();
  bool ByInner() const;

  // The contour: P0 the inner apex edge, P1 the outer one, ... P7 the top inner edge; C the knuckle's
  // centre (12619). Empty for a standard it does not know.
  struct Contour {
    Pt P[8];
    Pt C;
  };
  std::optional<Contour> GetContour() const;
  // The flat blank of the standard and angle: outer and inner diameters, sector angle, height; empty
  // for a pair the blank table does not have.
  struct Blank {
    double Dz, dz, phi, Hz;
  };
  std::optional<Blank> GetBlank() const;
  // The mass from the blank (kg); empty without a blank.
  std::optional<double> BlankMass() const;

  // --- Tables ("126X78.loa") ---
  bool OpenTables() override;
  void LookupByThickness();
  void LookupByFlange();
  void LookupNearest();
  std::vector<std::string> Angles() const;
  std::vector<std::string> Diameters() const;
  std::vector<std::string> Thicknesses() const;
  std::vector<std::string> FlangeHeights() const;

  // --- CElement ---
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 8 || view == 9 || view == 14; }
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
  void DrawBlank(Canvas& canvas, bool sizes) const;
  std::string DiameterCondition(double diameter) const;
  bool ReadRowInto(const std::string& condition);
};

}  // namespace ziru
