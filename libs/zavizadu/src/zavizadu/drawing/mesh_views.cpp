/*
 * Lays out the two bar families of a mesh as a plan and as a section. DrawMeshPlan counts and
 * draws both rows, stores the results in the mesh record, merges the rows into one group and, for
 * a mesh outside a linked formwork, cuts that group by an outline; CMeshLengthPass then measures
 * what is left. DrawMeshSection reads the record without changing it.
 */
#include "zavizadu/drawing/mesh_views.h"

#include "zavizadu/drawing/bar_lengths.h"
#include "zavizadu/drawing/bar_primitives.h"
#include "zavizadu/formwork/formwork_attrs.h"

namespace zavizadu {
namespace {

constexpr double kMeshFirstAngle = 1.0;
constexpr double kMeshShortestBar = 1.0;
constexpr int kMeshClearOutside = 0;
constexpr int kMeshMoveToBuffer = 0;

// Each bar of the cut plan is measured: one the outline left nothing of (1 or less) goes, the others
// are told with their own length and count 1; the record of the direction keeps what it had.
class CMeshLengthPass : public appbase::CObjWalker {
 public:
  // Both arguments are kept as references, so the mesh and the callback must outlive the pass.
  CMeshLengthPass(CGridParam& mesh, const std::function<void(const CArmItem&)>& onBar) : mesh_(mesh), onBar_(onBar) {}
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    double x, y, angle;
    if (!document->ReadPlacement(object, x, y, angle)) return true;
    // The angle tells the families apart: bars of direction 1 lie along x at about 0 degrees, and
    // those of direction 2 stand across them.
    const CArmParam& bar = angle < kMeshFirstAngle ? mesh_.arm1 : mesh_.arm2;
    CBarLengthWalker lengths;
    lengths.Walk(document, object, appbase::kAnyObject);
    if (lengths.total <= kMeshShortestBar) {
      document->DeleteObject(object);
      return true;
    }
    CArmItem cut;
    cut.strClass = bar.strClass;
    cut.nDiameter = bar.nDiameter;
    cut.nCount = 1;
    cut.dLength = lengths.total;
    if (onBar_) onBar_(cut);
    return true;
  }

 private:
  CGridParam& mesh_;
  const std::function<void(const CArmItem&)>& onBar_;
};

}  // namespace

dt::reference DrawMeshPlan(const appbase::DocumentDriver& document, CBarRows& rows, dt::reference& planGroup,
                           const MeshPlanInput& in, CGridParam& mesh) {
  if (!document) return 0;
  // An existing plan is returned as it is, with the mesh record untouched. To get a new one the
  // caller must first delete the group or clear the reference.
  if (planGroup != 0 && document->Exists(planGroup)) return planGroup;
  // A cut plan is measured bar by bar, so outside a linked formwork it is drawn in full whatever
  // the input says.
  const bool simplified = in.linked ? in.simplified : false;
  const double c = in.cover;
  const double o1 = mesh.arm1.nOutPut, o2 = mesh.arm2.nOutPut;

  BarRowSpec row1;
  row1.document = document;
  row1.alongY = true;
  row1.startSideA = in.fromBottom;
  row1.startSideB = in.fromTop;
  row1.mark = mesh.arm1.strClass;
  row1.diameter = mesh.arm1.nDiameter;
  row1.step = mesh.arm1.nStep;
  row1.minStepFraction = in.minShare;
  // The first row begins one output in from the cover, so the crossing bars extend past it. With
  // cover 30, an arm2 output of 50 and width 2000, direction 1 runs from y = 80 to y = 1920.
  row1.start = {c, c + o2};
  row1.end = {in.length - c, in.width - c - o2};
  row1.lineStyle = in.lineStyle;
  // Starts as a copy of the first row, so everything that differs by direction has to be set again
  // below; document, share and line style carry over.
  BarRowSpec row2 = row1;
  row2.alongY = false;
  row2.startSideA = in.fromLeft;
  row2.startSideB = in.fromRight;
  row2.mark = mesh.arm2.strClass;
  row2.diameter = mesh.arm2.nDiameter;
  row2.step = mesh.arm2.nStep;
  row2.start = {c + o1, c};
  row2.end = {in.length - c - o1, in.width - c};

  int count1 = 0, count2 = 0, length1 = 0, length2 = 0;
  dt::reference group1 = 0, group2 = 0;
  rows.count = 0;
  if (simplified) {
    // A simplified plan first lays both rows undrawn to learn the full counts, then draws only the
    // first and last bars with those counts as targets.
    for (BarRowSpec* r : {&row1, &row2}) {
      r->draw = false;
      r->targetCount = 0;
    }
    rows.LayoutBarRow(row1);
    // Taken right away, because the next layout overwrites count and barLength.
    count1 = rows.count, length1 = rows.barLength;
    rows.LayoutBarRow(row2);
    count2 = rows.count, length2 = rows.barLength;
    for (BarRowSpec* r : {&row1, &row2}) {
      r->draw = true;
      r->firstLastOnly = true;
      r->specFlag = in.createSpec;
    }
    row1.targetCount = count1;
    row2.targetCount = count2;
    group1 = rows.LayoutBarRow(row1);
    group2 = rows.LayoutBarRow(row2);
  } else {
    row1.targetCount = row2.targetCount = -1;
    group1 = rows.LayoutBarRow(row1);
    count1 = rows.count, length1 = rows.barLength;
    group2 = rows.LayoutBarRow(row2);
    count2 = rows.count, length2 = rows.barLength;
  }
  // These are the counts and lengths of the uncut rows; cutting by the outline below does not
  // alter them.
  mesh.arm1.nCount = count1;
  mesh.arm1.dLength = length1;
  mesh.arm2.nCount = count2;
  mesh.arm2.dLength = length2;

  DeleteWithObjects(document, planGroup);
  document->BeginGroup(0);
  planGroup = document->EndGroup();
  for (const dt::reference g : {group1, group2}) {
    if (planGroup != 0 && g != 0) {
      document->AddToGroup(planGroup, g);
      // The row's own group goes; its bars stay in the plan.
      document->DissolveGroup(g, 0);
      document->DeleteObject(g);
    }
  }
  if (!in.linked && in.outline != 0 && planGroup != 0) {
    // The plan passes through the buffer and comes back under a new reference, so planGroup has to
    // be assigned again. If pasting gives 0, cutting is skipped and 0 is returned.
    document->CopyToBuffer(planGroup, kMeshMoveToBuffer);
    document->DeleteObject(planGroup);
    planGroup = document->PasteBuffer();
    if (planGroup != 0) {
      document->ClearRegion(planGroup, in.outline, kMeshClearOutside);
      const bool marks = rows.MarksOn();
      // Cut bars are measured when marks are off, or with marks on only while inserting. The pass
      // also deletes remnants too short to keep, so it may change the drawing as well as report.
      if (!marks || (in.inserting && !simplified)) {
        CMeshLengthPass pass(mesh, in.onCutBar);
        pass.Walk(document, planGroup, appbase::kMacroObject);
      }
      document->FixGroup(planGroup);
    }
  }
  return planGroup;
}

dt::reference DrawMeshSection(const appbase::DocumentDriver& document, CBarRows& rows, const MeshSectionInput& in,
                              const CGridParam& mesh) {
  if (!document) return 0;
  const int lineLength = static_cast<int>(in.horizontal - 2.0 * in.cover);
  const int sectionLength = static_cast<int>(in.depth - 2.0 * in.cover);
  // The front view shows direction 1 as a line and direction 2 as sections; the other view swaps
  // them. The inset is the output of the bar drawn as a line, which is how far it runs past the
  // first section.
  const CArmParam& line = in.front ? mesh.arm1 : mesh.arm2;
  const CArmParam& sections = in.front ? mesh.arm2 : mesh.arm1;
  const double inset = in.front ? mesh.arm1.nOutPut : mesh.arm2.nOutPut;

  document->BeginGroup(0);
  dt::reference group = document->EndGroup();
  const dt::reference bar =
      DrawBarLine(document, in.cover, in.secondCover, 0.0, line.strClass, line.nDiameter, lineLength, in.lineStyle, false);
  if (group != 0 && bar != 0) document->AddToGroup(group, bar);
  rows.currentBar = bar;

  const double r = BarRadius(sections.nDiameter);
  SectionRowSpec row;
  row.document = document;
  row.alongY = false;
  row.startSideA = in.front ? in.fromLeft : in.fromBottom;
  row.startSideB = in.front ? in.fromRight : in.fromTop;
  row.mark = sections.strClass;
  row.diameter = sections.nDiameter;
  row.step = sections.nStep;
  row.minStepFraction = in.minShare;
  // The sections stand one radius above the line bar's level, and both ends share that height,
  // which makes a single horizontal row.
  row.start = {in.cover + inset, in.secondCover + r};
  row.end = {in.horizontal - in.cover - inset, in.secondCover + r};
  row.firstLastOnly = in.simplified;
  row.lineStyle = in.lineStyle;
  row.barLength = sectionLength;
  row.draw = true;
  const dt::reference result = rows.LayoutSectionRows(row);
  if (group != 0 && result != 0) {
    document->AddToGroup(group, result);
    document->DissolveGroup(result, 0);
    document->DeleteObject(result);
  }
  // The mirror axis is the horizontal at half the view height: with a height of 200, a bar at 30
  // moves to 170. If mirroring returns 0, the group built above is returned instead.
  if (in.mirror && group != 0) {
    if (const dt::reference mirrored = document->MirrorGroup(group, 0, in.vertical / 2, in.horizontal, in.vertical / 2))
      group = mirrored;
  }
  return group;
}

}  // namespace zavizadu
