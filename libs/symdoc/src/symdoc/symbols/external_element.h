#pragma once

#include <cstdint>
#include <string>

#include "hostapi/macro_frame.h"
#include "symdoc/base/font_params.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// The byte size of a stored detail-element reference's block (3 texts, 8 doubles, 11 integers).
inline constexpr int kExternalElementBlockSize = 873;
inline constexpr int kExternalElementItems = 22;
inline constexpr int kBoundaryCircle = 1, kBoundaryOval = 2;
// On the reference's object: whether it is being refreshed from outside.
inline constexpr double kOutsideRebuildKey = 261132101065.0;

class CExternalElementData : public CElementData {
 public:
  CExternalElementData();
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;

  std::string designation;
  std::string lowerText;
  std::int32_t number = 0;
  std::int32_t sheet = 0;
  std::int32_t lowerSheet = 0;
  CFontParams font;
  double sizeB = 2.0;
  double sizeA = 1.0;

  bool outsideRebuild = false;
  double centre[2] = {0, 0};
  double shelfStart[2] = {0, 0};
  double boundaryPoint[2] = {0, 0};
  double halfSizeX = 500.0;
  double halfSizeY = 500.0;
  std::int32_t shelfSide = 1;
  std::int32_t boundaryShape = kBoundaryCircle;
  double detailScale = 0.0;
  std::int32_t viewNumber = -1;
  bool markerInView = true;
  bool detailView = true;
  bool viewLinked = true;
  bool contourInView = true;
};

// The boundary round a region with a leader to a labelled shelf; optionally the region is shown again,
// enlarged, in a view of its own.
class CExternalElement : public CElement {
 public:
  CExternalElement();
  int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  void AfterInput() override;
  bool SetObject(std::int32_t object) override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int index, char** text) override;
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;

  CExternalElementData& Ref() { return static_cast<CExternalElementData&>(*data); }
  const CExternalElementData& Ref() const { return static_cast<const CExternalElementData&>(*data); }

  // The label texts as drawn (" " is not drawn).
  static std::string UpperText(const CExternalElementData& d);
  static std::string LowerText(const CExternalElementData& d);

  // (width, height) of the boundary as its frame draws it in the document (turned by the frame's
  // angle); (0, 0) for an unknown shape.
  void BoundarySize(double& width, double& height) const;
  // The rectangle round the drawn boundary in document coordinates: left, top, right, bottom.
  void BoundaryBox(double& left, double& top, double& right, double& bottom) const;
  void SetBoundarySize(double x, double y);
  void SetShelfStart(double x, double y);
  bool FindBoundaryPoint();
  bool CopyBoundaryRegion();
  // Fills the current view with the boundary's region, laid out in `frame` of the view (where the host's
  // steps took its content since it was filled: the region is pasted as the drawing has it, so it only
  // moves; the marker moves and turns with the frame).
  bool FillDetailView(const dt::MacroFrame& frame = {});
  // The marker at (x, y) of `frame`, along its x axis.
  bool PlaceViewMarker(double* x, double* y, const dt::MacroFrame& frame = {});
  // Where the view's marker stands over the boundary in `frame`: its height as the view showed it when
  // filled, before the host turned the frame.
  double ViewMarkerLift(const dt::MacroFrame& frame);
  void CreateDetailView(double x, double y);
  // Draws the boundary about the given centre with the reference's sizes.
  void DrawBoundary(double cx, double cy, double scale = 1.0) const;
  // The same, turned as the reference's frame turns it in the document: the outline of the region
  // its view shows. The parts drawn.
  std::vector<dt::reference> DrawBoundaryAsPlaced(double cx, double cy) const;

  std::int32_t inputStep = 0;

 private:
  std::string hint_;
};

// A shelf start pushed aside by a boundary drag, given back when the boundary shrinks again.
void ResetSavedShelfStart();

}  // namespace symdoc
