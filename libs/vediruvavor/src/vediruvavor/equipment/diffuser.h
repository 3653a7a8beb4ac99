#pragma once

#include "vediruvavor/equipment/grille.h"

namespace vent::equip {

// Context menus of the ceiling diffuser.
inline constexpr int kMenuDiffuserEmpty = 849;
inline constexpr int kMenuDiffuserEmptyRect = 850;
inline constexpr int kMenuDiffuserAngleOn = 865;
inline constexpr int kMenuDiffuserAngleOff = 866;
inline constexpr int kMenuDiffuserEmptyAxis = 867;
inline constexpr int kMenuDiffuserAngleOnAxis = 869;
inline constexpr int kMenuDiffuserAngleOffAxis = 870;
inline constexpr int kMenuDiffuserAngleOnRect = 890;
inline constexpr int kMenuDiffuserAngleOffRect = 891;

// The ceiling diffuser (element type 10): a grille with a round neck and a round, square or
// rectangular face, chosen from list 10. Never on a cut-in; it may sit on an expansion chamber. Its
// block is read in the current form (189 bytes) or the older one (138) and always written current.
class CPlaphCir : public CReshetka {
 public:
  CPlaphCir();

  int DrawShape(int kind) override;
  bool RoundSection() const override { return true; }
  void SelectMenu() override;
  int BlockSize() const override { return static_cast<int>(sizeof(DiffuserBlock)); }
  bool StoredSizeAccepted(int size) const override;
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  void AreaAndMass(CElemData& record) const override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  bool ShowDialog(int mode) override;
  // Off a chamber the common snap (the height stays the snap's); on a chamber it moves freely.
  bool SnapToElement(double x, double y, bool fit) override;

  // The preview at a fixed neck width; 0 (the dialog shows "not found") for a neck below 0.1.
  std::int32_t BuildPreview(const CElemData& block) override;
  void UpdateSidePoints() override;
  void DrawAlongAxis() override;
  void DrawFace(double angle) override;
  // The side view: ceiling panel, neck-to-face outline, face lines, axis and arrow.
  void DrawTaper();

  // Stands on a chamber's outlet, its neck inside the chamber: placed on one, or read back from a
  // block that says so. A diffuser read back holds no chamber (the chamber is an element of its own),
  // but its drawing stays the one it was placed with.
  bool Seated() const { return OnChamber() || seated_; }

  bool arrows = true;
  bool currentForm = true;  // false while the block read was of the older form

 private:
  DiffuserBlock current_{};
  OldDiffuserBlock older_{};
  bool seated_ = false;  // the block read says the diffuser stands on a chamber
};

// The flow kind and placement of an older variant word (flow kind x 10 + placement).
GrilleVariant DecodeOlderDiffuserVariant(int word);

// Runs the diffuser dialog through its hook.
bool ShowPlaphCirDlg2(int mode, CElemData& block, CElemData& chamberBlock, bool& currentForm);

}  // namespace vent::equip
