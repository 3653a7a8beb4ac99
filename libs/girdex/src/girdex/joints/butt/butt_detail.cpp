/*
 * Produces the detail drawings of a butt joint: one for the plate and, when the members are
 * angles, a second with two views of the joint angle and its cross-section. `DrawDetail` works on
 * the joint's own record, changing `formFlags`, `angleOuter` and the left and right extents to
 * steer `DrawJointAngle`, so the order of its steps matters. Each drawing is made in its own
 * document, after which the construction document is made active again.
 */
#include "girdex/joints/butt/butt_detail.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "girdex/base/records.h"
#include "girdex/documents/detail_document.h"
#include "girdex/documents/detail_drawing.h"
#include "girdex/documents/dimension_kit.h"
#include "girdex/documents/stamp.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "girdex/joints/butt/joint_unit.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace {

constexpr double kBdScale = 0.5;
constexpr int kBdStyleMain = 1, kBdStyleAxis = 3;
constexpr int kBdPlateHoles = 1, kBdAngleHoles = 6;
constexpr int kBdKindPlate = 1;
constexpr double kBdAxisReach = 5;
constexpr double kBdWidthOffset = 30;
constexpr double kBdHeelOffset = -20;
constexpr int kBdSectionView = 3;

std::string BdNumber(const char* format, double v) {
  char text[32];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

void BdAxis(const ButtRecord& j) {
  dt::LineSeg(-j.left - kBdAxisReach, 0, j.right + kBdAxisReach, 0, kBdStyleAxis);
}

// The packed record's fields are copied, never bound.
void SwapLeftRight(ButtRecord& j) {
  const float left = j.left;
  j.left = j.right;
  j.right = left;
}

}  // namespace

// The section is drawn with the outer heel corner at the view's origin, the width along x and the
// height along y. Nothing is drawn when the view cannot be created.
void DrawAngleSection(double s, double y, double memberRadius, const AngleSizes& a) {
  int number = kBdSectionView;
  if (CreateSheetViewAt(300, 235 - std::fabs(y) * s, s, number) == 0) return;
  // The heel is cut back by the member's fillet radius plus 3, rounded down, so that the corner
  // clears the fillet: a radius of 7.5 gives 10.
  const double e = std::floor(memberRadius + 3);
  const double B = a.height, b = a.width, t = a.thickness, ri = a.radius, r = a.radius2;
  dt::LineSeg(e, 0, b, 0, kBdStyleMain);
  dt::LineSeg(0, e, 0, B, kBdStyleMain);
  dt::LineSeg(0, e, e, 0, kBdStyleMain);  // the heel cut
  const std::string heel = BdNumber("%.2g", e);
  // The cut runs at 45 degrees, so its horizontal and its vertical dimension share one text.
  PlaceLinearDimOriented(0, e, e, 0, heel, kBdHeelOffset, 0, DetailDimArrow(0, e), 0, kDimHorizontal);
  PlaceLinearDimOriented(0, e, e, 0, heel, kBdHeelOffset, 0, DetailDimArrow(0, e), 0, kDimVertical);
  dt::LineSeg(0, B, t - r, B, kBdStyleMain);
  dt::LineSeg(b, 0, b, t - r, kBdStyleMain);
  dt::LineSeg(t, B - r, t, t + ri, kBdStyleMain);
  dt::LineSeg(b - r, t, t + ri, t, kBdStyleMain);
  // With a zero radius the straight lines above already meet in the corner and no arc is needed.
  if (r > 0) {
    dt::ArcByPoint(t - r, B - r, r, t - r, B, t, B - r, -1, kBdStyleMain);
    dt::ArcByPoint(b - r, t - r, r, b, t - r, b - r, t, 1, kBdStyleMain);
  }
  if (ri > 0) dt::ArcByPoint(t + ri, t + ri, ri, t, t + ri, t + ri, t, 1, kBdStyleMain);
}

void JointUnit::DrawDetail() {
  if (profiles.size() != 2) return;
  const dt::reference construction = dt::ActiveDocument();
  // When `openCreated` is zero, the documents are created hidden and this flag is handed on to the
  // save.
  const bool close = girdex1::_CFG()->openCreated == 0;
  const std::string project = FieldText(girdex1::_CFG()->GetProjectName(), 255);
  ButtRecord& j = block.joint;
  const std::string plateMark = FieldText(j.plateMarking, sizeof j.plateMarking);
  LoadDetailProfiles();
  dt::DocumentRecord record{};
  record.hidden = close ? 1 : 0;
  axisAngle = AxisAngle();

  const CreatedDetail plate = CreateDetailDocument(record, kBdPlateHoles, plateMark);
  if (plate.document != 0) {
    detail.NewDrawing();
    int number = 1;
    CreateSheetViewAt(110, 200, kBdScale, number);
    // The holes lie along the joint's axis as it runs in the construction; turning by the negative
    // angle lays that axis level on the sheet.
    dt::Mtr(0, 0, -axisAngle, 1);
    DrawAllDetailHoles(0);
    dt::DeleteMtr();
    // With this bit set `DrawJointAngle` draws the plain rectangle between `bottom` and `top`,
    // which is the plate's face, even when the members are angles. The bit is cleared again before
    // the joint angle's own views.
    j.formFlags = static_cast<std::uint8_t>(j.formFlags | butt_form::kInvisible);
    DrawJointAngle(false);
    AddLinearDimension(j.right, j.bottom, j.right, j.top, BdNumber("%g", std::fabs(j.bottom) + std::fabs(j.top)),
                       kBdWidthOffset);
    WriteTechRequirements(detail.diameters, &plateMark);
    // `left` and `right` are both distances from the attach point, so their sum is the plate's
    // length.
    const double mass = PlateMass((std::fabs(j.top) + std::fabs(j.bottom)) * (j.left + j.right), j.plateThickness);
    WriteStamp(FillPlateStamp(FieldText(j.plateDesignation, sizeof j.plateDesignation), plateMark, mass,
                              j.plateThickness, j.plateSteel, kBdKindPlate, 0, project),
               "");
    SaveDetailDocument(plate, close);
    dt::SetActiveDocument(construction);
  }
  // Beams and channels have no joint angle, so the plate's document is all they get.
  if (kind != kKindAngle) return;

  LoadDetailProfiles();
  const std::string angleMark = FieldText(j.angleMarking, sizeof j.angleMarking);
  const CreatedDetail angle = CreateDetailDocument(record, kBdAngleHoles, angleMark);
  if (angle.document == 0) {
    dt::SetActiveDocument(construction);
    return;
  }
  detail.NewDrawing();
  int number = 1;
  CreateSheetViewAt(130, 235, kBdScale, number);
  dt::Mtr(0, 0, -axisAngle, 1);
  DrawAllDetailHoles(0);
  dt::DeleteMtr();
  // This view shows the flange of `angleHeight`, whichever flange the construction shows; the
  // second view sets the edge again from `angleWidth`.
  j.angleOuter = j.angleInner + j.angleHeight;
  j.formFlags = static_cast<std::uint8_t>(j.formFlags & ~butt_form::kInvisible);
  DrawJointAngle(true);
  BdAxis(j);

  // The members' lengths are read in the construction document.
  dt::SetActiveDocument(construction);
  double lengths[2] = {0, 0};
  LoadDetailProfiles(0, 1, lengths);
  dt::SetActiveDocument(angle.document);

  number = 2;
  CreateSheetViewAt(130, 140, kBdScale, number);
  // The half turn in the next line would exchange the two sides, so they are exchanged beforehand.
  // With left 200 and right 230 the rectangle runs from -230 to 200 before the turn and from -200
  // to 230 after it, as in the first view.
  SwapLeftRight(j);
  dt::Mtr(0, 0, -180, 1);
  j.angleOuter = j.angleInner + j.angleWidth;
  DrawJointAngle(true);
  BdAxis(j);
  dt::DeleteMtr();
  // Each member's holes along its own axis, counted from its end at the joint.
  dt::Mtr(0, 0, (j.angleFlags & profile_flag::kFlangeUp) ? 0 : 180, 1);
  const double half = j.gap / 2;
  // When member 1's second point is at the joint, the local origin moves to its far end and x
  // points back. A gap of 10 and a length of 1000 put the origin at 1005, so a hole at local 960
  // lands at 45. Member 2 mirrors this on the negative side.
  if (ends[0] == 2)
    dt::Mtr(half + lengths[0], 0, -180, 1);
  else
    dt::Mtr(half, 0, 0, 1);
  DrawDetailHolesLocal(0);
  dt::DeleteMtr();
  if (ends[1] == 2)
    dt::Mtr(-(half + lengths[1]), 0, 0, 1);
  else
    dt::Mtr(-half, 0, 180, 1);
  DrawDetailHolesLocal(1);
  dt::DeleteMtr();
  // Closes the outer turn that both members shared; each member's own placement has been closed
  // above.
  dt::DeleteMtr();
  // `j` refers to the joint's own block, so the exchange has to be undone before the record is
  // used further.
  SwapLeftRight(j);

  // Without a loaded profile the radius counts as 0, and the heel cut then shrinks to 3.
  const double memberRadius = detail.profiles.empty() ? 0 : detail.profiles.front().block.radius;
  DrawAngleSection(kBdScale, j.angleInner, memberRadius,
                   {j.angleHeight, j.angleWidth, j.angleThickness, j.angleRadius, j.angleRadius2});
  dt::MakeViewCurrent(dt::ViewByNumber(0));
  const dt::reference mark = dt::LineSeg(370, 70, 400, 70, kBdStyleMain);
  WriteTechRequirements(detail.diameters, &angleMark);
  dt::DeleteObj(mark);
  ProfileStampInput in;
  in.name = detail.profiles.empty() ? std::string() : FieldText(detail.profiles.front().block.name);
  in.marking = angleMark;
  in.designation = FieldText(j.angleDesignation, sizeof j.angleDesignation);
  in.sizes[0] = j.angleHeight;
  in.sizes[1] = j.angleWidth;
  in.sizes[2] = j.angleThickness;
  in.grade = j.angleSteel;
  in.massPerMetre = j.angleMassPerMetre;
  in.length = static_cast<double>(j.left) + j.right;
  in.scale = 1;
  in.gost = j.angleGost;
  WriteStamp(FillProfileStamp(in, project), "");
  SaveDetailDocument(angle, close);
  dt::SetActiveDocument(construction);
}

}  // namespace girdex
