#pragma once

#include "element/element.h"
#include "valves/latch_record.h"

namespace valvia {

// The flanged wedge gate valve (command 8): main, top and left views, each full or simplified (views
// 0-4 and 6); sized by one ZKL.loa row chosen by P and Dy.
class CLatch : public CElement {
 public:
  CLatch();
  ~CLatch() override;

  bool CanView(int view) const override { return view >= 0 && view <= 6 && view != 5; }
  bool CanBasePoint(int index) const override;
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return GetView() != 2 && GetView() != 3; }
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  void Draw(int view) override;
  void DrawPreview(int view) override;
  int GetParamSize() const override { return sizeof(LatchParams); }
  bool FillSpcObject() override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }

  // The valve's own operations behind the element's.
  virtual void CopyFrom(const CLatch& other);
  // One end flange whose raised face lies at x, facing outward in direction s (+1 at 0, -1 at -L).
  virtual void DrawFlange(int s, double x);

  void DrawBody(int s, double x);
  void DrawTopElectric();
  void DrawLeftParts();
  void DrawSimplified();

  LatchParams& Rec() { return rec_; }
  const LatchParams& Rec() const { return rec_; }
  bool Electric() const { return (rec_.drive & kLatchElectric) != 0; }
  dt::reference Db() const { return db_; }
  dt::reference Relation() const { return rel_; }
  // Reads the first row of the relation's current condition over a row preset with the defaults.
  bool ReadRow(LatchParams& into);

 private:
  bool OpenTable();
  void DrawYoke(double x, double y);
  void DrawDrive(double x, double htop);
  LatchParams rec_{};
  dt::reference db_ = 0;
  dt::reference rel_ = 0;
};

// The fixed top view with the handwheel: body quarters of the (P, Dy) class, then the top handwheel.
void DrawLatchTopView(float p, float dy, float d0);

}  // namespace valvia
