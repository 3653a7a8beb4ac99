#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/elements/element.h"
#include "vediruvavor/equipment/equipment_ids.h"
#include "vediruvavor/equipment/fan_rows.h"

namespace vent::equip {


// The axial fan (element type 23): a cylindrical casing on a stand with the impeller sign, its whole
// catalogue row kept in its macro block, round flexible inserts at both ends on request.
class CVentOs : public CElement {
 public:
  CVentOs();

  int DrawShape(int kind) override;
  void SetAxisCodes() override;
  void SetRequestMenu() override;
  void SetView(int command) override;
  int BlockSize() const override { return static_cast<int>(sizeof(AxialFanBlock)); }
  bool ExactBlockSize() const override { return true; }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  void AreaAndMass(CElemData& record) const override { (void)record; }
  int FitCatalogRow(int flag) override { return (void)flag, 1; }
  bool ConnectionAccepted(const ParamTest& c) const override { return (void)c, true; }
  bool Place() override;
  void AddFlexInserts() override;
  bool KeepsFlexInserts() const override { return true; }
  bool PlacesFlexInserts() const override { return true; }
  bool ShowDialog(int mode) override;
  void EditOnScheme(const CElemData& block) override { ShowStoredParams(block); }
  bool RebuildFromRecord(std::int32_t oldObject, CElemData& record, bool keep, int layer) override;
  // The two rounds of the search: the direction or a half turn, then connection 3 on the other side.
  bool MatchAxialRounds(const CElemData& record);

  // The row's sizes and texts into the block.
  void ApplyRow();
  void PlacePoints();
  void OrientPoints();
  // Shown in a plan (the top view): axis code 0 and rotation code 0.
  bool InPlan() const { return data.axis == 0 && data.orientation == 0; }
  // The fan drawn into a new group at the origin for a dialog's preview.
  std::int32_t BuildPreview(const CElemData& block);
  // Finds the stored row of a placed fan's block in the current database and opens the dialog read
  // only; nothing when the row (or the table) is missing.
  void ShowStoredParams(const CElemData& block);
  // The specification texts: the name (with the motor and isolators) and the designation.
  void SpecText(std::string& name, std::string& designation, bool oneLine, bool grouped) const;
  // The height of the fan's base above the floor of its view (the estimate's value).
  double HeightAboveFloor(double floorLevel, bool sectionView) const;

  CRecordVentOs row{};
  std::int16_t sideSign = 1;

 private:
  void DrawFront() const;
  void DrawSide() const;
  AxialFanBlock stored_{};
};

// The impeller sign between p1 and p2, its width taken from p3.
void DrawImpeller(double x1, double y1, double x2, double y2, double x3, double y3);

// The axial fan's selection dialog, through its hook.
bool ShowVentOsDlg(int mode, CElemData& block, CRecordVentOs& row);

}  // namespace vent::equip
