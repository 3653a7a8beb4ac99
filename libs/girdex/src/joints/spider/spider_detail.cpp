/*
 * Produces the detail document of the spider joint's plate: outline, hole requirements and stamp.
 * DrawSpiderDetail creates the document, draws into it, saves it and returns to the construction,
 * taking the mass and the hole list from the two functions before it.
 */
#include "joints/spider/spider_detail.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "config/cfg_file.h"
#include "documents/detail_document.h"
#include "documents/detail_drawing.h"
#include "documents/stamp.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "joints/spider/spider_unit.h"
#include "members/profile_block.h"
#include "module/services.h"

namespace girdex {
namespace {

constexpr int kSpdStyleMain = 1;
constexpr double kSpdScale = 0.1;
constexpr int kSpdKindPlate = 1;
constexpr int kSpdSmallSheet = 1;

}  // namespace

double SpiderPlateMass(const SpiderStruct& s) {
  // The sides are measured from the joint's origin and their signs are dropped: -150 and 200 give
  // a width of 350. Top and bottom keep theirs, so 100 and -100 give a height of 200.
  const double width = std::fabs(s.plateRight) + std::fabs(s.plateLeft);
  return PlateMass(width * (s.plateTop - s.plateBottom), s.plateThickness);
}

std::vector<float> SpiderHoleDiameters(const UnitBaseStruct& base, const SpiderStruct& s) {
  std::vector<float> out;
  // Copied out of the packed records first: a reference to their fields may be misaligned.
  const float bolts[] = {base.boltDiameter, s.boltUpper, s.boltLower};
  const int counts[] = {s.holesMiddle, s.holesUpper, s.holesLower};
  std::pair<float, int> groups[3];
  for (int i = 0; i < 3; ++i) groups[i] = {bolts[i], counts[i]};
  for (const auto& [bolt, holes] : groups) {
    // A group without holes or without a bolt diameter adds nothing.
    if (holes <= 0 || bolt <= 0) continue;
    const float d = bolt + 1;
    // Equal diameters are listed once. Bolts 20, 20 and 16, all with holes, end as 17 and 21 after
    // the sort.
    if (std::none_of(out.begin(), out.end(), [d](float k) { return std::fabs(k - d) <= 0.001f; })) out.push_back(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool DrawSpiderDetail(SpiderUnit& unit) {
  // Remembered before the new document is created, since both the failure exit and the normal one
  // make it active again.
  const dt::reference construction = dt::ActiveDocument();
  const SpiderStruct& s = unit.block.spider;
  // One setting governs both ends: a document that is not to stay open is created hidden and
  // closed on saving.
  const bool close = _CFG()->openCreated == 0;
  const std::string marking = FieldText(s.plateMarking);
  dt::DocumentRecord record{};
  record.hidden = close ? 1 : 0;
  const CreatedDetail made = CreateDetailDocument(record, kSpdSmallSheet, marking);
  if (made.document == 0) {
    dt::SetActiveDocument(construction);
    return false;
  }
  int number = 1;
  // The drawing calls below name no document or view, so the view has to be set up before them.
  CreateSheetViewAt(100, 200, kSpdScale, number);
  // The plate as the joint draws it in its own frame: the middle member lies horizontal.
  dt::LineSeg(s.plateLeft, s.plateTop, s.plateRight, s.plateTop, kSpdStyleMain);
  dt::LineSeg(s.plateRight, s.plateTop, s.plateRight, s.plateBottom, kSpdStyleMain);
  dt::LineSeg(s.plateRight, s.plateBottom, s.plateLeft, s.plateBottom, kSpdStyleMain);
  dt::LineSeg(s.plateLeft, s.plateBottom, s.plateLeft, s.plateTop, kSpdStyleMain);
  const std::vector<float> holes = SpiderHoleDiameters(unit.block.base, s);
  // With no holes the requirements text is left out altogether.
  if (!holes.empty()) WriteTechRequirements(holes, &marking);
  const std::string designation = FieldText(s.plateDesignation);
  WriteStamp(FillPlateStamp(designation, marking, SpiderPlateMass(s), s.plateThickness, s.plateSteel, kSpdKindPlate, 0,
                            FieldText(_CFG()->GetProjectName(), 255)),
             "");
  // Saving comes before the switch back to the construction, and its result is what the caller
  // gets.
  const bool saved = SaveDetailDocument(made, close);
  dt::SetActiveDocument(construction);
  return saved;
}

}  // namespace girdex
