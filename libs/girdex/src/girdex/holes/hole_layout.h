#pragma once

#include <cstdint>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/holes/requests.h"

// The holes, cut-out stretches and working ends a member gets from the requests on its lines. Pure
// geometry: the host reads the requests and draws the result.
namespace girdex {

struct Pt {
  double x = 0;
  double y = 0;
};

// One hole.
struct SizeCircle {
  double x = 0, y = 0;  // drawing position
  float along = 0;       // from the working start
  float across = 0;      // from the marking line
  float diameter = 0;    // the bolt's; the hole drawn is one more
  std::int32_t endRef = 0;
  std::uint8_t rowMark = 0;
  float gauge1 = 0;
  float gauge2 = 0;
  std::int32_t markIndex = 0;
  std::int32_t rowKind = 0;
};

// One cut-out stretch of the flange, along the member from its working start.
struct Cut {
  float from = 0;
  float to = 0;
};

// Bits of the layout's state.
inline constexpr std::uint8_t kStateCutAtStart = 0x04;
inline constexpr std::uint8_t kStateCutAtEnd = 0x08;

// Requests of one line: the marking line (offset 0) or an extra marking line.
struct LineRequests {
  float offset = 0;
  std::vector<AttrMark> requests;  // in the host's order
};

// The member's requests in layout order: for end 1, then end 2, the end-filtered requests of the
// marking line and of every extra line; then the others. `length` changes by the end moves. Requests
// that are not sound are skipped.
std::vector<AttrMark> OrderMarks(const std::vector<LineRequests>& lines, float& length);

class HoleLayout {
 public:
  // The block gives the marking-line ends, the member's sizes and flags; `polyline` the marking
  // polyline's points (empty for a segment).
  HoleLayout(const ProfileStruct& block, std::vector<Pt> polyline = {});

  float alongScale = 1;
  float pitchScale = 1;
  float acrossScale = 1;

  // Lays out every mark (Profile's layout): work points, holes, cuts and the state's cut bits.
  void Layout(const std::vector<AttrMark>& marks);
  // The holes of one joint, the member shortened or extended by every joint.
  std::vector<SizeCircle> HolesOfJoint(const std::vector<AttrMark>& marks, double jointId);

  const std::vector<SizeCircle>& Holes() const { return holes_; }
  const std::vector<Cut>& Cuts() const { return cuts_; }
  Pt WorkStart() const { return workStart_; }
  Pt WorkEnd() const { return workEnd_; }
  double WorkLength() const;
  std::uint8_t State() const { return state_; }

  // The length of segments 0..k-1 (all for k < 0 or past the last), the polyline shifted sideways
  // by `offset`.
  static double PolylineLength(const std::vector<Pt>& points, int k, double offset);
  // The polyline shifted sideways (to the left for a positive d), corners mitred.
  static std::vector<Pt> OffsetPolyline(const std::vector<Pt>& points, double d);
  // Overlapping stretches merged, empty ones dropped, sorted by start.
  static void CleanCuts(std::vector<Cut>& cuts);

 private:
  void Reset();
  void Apply(const AttrMark& m, int index, bool lengthOnly);
  void MoveWorkEnd(bool inward, double distance, bool atStart);
  void AddHole(Pt frame, double angle, double x, double y, SizeCircle c);
  void PlaceHoleRow(int n, double f, double p, double d, double w, int e, double y, int index);
  void PlaceHoleRows(int n, double f, double g1, double g2, double p, double d, double w, int e, bool firstOnA,
                     bool staggered, bool swap, int index);
  void PlaceRowsFromEnd(const AttrMark& m, int count, bool firstOnA, int index);
  void PlaceHoleField(const AttrMark& m, int index);
  void PlaceHoleLine(int n, double first, double pitch, double y, double d, std::uint8_t rowMark, int rowKind,
                     double g1, double g2, int index);
  void PlacePolylineHole(const AttrMark& m, int index);
  double LineOffset(const AttrMark& m) const;
  double FlangeSign() const;
  double RowSign() const;
  double LengthTotal() const;

  ProfileStruct block_;
  std::vector<Pt> polyline_;
  std::vector<SizeCircle> holes_;
  std::vector<Cut> cuts_;
  Pt workStart_, workEnd_;
  double axisAngle_ = 0;
  double startShift_ = 0;
  double markOffset_ = 0;  // the block's, scaled while rows are placed
  std::uint8_t state_ = 0;
};

}  // namespace girdex
