#pragma once

#include <array>
#include <string>

#include "valvia/element/element.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/pipebend/pipe_bend_records.h"

namespace valvia {

// A row of a pipe table: nominal bore, outer diameter, wall thickness, mass of one metre.
struct PipeBendRow {
  float dy, dn, s, m;
};

// What the two pipes with a bend share: up to two straight steel pipe pieces joined by a steep bend,
// their coordinates, base points, fitting between picked points, the pipe tables and lookups, the
// pipe drawing, the preview and the pipe's specification values. The bend part is the subclass's.
//
// Element coordinates: O, the joint of piece 1 and the bend, is the origin; piece 1 runs along +x
// over L1; the bend leaves O along -x and turns towards +y about (0, R) through α to E; piece 2 runs
// from E along 180° - α over L2.
class CPipeBend : public CElement {
 public:
  static constexpr int kTable3262 = 0;
  static constexpr int kTable8732 = 1;
  static constexpr int kTable10704 = 2;
  // Joint lines are drawn only for a blank length from this on, and at most this many per piece.
  static constexpr float kMinBlankLength = 0.01f;
  static constexpr int kMaxJointLines = 10000;

  CPipeBend() = default;

  bool CanView(int view) const override { return view == 0 || view == 1; }
  bool CanBasePoint(int index) const override { return index == 0 || index == 1; }
  bool IsPipe() const override { return true; }
  bool FitToPoints(double x1, double y1, double x2, double y2, double angle, int strict) override;
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return true; }
  bool FlipTrend() override { return SetTrend(!GetTrend()); }
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetSpcSection() const override;
  int GetSpcCount() const override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  bool IsNotWaterGasPipe() const override { return Standard() != "3262-75"; }
  int GetPickCount() const override { return Pipe().bend ? 4 : 3; }
  bool FitToThreePoints(float along1, float along2, double x1, double y1, double x2, double y2, double angle) override;
  // Pipe and bend both from the pipeline's sizes: exact or within the wall range, else (by outer
  // diameter) the nearest within the tolerances.
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  // Every bend row of a condition: the last wins, or with `nearest` the nearest Dn within the tolerance.
  virtual bool LookupBend(const std::string& condition, float wantedD, float tolerance, bool nearest) = 0;
  void Draw(int view) override;
  void DrawPreview(int view) override;

  // --- the bend, as the pipe sees it
  virtual double BendRadius() const = 0;
  virtual int BendAngle() const = 0;
  virtual void SetBendAngle(int angle) = 0;
  virtual float BendDy() const = 0;
  virtual float BendDn() const = 0;
  virtual float BendS() const = 0;
  // The bend in its own frame: centre of curvature at the origin, inlet on the negative x axis.
  virtual void DrawBend(int view) = 0;
  // The sizes the preview shows: pipe and bend defaults (the presence flags stay).
  virtual void SetPreviewDefaults() = 0;
  // The angle a third point may choose (the 2001 bends have no 45° or 60° in some executions).
  virtual bool ThreePointAngle(int /*angle*/) const { return true; }
  // How far a piece's axis runs past its ends.
  virtual double AxisOvershoot() const { return 2; }

  virtual PipeBendPipePart& Pipe() = 0;
  const PipeBendPipePart& Pipe() const { return const_cast<CPipeBend*>(this)->Pipe(); }

  // --- the pipe part
  std::string Standard() const;
  void SetStandard(const std::string& text);
  int StandardTable() const;
  // The standard's default sizes (Dy 40, s 3; D and m by the standard).
  void SetPipeDefaults(const std::string& standard);
  // L 100, L1 200, L2 200, all parts present, hatch 45° and 2 mm.
  void InitPipePart();
  bool OpenPipeTables();
  dt::reference PipeDb(int table) const { return pipeTables_[static_cast<std::size_t>(table)].Db(); }
  dt::reference PipeRelation(int table) const { return pipeRels_[static_cast<std::size_t>(table)]; }
  // The first row of a condition on a table; false when none (or refused).
  bool ReadPipeRow(int table, const std::string& condition, PipeBendRow& row);
  void TakePipeRow(const PipeBendRow& row);
  bool FitPipeByDy(float dy, float s);
  bool FitPipeByDn(float d, float s);
  // The first table (of the current standard, or with `any` the first of all) that has a row.
  bool LookupPipe(const std::string& condition, bool any);
  double PipeMass() const;
  // The pipe's values of the name column (the mass is the caller's).
  void FillPipeSpc(int column);

  // E, the end of the bend, and its heading.
  void BendEnd(double& x, double& y) const;
  bool SetLegLengths(double c, double d, bool strict, bool flag);
  // A pipe piece along +x from the origin over `length`; boundary mode draws only a hatch boundary.
  void DrawPipePiece(double length, bool boundary, int view);

 protected:
  // Whether the specification object being filled is the bend's.
  bool FillingBend() const { return Pipe().bend && SpcCount() <= 1; }

 private:
  void DrawPiece(double x, double y, double angle, double length, int view);
  std::array<FittingTable, 3> pipeTables_;
  std::array<dt::reference, 3> pipeRels_{};
};

inline constexpr const char* kPipeBendStandards[3] = {"3262-75", "8732-78", "10704-91"};

}  // namespace valvia
