#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ziru/base/element_block.h"
#include "ziru/heads/head.h"

namespace ziru {

// Elliptic heads GOST 6533-78 (command 21): a half ellipsoid on a straight flange, given by its inner
// or by its outer base diameter. Views 0 main, 1 section, 14 section with sizes; base points 0 (open
// end) and 1 (apex). The manhole cover uses it as a part: LookupHead, DrawOutline and the fields.
class Bottom6533 : public THead<Bottom6533, EllipticHeadParams> {
 public:
  Bottom6533();

  void InitParams();
  bool GivenByOuter() const { return p.Dout >= 1.0f; }
  double R() const;   // outer radius
  double H() const;   // outer height of the elliptic part
  double R0() const;  // half the given diameter

  // --- Tables ("6533.loa") ---
  bool OpenTables() override;
  void LookupHead(float D, float S, bool inner);
  void LookupByHeight(float D, float S, bool inner);
  void LookupByDiameter(float D, float S, bool inner);
  // Thicknesses of the current diameter and hv, and heights of the current diameter, as "%g" texts.
  std::vector<std::string> Thicknesses(bool inner) const;
  // The diameters of one kind in table order, each once ("%g").
  std::vector<std::string> Diameters(bool inner) const;
  std::vector<std::string> Heights(bool inner) const;
  // Switching the diameter kind: the other diameter is cleared, so a search that finds no row cannot
  // leave both set (drawn as outer while named and based as inner).
  void SwitchKind(bool inner, float D, float S);

  // --- Drawing ---
  void DrawContour(Canvas& canvas, bool boundary) const;
  void DrawOutline(Canvas& canvas) const { DrawContour(canvas, false); }

  // --- CElement ---
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 14; }
  bool GetBasePos(int base, BasePos& pos) const override;
  bool CanAxis() const override { return true; }
  int GetSpcSection() const override { return 1; }
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  bool FillSpc(SpcTexts& out) const override;
  // The parameters dialog on a clone, assigned back on OK.

  // The specification name before the 4820 format ("Днище 250-4-62 ГОСТ 6533-78").
  std::string SpcName() const;

 private:
  void DrawMarks(Canvas& canvas) const;
  void DrawAxis(Canvas& canvas) const;
  void DrawSection(Canvas& canvas) const;
  void DrawSectionSizes(Canvas& canvas) const;
  // Runs the steps' conditions in order until one reads a row.
  void Search(const std::vector<std::string>& conditions);
};

}  // namespace ziru
