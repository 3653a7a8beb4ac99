#pragma once

#include <memory>

#include "valvia/element/record_element.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/plug_records.h"

namespace valvia {

// What both elliptic plugs share: a cylindrical part standing on its open end with a dished head,
// views 0 and 1 (cut), one base point at the open end facing down, no change of direction.
class CPlugBase : public CElement {
 public:
  bool CanView(int view) const override { return view == 0 || view == 1; }
  bool CanBasePoint(int index) const override { return index == 0; }
  bool GetBasePos(int index, BasePosition& position) override;
  bool CanTrend(bool) override { return false; }

  dt::reference Db() const { return table_ ? table_->Db() : 0; }

 protected:
  std::shared_ptr<FittingTable> table_ = std::make_shared<FittingTable>();
};

// The elliptic plug of the 1983 standard: command 10, kept for stored objects.
class CPlug : public TRecordElement<PlugParams, CPlugBase> {
 public:
  CPlug();
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;
  dt::reference RelationA() const { return relA_; }
  dt::reference RelationB() const { return relB_; }
  // P from the pressure column of the record's medium (another code keeps P).
  void TakeMediumPressure();
  // Reads the first row of relation B under the condition into fields 1 to 8, and P.
  bool ReadFull(const std::string& condition);
  // A block stored in the earlier layout (another length than 57): medium, hatch and the row again.
  void ConvertOldBlock();
  static const char* PressureColumn(std::uint32_t medium);

 private:
  dt::reference relA_ = 0, relB_ = 0;
};

// The elliptic plug of the 2001 standard: command 37.
class CPlug_01 : public TRecordElement<Plug01Params, CPlugBase> {
 public:
  CPlug_01();
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;
  dt::reference Relation() const { return rel_; }
  // Reads the first row under the condition into the row fields; false (record kept) without one.
  bool ReadFull(const std::string& condition);

 private:
  dt::reference rel_ = 0;
};

// The head of a 1983 plug for an outline of diameter d, top height t, wall w and cylinder height hs:
// false when the formulas give no shape (no arcs are drawn then).
struct PlugHead {
  double crownRadius, crownY, tangentX, tangentY, knuckle;
};
bool ComputePlugHead(double d, double t, double w, double hs, PlugHead& head);

}  // namespace valvia
