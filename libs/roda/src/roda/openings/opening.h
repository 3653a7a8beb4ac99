#pragma once

#include <cstdint>
#include <string>

#include "roda/elements/draw_element.h"
#include "roda/geometry/plan_point.h"

namespace roda {

class CBrowser;
class RodaContext;

// What windows and doors share: they follow the wall under the cursor, take its thickness, outline
// and direction, drop onto the face their anchor names, and show their six anchor points as hot points.
class COpening : public CDrawElement {
 public:
  bool Run(int cmd, int runMode) override;
  int OnCursor(int cmd, double* px, double* py, IParamStruct* request, IParamStruct* phantom, int dynamic) override;
  bool GetHotPoint(HotPointRecord* record, int index) override;
  bool SetHotPoint(const double* point, int index) override;
  bool GetHotPointHint(int index, const char** text) override;
  // An opening moved by its hot points leaves its old cut in the walls: what it met there and meets
  // now is rebuilt once the move ends.
  int EndEdit(int value, void* pointer) override;
  void StartInput() override;
  void OnPlaced() override;

  // The index of the first wall of the rebuild's list whose body, grown by 5 % of its thickness on
  // every side, holds the point; -1 for none.
  int FindWall(const PlanPoint& point) const;
  // The move that puts the point onto the face of the followed wall that anchor k (0: the record's)
  // lies on; (0, 0) when no wall is followed.
  PlanPoint SnapToFace(const PlanPoint& point, int k) const;
  // The anchor point k (0: the record's own) in the opening's frame.
  PlanPoint AnchorOffset(int k = 0) const;
  // The dialog step; false when cancelled.
  virtual bool EditParams() = 0;

  std::int32_t rebuildAfterPlacing = 0;
  int wallIndex = -1;
  bool firstMove = true;

 protected:
  COpening(RodaContext& context, int cmd);
  // The record's fields every opening has.
  struct Fields {
    std::int32_t* anchor;
    double* depth;
    double* width;
    std::int32_t* thickOutline;
    std::string* mark;
  };
  void Bind(const Fields& fields) { f_ = fields; }
  // Takes the application's defaults for a new opening, and gives them back after the dialog.
  virtual void TakeDefaults() = 0;
  virtual void GiveDefaults() = 0;
  // The hint text of this kind, valid until the next hint of the kind.
  virtual char* HintBuffer() = 0;
  // Takes the followed wall's thickness, outline weight and angle; the angle 0 without a wall.
  void FollowWall(int w);
  // Draws a temporary group into a dialog's picture.
  void ShowInWindow(std::int32_t window);

  CBrowser& browser_;
  Fields f_{};
  bool movedByHotPoint_ = false;
  bool redrawnByHotPoint_ = false;  // the edit has its replacement already
};

inline constexpr std::size_t kHintSize = 128;
inline constexpr int kOpeningHotPoints = 6;

}  // namespace roda
