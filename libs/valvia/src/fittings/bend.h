#pragma once

#include <memory>
#include <string>

#include "element/element.h"
#include "fittings/bend_records.h"
#include "fittings/fitting_table.h"

namespace valvia {

// The steep bend of the 1983 standard: command 5, kept for stored objects and pipelines.
class COtvod : public CElement {
 public:
  COtvod();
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
  void Draw(int view) override { DrawOtvodView(rec_, view, GetAxis()); }
  void DrawPreview(int view) override;
  int GetParamSize() const override { return sizeof(OtvodParams); }
  bool FillSpcObject() override;
  // Its own specification object: an edited bend's object of the bends' old attribute type is replaced
  // by one of the configured type.
  dt::reference MakeSpcObject(dt::reference* out, dt::reference group) override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }
  virtual void CopyFrom(const COtvod& other);

  OtvodParams& Rec() { return rec_; }
  const OtvodParams& Rec() const { return rec_; }
  dt::reference Db() const { return table_.Db(); }
  dt::reference Relation() const { return rel_; }
  // P from the medium's pressure (another medium changes nothing).
  void SetPressure(float p1, float p2, float p3, int medium);
  // m from the angle's mass (another angle keeps m).
  void SetMass(int angle, float m1, float m2, float m3);
  bool ReadRowByDy(float dy, int medium);
  bool ReadRowByDyS(float dy, float s, int medium);
  // The first row under a condition becomes the record, with its pressure and mass.
  bool ReadRowWhere(const std::string& condition, int medium);
  static const char* PressureColumn(int medium);

 private:
  alignas(4) OtvodParams rec_{};  // aligned: fields are bound by reference
  FittingTable table_;
  dt::reference rel_ = 0;
};

std::unique_ptr<CElement> NewOtvod();

}  // namespace valvia
