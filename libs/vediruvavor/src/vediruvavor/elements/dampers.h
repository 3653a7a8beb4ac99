#pragma once

#include <string>
#include <vector>

#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/elements/const_rect.h"

namespace vent {

#pragma pack(push, 1)
// The dampers' stored block: the macro record, the designation, the actuator (and connection) code
// and the length.
struct DamperBlock {
  CElemMacro macro;
  char designation[40];
  std::int16_t variant;
  float length;
};
#pragma pack(pop)
static_assert(sizeof(DamperBlock) == 130);
static_assert(offsetof(DamperBlock, variant) == 124);

// The damper's blade and pivot over a horizontal duct, at the axis point.
void DrawDamperSymbol(const CElemData& data);

// What both regulating dampers add to their straight duct: the blade over the outline, the stored
// block, the break of a drawn duct they are put into and the area coefficient.
template <class Duct>
class CDamperBase : public Duct {
 public:
  int DrawShape(int kind) override;
  int BlockSize() const override { return static_cast<int>(sizeof(DamperBlock)); }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  bool PlacementAccepted(double x, double y) override;
  void AreaAndMass(CElemData& record) const override { record.coefficient = 0.1f; }

 private:
  DamperBlock block_{};
};

// The rectangular regulating damper (element type 11): a straight duct piece with a blade and an
// actuator, sized from its own catalogue, put into a drawn duct.
class CShiftRect : public CDamperBase<CConstRect> {
 public:
  CShiftRect();
  int FitCatalogRow(int flag) override;
  bool ShowDialog(int mode) override;
  std::int32_t DrawSketch(const CElemData& record) override;
};

// The round regulating damper (element type 12); its variant is actuator + 10 x connection.
class CShiftCir : public CDamperBase<CConstCir> {
 public:
  CShiftCir();
  int FitCatalogRow(int flag) override;
  bool ShowDialog(int mode) override;
  std::int32_t DrawSketch(const CElemData& record) override;
};

struct DamperRow {
  std::string mk;
  double s = 0, h = 0, l = 0;
  int pr = 0, con = 0;
  double m = 0, p = 0;
};
// The rows of a damper list file; `round` reads "Mk", "s", "L", "Pr", "Con", "m", "p", otherwise
// "MK", "s", "h", "L", "Pr", "m", "p". False when the file cannot be opened.
bool ReadDamperRows(const std::string& listFile, bool round, std::vector<DamperRow>& rows);

}  // namespace vent
