#pragma once

#include <cstdint>
#include <string>

#include "symdoc/symbols/element.h"

namespace symdoc {

// Kinds of break line.
inline constexpr std::int32_t kCutStraight = 1, kCutCurved = 3, kCutCylindrical = 4;

// The sizes a new break line starts with (mm on paper); the settings may replace them.
struct CutLineDefaults {
  double sizeA = 4, sizeB = 5, sizeC = 3, sizeD = 50;
};
CutLineDefaults& GetCutLineDefaults();

class CCutLineData : public CElementData {
 public:
  CCutLineData();
  void SetPoint(double* px, double* py) override;
  void SetSecondPoint(double out[2], double* px, double* py, int flag) override;
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;
  // The signed depth of the removal area (mm on paper) a third point gives.
  void SetDepthFrom(double px, double py);

  double sizeA, sizeB, sizeC, sizeD;
  std::uint8_t normal = 1;
  std::uint8_t showRemovalArea = 0;
  std::uint8_t fixedStep = 0;
  std::int32_t kind = kCutStraight;
  double depth = 0;
  double length = 0;
};

// The zigzags of a straight line in document units: their count and the margin before the first.
struct ZigzagLayout {
  int count = 1;
  double margin = 0;
  double width = 0, height = 0;  // of one zigzag, shrunk for a short line
};
ZigzagLayout LayOutZigzags(double length, double width, double height, double pitch, bool fixedStep);

// An axis-aligned box of the drawing (document coordinates).
struct CutBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Meets(const CutBox& b) const { return x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1; }
};
// The box of a host object (a macro with its parts); false when it has none.
bool BoxOfObject(dt::reference object, CutBox& box);

class CCutLine : public CElement {
 public:
  CCutLine();
  int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int index, char** text) override;
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;
  // Drawn anew, the line is cut again by the break lines placed after it, as it was when they were.
  void Redraw(bool place) override;
  // Hands the line and its removal area to the host, which clears what they enclose from the objects of
  // the group (0: the drawing's objects).
  void ClearRemovalArea(dt::reference target = 0);
  // Clears what the line and its removal area enclose from the macro's parts alone.
  void ClearRemovalAreaOf(std::int32_t macro);
  // The box of what ClearRemovalArea hands the host (the line and its removal area), in the drawing;
  // nothing outside it is ever cleared. False when the host gives none.
  bool ClearedBox(CutBox& box);
  // Cuts the macro by the removal areas of the break lines that stand after it in the drawing.
  static void CutByLaterLines(std::int32_t macro);

  CCutLineData& Line() { return static_cast<CCutLineData&>(*data); }

  std::int32_t clicks = 0;

 private:
  // Draws the line; with the overhangs of the curved kinds and the removal area as asked. A side of
  // -1 draws it turned over its own axis (zigzags and area on the other side).
  void DrawOutline(bool curvedOverhangs, bool removalArea, double side = 1);
  // The line and its removal area as a temporary group placed in the drawing, in the frame of the
  // stored line (its mirror too); DropContour ends it.
  dt::reference PlaceContour();
  static void DropContour(dt::reference contour);
  // The hot-point text the host copies; each symbol keeps its own.
  std::string hint_;
};

}  // namespace symdoc
