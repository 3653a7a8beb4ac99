#pragma once

#include <cstdint>
#include <string>

#include "hostapi/macro_frame.h"
#include "symdoc/base/font_params.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// A stored fragment reference's block: 13 doubles, 12 integers, 3 texts.
inline constexpr int kFragmentBlockSize = 917;
inline constexpr int kFragmentItems = 28;
inline constexpr int kLabelAuto = 1, kLabelManual = 2, kLabelShelf = 3;
inline constexpr int kBreakTop = 1, kBreakBottom = 2, kBreakLeft = 4, kBreakRight = 8;
// A scale that reads as nothing becomes this one (it divides sizes).
inline constexpr double kFragmentFallbackScale = 0.01;

class CFragmentData : public CElementData {
 public:
  CFragmentData();
  // The brace's second end: angle and length from the cursor point.
  void SetSecondPoint(double out[2], double* px, double* py, int flag) override;
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;

  bool outsideRebuild = false;
  CFontParams labelFont;
  std::int32_t shelfSide = 1;
  std::string designation;
  std::string lowerText;
  std::int32_t fragmentNumber = 1;
  std::int32_t sheetNumber = 0;
  std::int32_t textPlacement = kLabelAuto;
  double gapA = 1;
  double radiusR = 4;
  bool fixedDirection = false;
  double textX = 0, textY = 0;
  double tipSide = -1;
  double braceLength = 16;
  double labelWidth = 0;
  double frameX1 = 0, frameY1 = 0, frameX2 = 0, frameY2 = 0;
  bool framing = false;
  bool makeFragment = true;
  bool showMarker = true;
  bool linked = true;
  bool rotateFragment = true;
  std::int32_t breakSides = kBreakTop | kBreakBottom | kBreakLeft | kBreakRight;
  double fragmentScale = 0;
  std::int32_t viewNumber = -1;
};

// How a fragment view is laid out: the frame its layout (region centred on the origin, frame, break
// lines and marker as a new view has them) stands in within the view, where the host's steps took the
// view's objects since it was filled, and the turn (degrees) the region, pasted as the drawing has it,
// takes about the origin.
struct FragmentViewLayout {
  dt::MacroFrame frame;
  double contentTurn = 0;
};

// A curly brace along a part of the drawing with its label at the tip; optionally the framed region
// shown again at another scale in a view of its own.
class CFragment : public CElement {
 public:
  CFragment();
  int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  void BeginHotPointEdit() override;
  void EndHotPointEdit() override;
  void AfterInput() override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;

  CFragmentData& Ref() { return static_cast<CFragmentData&>(*data); }
  const CFragmentData& Ref() const { return static_cast<const CFragmentData&>(*data); }

  static std::string UpperText(const CFragmentData& d);
  static std::string LowerText(const CFragmentData& d);

  void PlaceLabelPoint(double x, double y);
  void AutoLabelPoint();
  void UpdateShelfSide();
  void SetFrameFirstCorner(double x, double y);
  void SetFrameSecondCorner(double x, double y);
  // The frame's corners in the document, as the brace's frame puts them (turned, and mirrored when the
  // host mirrored it): min x, max y, max x, min y.
  void FragmentRect(double& minX, double& maxY, double& maxX, double& minY) const;
  // Whether the host mirrored the brace's frame: its y axis runs the other way in the document.
  bool Mirrored() const;
  bool PrepareFragmentRegion();
  void PlaceFragmentView(double x, double y);
  // Fills the current view with the framed region, laid out as `layout` says (by default as a new view).
  bool FillFragmentView(const FragmentViewLayout* layout = nullptr);
  // A new view's layout: unmoved, the region turned so that the brace lies horizontal (when asked).
  FragmentViewLayout NewViewLayout() const;
  // The layout of the view as the host's steps left it, read before it is emptied: the frame of the
  // macro that holds its region, the break lines (laid along the layout's axes) telling the turn the
  // host gave it from the one the layout gave the region. A view the host left alone or mirrored is
  // laid out anew.
  FragmentViewLayout ViewLayout(std::int32_t view) const;

  std::uint32_t clickStep = 0;
  std::int32_t braceGroup = 0;

 private:
  void DrawBrace();
  void DrawLabel();
  // The frame rectangle; `flipped` draws it over the frame's x axis (a mirrored frame drawn unmirrored).
  void DrawFrameRect(bool flipped = false);
  void FinishFragmentView(dt::reference pasted, const FragmentViewLayout& layout);
  void DrawFrameAt(bool ownMacro, bool atFragmentScale, Vec2 at);
  void AddBreakLinesAndMarker(const FragmentViewLayout& layout);
  // The brace's angle (radians) before the host's steps took the layout's frame.
  double LayoutAngle(const dt::MacroFrame& frame) const;
  dt::reference FramePhantom(Vec2 at);
  // (x, y) of the document in the brace frame.
  Vec2 ToFrame(double x, double y) const;
};

// Empties the fragment's view and fills it again (only while the view is wanted and linked); the current
// view, layer and layer states come back.
void RePlaceFragmentView(CFragment& fragment, bool marker);

}  // namespace symdoc
