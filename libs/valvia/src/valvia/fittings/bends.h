#pragma once

#include <memory>
#include <string>
#include <vector>

#include "valvia/element/element.h"
#include "valvia/fittings/bends_records.h"
#include "valvia/fittings/hp_tables.h"

namespace valvia {

// The double bend of the 1983 standard (command 31): a pipe bent through 180 degrees, its legs
// parallel, the ends prepared for welding. Views 0, 1 (section), 2 (top), 4 (side).
class CBends : public CElement {
 public:
  CBends();
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 2 || view == 4; }
  bool CanBasePoint(int index) const override { return index == 0 || (index == 1 && GetView() != 4); }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return true; }
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  void Draw(int view) override;
  void DrawPreview(int view) override;
  int GetParamSize() const override { return sizeof(BendsParams); }
  bool FillSpcObject() override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }
  void Assign(const CBends& other);

  BendsParams& Rec() { return rec_; }
  const BendsParams& Rec() const { return rec_; }
  std::string Grade() const;
  void SetGrade(const std::string& grade);
  bool Simplified() const { return (rec_.flags & kBendsSimplified) != 0; }

  bool ReadRow(float dy, float i);
  bool ReadEndPrep(float dy, float i);
  bool ReadPressures();
  // Dialog lists: the rows of the size table under a condition (all rows for an empty one), the
  // grades of an execution.
  std::vector<std::vector<float>> SizeRows(const std::string& condition);
  std::vector<std::string> GradesOf(float execution) { return grades_.GradesOf(execution); }

 private:
  void TakeRow(const float* row);
  alignas(4) BendsParams rec_{};
  std::shared_ptr<FittingTable> sizes_ = std::make_shared<FittingTable>();
  dt::reference sizeRel_ = 0;
  HpGradeTable grades_;
  HpEndPrepTable ends_;
};

std::unique_ptr<CElement> NewBends();

}  // namespace valvia
