#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ziru/base/element_block.h"
#include "ziru/heads/head.h"

namespace ziru {

// Flat unflanged heads GOST 12623-78 (command 35): a round plate of diameter D and thickness s set
// into a pipe, in two executions. Views 0 main, 1 section, 14 section with sizes; base points 0 (the
// face at y = s) and 1 (the face at y = 0). The dialog's preview is a slide.
class Bottom12623 : public THead<Bottom12623, FlatHeadParams> {
 public:
  Bottom12623();

  void InitParams();

  // --- Tables ("12623.loa") ---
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
  void DrawPreview(Canvas&, int) override {}
  int GetPreviewKind() const override { return kPreviewSlide; }
  int GetSlideId() const override;
  bool FillSpc(SpcTexts& out) const override;

  std::string SpcName() const;
};

}  // namespace ziru
