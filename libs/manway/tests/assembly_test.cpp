#include "manway/assembly/assm_lid.h"

#include "manway/binding/boltset_binding.h"
#include "manway/cover/lid.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_extent.h"
#include "hostapi/object_reads.h"
#include "hostapi/objects.h"
#include "hostapi/undo.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using AssemblyTest = ManwayTest;

std::vector<std::int32_t> ChildIds(const TAssmLid& assembly) {
  std::vector<std::int32_t> ids;
  for (std::int32_t i = 0; i < assembly.GetCount(); ++i) ids.push_back(assembly.GetThing(i)->Common().command);
  return ids;
}

// Without Boltset the joint cannot be made: its place stays empty, the rest is composed.
TEST_F(AssemblyTest, TheManhole2002GrowsFromItsFlange) {
  auto assembly = CreateAssembly(4045);
  ASSERT_EQ(assembly->Kind(), 2);
  EXPECT_EQ(ChildIds(*assembly), (std::vector<std::int32_t>{1012, 1014, 4017, 1013, 1013}));
  for (std::int32_t i = 0; i < assembly->GetCount(); ++i) EXPECT_EQ(assembly->GetThing(i)->Common().innerPart, 1);
  boltset::CaptionTexts title;
  assembly->GetCaptions(title);
  EXPECT_EQ(title[boltset::kCaptionName], "Люк по ОСТ 2002");
  // Neighbouring parts hatch in opposite directions.
  EXPECT_EQ(assembly->GetThing(1)->Common().hatchFirst, -assembly->GetThing(0)->Common().hatchFirst);

  // In the section the hatch rows follow the view; in another view the first child row follows.
  std::vector<std::string> captions;
  std::string cursor = "0", value, caption;
  for (int n = 0; assembly->GetGridRow(n, cursor, value, caption); ++n) captions.push_back(caption);
  ASSERT_GE(captions.size(), 6u);
  EXPECT_EQ(captions[3], "Тип отображения");
  EXPECT_EQ(captions[4], "Угол штриховки, °");
  EXPECT_EQ(captions[5], "Шаг штриховки, мм");
  assembly->SetGridValue(3, -1, "Вид");
  cursor = "0";
  EXPECT_FALSE(assembly->GetGridRow(4, cursor, value, caption)) << "no child of this manhole offers a row";

  // Another variant rebuilds the tree from the nozzle.
  assembly->SetGridValue(0, -1, "2");
  EXPECT_EQ(assembly->Variant(), 2);
  ASSERT_GT(assembly->GetCount(), 0);
  EXPECT_EQ(assembly->GetThing(0)->Common().command, 1015);
}

// With the installed Boltset: the cover hands its hole diameter (23) and the joint takes the bolt
// that hole takes; the joint is one child counted once for every hole of the cover.
TEST_F(AssemblyTest, TheManhole2002CarriesItsBoltJointOnceForEveryHole) {
  const std::uintptr_t handle = LoadBoltsetLibrary(testing::InstalledLibrary() + "/" + kBoltsetFile);
  ASSERT_GT(handle, kLowestModuleHandle);
  {
    auto assembly = CreateAssembly(4045);
    EXPECT_EQ(ChildIds(*assembly), (std::vector<std::int32_t>{1012, 1014, 4017, 1013, 1013, 4021}));
    EXPECT_FALSE(Traced("Не удается подобрать"));
    const auto* cover = static_cast<const TLid*>(assembly->GetThing(2));
    EXPECT_EQ(cover->Part().d, 23.0);
    const boltset::TabstractThing* joint = assembly->GetThing(5);
    EXPECT_EQ(joint->Common().jointDiameter, 20.0);
    EXPECT_EQ(static_cast<const boltset::TAssembly*>(joint)->GetCount(), 3);
    const boltset::THostPoint* link = assembly->Links().back().get();
    EXPECT_EQ(link->ChildId, 4021);
    EXPECT_EQ(link->Quantity, cover->Part().n);
    EXPECT_GT(link->Quantity, 1);
    // The kind-3 manhole with the dished cover 4018 (hole 23 in every row) takes it as well.
    auto dished = CreateAssembly(4046);
    EXPECT_EQ(dished->GetThing(dished->GetCount() - 1)->Common().command, 4021);
    EXPECT_EQ(dished->GetThing(dished->GetCount() - 1)->Common().jointDiameter, 20.0);
    // In kind 7 the cover carries the stud joint.
    auto studs = CreateAssembly(4050);
    const std::vector<std::int32_t> ids = ChildIds(*studs);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 4102), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 4021), 0);
    EXPECT_EQ(studs->Links().back()->ChildId, 4102);
    EXPECT_GT(studs->Links().back()->Quantity, 1);
  }
  FreeBoltsetLibrary(handle);
}

TEST_F(AssemblyTest, EveryKindComposesAndDrawsEveryView) {
  for (int command = 4044; command <= 4055; ++command) {
    auto assembly = CreateAssembly(command);
    EXPECT_GT(assembly->GetCount(), 0) << command;
    for (std::int16_t view : {boltset::kViewMain, boltset::kViewSide, boltset::kViewTop, boltset::kViewSection}) {
      assembly->SetView(view);
      dt::reference group = 0;
      assembly->Draw(group);
      ASSERT_NE(group, 0) << command;
      dt::DeleteGroup(group);
    }
  }
  // A kind outside 1-12 composes nothing and still draws.
  TAssmLid none;
  none.Create(0);
  EXPECT_EQ(none.GetCount(), 0);
  boltset::CaptionTexts captions;
  none.GetCaptions(captions);
  EXPECT_EQ(captions[boltset::kCaptionName], "Вообще то должно быть название!");
  dt::reference group = 0;
  none.Draw(group);
  EXPECT_NE(group, 0);
}

// The centre line of kind 1 (style 3 on y = 0, a direct part of the macro): in the left view across
// the drawn extent, in the main view from the height of its part 1004.
TEST_F(AssemblyTest, TheManhole2001TakesItsCentreLineByView) {
  auto assembly = CreateAssembly(4044);
  const auto centreLine = [&](std::int16_t view, double& xmin, double& xmax) {
    assembly->SetView(view);
    dt::reference group = 0;
    assembly->Draw(group);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    EXPECT_TRUE(dt::GetObjGabaritRect(group, x1, y1, x2, y2));
    xmin = x1;
    xmax = x2;
    dt::StoreTmpGroup(group);  // the reads look into the document
    for (const auto& s : dt::SegmentsOf(assembly->MacroHandle)) {
      if (s.param.style == 3 && s.param.y1 == 0 && s.param.y2 == 0) {
        dt::DeleteGroup(group);
        return std::pair{std::min(s.param.x1, s.param.x2), std::max(s.param.x1, s.param.x2)};
      }
    }
    dt::DeleteGroup(group);
    ADD_FAILURE() << "no centre line in view " << view;
    return std::pair{0.0, 0.0};
  };
  double xmin = 0, xmax = 0;
  const auto side = centreLine(boltset::kViewSide, xmin, xmax);
  // The line overhangs the parts' extent by 3 on each side, so it spans the whole drawing.
  EXPECT_NEAR(side.first, xmin, 1e-6);
  EXPECT_NEAR(side.second, xmax, 1e-6);
  const std::vector<std::int32_t> ids = ChildIds(*assembly);
  const auto at = std::find(ids.begin(), ids.end(), 1004);
  ASSERT_NE(at, ids.end());
  const double height = assembly->GetThing(static_cast<std::int32_t>(at - ids.begin()))->GetHeight();
  const auto main = centreLine(boltset::kViewMain, xmin, xmax);
  EXPECT_EQ(main.first, -3.0);
  EXPECT_NEAR(main.second, height + 3, 1e-9);
}

// The flat copy of an outline holds copies of its macros' parts in one macro; the outline goes.
TEST_F(AssemblyTest, AnOutlineIsFlatCopiedBeforeItsRegionIsCleared) {
  const dt::reference outline = dt::NewGroup(1);
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  dt::LineSeg(10, 0, 10, 10, 1);
  dt::EndObj();
  dt::Macro(0);
  dt::Circle(0, 0, 4, 1);
  dt::EndObj();
  dt::EndGroup();
  const dt::reference flat = ExplodeOutline(outline);
  EXPECT_FALSE(dt::ExistObj(outline));
  const std::vector<dt::reference> objects = dt::GroupObjects(flat);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(dt::MacroParts(objects[0]).size(), 3u);
  dt::DeleteGroup(flat);
}

// The placement undoes as one step: recording is off while it runs and back on however it ends
// (here the dialog is cancelled).
TEST_F(AssemblyTest, TheInsertionTurnsUndoOffAndBackOn) {
  auto assembly = CreateAssembly(4047);
  assembly->Insert();
  EXPECT_TRUE(Traced("undo off"));
  EXPECT_TRUE(Traced("undo on"));
  EXPECT_TRUE(dt::UndoEnabled());
}

}  // namespace
}  // namespace manway
