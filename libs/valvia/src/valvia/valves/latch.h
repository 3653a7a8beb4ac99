#pragma once

#include "valvia/valves/latch_record.h"
#include "valvia/valves/table_valve.h"

namespace valvia {

// The flanged wedge gate valve (command 8): main, top and left views, each full or simplified (views
// 0-4 and 6); sized by one ZKL.loa row chosen by P and Dy.
class CLatch : public TTableValve<LatchParams> {
 public:
  CLatch();

  bool CanView(int view) const override { return view >= 0 && view <= 6 && view != 5; }
  bool CanBasePoint(int index) const override;
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return GetView() != 2 && GetView() != 3; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;

  // One end flange whose raised face lies at x, facing outward in direction s (+1 at 0, -1 at -L).
  virtual void DrawFlange(int s, double x);

  void DrawBody(int s, double x);
  void DrawTopElectric();
  void DrawLeftParts();
  void DrawSimplified();

  bool Electric() const { return (rec_.drive & kLatchElectric) != 0; }

 private:
  void DrawYoke(double x, double y);
  void DrawDrive(double x, double htop);
};

// The fixed top view with the handwheel: body quarters of the (P, Dy) class, then the top handwheel.
void DrawLatchTopView(float p, float dy, float d0);

}  // namespace valvia
