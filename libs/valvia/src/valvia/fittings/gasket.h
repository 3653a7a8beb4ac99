#pragma once

#include <memory>
#include <string>

#include "valvia/element/record_element.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/gasket_records.h"

namespace valvia {

// The flat elastic gasket of command 28: a ring drawn edge-on (view 0), cut (1), from above (2) or as
// a section (3); base points at its two faces.
class CProk : public TRecordElement<ProkParams> {
 public:
  CProk();
  bool CanView(int view) const override { return view >= 0 && view <= 3; }
  bool CanBasePoint(int index) const override { return index == 0 || (index == 1 && GetView() != 2); }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return false; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;

  // A working copy that shares this element's tables.
  virtual std::unique_ptr<CProk> Clone() const;

  dt::reference Db() const { return table_ ? table_->Db() : 0; }
  dt::reference Main() const { return main_; }
  dt::reference Pressures() const { return pressures_; }
  // The first row under the condition into the record; false (record unchanged) without one.
  bool ReadRow(const std::string& condition);

  void DrawMain();
  void DrawCut(bool section);
  void DrawTop();

 private:
  struct Shared {};
  CProk(Shared, std::shared_ptr<FittingTable> table, dt::reference main, dt::reference pressures);
  bool OpenTable();
  std::shared_ptr<FittingTable> table_;
  dt::reference main_ = 0, pressures_ = 0;
};

std::unique_ptr<CElement> NewProk();

}  // namespace valvia
