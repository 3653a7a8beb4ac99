#pragma once

#include <array>
#include <string>

#include "valvia/element/element.h"
#include "valvia/pipe/pipe_record.h"

namespace valvia {

// Points of a generator line of the pipe as its drawing takes them: start, end of the first
// straight, end of the bend, end of the straight after it.
struct ProfilePoints {
  double x[4] = {}, y[4] = {};
};

// A row of a pipe table: nominal bore, outer diameter, wall thickness, mass of one metre.
struct PipeRow {
  float dy, dn, s, m;
};

// The steel pipes (commands 12, 19, 20) and the S-bent pipe (command 22): up to three parts in one
// plane (straight L1, a bend of radius 4·D through a, straight L2); the S-bent pipe adds a second bend
// that turns back, sideways or under the first straight, and a last straight.
class CPipe : public CElement {
 public:
  static constexpr int kStandardS = 1;
  static constexpr int kStandard3262 = 3262;
  static constexpr int kStandard8732 = 8732;
  static constexpr int kStandard10704 = 10704;

  explicit CPipe(int standard);
  ~CPipe() override;

  bool CanView(int view) const override;
  bool CanBasePoint(int index) const override { return index == 0 || index == 1; }
  bool IsPipe() const override { return true; }
  bool FitToPoints(double x1, double y1, double x2, double y2, double angle, int strict) override;
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool value) override;
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetSpcSection() const override;
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  int GetPickCount() const override { return 3; }
  void Draw(int view) override;
  void DrawPreview(int view) override;
  int GetParamSize() const override { return sizeof(PipeRecord); }
  bool FillSpcObject() override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }

  PipeRecord& Rec() { return rec_; }
  const PipeRecord& Rec() const { return rec_; }
  bool IsS() const { return rec_.standard == kStandardS; }
  std::string Designation() const;
  void SetDesignation(const std::string& text);

  void SetDefaults(int standard, int kind);
  void Assign(const CPipe& other);
  bool OpenTables();
  // The table that serves the element now (its own; the S-bent pipe's by its designation).
  int CurrentTable() const;
  dt::reference TableDb(int table) const { return dbs_[static_cast<std::size_t>(table)]; }
  dt::reference TableRelation(int table) const { return rels_[static_cast<std::size_t>(table)]; }

  bool LookupRow(const std::string& condition, bool anyStandard);
  bool LookupNearestDn(const std::string& condition, float wantedD, float tolerance);
  void LookupMass();
  double Mass(double m) const;

  ProfilePoints ProfileLine(double x0, double y0) const;
  // Draws the line from P0 to P3; `reversed` emits its pieces from the end back (a hatch boundary is a
  // chain of pieces, each starting where the one before ended).
  void DrawProfileLine(const ProfilePoints& p, double radius, double centreY, int style, bool reversed = false) const;
  void DrawPipe(bool hatched, bool labelled);
  void DrawSBendMain(bool hatched, bool labelled);
  void DrawSBendTop(bool labelled);
  void DrawSBendEndOn(int sign, double x, double length, double innerStart);
  bool FitBend(double angle, int quadrant, double x1, double y1, double x2, double y2, double along, double across);
  // Exchanges L1 and the S-bent pipe's L2 (the mirrored top view of a U draws them the other way).
  void SwapFirstAndLast() {
    const float l1 = rec_.l1;
    rec_.l1 = rec_.l2s;
    rec_.l2s = l1;
  }
  bool FitSBend(double angle, int quadrant, double x1, double y1, double x2, double y2, double along, double across);

 private:
  void DrawMainView(bool hatched);
  void DrawTopView();
  void DrawSideView();
  void DrawLabels();
  void DrawPreviewDimensions(int view);
  void DrawSPreviewDimensions(int view);
  bool ReadRow(int table, PipeRow& row);

  PipeRecord rec_{};
  std::array<dt::reference, 3> dbs_{};
  std::array<dt::reference, 3> rels_{};
};

// The designations of the three tables, in table order.
inline constexpr const char* kDesignation3262 = "3262-75";
inline constexpr const char* kDesignation8732 = "8732-78";
inline constexpr const char* kDesignation10704 = "10704-91";

}  // namespace valvia
