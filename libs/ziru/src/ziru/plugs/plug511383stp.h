#pragma once

#include <memory>
#include <string>

#include "ziru/plugs/plug_base.h"

namespace ziru {

// Flange plugs STP 51-13-83 (command 43) in executions 1 (joint ring face), 2 (raised face),
// 4 (tongue) and 7 (groove for an oval gasket); views and base points as the ATK plug's.
class plug511383stp : public TPlug<plug511383stp, PlugStpParams> {
 public:
  plug511383stp();

  // The designation ("Заглушка 1-50-6 СТП-51-13-83").
  std::string Designation() const;

  bool GetBasePos(int base, BasePos& pos) const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  bool FillSpc(SpcTexts& out) const override;

 protected:
  std::string TableFile() const override { return "plug511383.loa"; }
  void DeclareFull() const override;
};

}  // namespace ziru
