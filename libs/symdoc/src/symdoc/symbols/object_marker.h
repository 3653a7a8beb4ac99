#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "symdoc/symbols/element.h"
#include "symdoc/symbols/text_template.h"

namespace symdoc {

// The attribute on a marked object of the object library: the number of the marker linked to it.
inline constexpr double kMarkedObjectKey = 242241764704.0;
inline constexpr const char* kObjectLibraryModule = "dtobject.dtw";
inline constexpr const char* kObjectStringsExport = "symdocGetObjStrings";
inline constexpr int kObjectMarkerLeader = 1, kObjectMarkerTwoLevels = 2;

// Shelf directions: 1 right, 2 up, 3 down, -1 left.
int DirectionOf(double dx, double dy);
void DirectionVector(int code, double out[2]);
double DirectionAngle(int code);

// The options the fixed shape takes (the options dialog changes them).
struct ObjectMarkerOptions {
  double angle = 60.0;   // degrees
  double height = 10.0;  // mm
  int direction = 1;
};
ObjectMarkerOptions& MarkerOptions();
// The object the last pick found (0 none).
std::int32_t& MarkedObject();

// The object library's two texts of an object; false when that library is not loaded, has no such
// export or answers false.
bool ObjectStrings(std::int32_t object, std::string& upper, std::string& lower, bool useId);

class cMarkerData : public CElementData {
 public:
  cMarkerData();
  bool ReadParams(std::int32_t object) override;
  bool SaveParams(std::int32_t object, bool place) override;
  // The two-level tree of mode 2; none in mode 1.
  void RebuildTextTree();

  std::int32_t parallel = 0, fixedSize = 0, useId = 0;
  std::string upperText, lowerText;
  std::int32_t shelfDirection = 1;
  std::int32_t mode = kObjectMarkerLeader;
  double spare[4] = {10.0, 5.0, 10.0, 3.0};
  double shelfOffset[2] = {0, 0};  // paper mm from the anchor
  std::unique_ptr<cExpression> textTree;
  std::int32_t tipKind = 2;
};

// The label of an object of the object library: a leader with a text above and below its shelf, or a
// two-level text; linked to the object so that library can have it refreshed.
class cMarker : public CElement {
 public:
  cMarker();
  int OnCursor(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) override;
  int GetHotPoint(void* out, int index) override;
  int SetHotPoint(const void* point, int index) override;
  int GetHotPointText(int, char**) override { return 0; }
  void PreparePrompt(IParamStruct& request, int phase) override;
  void Draw() override;

  cMarkerData& Marker() { return static_cast<cMarkerData&>(*data); }
  // The shelf's length (mode 1) or the text's (mode 2), paper mm; -1 when the macro holds nothing.
  double ShelfLength() const;
  // Links the marked object to the stored marker by the marker's number; false without a number.
  bool Link(std::int32_t object) const;

  int stage = 0;

 private:
  bool Pick(double x, double y);
  void ApplyFixedShape();
};

// The export the object library calls: redraws the marker linked to its object with fresh texts.
bool RefreshObjectMarker(std::int32_t object);

}  // namespace symdoc
