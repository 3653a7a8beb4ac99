/*
 * Sizes and draws an axle from two tables, one of cross-section sizes by diameter and one of
 * lengths by diameter. Recalc reads the tables, SetDiameter stores the key into them, and
 * SetLength then picks a stock length, so it needs both earlier steps. Drawing and AxleHalf look
 * the diameter up again and use the length kept in the block. A diameter with no row draws an
 * empty macro and leaves the length as it was.
 */
#include "manway/axis/axle.h"

#include <cmath>

#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/specification.h"
#include "manway/part/group_frame.h"

namespace manway {
namespace {

constexpr double kAxleNoise = 0.1;  // table values this small are read as 0
constexpr double kAxleOverhang = 3.0;
constexpr int kAxleLine = 1;
constexpr int kAxleAxisStyle = 3;
constexpr std::int32_t kAxleSection = 20;
constexpr double kAxleHatchAngle = 45.0;

// The limit is inclusive and ignores the sign: 0.1 and -0.05 become 0, while 0.2 stays.
void DropNoise(PartRows& rows) {
  for (auto& row : rows)
    for (double& v : row)
      if (std::fabs(v) <= kAxleNoise) v = 0;
}

}  // namespace

TAxis::TAxis() { BindBlock(&block_.common); }

void TAxis::Create() {
  // The base sets its defaults first, so the values below must follow it to last.
  TabstractThing::Create();
  block_.length = 0;
  Common().view = boltset::kViewTop;
  Common().drawAxis = 1;
  Common().command = kAxleCommand;
  Common().variant = 1;
  Common().hatchFirst = kAxleHatchAngle;
}

std::int32_t TAxis::GetParamSize() { return static_cast<std::int32_t>(sizeof block_); }

std::int32_t TAxis::Update() {
  // Any other variant keeps the rows already loaded.
  if (Common().variant != 1 && Common().variant != 2) return 1;
  // Without the diameters the lengths mean nothing: neither table is read.
  if (ReadPartRows("9650.loa", 4, FRows)) {
    ReadPartRows("9650l.loa", 10, FLengthRows);
    DropNoise(FRows);
    DropNoise(FLengthRows);
  }
  return 1;
}

std::int32_t TAxis::Recalc() {
  Update();
  return 0;
}

int TAxis::AxleRow() const { return FindRowByValue(FRows, 0, Diameter()); }

// Half the length less the third size of the row: length 60 and size 3 give 27. An unknown
// diameter gives 0.
double TAxis::AxleHalf() const {
  const int row = AxleRow();
  if (row < 0) return 0;
  const PartRow& r = FRows[static_cast<std::size_t>(row)];
  return block_.length / 2 - (r.size() > 2 ? r[2] : 0);
}

// Only stores the value; the length stays as chosen for the previous diameter until SetLength
// runs.
bool TAxis::SetDiameter(double d) {
  Common().jointDiameter = d;
  return false;
}

// Takes the first length in file order that leaves more than x after both c2 ends and c1 are taken
// off. With c1 2, c2 3 and x 20, a length of 28 leaves exactly 20 and is passed over, while 30 is
// taken. When none is long enough, the old length stays.
std::int32_t TAxis::SetLength(double x) {
  const int row = AxleRow();
  if (row < 0 || FLengthRows.empty()) return 1;
  const PartRow& sizes = FRows[static_cast<std::size_t>(row)];
  const double c1 = sizes.size() > 1 ? sizes[1] : 0, c2 = sizes.size() > 2 ? sizes[2] : 0;
  // The first row of the length table holds the diameters, so column k of the later rows lists the
  // lengths for this diameter.
  const PartRow& diameters = FLengthRows.front();
  std::size_t k = 0;
  while (k < diameters.size() && diameters[k] != Diameter()) ++k;
  if (k == diameters.size()) return 1;
  for (std::size_t i = 1; i < FLengthRows.size(); ++i) {
    const double L = k < FLengthRows[i].size() ? FLengthRows[i][k] : 0;
    if (L - 2 * c2 - c1 > x) {
      block_.length = L;
      break;
    }
  }
  return 1;
}

// The outline leaves out the inner edges, and in the section view it draws nothing.
void TAxis::DrawPin(bool outline) {
  const int row = AxleRow();
  if (row < 0) return;
  const PartRow& r = FRows[static_cast<std::size_t>(row)];
  const double d = r[0], c = r.size() > 3 ? r[3] : 0, L = block_.length;
  switch (View()) {
    case boltset::kViewMain:
      dt::Circle(0, 0, d / 2, kAxleLine);
      if (!outline) dt::Circle(0, 0, d / 2 - c, kAxleLine);
      break;
    case boltset::kViewSection:
      if (!outline) dt::Circle(0, 0, d / 2, kAxleLine);
      break;
    case boltset::kViewSide:
    case boltset::kViewTop:
    case boltset::kViewAlong:
      // The end bevel runs c along the axle but only c/2 across it. With d 20, c 2 and length 60,
      // it goes from (30, 9) to (28, 10), and the flat end spans -9 to 9.
      for (double s : {1.0, -1.0}) {
        dt::LineSeg(-L / 2 + c, s * d / 2, L / 2 - c, s * d / 2, kAxleLine);
        dt::LineSeg(s * L / 2, d / 2 - c / 2, s * L / 2, -d / 2 + c / 2, kAxleLine);
        dt::LineSeg(s * L / 2, d / 2 - c / 2, s * (L / 2 - c), d / 2, kAxleLine);
        dt::LineSeg(s * L / 2, -d / 2 + c / 2, s * (L / 2 - c), -d / 2, kAxleLine);
        if (!outline) dt::LineSeg(s * (L / 2 - c), -d / 2, s * (L / 2 - c), d / 2, kAxleLine);
      }
      break;
    default: break;
  }
}

void TAxis::Draw(dt::reference& group) {
  group = dt::NewGroup(1);
  dt::Macro(0);
  DrawPin(false);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  // DrawPin lays the axle along x for this view too, so the finished group is turned here.
  if (View() == boltset::kViewTop) TransformGroup(group, 0, 0, -90);
}

void TAxis::DrawOutline(dt::reference& group) {
  group = dt::NewGroup(1);
  dt::Macro(0);
  DrawPin(true);
  MacroHandle = dt::EndObj();
  dt::EndGroup();
  if (View() == boltset::kViewTop) TransformGroup(group, 0, 0, -90);
}

bool TAxis::DrawAxis(dt::reference& object) {
  const double reach = block_.length / 2 + kAxleOverhang;
  if (View() == boltset::kViewSide) {
    object = dt::LineSeg(0, reach, 0, -reach, kAxleAxisStyle);
  } else if (View() == boltset::kViewTop) {
    object = dt::LineSeg(reach, 0, -reach, 0, kAxleAxisStyle);
  } else {
    object = 0;
    return false;
  }
  return true;
}

std::int32_t TAxis::GetCaptions(boltset::CaptionTexts& texts) {
  texts[boltset::kCaptionName] = "Ось";
  return 1;
}

bool TAxis::HasSpcObject() { return true; }
std::int32_t TAxis::GetSpcObjectCount() { return 1; }
std::int32_t TAxis::GetSpcSection() { return kAxleSection; }
double TAxis::GetSpcAttrType() { return 0.0; }

std::int32_t TAxis::FillSpcColumns(std::int32_t) {
  dt::SpcChangeValue(5, 1, "Ось", 8);
  return 1;
}

}  // namespace manway
