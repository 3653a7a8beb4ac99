/*
 * Declares the brass socket valve as an element that keeps its parameters in one record next to
 * two database references. Code that knows only CElement reaches the record through ParamData and
 * GetParamSize, while the valve's own code uses Rec.
 */
#pragma once

#include "element/element.h"
#include "valves/valve_record.h"

namespace valvia {

// The brass socket shut-off valve (command 6): full main, top and left views of the Dy 15 and Dy 20
// outlines, simplified views from L and H (views 0, 2, 3, 4, 6, 12; view 1 draws as 12).
class CValve : public CElement {
 public:
  static constexpr int kSimpleMain = 12;

  CValve();
  ~CValve() override;

  bool CanView(int view) const override;
  bool CanBasePoint(int index) const override;
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  // The argument plays no part; the current view alone decides.
  bool CanTrend(bool) override { return GetView() != 1; }
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  void Draw(int view) override;
  void DrawPreview(int view) override;
  // Must stay the size of the very record ParamData points to, since the two together describe one
  // block of bytes.
  int GetParamSize() const override { return sizeof(ValveParams); }
  bool FillSpcObject() override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }

  virtual void CopyFrom(const CValve& other);

  ValveParams& Rec() { return rec_; }
  const ValveParams& Rec() const { return rec_; }
  dt::reference Db() const { return db_; }
  dt::reference Relation() const { return rel_; }
  bool ReadRow(ValveParams& into);

 private:
  bool OpenTable();
  void DrawSimplified(int view);
  // The braces zero or default every field, so the record is readable before any row is read.
  ValveParams rec_{};
  dt::reference db_ = 0;
  dt::reference rel_ = 0;
};

}  // namespace valvia
