#pragma once

#include <memory>
#include <string>

#include "valvia/element/record_element.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/transition_records.h"

namespace valvia {

// The concentric transition of the 1983 standard (command 35): sizes from its own table, the pressure
// of the steel grade and execution, and the preparation of both ends for welding. Views 0, 1 (cut),
// 4 (from the large end) and 6 (from the small end).
class CTrasition : public TRecordElement<TrasitionParams> {
 public:
  CTrasition();
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 4 || view == 6; }
  bool CanBasePoint(int index) const override { return index == 0 || index == 1; }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool value) override;
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;
  std::string Grade() const;
  void SetGrade(const std::string& grade);

  // The size row of the record's bores and execution, then its end preparations; false (nothing
  // changed) without a row.
  bool ReadRow();
  // Both end preparations; an end without a row keeps its preparation.
  void ReadEnds();
  // The pressure of the grade and execution; kept without a row.
  void ReadPressure();

  // Dialog lists: the rows of the size table under a condition (all rows for an empty one), and the
  // grades of an execution.
  std::vector<std::vector<float>> SizeRows(const std::string& condition);
  std::vector<std::string> GradesOf(float execution);

 private:
  void TakeRow(const float* row);
  bool ReadEnd(const std::string& condition, float outer, TrasitionEnd& end);
  std::shared_ptr<FittingTable> sizes_ = std::make_shared<FittingTable>();
  std::shared_ptr<FittingTable> grades_ = std::make_shared<FittingTable>();
  std::shared_ptr<FittingTable> ends_ = std::make_shared<FittingTable>();
  dt::reference sizeRel_ = 0, gradeRel_ = 0, endRel_ = 0;
};

std::unique_ptr<CElement> NewTrasition();

}  // namespace valvia
