/*
 * Declares the switching device as a table-driven valve whose drawing is split into private steps,
 * which share the proportions that Draw computes once in Shape.
 */
#pragma once

#include "valvia/valves/switch_record.h"
#include "valvia/valves/table_valve.h"

namespace valvia {

// The switching device (command 9): one inlet, two outlets for safety valves and a handwheel selector
// between them; main view 0 and top view 2, sized by one PU.loa row.
class CSwitch : public TTableValve<SwitchParams> {
 public:
  CSwitch();

  // Docking to a pipe needs the outlets, which the top view does not offer, so that mode is held
  // to view 0.
  bool CanView(int view) const override { return view == 0 || (view == 2 && GetMode() != kModePipeDock); }
  bool CanBasePoint(int index) const override { return index == 0 || ((index == 1 || index == 2) && GetView() == 0); }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return GetView() == 0; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;

 private:
  // Defined beside the drawing code, its only user.
  struct Shape;
  void DrawFlangeSide(double x, double y0, int s);
  void DrawFlangeTop(double x);
  // Returns the x of the outer face, where the branch starts, or 0 when an outlet flange covers
  // part of that face in the top view.
  double DrawEndFlanges(double x, double y, int s, bool top);
  void DrawBarrelSide(const Shape& k);
  void DrawRightBranch(const Shape& k, double xr);
  void DrawLeftBranch(const Shape& k, double xl);
  void DrawBarrelTop(const Shape& k);
  void DrawRunTop(const Shape& k, double x, int s);
  void DrawCircleOutsideBarrel(const Shape& k, double r, int style);
  void DrawSelector(double ys, bool top);
};

}  // namespace valvia
