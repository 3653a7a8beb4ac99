#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/elements/element.h"
#include "vediruvavor/equipment/equipment_ids.h"
#include "vediruvavor/equipment/fan_rows.h"

namespace vent::equip {

// What both duct fans share: mounted in a duct like a fitting, snapped to a connection or put into a
// straight duct, seen across the axis, along it or in the axonometric scheme.
class CVentCnlX : public CElement {
 public:
  int DrawShape(int kind) override;
  void SetAxisCodes() override;
  void SetRequestMenu() override;
  bool ExactBlockSize() const override { return true; }
  void AreaAndMass(CElemData& record) const override { (void)record; }
  int FitCatalogRow(int flag) override { return (void)flag, 1; }
  bool ConnectionAccepted(const ParamTest& c) const override;
  int OnParamChange(int command) override;
  bool Place() override;
  // Snaps onto a free connection of its section kind without taking the connection's size; the
  // height before the first snap is kept for a fan finally placed free-standing.
  bool SnapToElement(double x, double y, bool fit) override;
  // A pick on a free end of the system joins it even while the fan is to be put into a duct.
  int OnCursorStep(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic) override;
  // Takes over the connection's direction, side and link: answers -1 (neither refused nor fitted).
  int FitGeometry(const ParamTest& c) override;
  // A fan put into a straight duct breaks it around its length.
  bool PlacementAccepted(double x, double y) override;
  bool RebuildFromRecord(std::int32_t oldObject, CElemData& record, bool keep, int layer) override;

  virtual void PlacePoints() = 0;
  virtual void DrawPlan() = 0;
  virtual void DrawEnd() = 0;
  virtual void DrawAxon() = 0;
  virtual void ApplyRow() = 0;
  virtual bool Rectangular() const = 0;
  void OrientPoints();
  void ResetAngleOnce();
  double HeightAboveFloor(double floorLevel, bool sectionView) const;
  // The fan sign: a triangle on the axis from the start point over the length.
  void DrawFanSymbol(double x, double y, double length, double smallSide) const;
  // The dialog's preview picture of the fan in its view and seen from the side.
  std::int32_t DrawPreview(double width, double height);
  void SpecText(std::string& name, std::string& designation, bool oneLine, bool grouped) const;

  std::uint8_t thirdBelow = 0;
  std::uint8_t angleResetDone = 0;
  std::uint8_t savedHeightValid = 0;
  double savedHeight = -1.0;

 protected:
  CVentCnlX();
  // A free connection of the system at the point that this fan may join.
  bool FreeEndAt(double x, double y, ParamTest& c) const;
  virtual const char* RowMk() const = 0;
  virtual const char* RowMotor() const = 0;
  virtual float RowPower() const = 0;
  virtual float RowSpeed() const = 0;
};

bool ShowVentCnlDlg(int mode, CElemData& block, CRecordVentCnl& row);
bool ShowVentCnlDlg2(int mode, CElemData& block, CRecordVentCnl2& row);
inline bool ShowDuctFanDlg(int mode, CElemData& block, CRecordVentCnl& row) { return ShowVentCnlDlg(mode, block, row); }
inline bool ShowDuctFanDlg(int mode, CElemData& block, CRecordVentCnl2& row) { return ShowVentCnlDlg2(mode, block, row); }

// A duct fan with its table's row: the row kept whole in the stored block, chosen in the dialog.
template <class Row>
class CVentCnlOf : public CVentCnlX {
 public:
  int BlockSize() const override { return static_cast<int>(sizeof(FanBlock<Row>)); }
  std::vector<std::uint8_t> WriteBlock() const override { return FanBlockBytes(macro, data, row); }
  void ReadBlock(std::span<const std::uint8_t> bytes) override {
    if (!TakeFanBlock(bytes, stored_)) return;
    macro = stored_.macro;
    row = stored_.row;
  }
  void UnpackTail() override {
    ApplyRow();
    RestoreConn3(stored_, data);
  }
  bool ShowDialog(int mode) override {
    if (!ShowDuctFanDlg(mode, data, row)) return false;
    ApplyRow();
    ResetAngleOnce();
    savedHeightValid = 0;
    return true;
  }

  Row row{};

 protected:
  const char* RowMk() const override { return row.MK_VENT; }
  const char* RowMotor() const override { return row.MK_Motor; }
  float RowPower() const override { return row.P; }
  float RowSpeed() const override { return row.n; }

 private:
  FanBlock<Row> stored_{};
};

// The rectangular duct fan (element type 25).
class CVentCnl : public CVentCnlOf<CRecordVentCnl> {
 public:
  CVentCnl();
  void PlacePoints() override;
  void DrawPlan() override;
  void DrawEnd() override;
  void DrawAxon() override;
  void ApplyRow() override;
  bool Rectangular() const override { return true; }
  std::int32_t BuildPreview(const CElemData& block, const CRecordVentCnl& shownRow);
};

// The round duct fan (element type 26): a spigot, a transition, the housing, a transition and a
// spigot; its connection 3 lies where the discharge part begins.
class CVentCnl2 : public CVentCnlOf<CRecordVentCnl2> {
 public:
  CVentCnl2();
  bool RoundSection() const override { return true; }
  void PlacePoints() override;
  void DrawPlan() override;
  void DrawEnd() override;
  void DrawAxon() override;
  void ApplyRow() override;
  bool Rectangular() const override { return false; }
  std::int32_t BuildPreview(const CElemData& block, const CRecordVentCnl2& shownRow);
  // Connections 1 and 2 the length apart and connection 3 s before connection 2, by the anchor.
  void PlaceEnds(double s);
};


}  // namespace vent::equip
