#pragma once

#include <memory>
#include <string>
#include <vector>

#include "valvia/element/record_element.h"
#include "valvia/fittings/hp_tables.h"
#include "valvia/fittings/o22793_records.h"

namespace valvia {

// The bent bend of the 1983 standard (command 32): a pipe bent through 15 to 90 degrees with straight
// legs, the ends prepared for welding. Views 0, 1 (section), 4 (left) and 6 (right).
class CO22793 : public TRecordElement<O22793Params> {
 public:
  CO22793();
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
  std::string PipeSize() const;
  void SetPipeSize(const std::string& size);

  void TakeAngleLength();
  bool ReadRowByDy();
  void ReadRowByDxS();
  void ReadRowByExec();
  bool ReadPressure();
  // Dialog lists: the rows of one bore (all rows for 0), the grades of an execution.
  std::vector<O22793Params> RowsOf(float dy);
  std::vector<std::string> GradesOf(float execution) { return grades_.GradesOf(execution); }

 private:
  void ReadRowBy(bool byPipeSize);
  std::shared_ptr<FittingTable> sizes_ = std::make_shared<FittingTable>();
  dt::reference sizeRel_ = 0;
  HpGradeTable grades_;
};

std::unique_ptr<CElement> NewO22793();

}  // namespace valvia
