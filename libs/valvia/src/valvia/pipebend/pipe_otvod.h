#pragma once

#include <memory>
#include <string>

#include "valvia/pipebend/pipe_bend.h"

namespace valvia {

// The pipe with a bend of the 1983 bend standard (command 27, from stored objects and pipelines).
class CPipeOtvod : public CPipeBend {
 public:
  CPipeOtvod();

  int GetMenuId() const override;
  bool Edit() override;
  int GetParamSize() const override { return sizeof(PipeOtvodRecord); }
  bool FillSpcObject() override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }
  virtual void Assign(const CPipeOtvod& other);

  double BendRadius() const override { return rec_.bend.l1; }
  int BendAngle() const override { return rec_.bend.angle; }
  void SetBendAngle(int angle) override { rec_.bend.angle = angle; }
  float BendDy() const override { return rec_.bend.pass; }
  float BendDn() const override { return rec_.bend.di; }
  float BendS() const override { return rec_.bend.s; }
  void DrawBend(int view) override;
  void SetPreviewDefaults() override;
  PipeBendPipePart& Pipe() override { return rec_.pipe; }
  using CPipeBend::Pipe;

  PipeOtvodRecord& Rec() { return rec_; }
  const PipeOtvodRecord& Rec() const { return rec_; }
  dt::reference BendDb() const { return bendTable_.Db(); }
  dt::reference BendRelation() const { return bendRel_; }

  // The bend's mass by its angle (another angle keeps it).
  void SetBendMass(int angle, float m1, float m2, float m3);
  // The bend for the pipe's sizes: by Dy ("Dy" and "s", else "Dy"), else by D (exact, else ± 2 mm).
  bool FitBendToPipe(float dy, float d, float s, bool byDy);
  // Every row of a condition: the last wins, or with `nearest` the nearest Dn within the tolerance.
  bool LookupBend(const std::string& condition, float wantedD, float tolerance, bool nearest) override;

 private:
  bool TakeFirstBendRow(const std::string& condition);
  void TakeBendRow(const float* row);

  alignas(4) PipeOtvodRecord rec_{};
  FittingTable bendTable_;
  dt::reference bendRel_ = 0;
};

std::unique_ptr<CElement> NewPipeOtvod();

}  // namespace valvia
