/*
 * Draws the plate of a spider joint as a document of its own: sheet and view first, then the
 * members' holes, the plate outline, the technical requirements and the stamp, and last the save.
 * The plate sides come from the joint's record, where SpiderPlate stores them, so the joint has to
 * be built before its detail is drawn. The construction document is remembered on entry and made
 * active again on both ways out.
 */
#include "girdex/joints/spider/spider_detail.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "girdex/base/records.h"
#include "girdex/documents/detail_document.h"
#include "girdex/documents/detail_drawing.h"
#include "girdex/documents/stamp.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "girdex/joints/spider/spider_unit.h"
#include "girdex/members/profile_block.h"

namespace girdex {
namespace {

constexpr int kSpdStyleMain = 1;
constexpr double kSpdScale = 0.1;
constexpr int kSpdKindPlate = 1;
constexpr int kSpdSmallSheet = 1;

}  // namespace

// Left and right are signed offsets from the joint point, so -200 and 300 give a width of 500.
double SpiderPlateMass(const SpiderStruct& s) {
  const double width = std::fabs(s.plateRight) + std::fabs(s.plateLeft);
  return PlateMass(width * (s.plateTop - s.plateBottom), s.plateThickness);
}

bool DrawSpiderDetail(SpiderUnit& unit) {
  const dt::reference construction = dt::ActiveDocument();
  const SpiderStruct& s = unit.block.spider;
  unit.LoadDetailProfiles();
  const bool close = girdex1::_CFG()->openCreated == 0;
  const std::string marking = FieldText(s.plateMarking);
  dt::DocumentRecord record{};
  // With openCreated at 0 the document is made hidden, and the same flag is handed to the save.
  record.hidden = close ? 1 : 0;
  const CreatedDetail made = CreateDetailDocument(record, kSpdSmallSheet, marking);
  if (made.document == 0) {
    dt::SetActiveDocument(construction);
    return false;
  }
  int number = 1;
  CreateSheetViewAt(100, 200, kSpdScale, number);
  // The members' holes on the plate, the middle member horizontal.
  dt::LineSegParam middle{};
  std::memcpy(&middle, s.middleMark, sizeof middle);
  // Turning by minus the middle line's angle brings a line at 30 degrees to 0. The turn must end
  // before the outline, whose sides are already in the joint's frame.
  dt::Mtr(0, 0, -dt::AngleOf(middle.x1, middle.y1, middle.x2, middle.y2), 1);
  unit.DrawAllDetailHoles(0);
  dt::DeleteMtr();
  // The plate as the joint draws it in its own frame: the middle member lies horizontal.
  dt::LineSeg(s.plateLeft, s.plateTop, s.plateRight, s.plateTop, kSpdStyleMain);
  dt::LineSeg(s.plateRight, s.plateTop, s.plateRight, s.plateBottom, kSpdStyleMain);
  dt::LineSeg(s.plateRight, s.plateBottom, s.plateLeft, s.plateBottom, kSpdStyleMain);
  dt::LineSeg(s.plateLeft, s.plateBottom, s.plateLeft, s.plateTop, kSpdStyleMain);
  if (!unit.detail.diameters.empty()) WriteTechRequirements(unit.detail.diameters, &marking);
  const std::string designation = FieldText(s.plateDesignation);
  WriteStamp(FillPlateStamp(designation, marking, SpiderPlateMass(s), s.plateThickness, s.plateSteel, kSpdKindPlate, 0,
                            FieldText(girdex1::_CFG()->GetProjectName(), 255)),
             "");
  const bool saved = SaveDetailDocument(made, close);
  dt::SetActiveDocument(construction);
  return saved;
}

}  // namespace girdex
