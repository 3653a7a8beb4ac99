#pragma once

#include <cstdint>

#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/equipment/silencer_rows.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::equip {

// The rectangular silencer: a duct-sized inlet and outlet around a wider sound-absorbing body, put
// into a straight duct of its own section kind.
class CSoundStop : public CConstRect {
 public:
  CSoundStop();

  int DrawShape(int kind) override;
  int BlockSize() const override { return static_cast<int>(sizeof(SilencerBlock)); }
  bool ExactBlockSize() const override { return true; }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  bool ShowDialog(int mode) override;
  bool PlacementAccepted(double x, double y) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void AreaAndMass(CElemData& record) const override;
  int FitCatalogRow(int flag) override;
  int FitGeometry(const ParamTest& c) override { return TakeConnection(c); }
  void SetAxisCodes() override;
  // A flat rectangular silencer is tried again with point 3 moved towards connection 1; the moved
  // point stays.
  bool SameEnd3(const CElemData& record) override;
  // The common snap that keeps the silencer's height when it snaps to nothing.
  bool SnapToElement(double x, double y, bool fit) override;
  void SetRequestMenu() override;
  bool Place() override;
  int OnParamChange(int command) override;
  bool RoundSection() const override { return type == types::kRoundSilencer; }
  // The dialogs' picture of a block: 0 without a section width.
  std::int32_t BuildDialogPreview(int elementType, const CElemData& block);
  // The variant of the block's code (round), 0 for the rectangular silencer.
  int Variant();

  SilencerBlock stored{};
  int variantMember = -1;

 private:
  void Layout();
  void DrawEndView(bool offAxis);
  void DrawSide(bool offAxis);
  void DrawConnMarks(int anchor, double size, double angle);
};

class CSoundStop2 : public CSoundStop {
 public:
  CSoundStop2();
  std::int32_t DrawSketch(const CElemData& record) override { return (void)record, 0; }
};

// The silencers' selection dialogs, through their hooks.
bool ShowSoundStopDlg(int mode, CElemData& block, CSHSoundStopCom& row);
bool ShowSoundStopDlg2(int mode, CElemData& block, CSHSoundStopCom& row);

}  // namespace vent::equip
