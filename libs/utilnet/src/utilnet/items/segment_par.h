#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hostapi/types.h"
#include "utilnet/items/base_par.h"
#include "utilnet/items/stored_records.h"

// A communication segment's data: a chain of straight pieces with their end points, cut angles and
// line states, the display mode and the pipe diameter, with the chain's geometry and its drawing.

namespace utilnet {

// An end point of a piece with the cut angle of the piece's outline there (degrees, 0 square).
struct SegPt : C2DPoint {
  double cutAngle = 0;

  SegPt() = default;
  void ResetPoint() {
    Reset();
    cutAngle = 0;
  }
  StoredSegPt ToStored() const;
  void FromStored(const StoredSegPt& s);
};

class CElementLine {
 public:
  CElementLine() { Init(); }

  Guid id;
  std::array<coord, 4> corners;  // c0..c3: c0-c2 the left generatrix, c1-c3 the right one
  SegPt start;
  SegPt end;
  double angle = 0;       // plan direction start -> end, degrees
  double slope = 0;       // degrees; 90 for a vertical piece
  double planLength = 0;  // mm; 0 for a vertical piece (a riser)
  double length = 0;      // mm, with the height difference
  std::int32_t state = kDesigned;

  void Init();
  void Recompute();
  void BuildOutline(double width);
  bool IsVertical() const { return planLength == 0; }
  void SetStart(const coord& p);
  void SetEnd(const coord& p);
  void MovePoint(bool atStart, const coord& p);
  bool IsOnAxisLine(const coord& p) const;
  bool IsOnPiece(const coord& p) const;
  bool IsNearerStart(const coord& p) const;
  bool MoveNearerEndTo(const coord& p, bool& atStart);
  void KeepLengthTowards(double length, bool fromEnd, const coord& cursor);
  void SetAngleTowards(double angle, bool fromEnd, const coord& cursor);
  void SetByAngleAndLength(double length, bool fromEnd);
  void SetRise(double dz, bool atEnd);
  coord Midpoint() const;
  void SwapEnds();
  void ContinueFromEnd();
  SegPt* FindPoint(const Guid& g);
  dt::reference DrawGeneratrices(int style) const;
  // The outline c0-c1-c3-c2 as an area in the paper's colour, which hides what lies beneath the
  // pipe; the area, 0 when the host refused it.
  dt::reference DrawFillOutline() const;

  StoredPiece ToStored() const;
  void FromStored(const StoredPiece& s);
};

class CSegmentPar : public CBasePar {
 public:
  std::int32_t displayMode = kGeneratricesWithAxis;
  std::vector<CElementLine> pieces;
  double diameter = 50.0;
  bool manualSpecLength = false;
  double specLength = 0;  // m

  void SetDefaults();
  // Everything but the pieces and the block's id.
  void CopyParameters(const CSegmentPar& source);
  // CopyParameters and the pieces; the block keeps its id.
  CSegmentPar& CopyFrom(const CSegmentPar& source);

  void Serialize(Archive& ar) override;
  int GetKind() const override { return kSegmentKind; }
  void ReadDisplayName() override;
  bool TakeCurrentSystem() override;
  void NewId() override;
  void MoveBy(const coord& offset) override;
  void RotateAbout(const coord& center, double angle) override;
  void ScaleAbout(const coord& center, const coord& factors) override;
  void TransformBy(const coord& offset, const coord& center, const coord& factors, double angle) override;
  void MirrorAbout(const coord& a, const coord& b) override;

  // The stored block; ResolveStyles follows.
  std::vector<std::uint8_t> Store();
  // Reads a stored block; a short or damaged one gives the defaults (SetDefaults) and false.
  bool Load(const std::vector<std::uint8_t>& block);

  void RecomputeJoints();
  void Reverse();
  bool OppositeEnd(const C2DPoint& point, C2DPoint& farEnd, bool& atEnd) const;
  double ActualLength() const;  // m
  bool HasCollinearNeighbour(int i) const;
  static double TurnAngle(const CElementLine& a, const CElementLine& b);
  // Whether b, starting where a ends, runs back along a (both in plan).
  static bool TurnsBack(const CElementLine& a, const CElementLine& b);
  bool IsLengthPoint(int k) const;
  bool MoveJoint(const coord& p, int k);
  bool SlideEnd(const coord& p, int k);
  bool MoveMiddle(const coord& p, int k);

  // The whole chain in the display mode, as a group (temporary or stored).
  dt::reference Draw(bool temporary);
  // The phantom's lighter drawing of one piece.
  void DrawPieceQuick(const CElementLine& piece) const;
};

}  // namespace utilnet
