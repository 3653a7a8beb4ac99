#pragma once

#include "zavizadu/api7/cursor_5_7.h"

namespace api7 {

// A cursor process that drags one current object: the phantom's group holds a macro drawn by
// DrawObject, moved with the cursor and left in the drawing by a point.
class CCursorObj : public CCursor_5_7 {
 public:
  dt::reference DrawPhantom(double x, double y, double angle) override;
  int OnPoint(IParamStruct& request, IParamStruct& group, double x, double y, double angle) override;
  int OnMove(IParamStruct& request, IParamStruct& group, double x, double y, double angle) override;
  dt::reference GetCurrentObject() const override { return object_; }
  void SetCurrentObject(dt::reference object) override { object_ = object; }
  // A circle of radius 50 at the origin.
  void DrawObject(double x, double y, double angle) override;
  virtual void MoveObject(dt::reference object, double x, double y, double angle);
  // Called for the object a point left in the drawing.
  virtual void OnObjectPlaced(dt::reference object);

 protected:
  dt::reference object_ = 0;
};

}  // namespace api7
