#pragma once

#include <cstdint>

#include "girdex1/grid_params.h"
#include "girdex1/sarray.h"
#include "hostapi/types.h"
#include "ui/owl/dialog.h"

// The segments of a lattice scheme: one panel each between two heights along the legs, drawn in a
// frame whose origin is the left leg's point at the panel's bottom (x right, y up, mm).
namespace girdex1 {

class Grid;

// Flag bits (by value) of the kinds.
inline constexpr std::uint16_t kFlagUpper = 1;          // B, C, D, E: upper horizontal
inline constexpr std::uint16_t kFlagLowerBC = 2;        // B, C: lower horizontal
inline constexpr std::uint16_t kFlagBraceLeft = 4;      // B: the brace starts on the left leg
inline constexpr std::uint16_t kFlagToLower = 4;        // C: the gusset reaches the lower horizontal
inline constexpr std::uint16_t kFlagEvenD = 2;          // D: sprengels spaced evenly
inline constexpr std::uint16_t kFlagMiddle = 2;         // E: middle horizontal
inline constexpr std::uint16_t kFlagLowerE = 4;         // E: lower horizontal
inline constexpr std::uint16_t kFlagLowerEven = 8;      // E: sprengels below the crossing evenly
inline constexpr std::uint16_t kFlagUpperEven = 16;     // E: sprengels above the crossing evenly

// Kind A: the base of every kind; it draws the two leg pieces only.
class Segment {
 public:
  explicit Segment(Grid* grid) : grid(grid) {}
  virtual ~Segment() = default;
  Segment(const Segment&) = delete;
  Segment& operator=(const Segment&) = delete;

  virtual std::uint8_t Kind() const;
  // 1 upper, 2 middle, any other lower horizontal.
  virtual bool HasHorizontal(int position) const;
  // Edits the segment (kind A through the host's number prompt); true when the person accepted.
  virtual bool Edit(ui::owl::TWindow* parent);
  // Copies another segment of the same class, host handles included; another class: nothing.
  virtual void Assign(const Segment& other);
  // A new segment of the same class for `grid` (its own when null), assigned from this one.
  virtual Segment* Clone(Grid* grid) const;
  // Draws for the leg angle and the base width; the segment's group.
  virtual dt::reference Draw(double angle, double baseWidth);
  // Whether the segment draws the horizontal of its lower (true) or upper (false) edge.
  virtual bool SharedHorizontal(bool lower) const;
  virtual void LoadDefaults();
  virtual void SaveDefaults();

  // -1 forgets the host objects unseen; 0 deletes them all; another mode only the leg pieces.
  void Erase(int mode);
  // The finished scheme keeps the segment's lines in the scheme's group (the host merged them
  // there); the segment's own group is forgotten so it is not left beside it.
  void ReleaseGroup();
  void Highlight(bool on);
  void SetGeometry(double angle);
  // The height at which the panel's diagonals cross.
  double CrossingHeight(double angle);

  Grid* grid;
  float length = 100;
  dt::reference group = 0;
  dt::reference rightPiece = 0;
  dt::reference leftPiece = 0;
  double dx = 0, dy = 0;
  double baseWidth = 0;

 protected:
  // The leg pieces and the (empty) group, dx, dy and the base width set.
  dt::reference DrawBase(double angle, double baseWidth);
  // A line of the segment, put into its group.
  void Line(double x1, double y1, double x2, double y2);
  void UpperHorizontal() { Line(dx, dy, baseWidth - dx, dy); }
  void LowerHorizontal() { Line(0, 0, baseWidth, 0); }
  // One pair of mirrored sprengels at a node (kinds D and E).
  void DrawSprengel(double step, double lineY, double lineX1, double lineX2, double direction, float apexX);
  // The sprengels of a stretch of `reach` along the leg from the bottom, rising: evenly spaced, or
  // at the spans given, the last running to the end of the stretch.
  void DrawSprengels(const SArray<float>& spans, bool even, double reach, double angle, double lineX1,
                     double lineX2, float apexX);
};

// Kinds B to E. A kind keeps its own fields in its parameter record (`Param`, `Take`): copies, the
// dialog's work copy and the defaults all go through it, so a kind lists its fields once.
template <class Self, class Record, std::uint8_t kKind>
class SegmentKind : public Segment {
 public:
  using Segment::Segment;
  std::uint8_t Kind() const override { return kKind; }
  // The kind's dialog on a work copy; taken on OK.
  bool Edit(ui::owl::TWindow* parent) override;
  void Assign(const Segment& other) override;
  Segment* Clone(Grid* grid) const override;
  void LoadDefaults() override;
  void SaveDefaults() override;
};

// Kind E: an X brace with sprengels below and above the crossing.
class Segment1 : public SegmentKind<Segment1, Segment2Param, kGridKindE> {
 public:
  using SegmentKind::SegmentKind;
  bool HasHorizontal(int position) const override;
  dt::reference Draw(double angle, double baseWidth) override;
  bool SharedHorizontal(bool lower) const override { return (flags & (lower ? kFlagLowerE : kFlagUpper)) != 0; }
  Segment2Param Param() const { return {length, flags, lowerSpans, upperSpans}; }
  void Take(const Segment2Param& p);

  std::uint16_t flags = kFlagLowerEven | kFlagUpperEven;
  SArray<float> lowerSpans{0, 1};
  SArray<float> upperSpans{0, 1};
};

// Kind B: one brace.
class Segment2 : public SegmentKind<Segment2, SegmentValueParam, kGridKindB> {
 public:
  using SegmentKind::SegmentKind;
  bool HasHorizontal(int position) const override { return SharedHorizontal(position != 1); }
  dt::reference Draw(double angle, double baseWidth) override;
  bool SharedHorizontal(bool lower) const override { return (flags & (lower ? kFlagLowerBC : kFlagUpper)) != 0; }
  SegmentValueParam Param() const { return {length, flags, braceDistance}; }
  void Take(const SegmentValueParam& p) { length = p.length, flags = p.flags, braceDistance = p.value; }

  std::uint16_t flags = 0;
  float braceDistance = 0;
};

// Kind C: a gusset hanging from the top corners.
class Segment3 : public SegmentKind<Segment3, SegmentValueParam, kGridKindC> {
 public:
  using SegmentKind::SegmentKind;
  dt::reference Draw(double angle, double baseWidth) override;
  // The horizontals as kind B's.
  bool HasHorizontal(int position) const override { return SharedHorizontal(position != 1); }
  bool SharedHorizontal(bool lower) const override { return (flags & (lower ? kFlagLowerBC : kFlagUpper)) != 0; }
  SegmentValueParam Param() const { return {length, flags, gussetHeight}; }
  void Take(const SegmentValueParam& p) { length = p.length, flags = p.flags, gussetHeight = p.value; }

  std::uint16_t flags = 0;
  float gussetHeight = 0;
};

// Kind D: a chevron brace with sprengels.
class Segment4 : public SegmentKind<Segment4, Segment5Param, kGridKindD> {
 public:
  using SegmentKind::SegmentKind;
  // Only the upper horizontal, wherever asked.
  bool HasHorizontal(int) const override { return (flags & kFlagUpper) != 0; }
  bool SharedHorizontal(bool) const override { return (flags & kFlagUpper) != 0; }
  dt::reference Draw(double angle, double baseWidth) override;
  Segment5Param Param() const { return {length, flags, spans}; }
  void Take(const Segment5Param& p) { length = p.length, flags = p.flags, spans = p.spans; }

  std::uint16_t flags = kFlagEvenD;
  SArray<float> spans{0, 1};
};

}  // namespace girdex1
