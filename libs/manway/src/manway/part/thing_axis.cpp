// The centre lines of a generic part, in a group of their own.
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/point_geometry.h"
#include "hostapi/records.h"
#include "manway/part/lifting_bracket.h"
#include "manway/part/thing.h"

namespace manway {
namespace {

constexpr int kAxisStyle = 3;

// Creates each line in the axis style and adds it to the given group at once. It keeps only the
// reference, so the group must exist before the first call.
class AxisLines {
 public:
  explicit AxisLines(dt::reference group) : group_(group) {}
  void Line(double x1, double y1, double x2, double y2) {
    dt::AddObjGroup(group_, dt::LineSeg(x1, y1, x2, y2, kAxisStyle));
  }
  void Circle(double r) { dt::AddObjGroup(group_, dt::Circle(0, 0, r, kAxisStyle)); }
  void Arc(double xc, double yc, double r, double a1, double a2) {
    dt::AddObjGroup(group_, dt::ArcByAngle(xc, yc, r, a1, a2, 1, kAxisStyle));
  }
  void Cross(double halfSize) {
    Line(-halfSize, 0, halfSize, 0);
    Line(0, -halfSize, 0, halfSize);
  }

 private:
  dt::reference group_;
};

// The stop's sizes by its diameter step: below 150, below 400, from 400.
double StepSize(double diameter, double small, double middle, double large) {
  // The limits belong to the larger step: 149 gives small, 150 middle and 400 large.
  return diameter < 150 ? small : diameter < 400 ? middle : large;
}

}  // namespace

// Both exits return false, so the outcome is in object: 0 when the view has no axes, otherwise a
// group, which may be empty.
bool TThing::DrawAxis(dt::reference& object) {
  const std::int16_t view = View();
  object = 0;
  if (view == boltset::kViewTop && Id() != 1025 && Id() != 1030) return false;
  // Here column 0 is taken as the diameter and column 1 as the length, as suits bolts and screws.
  // Without a match the first row is used; with an empty table the columns read as 0.
  int row = Id() == 1034 ? BracketRow(*this) : FindRowByDiameterLength(FRows, Diameter(), FLength());
  if (row < 0) row = 0;
  const auto c = [&](int column) { return Column(row, column); };
  // The group is closed again before anything is drawn; the lines are added to it by reference
  // afterwards.
  object = dt::NewGroup(1);
  dt::Macro(0);
  dt::EndObj();
  dt::EndGroup();
  AxisLines lines(object);
  const bool mainOrSection = view == boltset::kViewMain || view == boltset::kViewSection;
  const double length = FLength();
  switch (Id()) {
    case 1007:
      if (mainOrSection) {
        // The cross reaches 3 beyond the section on each side: version 1 at diameter 200 has size
        // 10, so the half length is 8.
        const double s = Version() == 1 ? StepSize(Diameter(), 8, 10, 12) : 14;
        lines.Cross(s / 2 + 3);
      } else if (view == boltset::kViewSide) {
        const double s = Version() == 1 ? StepSize(Diameter(), 45, 60, 100) : Pressure() == 0.6 ? 215 : 180;
        lines.Line(0, -(s / 2 + 3), 0, s / 2 + 3);
      }
      break;
    case 1017:
      if (mainOrSection) lines.Line(-length - c(5) / 2 - 3, 0, c(1) - length + 3, 0);
      break;
    case 1025: {
      if (view != boltset::kViewTop) break;
      // This table starts with the pressure, so the row found above does not fit and the size row
      // is needed.
      const int sizeRow = SizeRow();
      const auto s = [&](int column) { return Column(sizeRow, column); };
      const int n = Version() == 1 ? static_cast<int>(s(10)) : Version() == 2 ? static_cast<int>(s(12)) : 0;
      const double r = s(3) / 2;
      // No holes, no turn: a count below 1 draws no hole axes.
      for (int k = 0; k < n; ++k) {
        // The first axis lies half a step from the vertical: 4 holes give turns of 45, 135, 225
        // and 315. Each tick runs 26 to either side of the hole circle.
        const double turn = 180.0 / n + k * 360.0 / n;
        double x1 = 0, y1 = r + 26, x2 = 0, y2 = r - 26;
        dt::Rotate(x1, y1, 0, 0, turn);
        dt::Rotate(x2, y2, 0, 0, turn);
        lines.Line(x1, y1, x2, y2);
      }
      lines.Circle(r);
      break;
    }
    case 1028: lines.Line(-3, 0, c(1) + 3, 0); break;
    case 1030:
      if (mainOrSection) {
        lines.Line(8, -19, 8, 19);
        lines.Line(-11, 0, 27, 0);
      }
      break;
    case 1034: {
      const double bar = c(bracket::kBar), armEnd = c(bracket::kArmEnd);
      // Radius to the middle of the bar, so the axis follows the bend. The arc below runs from
      // (-r, arm) to (0, arm + r) and joins the ends of the two straight lines.
      const double r = bracket::kBendRadius + bar / 2, arm = bracket::kFlatTop - c(bracket::kDrop);
      if (mainOrSection) {
        lines.Line(0, 43, 0, arm + r);
        lines.Arc(-r, arm + r, r, 270, 0);
        lines.Line(-r, arm, -armEnd - 3, arm);
      } else if (view == boltset::kViewSide) {
        lines.Line(bar / 2 + 3, 0, -armEnd - 3, 0);
      }
      break;
    }
    case 1035:
      // Shifts the lines back by the length: for length 200 the axis from -39 to 203 lands at -239
      // to 3. DeleteMtr must follow, or later drawing would be shifted too.
      dt::Mtr(-length, 0, 0, 1);
      if (mainOrSection || view == boltset::kViewSide) lines.Line(-39, 0, length + 3, 0);
      if (view == boltset::kViewSide) lines.Line(0, -39, 0, 39);
      dt::DeleteMtr();
      break;
    case 1036:
      if (mainOrSection) lines.Line(-3, 0, 53, 0);
      break;
    case 1040:
      if (mainOrSection) {
        // The cross is centred at x = -20 and turned by -90, so the line written as horizontal
        // comes out vertical.
        dt::Mtr(-20, 0, -90, 1);
        lines.Line(-43, 0, 43, 0);
        lines.Line(0, 43, 0, -43);
        dt::DeleteMtr();
      }
      break;
    default: break;
  }
  return false;
}

}  // namespace manway
