#pragma once

#include <memory>
#include <string>
#include <vector>

#include "valvia/element/element.h"
#include "valvia/fittings/angles_records.h"
#include "valvia/fittings/hp_tables.h"

namespace valvia {

// The forged elbow of the 1983 standard (command 34): an L-shaped body of square section with two
// plain ends prepared for welding. Views 0, 1 (section), 4 (left) and 6 (right).
class CAngles : public CElement {
 public:
  CAngles();
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 4 || view == 6; }
  bool CanBasePoint(int index) const override { return index == 0 || index == 1; }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool value) override;
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  void Draw(int view) override;
  void DrawPreview(int view) override;
  int GetParamSize() const override { return sizeof(AnglesParams); }
  bool FillSpcObject() override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }
  void CopyFrom(const CAngles& other);

  AnglesParams& Rec() { return rec_; }
  const AnglesParams& Rec() const { return rec_; }
  std::string Grade() const;
  void SetGrade(const std::string& grade);

  bool LookupRow(float dy, float i);
  bool LookupEndPrep(float dy, float i);
  bool LookupSteel(const std::string& grade, float i);
  std::vector<std::vector<float>> SizeRows(const std::string& condition);
  std::vector<std::string> GradesOf(float execution) { return grades_.GradesOf(execution); }

 private:
  void ReadRow(const float* row);
  alignas(4) AnglesParams rec_{};
  std::shared_ptr<FittingTable> sizes_ = std::make_shared<FittingTable>();
  dt::reference sizeRel_ = 0;
  HpGradeTable grades_;
  HpEndPrepTable ends_;
};

std::unique_ptr<CElement> NewAngles();

}  // namespace valvia
