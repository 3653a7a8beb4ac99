#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/equipment/element2.h"
#include "vediruvavor/equipment/equipment_ids.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/equipment/radial_fan_layout.h"

namespace vent::equip {

// The radial fan (element type 15): a round suction connection 1 (d) and a rectangular discharge
// connection 2 (s2 x h2), drawn in a plan and four side views, its chosen row kept in its own
// 429-byte macro record so that it is rebuilt without the catalogue.
class CVentRad : public CElement2 {
 public:
  CVentRad();

  int DrawShape(int kind) override;
  // The element group: the outline, the side views' casing and the marks merged into it.
  std::int32_t DrawGroup(int mode) override;
  void SetAxisCodes() override;
  void SetRequestMenu() override;
  int BlockSize() const override { return static_cast<int>(sizeof(RadialFanBlock)); }
  bool ExactBlockSize() const override { return true; }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  void AreaAndMass(CElemData& record) const override { record.coefficient = 0.1f; }
  int FitCatalogRow(int flag) override { return (void)flag, 1; }
  bool ConnectionAccepted(const ParamTest& c) const override { return (void)c, true; }
  bool Place() override;
  void AddFlexInserts() override;
  bool PlacesFlexInserts() const override { return true; }
  bool KeepsFlexInserts() const override { return true; }
  bool ShowDialog(int mode) override;
  void EditOnScheme(const CElemData& block) override { ShowStoredParams(block); }
  // A view plane changed: the plan becomes a side view and back.
  bool MatchRecord(const CElemData& record) override;
  // The plan and the side views tried for the record, the fan's hand as it is.
  bool MatchViewOf(const CElemData& record);
  bool RebuildFromRecord(std::int32_t oldObject, CElemData& record, bool keep, int layer) override;

  // The dialog's preview fan: the block and the selection, extents computed.
  void LoadForPreview(const CElemData& block, const CParamVentRad& selection);
  void ComputeExtents();
  // A placed fan's block (casing angle above 1000) opens its stored row read only.
  void ShowStoredParams(const CElemData& block);
  void SpecText(std::string& name, std::string& designation, bool oneLine, bool grouped) const;
  // The height of the anchored connection above the floor level of the view.
  double AnchorHeight() const;
  double CalcMountHeight(double anchorHeight) const;
  // Connection 2 relative to connection 1 in the present view.
  void Conn2Offset(double& horizontal, double& vertical) const;
  // The same with its depth: toward the eye in a side view, up in the plan.
  void Conn2Offset3(double& horizontal, double& vertical, double& depth) const;
  // A point of the fan (along the shaft from the inlet, up, across) in the present view.
  void ViewPoint(double along, double up, double across, double& x, double& y, double& z) const;
  // The casing view's key points: connection 2's offsets first.
  void ComputeCasingGeometry();
  std::int16_t Conn2LinkWord() const;
  float Dim(RadDim i) const { return sel.dims[i]; }

  CParamVentRad sel{};
  RadGeometry geometry{};
  bool placingNew = true;
  double extent1 = 50, extent2 = 50;
  double previewE1 = 0, previewE2 = 0;
  double floorLevel = 0;

 private:
  void DrawTopView() const;
  void DrawProfileView() const;
  void DrawAlongShaft(double casingLow, double casingHigh, bool plan) const;
  void DrawOutletEdges(const ShaftPart& casing, double casingLow, double casingHigh, bool plan) const;
  void AcrossShaftLine(double along0, double cross0, double along1, double cross1) const;
  void DrawCasingView(bool left, bool withCasing) const;
  void DrawCasingOutline(bool left) const;
  // +1 or -1: the side the casing opens to, by the view and the direction of rotation.
  double CasingSide(bool left) const { return (left == (sel.direction == 0)) ? 1.0 : -1.0; }
  bool CasingView() const { return data.axis == 1 && (data.orientation == 1 || data.orientation == 3); }
  // Seen across the shaft, the way the shaft runs from the inlet through the casing to the motor
  // along x: +1 in the main view, -1 in the plan and the back view.
  double ShaftSign() const { return data.axis == 1 && data.orientation == 0 ? 1.0 : -1.0; }
  void PlaceConnections(int kind);
  void DrawOutline(bool withCasing);
  void DrawMarks(int kind);
  void DrawAxis(int mode) const;
  RadialFanBlock stored_{};
};

// The radial fan's selection dialog, through its hook.
bool ShowVentRadDlg(int mode, CElemData& block, CParamVentRad& selection);

}  // namespace vent::equip
