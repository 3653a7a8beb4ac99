#pragma once

#include <memory>
#include <string>

#include "valvia/element/record_element.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/reducer_records.h"

namespace valvia {

// What both reducers share: the kind (concentric or eccentric) at the head of the record, one table,
// the right view taking base point 0, and the views drawn by `DrawMain` (0 and 2; 1 cut) and
// `DrawSide` (6), the preview on the default record with its marks.
template <class Params, void (*Defaults)(Params&)>
class TReducer : public TRecordElement<Params> {
 public:
  explicit TReducer(std::uint32_t kind) {
    this->rec_.kind = kind;
    Defaults(this->rec_);
  }
  bool SetView(int view) override {
    if (view == 6 && this->GetBasePoint() == 1) this->SetBasePoint(0);
    return CElement::SetView(view);
  }
  void Draw(int view) override { DrawView(view, false); }
  void DrawPreview(int view) override {
    this->DrawOnDefaults(Defaults, [&] { DrawView(view, true); });
  }
  bool Eccentric() const { return this->rec_.kind == kEccentric; }
  dt::reference Db() const { return table_->Db(); }
  virtual void DrawMain(bool cut, bool marks) = 0;
  virtual void DrawSide(bool marks) = 0;

 protected:
  std::shared_ptr<FittingTable> table_ = std::make_shared<FittingTable>();

 private:
  void DrawView(int view, bool marks) {
    if (view == 0 || view == 2) {
      DrawMain(false, marks);
    } else if (view == 1) {
      DrawMain(true, marks);
    } else if (view == 6) {
      DrawSide(marks);
    }
  }
};

// The reducer of the 1983 standard, concentric (command 7) or eccentric (command 21); kept for stored
// objects. Views 0, 1 (cut), 2 (top, always symmetric) and 6 (right, not inside a pipeline).
class CReducer : public TReducer<ReducerParams, &InitReducerParams> {
 public:
  explicit CReducer(std::uint32_t kind);
  bool CanView(int view) const override;
  bool CanBasePoint(int index) const override;
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override;
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  bool FillSpcObject() override;
  dt::reference BoreList() const { return bores_; }
  dt::reference SmallBoreList() const { return smallBores_; }
  dt::reference PressureList() const { return pressures_; }
  dt::reference FullRow() const { return full_; }
  // "Pna", "Psa" or "Pwt": the column of the medium (another code: steam).
  static const char* PressureColumn(std::uint32_t medium);
  // The row for the record's Dy, dy, P and S, else for Dy, dy and P (dialog use).
  void ReadRow();
  void DrawMain(bool cut, bool marks) override;
  void DrawSide(bool marks) override;

 private:
  bool OpenTable();
  dt::reference bores_ = 0, smallBores_ = 0, pressures_ = 0, full_ = 0;
};

std::unique_ptr<CElement> NewReducer(std::uint32_t kind);

// The reducer of the 2001 standard: commands 39 (concentric) and 40 (eccentric).
class CReducer_01 : public TReducer<Reducer01Params, &InitReducer01Params> {
 public:
  explicit CReducer_01(std::uint32_t kind);
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 2 || view == 6; }
  bool CanBasePoint(int index) const override;
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return GetView() == 0 || GetView() == 1; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  bool FillSpcObject() override;
  dt::reference Relation() const { return rel_; }
  void DrawMain(bool cut, bool marks) override;
  void DrawSide(bool marks) override;

 private:
  dt::reference rel_ = 0;
};

std::unique_ptr<CElement> NewReducer_01(std::uint32_t kind);

}  // namespace valvia
