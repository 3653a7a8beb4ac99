#include <cmath>
#include <cstring>

#include "hostapi/api2d.h"
#include "hostapi/dimension_records.h"
#include "hostapi/object_moves.h"
#include "hostapi/processes.h"
#include "sheetgrid/plate/plane.h"
#include "platform/codepage.h"
#include "sheetgrid/plate/sheetgrid.h"

namespace sheetgrid {
namespace {

// Room for each text of the diameter dimension: a hole count of any size with " отв." fits.
constexpr int kDimTextSize = 32;

template <typename Record>
Record Zeroed() {
  Record r;
  std::memset(&r, 0, sizeof r);
  return r;
}

dt::reference TextArray(const std::vector<std::string>& texts) {
  const dt::reference array = dt::CreateArray(dt::kDimTextArray, kDimTextSize);
  for (const std::string& t : texts) {
    char item[kDimTextSize];
    platform::PutFixedCp1251(item, sizeof item, t);
    dt::AddArrayItem(array, -1, item, kDimTextSize);
  }
  return array;
}

}  // namespace

int TSheetgrid::DrawHolePattern() {
  TextsToNumbers();
  dt::SetCriticalProcess();
  double x = 0, y = 0;
  const int docType = dt::DocumentType(dt::ActiveDocument());
  if (docType == dt::kDocSheetStandard || docType == dt::kDocSheetUser) {
    auto view = Zeroed<dt::ViewRecord>();
    view.scale = 1.0;
    platform::PutFixedCp1251(view.name, sizeof view.name, "Расположение отверстий");
    int number = 0;
    dt::CreateSheetView(view, &number);
  }
  dt::RequestInfo request;
  request.prompt = "Укажите точку привязки";
  const dt::reference group = dt::NewGroup(1);
  dt::PhantomRecord phantom = dt::PlacedGroupPhantom(group);
  dt::Mtr(0, 0, 0, 1.0);

  const double d = Block.HoleDiameter, alpha = Alpha(), s = Spacing();
  const dt::MathPoint p1{0, 0}, p2{s, 0};
  dt::MathPoint p3{0, 0};
  dt::IntersectLinLin(0, 0, alpha, s, 0, -alpha, p3);
  dt::MathPoint p4{p3.x, -p3.y};
  MirrorPoint(p3.x, p3.y, p1.x, p1.y, p2.x, p2.y, p4.x, p4.y);
  for (const dt::MathPoint& p : {p1, p2, p3, p4}) dt::Circle(p.x, p.y, d / 2, 1);
  dt::LineSeg(p1.x, p1.y, p4.x, p4.y, 3);
  dt::LineSeg(p2.x, p2.y, p4.x, p4.y, 3);

  // The pitch: along the row for the triangular pattern, along the diagonal for the square one.
  auto pitch = Zeroed<dt::LinDimRecord>();
  pitch.flags = dt::kDimShowValue;
  pitch.firstArrow = pitch.secondArrow = 1;
  const dt::MathPoint from = Block.Triangular ? p1 : p2, to = Block.Triangular ? p2 : p4;
  pitch.orientation = Block.Triangular ? 0 : 2;
  pitch.x1 = from.x;
  pitch.y1 = from.y;
  pitch.x2 = to.x;
  pitch.y2 = to.y;
  // 50 below the pitch, square to its line: the square pattern's pitch along the diagonal is an
  // aligned dimension whose extension lines stand square to it.
  const double along = std::hypot(to.x - from.x, to.y - from.y);
  dt::MathPoint below{0, -1};
  if (!Block.Triangular && along > 0) {
    below = {(to.y - from.y) / along, -(to.x - from.x) / along};
    if (below.y > 0) below = {-below.x, -below.y};
  }
  pitch.dx = 50 * below.x;
  pitch.dy = 50 * below.y;
  dt::LinDimension(pitch);

  // The hole with its fit and the number of holes.
  NumbersToTexts();
  const dt::reference texts = TextArray({"H11", "", HolesNowText + " отв."});
  auto hole = Zeroed<dt::DiamDimRecord>();
  hole.textKind = 1;
  hole.flags = dt::kDimShowValue | dt::kDimDiameterSign | dt::kDimTextAfter | dt::kDimTextBelow;
  hole.texts = texts;
  hole.firstArrow = hole.secondArrow = 1;
  hole.shelfDirection = -1;
  hole.angle = 150.0;
  hole.radius = d / 2;
  dt::DiamDimension(hole);
  dt::DeleteArray(texts);

  // The pattern angle at the apex, between the rays along the two families.
  dt::MathPoint cross[2];
  const int n = dt::IntersectCirLin(p3.x, p3.y, d / 2, 0, 0, alpha, cross);
  dt::MathPoint q1 = cross[0];
  if (n == 2) q1 = {std::max(cross[0].x, cross[1].x), std::max(cross[0].y, cross[1].y)};
  dt::MathPoint q2{2 * p3.x - q1.x, q1.y};
  MirrorPoint(q1.x, q1.y, p3.x, p3.y, p3.x, p3.y - 1, q2.x, q2.y);
  auto angle = Zeroed<dt::AngDimRecord>();
  angle.flags = dt::kDimShowValue;
  angle.firstArrow = angle.secondArrow = 1;
  angle.xc = p3.x;
  angle.yc = p3.y;
  angle.radius = 50.0;
  angle.direction = 1;
  angle.x1 = q1.x;
  angle.y1 = q1.y;
  angle.x2 = q2.x;
  angle.y2 = q2.y;
  dt::AngDimension(angle);
  dt::LineSeg(p1.x, p1.y, q1.x, q1.y, 3);
  dt::LineSeg(p2.x, p2.y, q2.x, q2.y, 3);

  dt::DeleteMtr();
  dt::EndGroup();
  dt::SetCriticalProcess();
  if (dt::Cursor(request, x, y, &phantom)) {
    dt::MoveGroup(group, x, y);
    dt::StoreTmpGroup(group);
    dt::ClearGroup(group);
  } else {
    // Nothing of the detail stays when the place is not given.
    dt::DeleteGroup(group);
  }
  return 1;
}

}  // namespace sheetgrid
