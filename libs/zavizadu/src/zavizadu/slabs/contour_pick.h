#pragma once

#include "appbase/host/cursor_process.h"

namespace zavizadu {

// A cursor process in which the user points into a closed contour of the drawing: the contour under
// the cursor is built (the document's 26) and marked by its offset line, lit up, until the point
// leaves it; the pick answers the contour at the point.
class CContourPickProcess : public appbase::CCursorProcess {
 public:
  static constexpr double kInsideTolerance = 10.0;
  static constexpr double kMarkStepFactor = 0.045;

  CContourPickProcess() = default;
  ~CContourPickProcess() override;

  // The contour picked (a macro of its pieces in the active document); 0 when none or cancelled.
  dt::reference Run();

  int OnStep(dt::automation::IParamStruct& request, dt::automation::IParamStruct& phantom, double x, double y,
             double angle) override;
  int OnFinish(dt::automation::IParamStruct& request, dt::automation::IParamStruct& phantom, double x, double y,
               double angle) override;
  int Draw(double /*x*/, double /*y*/, double /*angle*/) override { return 1; }
  int OnMove(dt::automation::IParamStruct&, dt::automation::IParamStruct&, double, double, double) override { return 1; }

  // One step at the point.
  void Step(double x, double y);

  dt::reference Outline() const { return outline_; }
  dt::reference Contour() const { return contour_; }
  dt::reference Mark() const { return mark_; }

 private:
  void DropTemporaryGroup();
  dt::reference outline_ = 0;
  dt::reference contour_ = 0;
  dt::reference mark_ = 0;
  dt::reference group_ = 0;
};

}  // namespace zavizadu
