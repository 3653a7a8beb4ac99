#pragma once

#include <string>
#include <vector>

#include "vediruvavor/elements/const_rect.h"

namespace vent {

// The round straight duct (element type 6): the straight duct whose two connections carry the
// diameter in `width` and a height below 0.1. Geometry, placement, menus and the stored block are
// the straight duct's; the catalogue, dialog, connection rule, area and drawings are its own.
class CConstCir : public CConstRect {
 public:
  CConstCir();

  bool RoundSection() const override { return true; }
  int DrawShape(int kind) override;
  int FitCatalogRow(int flag) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void AreaAndMass(CElemData& record) const override;
  bool ShowDialog(int mode) override;
  std::int32_t DrawSketch(const CElemData& record) override;
  void PlaceConn3(int sign, double angle) override;
  // A riser (its ends on a vertical run) is drawn over again.
  void RedrawPlaced(std::int32_t object) override;
};

// A row of the round ducts' list file: "d", "l", "Mk", "t", "m", "p" of columns 2 to 7.
struct RoundDuctRow {
  double d = 0, l = 0;
  std::string mk;
  double t = 0, m = 0, p = 0;
};
bool ReadRoundDuctRows(const std::string& listFile, std::vector<RoundDuctRow>& rows);

}  // namespace vent
