#pragma once

#include <memory>
#include <string>

#include "valvia/element/record_element.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/reducer_records.h"

namespace valvia {

// The reducer of the 1983 standard, concentric (command 7) or eccentric (command 21); kept for stored
// objects. Views 0, 1 (cut), 2 (top, always symmetric) and 6 (right, not inside a pipeline).
class CReducer : public TRecordElement<ReducerParams> {
 public:
  explicit CReducer(std::uint32_t kind);
  bool CanView(int view) const override;
  bool SetView(int view) override;
  bool CanBasePoint(int index) const override;
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override;
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;
  bool Eccentric() const { return rec_.kind == kEccentric; }
  dt::reference Db() const { return table_->Db(); }
  dt::reference BoreList() const { return bores_; }
  dt::reference SmallBoreList() const { return smallBores_; }
  dt::reference PressureList() const { return pressures_; }
  dt::reference FullRow() const { return full_; }
  // "Pna", "Psa" or "Pwt": the column of the medium (another code: steam).
  static const char* PressureColumn(std::uint32_t medium);
  // The row for the record's Dy, dy, P and S, else for Dy, dy and P (dialog use).
  void ReadRow();
  void DrawMain(bool cut, bool marks);
  void DrawSide(bool marks);

 private:
  bool OpenTable();
  std::shared_ptr<FittingTable> table_ = std::make_shared<FittingTable>();
  dt::reference bores_ = 0, smallBores_ = 0, pressures_ = 0, full_ = 0;
};

std::unique_ptr<CElement> NewReducer(std::uint32_t kind);

// The reducer of the 2001 standard: commands 39 (concentric) and 40 (eccentric).
class CReducer_01 : public TRecordElement<Reducer01Params> {
 public:
  explicit CReducer_01(std::uint32_t kind);
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 2 || view == 6; }
  bool SetView(int view) override;
  bool CanBasePoint(int index) const override;
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return GetView() == 0 || GetView() == 1; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;
  bool Eccentric() const { return rec_.kind == kEccentric; }
  dt::reference Db() const { return table_->Db(); }
  dt::reference Relation() const { return rel_; }
  void DrawMain(bool cut, bool marks);
  void DrawSide(bool marks);

 private:
  std::shared_ptr<FittingTable> table_ = std::make_shared<FittingTable>();
  dt::reference rel_ = 0;
};

std::unique_ptr<CElement> NewReducer_01(std::uint32_t kind);

}  // namespace valvia
