#pragma once

#include <memory>
#include <string>
#include <vector>

#include "valvia/fittings/bend01_records.h"
#include "valvia/fittings/bend30753_records.h"
#include "valvia/pipebend/pipe_bend.h"

namespace valvia {

// A bend row of either 2001 table, in one order.
struct BendRow01 {
  float dy, dn, n, s, r;
  std::string b, m1, m3, m4;
};

// The pipe with a bend of the 2001 bend standards (command 42): the bend of either standard with its
// execution, radius and mass text; lookups fall back to the nearest values.
class CPipeOtvod_01 : public CPipeBend {
 public:
  CPipeOtvod_01();

  int GetMenuId() const override;
  bool Edit() override;
  int GetParamSize() const override { return sizeof(PipeOtvod01Record); }
  bool FillSpcObject() override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }
  virtual void Assign(const CPipeOtvod_01& other);

  double BendRadius() const override { return rec_.r; }
  int BendAngle() const override { return rec_.angle; }
  void SetBendAngle(int angle) override { rec_.angle = angle; }
  float BendDy() const override { return rec_.bendDy; }
  float BendDn() const override { return rec_.bendDn; }
  float BendS() const override { return rec_.bendS; }
  void DrawBend(int view) override;
  void SetPreviewDefaults() override;
  bool ThreePointAngle(int angle) const override;
  double AxisOvershoot() const override { return 0; }
  PipeBendPipePart& Pipe() override { return rec_.pipe; }
  using CPipeBend::Pipe;

  PipeOtvod01Record& Rec() { return rec_; }
  const PipeOtvod01Record& Rec() const { return rec_; }
  std::string BendStandard() const;
  void SetBendStandard(const std::string& text);
  bool Is30753() const { return BendStandard() == kBendStandard30753; }
  std::string MassText() const;

  void InitBend();
  // Every row of a condition on the current bend table.
  std::vector<BendRow01> BendRows(const std::string& condition);
  void SetBendFromRow(const BendRow01& row);
  void SetMassText(const std::string& m1, const std::string& m3, const std::string& m4);
  // The bend's record of its standard, filled from the element, for drawing.
  void MakeBendRecord(Otvod01Params& p) const;
  void MakeBendRecord(Otvod30753Params& p) const;

  bool SearchBend(const std::string& condition, float wantedD, float tolerance, bool nearest);
  // Execution 2, then 1; a 30753 bend not found becomes a 17375-2001 bend of default values and is
  // looked for again.
  bool LookupBend(const std::string& condition, float wantedD, float tolerance, bool nearest) override;
  // The dialog's fits of one part to the other: true when found exactly.
  bool FitPipeToBend();
  bool FitBendToPipe();
  bool ReloadBend();
  bool ReloadPipe();

 private:
  int BendTable() const { return Is30753() ? 1 : 0; }

  alignas(4) PipeOtvod01Record rec_{};
  FittingTable bendTables_[2];
  dt::reference bendRels_[2] = {};
};

std::unique_ptr<CElement> NewPipeOtvod01();

}  // namespace valvia
