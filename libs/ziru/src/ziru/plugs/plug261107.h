#pragma once

#include <memory>
#include <string>

#include "ziru/plugs/plug_base.h"

namespace ziru {

// Flange plugs ATK 24.200.02-90 and OST 26-11-07-85 (command 41): a plate with bolt holes and one of
// six sealing faces. Views 0 main, 1 section, 14 section with sizes, 2 hole layout, 3 with sizes,
// 4 left, 6 right; base points 0 (the boss's end or the plate face) and 1 (the back face).
class Plug261107 : public TPlug<Plug261107, PlugAtkParams> {
 public:
  Plug261107();

  // The designation ("Заглушка 1-50-0,6-16ГС-6 ATK 24.200.02-90").
  std::string Designation() const;

  bool GetBasePos(int base, BasePos& pos) const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  bool FillSpc(SpcTexts& out) const override;

 protected:
  std::string TableFile() const override { return p.atkStandard ? "plugATK24.loa" : "plug261107.loa"; }
  void DeclareFull() const override;
};

}  // namespace ziru
