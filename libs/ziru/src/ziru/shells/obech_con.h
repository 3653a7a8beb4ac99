#pragma once

#include <memory>
#include <string>

#include "ziru/base/element_block.h"
#include "ziru/shells/shell.h"

namespace ziru {

// Conical shells (command 37): a frustum between a lower circle D and an upper circle d at height h,
// its axis leaning so that the upper centre lies e to the side. Views 0, 1, 14; base points 0 (the
// upper centre) and 1 (the lower centre). Its development goes to Rizizi like the cylinder's.
class Obech_con : public TShell<Obech_con, ConicalShellParams> {
 public:
  Obech_con();

  void InitParams();

  // The eight x of the wall lines: outer and inner, left and right, at y = 0 and y = h. With `normal`
  // the wall is s thick normal to each generatrix, else s wide across.
  struct Outline {
    double oL0, iL0, iR0, oR0, oLh, iLh, iRh, oRh;
  };
  Outline GetOutline(bool normal) const;
  // Directions (degrees) of the left and right generatrices through the given diameters.
  double LeftDirection() const;
  double RightDirection() const;
  // The tilt from the vertical that e gives, degrees.
  double TiltOfOffset() const;
  double Mass() const;

  // --- CElement ---
  bool GetBasePos(int base, BasePos& pos) const override;
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  bool FillSpc(SpcTexts& out) const override;

  bool Develop();
};

}  // namespace ziru
