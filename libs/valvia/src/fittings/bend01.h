#pragma once

#include <memory>
#include <string>

#include "element/element.h"
#include "fittings/bend01_records.h"
#include "fittings/fitting_table.h"

namespace valvia {

// The steep bend of type 3D to the 2001 standard: command 36.
class COtvod_01 : public CElement {
 public:
  COtvod_01();
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 4 || view == 6; }
  bool CanBasePoint(int index) const override { return index == 0 || index == 1; }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool value) override;
  bool FlipTrend() override { return SetTrend(!GetTrend()); }
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  void Draw(int view) override { DrawOtvod01View(rec_, view, GetAxis()); }
  void DrawPreview(int view) override;
  int GetParamSize() const override { return sizeof(Otvod01Params); }
  bool FillSpcObject() override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }
  virtual void CopyFrom(const COtvod_01& other);

  Otvod01Params& Rec() { return rec_; }
  const Otvod01Params& Rec() const { return rec_; }
  dt::reference Db() const { return table_.Db(); }
  dt::reference Relation() const { return rel_; }
  // The row of the record's size; false (record kept) without one.
  bool ReadRow();
  // The mass text of the angle from a row.
  void SetMassText(int angle, const Otvod01Params& row);
  std::string MassText() const;

 private:
  alignas(4) Otvod01Params rec_{};  // aligned: fields are bound by reference
  FittingTable table_;
  dt::reference rel_ = 0;
};

std::unique_ptr<CElement> NewOtvod01();

}  // namespace valvia
