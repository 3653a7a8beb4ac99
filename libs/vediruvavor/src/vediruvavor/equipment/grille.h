#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "vediruvavor/equipment/chamber.h"
#include "vediruvavor/equipment/element2.h"
#include "vediruvavor/elements/cut_ins.h"
#include "vediruvavor/equipment/grille_rows.h"

namespace vent::equip {

// Context menus of the grille.
inline constexpr int kMenuGrilleAngleOffAxis = 884;
inline constexpr int kMenuGrilleAngleOnAxis = 885;
inline constexpr int kMenuGrilleAngleOff = 886;
inline constexpr int kMenuGrilleAngleOn = 887;
inline constexpr int kMenuGrilleEmptyAxis = 914;
inline constexpr int kMenuGrilleEmpty = 915;

// The air grille (element type 21): chosen from list 21, placed alone, on a straight duct through a
// rectangular cut-in it holds, or on an expansion chamber it holds. A grille read back from the
// document is always plain: its cut-in and chamber are elements of their own by then.
class CReshetka : public CElement2 {
 public:
  CReshetka();
  ~CReshetka() override;

  int DrawShape(int kind) override;
  void SetAxisCodes() override;
  void SetRequestMenu() override;
  int BlockSize() const override { return static_cast<int>(sizeof(GrilleBlock)); }
  bool ExactBlockSize() const override { return true; }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  void AreaAndMass(CElemData& record) const override { (void)record; }
  int FitCatalogRow(int flag) override { return (void)flag, 1; }
  bool ConnectionAccepted(const ParamTest& c) const override;
  bool ShowDialog(int mode) override;
  bool Place() override;
  // On a cut-in the held cut-in looks for the duct; the grille takes its find.
  bool SnapToDuct(double x, double y, int flag) override;
  void DrawPhantom() override;
  // On a chamber the chamber's commands move the chamber; the grille follows it.
  int OnMenuCommand(int command) override;
  // On a chamber the chamber snaps its inlet and the grille follows it; otherwise the common snap.
  // A grille that snaps to nothing returns to the mounting height of its dialog.
  bool SnapToElement(double x, double y, bool fit) override;
  // Takes the connection's direction and the axis and direction its link word asks for.
  int FitGeometry(const ParamTest& c) override;
  // Finds the codes, the angle and the side of point 3 that give the record's points.
  bool MatchRecord(const CElemData& record) override;
  // The axis code and direction of a grille between the points p (neck side) and q (face side);
  // a length e above 0.1 also makes the rise from p to q along e the grille's height offset.
  void TakeAxisFromPoints(const CElemConn& p, const CElemConn& q, double e = 0);
  // On a cut-in the pick must be one the held cut-in takes.
  bool InsertPointAccepted() override;

  // The grille drawn into a new group at the origin for a dialog's preview.
  virtual std::int32_t BuildPreview(const CElemData& block);
  // Connection 3 and the axis point beside the face.
  virtual void UpdateSidePoints();
  void SetSidePoints(double a, double b);
  virtual void DrawAlongAxis();
  virtual void DrawFace(double angle);
  // The grille's own menu by the system, the angle snap and the axis code.
  virtual void SelectMenu();
  // After the dialog: the held chamber follows the grille (on a chamber only).
  void RefreshParts();
  void SyncChamber();
  // The held cut-in takes the grille's duct side and mounting variant from its table.
  void RefreshCutIn();
  // The flow kind the arrows show: the system's, else the grille's own.
  std::int16_t FlowKind();

  bool OnChamber() const { return data.optionFlag != 0; }
  bool OnCutIn() const { return data.insertIntoDuct != 0; }

  double savedAnchorHeight = 0;
  bool chamberGeometry = true;
  bool diffuser = false;
  bool drawOnCutIn = true, drawOnChamber = true;
  bool sideSign = false;
  bool chamberSnapped = false;  // the last snap on a chamber found a connection
  GrilleVariant decoded{-1, -1, -1};
  std::unique_ptr<CCutRect> cutIn;  // none for the diffuser
  std::unique_ptr<CCamera> chamber;
  // The parameters of the chamber the grille sits on (the dialog's chamber block).
  CElemData chamberBlock;
  std::int32_t chamberObject = 0;

 protected:
  // Connection points in the element's frame, before any turn.
  void PlaceConnections();
  // On a chamber the grille takes its axis, direction and rotation code from the chamber's outlet.
  void FollowChamber();
  // On a cut-in the grille takes its axis and direction from the cut-in's branch.
  void FollowCutIn();
  // The grille's own drawing by its axis code (connection points set).
  void DrawByAxis(int kind);
  // The phantom of a grille with its part: the part, and the grille on the part's outlet.
  bool DrawWithPart(int kind);
  // Places the held chamber at the cursor and the grille on its outlet: two objects, both reported.
  bool PlaceOnChamber();
  // Cuts the held cut-in into the duct under the cursor and puts the grille on its branch end.
  bool PlaceOnCutIn();
  bool SnapChamber(double x, double y, bool fit);
  // The record's points at one of the angles, point 3 on either side.
  bool MatchAtAngles(const CElemData& record, std::initializer_list<double> angles);
  GrilleBlock stored_{};
  std::string ownName_;  // the type name; the request names the part first
};

// A flow arrow at distance r from the local origin in the direction angle: supply (1) points
// outwards with its head at the outer end, exhaust (0) inwards.
void DrawFlowArrow(double r, double angle, int flow);

// The full designation of the first row of `list` (its designation the first `width` bytes of a
// record) that starts with a stored, possibly cut, text; the text itself when none does.
std::string FullDesignation(int list, std::size_t width, const std::string& stored);

// Runs the grille dialog through its hook.
bool ShowReshetkaDlg(int mode, CElemData& block, CElemData& chamberBlock);

}  // namespace vent::equip
