#pragma once

#include <string>
#include <vector>

#include "vediruvavor/elements/element.h"

namespace vent {

#pragma pack(push, 1)
// The transitions' stored block: the macro record, the form, the outlet section, L, wall, density.
struct TransitionBlock {
  CElemMacro macro;
  std::int16_t variant;
  float width2;
  float height2;
  float length;
  float thickness;
  float density;
};
#pragma pack(pop)
static_assert(sizeof(TransitionBlock) == 106);
static_assert(offsetof(TransitionBlock, length) == 94);

// Whether a transition or tee of the type offers "Повернуть" for the block.
bool CanRotate(int type, const CElemData& data);

struct RectTransitionRow {
  double s1 = 0, h1 = 0, s2 = 0, h2 = 0, dL = 0;
  std::string mk;
  double t = 0, m = 0, p = 0;
};
bool ReadRectTransitionRows(const std::string& listFile, std::vector<RectTransitionRow>& rows);

struct CirRectRow {
  double s = 0, h = 0, d = 0, dL = 0;
  std::string mk;
  double t = 0, m = 0, p = 0;
};
bool ReadCirRectRows(const std::string& listFile, std::vector<CirRectRow>& rows);

// The rectangular transition (element type 4) and the base of the round ones: two sections over a
// length, in one of four forms (variant 0-3: two sides flush at opposite corners, one side flush,
// the other corners, concentric).
class CRectRect : public CElement {
 public:
  CRectRect();

  int DrawShape(int kind) override;
  int BlockSize() const override { return static_cast<int>(sizeof(TransitionBlock)); }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  int FitCatalogRow(int endCode) override;
  int OnParamChange(int command) override;
  void SetAxisCodes() override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void SetRequestMenu() override;
  void AreaAndMass(CElemData& record) const override;
  int FitGeometry(const ParamTest& c) override;
  bool ShowDialog(int mode) override;
  virtual std::int32_t DrawSketch(const CElemData& record);
  // How far the sketch's labels stand off: end 1, end 2, the length, and the riser's side view.
  struct SketchLabelFactors {
    double end1, end2, length, side;
  };
  SketchLabelFactors LabelFactors() const;
  // A riser's sketch: the end view's labels and the side view beside it; the side view's right edge.
  double DrawRiserViews(const std::string& first, const std::string& second, double h1, double h2, double offset,
                        double height, const SketchLabelFactors& factors);

  virtual void OrderSizes();
  void CalcConnections(double a1, double b1, double a2, double b2, int variantBase);
  virtual void DrawAlongAxis(bool firstPass);
  void DrawTransitionPlan(double widthA, double widthB, double a, double b, bool diagonals, bool ends);

  std::int16_t workingWord = 0;

 private:
  TransitionBlock block_{};
};

// The transition from a rectangular section (connection 1) to a round one (connection 2), type 5.
class CCirRect : public CRectRect {
 public:
  CCirRect();
  int FitCatalogRow(int endCode) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void SetRequestMenu() override;
  void AreaAndMass(CElemData& record) const override;
  int FitGeometry(const ParamTest& c) override;
  bool ShowDialog(int mode) override;
  void OrderSizes() override;
  void DrawAlongAxis(bool firstPass) override;
};

// The transition between two round sections, type 9; its rows come from the library-wide cache.
class CCirCir : public CRectRect {
 public:
  CCirCir();
  bool RoundSection() const override { return true; }
  int FitCatalogRow(int endCode) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void SetRequestMenu() override;
  void AreaAndMass(CElemData& record) const override;
  int FitGeometry(const ParamTest& c) override;
  bool ShowDialog(int mode) override;
  void OrderSizes() override;
  void DrawAlongAxis(bool firstPass) override;
};

// One row of the round transitions' table, 58 bytes as the text table delivers it.
#pragma pack(push, 1)
struct CirCirRow {
  double D;
  double d;
  double L;
  char mk[10];
  double t2;
  double m;
  double p;
};
#pragma pack(pop)
static_assert(sizeof(CirCirRow) == 58);

// The round transitions' rows, read once per command and shared with their dialog.
class CReadDtaCirCir {
 public:
  // Reads and sorts the rows of the type's list file unless rows are held; whether any are.
  bool Load(int type);
  // The same from a named file (the tests').
  bool LoadFile(const std::string& listFile);
  std::vector<CirCirRow> rows;
};

// The library's cache, made on first use; null until then.
CReadDtaCirCir* CirCirTable();
bool GetCirCirTable(int type);
void FreeCirCirTable();

}  // namespace vent
