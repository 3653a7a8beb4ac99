#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "vediruvavor/equipment/chamber_rows.h"
#include "vediruvavor/equipment/element2.h"

namespace vent::equip {

// The expansion (plenum) chamber, element type 22: a box with an inlet spigot (connection 1) and an
// outlet spigot (connection 2) on its back, a side or its top, chosen from the chamber table and
// kept with its row in a 156-byte block. A grille or a ceiling diffuser holds one and sits on its
// outlet; the chamber then carries an air distributor.
class CCamera : public CElement2 {
 public:
  CCamera();

  // --- element ---
  int DrawShape(int kind) override;
  void SetAxisCodes() override;
  double DirectionAngle() const override;
  void AreaAndMass(CElemData& record) const override { (void)record; }
  int FitCatalogRow(int flag) override { return (void)flag, -1; }
  bool ConnectionAccepted(const ParamTest& c) const override;
  int FitGeometry(const ParamTest& c) override;
  void SetRequestMenu() override;
  int BlockSize() const override { return static_cast<int>(sizeof(ChamberBlock)); }
  bool ExactBlockSize() const override { return true; }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  bool SameEnd3(const CElemData& record) override;
  bool MatchRecord(const CElemData& record) override;
  bool ShowDialog(int mode) override;
  void ToggleAxis() override;
  void Rotate() override;
  int OnMenuCommand(int command) override;
  std::int32_t DrawGroup(int mode) override;
  void AttachParts(std::int32_t object) override;
  bool Place() override;

  // --- the table ---
  // The usable and unusable rows of one record for the flow kind (1 supply), in the order side,
  // top/bottom, back; false when none of the three is usable.
  static bool SplitRecord(const CamRecord& record, CSHCam& side, CSHCam& top, CSHCam& back, int flowKind);
  // One row of a record for execution index 1 (side), 2 (top/bottom) or 3 (back).
  static void RowFromRecord(const CamRecord& record, CSHCam& row, int flowKind, int index);
  // The chamber table of the current database; false when it has none.
  static bool ReadTable(std::vector<CamRecord>& records);
  void ApplyRow(const CSHCam& row);
  // The row's sizes (turned by the block's rotation code), lengths, mass, price and material.
  static void PutRowValues(CElemData& block, const CSHCam& row);
  // True at once for the chamber's own designation; else the first usable row carrying it.
  bool LoadByDesignation(const std::string& designation);
  void SetDistributor(const std::string& designation, double airFlow);

  // --- working with a grille's block ---
  static void TakeOrientation(CElemData& chamber, CElemData& grille);
  static void OrientGrille(CElemData& grille, const CElemData& chamber);
  static void FillForGrille(const std::string& designation, CElemData& chamber, const std::string& distributor,
                            CElemData grille);

  // --- sizes in the table's orientation (the block holds them turned by rotation codes 1 and 3) ---
  static void EffectiveSections(CElemData block, double& w1, double& h1, double& w2, double& h2, double& w3,
                                double& h3);
  static void SetSections(CElemData& block, double w1, double h1, double w2, double h2, double w3, double h3);
  static void ToggleRotation(CElemData& block);
  static bool CanRotateBlock(CElemData& block, bool skip, bool free);
  bool CanRotate(bool skip, bool free);
  static bool CanTurn(CElemData block, bool skip, bool free);
  static void ConnectionHeights(const CElemData& block, double& z1, double& z2);
  // The anchor height of the chamber for a mounting height z given to it.
  double AnchorHeight(double z);

  // --- drawing ---
  // The dialog's preview symbol, of fixed proportions; a new group.
  std::int32_t BuildPreview(const CElemData& block);
  void PlacePoints();

  std::string Designation() const;
  std::int16_t Execution() const { return data.variant; }
  int FlowKind() const;

  bool heightTaken = false;
  bool distributor = false;
  std::int32_t holder = 0;
  double work[20][3] = {};
  double angle13 = 0, angle23 = 0, angle34 = 0;
  double spigot1 = 0, spigot2 = 0, size1A = 0, size1B = 0, size2A = 0, size2B = 0;
  double bodyExtent = 0, bodyA = 0, bodyB = 0;
  std::int16_t pointOrder = 1;
  std::int16_t sideSign = 1;
  std::int16_t drawingCase = -1;
  std::int32_t pieces[6] = {};
  bool piecesReady = false;  // the general case prepared the work points of its pieces
  std::int16_t rememberedDirection = 0;
  std::int16_t rememberedRotation = 0;
  std::uint8_t rememberedSnap = 0;

 private:
  void PlaceTopOutlet(double w3, double h3);
  void TurnByCodes();
  // Direction angles and link words of connections 1 and 2 from the points as they lie.
  void LinkCodes();
  void DrawPlan();
  void DrawInletAndBody();
  void DrawOutletSpigot();
  void DrawLevel();
  void DrawRisingOutlet();
  void DrawRisingInlet();
  void DrawVertical();
  void DrawGeneral();
  void LoadWorkPoints();
  void LoadWorkPointsReversed();
  void DrawPieces(const std::function<void(std::int32_t piece, bool firstPass)>& attach);
  void RememberCodes();
  ChamberBlock stored_{};
};

// The chamber's dialog, through its hook.
bool ShowCameraDlg(int mode, CElemData& block, bool withDistributor);

// --- what a grille or a diffuser uses to stand on a chamber ---

// The first usable row of the chamber table carrying the designation (sides, tops, backs in table
// order); false when the table or the designation is missing.
bool FindChamberRow(const std::string& designation, int flowKind, CSHCam& row);
// The request code of a chamber anchored at connection 1 or 2 (4002, 4003).
int ChamberRequestCode(int anchor);
// Sets the anchor (1 or 2) and builds the geometry at the block's point and angle.
void AnchorChamber(CCamera& chamber, int anchor);
// Places the chamber for good at its point and angle; the new macro object, 0 when none.
std::int32_t PlaceChamber(CCamera& chamber);
// The chamber's outlet (connection 2) in document coordinates, geometry built.
CElemConn ChamberOutlet(CCamera& chamber);

}  // namespace vent::equip
