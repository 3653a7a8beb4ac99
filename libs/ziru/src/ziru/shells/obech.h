#pragma once

#include <memory>
#include <string>

#include "ziru/base/element_block.h"
#include "ziru/shells/shell.h"

namespace ziru {

// Cylindrical shells (command 36): a cylinder given by one diameter (outer or inner), its height and
// wall. Views 0, 1, 14; base points 0 (top end of the axis) and 1 (bottom end). Its dialog also hands
// the shell's flat development to the Rizizi library.
class Obech : public TShell<Obech, ShellParams> {
 public:
  Obech();

  void InitParams();
  double R() const { return p.outerDiam ? p.D / 2.0 : p.D / 2.0 + p.s; }
  double r() const { return R() - p.s; }
  double Mass() const;

  // --- CElement ---
  bool GetBasePos(int base, BasePos& pos) const override;
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  bool FillSpc(SpcTexts& out) const override;

  // Hands the development to Rizizi, letting the user locate it; false when it never ran.
  bool Develop();
};

// Asks whether to locate the development library and lets the user choose it into `path`.
bool LocateUnwrap(std::string& path);

}  // namespace ziru
