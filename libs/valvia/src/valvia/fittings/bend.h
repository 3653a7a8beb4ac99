#pragma once

#include <memory>
#include <string>

#include "valvia/fittings/bend_records.h"
#include "valvia/fittings/steep_bend.h"

namespace valvia {

// The steep bend of the 1983 standard: command 5, kept for stored objects and pipelines.
class COtvod : public TSteepBend<OtvodParams> {
 public:
  COtvod();
  bool GetBasePos(int index, BasePosition& position) override;
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override { DrawOtvodView(rec_, view, GetAxis()); }
  void DrawPreview(int view) override;
  bool FillSpcObject() override;
  // Its own specification object: an edited bend's object of the bends' old attribute type is replaced
  // by one of the configured type.
  dt::reference MakeSpcObject(dt::reference* out, dt::reference group) override;
  // P from the medium's pressure (another medium changes nothing).
  void SetPressure(float p1, float p2, float p3, int medium);
  // m from the angle's mass (another angle keeps m).
  void SetMass(int angle, float m1, float m2, float m3);
  bool ReadRowByDy(float dy, int medium);
  bool ReadRowByDyS(float dy, float s, int medium);
  // The first row under a condition becomes the record, with its pressure and mass.
  bool ReadRowWhere(const std::string& condition, int medium);
  static const char* PressureColumn(int medium);
};

std::unique_ptr<CElement> NewOtvod();

}  // namespace valvia
