#pragma once

#include <cstdint>

#include "vediruvavor/equipment/duct_fans.h"
#include "vediruvavor/equipment/fire_damper_rows.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::equip {

// The fire dampers: placed like the round duct fan, with the damper's own row, block, outline and
// placement rules of its installation kind.
class CStopFireX : public CVentCnl2 {
 public:
  int DrawShape(int kind) override;
  int BlockSize() const override { return static_cast<int>(sizeof(FireDamperBlock)); }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  bool ShowDialog(int mode) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  bool SnapToDuct(double x, double y, int flag) override;
  // A damper cut into a duct breaks it over its length (anchored at 3: from connection 2 back).
  bool PlacementAccepted(double x, double y) override;
  void SetRequestMenu() override;
  void PlacePoints() override;
  void DrawPlan() override;
  void DrawEnd() override;
  void DrawAxon() override;
  void ApplyRow() override;
  // The dialogs' picture of a block, scaled to a width of 400; 0 when the block has no size.
  std::int32_t BuildPreview(const CElemData& block, int elementType);
  int InstallKind() const;

  CRecordSFX sfx = EmptySFX();
  std::int32_t storedFireIndex = 0;

 protected:
  CStopFireX();
  const char* RowMk() const override { return sfx.MK_STOP; }
  const char* RowMotor() const override { return sfx.MK_Motor; }
  float RowPower() const override { return 0; }
  float RowSpeed() const override { return 0; }
};

class CStopFire : public CStopFireX {
 public:
  CStopFire();
  bool Rectangular() const override { return true; }
  bool SectionSideInPoints() const override { return false; }
  bool RoundSection() const override { return false; }
};

class CStopFire2 : public CStopFireX {
 public:
  CStopFire2();
};

// The picture of a damper block for the dialogs (a temporary element of the type draws it).
std::int32_t StopFirePreview(CElemData block, int elementType);

// The fire dampers' selection dialogs, through their hooks.
bool ShowStopFireDlg(int mode, CElemData& block, CRecordSFX& row);
bool ShowStopFireDlg2(int mode, CElemData& block, CRecordSFX& row);

}  // namespace vent::equip
