#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/elements/cut_code.h"
#include "vediruvavor/elements/element.h"

namespace vent {

#pragma pack(push, 1)
// The cut-ins' stored block: the macro record, the spigot's section, the duct's section, the
// heel R, the length, the cut code, the wall and the density.
struct CutInBlock {
  CElemMacro macro;
  float a;
  float b;
  float ductWidth;
  float ductHeight;
  float heel;
  float length;
  std::int16_t code;
  float thickness;
  float density;
};
#pragma pack(pop)
static_assert(sizeof(CutInBlock) == 118);
static_assert(offsetof(CutInBlock, code) == 108);
static_assert(offsetof(CutInBlock, thickness) == 110);

// The rectangular cut-in (element type 18): a short branch spigot A x B cut into the wall of a drawn
// straight duct, placed by a pick on that duct; never joined to a free system connection. Its form
// is the cut code (turned, execution, mounting); its sizes come from the cut-in table. The grille
// and the diffuser keep one for their own mounting.
class CCutRect : public CElement {
 public:
  CCutRect();

  int DrawShape(int kind) override;
  int BlockSize() const override { return static_cast<int>(sizeof(CutInBlock)); }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  bool InsertPointAccepted() override;
  bool MatchRecord(const CElemData& record) override;
  bool PlacementAccepted(double x, double y) override;
  int FitCatalogRow(int flag) override { return (void)flag, 1; }
  int OnParamChange(int command) override;
  void SetAxisCodes() override;
  bool ApplyInsulation(int sign) override;
  bool ConnectionAccepted(const ParamTest& c) const override { return (void)c, false; }
  bool SnapToDuct(double x, double y, int flag) override;
  void SetRequestMenu() override;
  void AreaAndMass(CElemData& record) const override;
  bool ShowDialog(int mode) override;
  bool Place() override;
  void DrawPhantom() override;
  // The base step; the host's request then shows whether the cut-in sits on a duct (4001) or not (4000).
  int OnCursorStep(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic) override;
  // The fixed picture of the dialog, in a new group.
  virtual std::int32_t DrawSketch(const CElemData& record);
  // Whether a connection's section differs from the cut-in's (0 or 1; on a round duct the number
  // of table rows that match).
  virtual int SectionDiffers(const ParamTest& r);

  // The rows of the cut-in table for the section A x B and execution k: the first row for a
  // rectangular duct and for a round one into the duct blocks, with `fill` every round-duct size
  // into `sizeList`. Answers 2 for the rectangular kind found plus 1 for the round kind.
  int LoadSizeList(double a, double b, int k, bool fill);
  void TakeRectDuctSizes();
  void TakeRoundDuctSizes();
  // The three code members; the cut-in then takes a duct of either kind and its tail.
  void SetCode(int turned, int variant, int mounting);
  virtual void DecodeCode();
  void EncodeCode();
  // The connections, the axis point and the two directions in the element's own frame.
  void Geometry();

  double ductPoint[2] = {0, 0};
  double angle12 = 0, angle13 = 0;
  std::uint8_t eitherDuct = 0;
  std::vector<fit::Cs3dL> sizeList;
  std::int16_t savedDirection = -1;
  CElemData rectDuctBlock;
  CElemData roundDuctBlock;
  std::int16_t codeTurn = -1, codeVariant = -1, codeMounting = -1;
  std::uint8_t rectDuctFound = 0, roundDuctFound = 0;
  // The last snap put the cut-in on the duct (a pick is refused otherwise).
  bool snapped = false;

 protected:
  // The duct under the cursor is round (the mounting the cut-in stands on).
  bool OnRoundDuct() const { return codeMounting == 0; }
  int SnapCore(double x, double y);
  bool WidthFits() const;
  void DrawRectPass(bool first, int style);
  // The block keeps the mass, not the row it came from: a cut-in read back (and rebuilt by a move or
  // a mirror) keeps the mass stored while what it depends on stays.
  void KeepStoredMass(CElemData& record) const;

 private:
  CutInBlock block_{};
  struct StoredMass {
    bool read = false;
    CElemData from{};
  } storedMass_;
};

// The round cut-in (element type 19): a round spigot of diameter D on a straight duct of either
// kind; all of the rectangular one but its outline, area, mass and sketch.
class CCutCir : public CCutRect {
 public:
  CCutCir();
  int DrawShape(int kind) override;
  void AreaAndMass(CElemData& record) const override;
  std::int32_t DrawSketch(const CElemData& record) override;
  // A round spigot has no execution: on a round duct it is always the first.
  void DecodeCode() override;

  double chordDepth = 0;

 private:
  void DrawRoundPass(bool first, int style);
};

// Whether the active view is a section view (the cut-ins snap and draw differently there).
bool CutInSectionView();

// Puts the cut-in on the drawn straight duct under (x, y) as a pick there would: the snap, its
// checks and the placement. Answers the placed object, 0 when the point is off a duct, the duct
// is of the wrong kind or its size is not in the cut-in's list.
std::int32_t PlaceCutInAt(CCutRect& cutIn, double x, double y);
// The outlet of a placed cut-in (connection 2) in document coordinates, with its section.
CElemConn CutInOutlet(CCutRect& cutIn);

}  // namespace vent
