/*
 * Makes the detail sheets of a gusset joint: one for the plate, with its area taken from the
 * pasted contour, and for the butt kind a second one for the connecting angle. Control moves
 * between documents: the members and the contour are read with the construction document active,
 * the sheets are drawn in their own, and the construction document is made active again at the
 * end. The angle sheet reuses the unit's DrawConnectingAngle on shifted snapshots, then adds the
 * developed view with its holes and dimensions.
 */
#include "girdex/joints/gusset/gusset_detail.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex/documents/detail_document.h"
#include "girdex/documents/detail_drawing.h"
#include "girdex/documents/stamp.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "girdex/joints/butt/butt_detail.h"
#include "girdex/joints/gusset/fashion_unit.h"
#include "girdex/members/profile_block.h"

namespace girdex {
namespace {

constexpr int kGdStyleMain = 1, kGdStyleAxis = 3;
constexpr double kGdPlateScale = 0.1, kGdAngleScale = 0.25;
constexpr int kGdSmallSheet = 1, kGdLargeSheet = 6;
constexpr int kGdKindGusset = 0;

// Each hole is 1 larger than its bolt and each size is listed once, in rising order: bolts of 20,
// 16 and 20 give 17 and 21. Near-equal floats count as one size.
std::vector<float> GdHoleDiameters(const FashionUnit& unit) {
  std::vector<float> out;
  for (std::uint32_t i = 0; i < unit.records.Count(); ++i) {
    const float d = unit.records[i].boltDiameter + 1;
    bool known = false;
    for (float k : out) known = known || std::fabs(k - d) <= 0.001f;
    if (!known) out.push_back(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The plate's area from the pasted contour; 0 when it is not closed.
double GdContourArea(dt::reference contour) {
  // Opened and closed at once to get an empty group for the pieces, which is cleared again after
  // the measurement.
  dt::NewGroup(1);
  const dt::reference group = dt::EndGroup();
  if (group == 0) return 0;
  // The area is the pieces' chain: the contour object is no path of its own.
  for (dt::reference piece : dt::MacroParts(contour)) dt::AddObjGroup(group, piece);
  const double area = dt::GroupArea(group);
  dt::ClearGroup(group);
  return area;
}

}  // namespace

// The result spans from minus one length to plus the other: 100 and 60 give -60 to 100 with the
// flange up, and -100 to 60 with it down.
DevelopedAngle DevelopAngle(double lengthFirst, double lengthSecond, bool flangeUp) {
  const double l1 = flangeUp ? lengthFirst : lengthSecond, l2 = flangeUp ? lengthSecond : lengthFirst;
  const double centre = (l1 - l2) / 2, h = (l1 + l2) / 2;
  return {centre - h, centre + h};
}

void DrawGussetDetail(FashionUnit& unit) {
  const dt::reference construction = dt::ActiveDocument();
  // Set before any drawing, since DrawConnectingAngle picks the flange size and adds the axis by
  // it.
  unit.detailMode = true;
  // Has to happen while the construction document is still active, as the contour lies there.
  unit.CopyContourToClipboard();
  const bool close = girdex1::_CFG()->openCreated == 0;
  const std::string project = FieldText(girdex1::_CFG()->GetProjectName(), 255);
  const GussetBlock& b = unit.block;
  const std::string mp = FieldText(b.plate.plateMarking), np = FieldText(b.plate.plateDesignation);
  const std::vector<float> holes = GdHoleDiameters(unit);
  unit.LoadDetailProfiles();
  const double tp = b.base.boltDiameter;
  const int material = static_cast<int>(b.base.size3);

  dt::DocumentRecord record{};
  record.hidden = close ? 1 : 0;
  const CreatedDetail plate = CreateDetailDocument(record, kGdSmallSheet, mp);
  // If the plate's document cannot be made, the angle's sheet is still tried.
  if (plate.document != 0) {
    int number = 1;
    CreateSheetViewAt(100, 200, kGdPlateScale, number);
    double mass = 0;
    // The pasted contour stays as the plate's outline.
    if (unit.PasteContour()) {
      mass = PlateMass(GdContourArea(unit.contour), tp);
      unit.DrawAllDetailHoles(0);
    }
    WriteTechRequirements(holes, &mp);
    WriteStamp(FillPlateStamp(np, mp, mass, tp, material, kGdKindGusset, 0, project), mp);
    SaveDetailDocument(plate, close);
    dt::SetActiveDocument(construction);
  }
  if (!unit.buttKind) return;

  // Read again with the construction document active, before the new sheet is created; the shift
  // below then changes these fresh values.
  unit.TakeSnapshots();
  FashionJointStruct angle = b.angle;
  const std::string ma = FieldText(angle.angleMarking), na = FieldText(angle.angleDesignation);
  dt::DocumentRecord angleRecord{};
  angleRecord.hidden = close ? 1 : 0;
  const CreatedDetail made = CreateDetailDocument(angleRecord, kGdLargeSheet, ma);
  if (made.document == 0) {
    dt::SetActiveDocument(construction);
    return;
  }
  const MemberSnapshot first = unit.snapshots[0];
  int number = 1;
  CreateSheetViewAt(130, 235, kGdAngleScale, number);
  // Moves the attach point to the origin, about which the group is turned afterwards.
  for (MemberSnapshot& s : unit.snapshots) {
    s.x1 -= unit.base.attachX;
    s.y1 -= unit.base.attachY;
    s.x2 -= unit.base.attachX;
    s.y2 -= unit.base.attachY;
  }
  unit.detail.NewDrawing();
  dt::NewGroup(0);
  unit.DrawConnectingAngle();
  unit.DrawAllDetailHoles(0);
  const dt::reference group = dt::EndGroup();
  // Lays the first member along the sheet: a direction of 30 is turned by -30, or by -210 with the
  // flange up.
  if (group != 0) dt::RotateObj(group, 0, 0, -unit.snapshots[0].direction - (first.flangeUp ? 180 : 0));
  // The copy made earlier still has the lengths from before the drawing.
  angle = unit.block.angle;  // the lengths as the angle was drawn

  // The joined members' lengths are read in the construction document.
  const int i1 = angle.firstMember, i2 = angle.secondMember;
  dt::SetActiveDocument(construction);
  double lengths[2] = {0, 0};
  unit.LoadDetailProfiles(i1, i2, lengths);
  dt::SetActiveDocument(made.document);

  number = 2;
  CreateSheetViewAt(130, 150, kGdAngleScale, number);
  // Each joined member's holes along its own axis, from its end at the joint.
  dt::Mtr(0, 0, first.flangeUp ? 0 : 180, 1);
  const auto endDistance = [&](int i) {
    return i >= 0 && static_cast<std::uint32_t>(i) < unit.records.Count() ? unit.records[static_cast<std::uint32_t>(i)].endDistance
                                                                           : 0.0f;
  };
  const auto jointEnd = [&](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < unit.profiles.size() ? unit.JointEndOf(unit.profiles[static_cast<std::size_t>(i)])
                                                                        : 1;
  };
  const bool firstAtSecondEnd = jointEnd(i1) == 2, secondAtSecondEnd = jointEnd(i2) == 2;
  // Makes the member run away from the joint whichever end lies there. With an end distance of 40,
  // a hole 50 from the first end falls at 90; at the second end of a 3000 line, a hole at 2950
  // falls at 3040 - 2950, also 90.
  dt::Mtr(endDistance(i1) + (firstAtSecondEnd ? lengths[0] : 0), 0, firstAtSecondEnd ? -180 : 0, 1);
  unit.DrawDetailHolesLocal(0);
  dt::DeleteMtr();
  // The second member is laid the opposite way, so its holes fall on the negative side.
  dt::Mtr(-(endDistance(i2) + (secondAtSecondEnd ? lengths[1] : 0)), 0, secondAtSecondEnd ? 0 : 180, 1);
  unit.DrawDetailHolesLocal(1);
  dt::DeleteMtr();
  // Ends the outer turn set before the two members' own frames; each frame needs its own delete.
  dt::DeleteMtr();
  unit.SortHoleDiameters();
  // The size that the view above does not show.
  const double o = first.topView ? angle.angleWidth : angle.angleHeight;
  const DevelopedAngle run = DevelopAngle(angle.lengthFirst, angle.lengthSecond, first.flangeUp);
  const double m = angle.memberInset, t = angle.angleThickness, h = (run.right - run.left) / 2;
  // The frame sits at the middle of the run, so the outline can be drawn evenly from -h to h.
  dt::Mtr((run.left + run.right) / 2, 0, 180, 1);
  dt::LineSeg(-h, m, h, m, kGdStyleMain);
  dt::LineSeg(h, m, h, m + o, kGdStyleMain);
  dt::LineSeg(h, m + o, -h, m + o, kGdStyleMain);
  dt::LineSeg(-h, m + o, -h, m, kGdStyleMain);
  dt::LineSeg(-h, m + t, h, m + t, kGdStyleMain);
  dt::LineSeg(-h, 0, h, 0, kGdStyleAxis);
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", 2 * h);
  // The frame is turned half round and the host turns a dimension's offsets with it: given the other
  // way, the length stays under the angle's outer edge and the heights beside its end, off the part.
  AddLinearDimension(-h, m + o, h, m + o, text, 20);
  std::snprintf(text, sizeof text, "%g", o);
  AddLinearDimension(-h, m + o, -h, m, text, -30, -1);
  std::snprintf(text, sizeof text, "%g", static_cast<double>(first.markOffset - first.thickness));
  AddLinearDimension(-h, 0, -h, m, text, -20, -1);
  dt::DeleteMtr();
  const double memberRadius = unit.detail.profiles.empty() ? 0 : unit.detail.profiles.front().block.radius;
  DrawAngleSection(kGdAngleScale, m, memberRadius,
                   {angle.angleHeight, angle.angleWidth, angle.angleThickness, angle.angleRadius, angle.angleRadius2});
  dt::MakeViewCurrent(dt::ViewByNumber(0));

  WriteTechRequirements(unit.detail.diameters, &ma);
  ProfileStampInput in;
  in.name = Text(ids::kStrAngleKind);
  in.marking = ma;
  in.designation = na;
  in.sizes[0] = angle.angleHeight;
  in.sizes[1] = angle.angleWidth;
  in.sizes[2] = angle.angleThickness;
  in.grade = angle.angleSteel;
  in.massPerMetre = angle.massPerMetre;
  // The developed length is the sum of both legs, the same as 2 * h in the view.
  in.length = static_cast<double>(angle.lengthFirst) + angle.lengthSecond;
  in.scale = 1;
  in.gost = angle.angleGost;
  WriteStamp(FillProfileStamp(in, project), mp);
  SaveDetailDocument(made, close);
  dt::SetActiveDocument(construction);
}

}  // namespace girdex
