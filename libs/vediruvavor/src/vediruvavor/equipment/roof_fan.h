#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/elements/element.h"
#include "vediruvavor/equipment/equipment_ids.h"
#include "vediruvavor/equipment/fan_rows.h"

namespace vent::equip {


// The roof fan (element type 24): it stands on a vertical duct, connection 1 at the lower end of its
// intake pipe, connection 2 at the base of its casing; seen from above in a plan, from the side in a
// section view. Its whole catalogue row is kept in its macro block.
class CVentRoof : public CElement {
 public:
  CVentRoof();

  int DrawShape(int kind) override;
  void SetAxisCodes() override;
  void SetRequestMenu() override;
  int BlockSize() const override { return static_cast<int>(sizeof(RoofFanBlock)); }
  bool ExactBlockSize() const override { return true; }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  void AreaAndMass(CElemData& record) const override { (void)record; }
  int FitCatalogRow(int flag) override { return (void)flag, 1; }
  bool ConnectionAccepted(const ParamTest& c) const override;
  bool Place() override;
  void AddFlexInserts() override;
  bool PlacesFlexInserts() const override { return true; }
  bool KeepsFlexInserts() const override { return true; }
  bool ShowDialog(int mode) override;
  void EditOnScheme(const CElemData& block) override { ShowStoredParams(block); }
  bool RebuildFromRecord(std::int32_t oldObject, CElemData& record, bool keep, int layer) override;

  void ApplyRow();
  void PlacePoints();
  // The dialog's preview: the row scaled to a casing of 600 (the caller's row changes).
  std::int32_t DrawPreview(int anchor, CRecordVentRoof& shownRow);
  void ShowStoredParams(const CElemData& block);
  void SpecText(std::string& name, std::string& designation, bool oneLine, bool grouped) const;
  double HeightAboveFloor(bool sectionView) const { return sectionView ? data.y : data.z; }

  CRecordVentRoof row{};
  bool newElement = true;

 private:
  void DrawSide();
  void DrawTop() const;
  RoofFanBlock stored_{};
};

// The roof fan's selection dialog, through its hook.
bool ShowVentRoofDlg(int mode, CElemData& block, CRecordVentRoof& row);

}  // namespace vent::equip
