#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/inspect.h"
#include "host/model/model.h"
#include "hostapi/api2d.h"
#include "hostapi/dimension_records.h"
#include "platform/paths.h"

namespace {

class HostApi : public ::testing::Test {
 protected:
  void SetUp() override { host::inspect::Reset(); }

  static dt::reference NewSheet(int format = 3, int orientation = 1, int multiplicity = 1) {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.format.standard = {static_cast<std::uint8_t>(format), static_cast<std::uint8_t>(multiplicity),
                               static_cast<std::uint8_t>(orientation)};
    return dt::CreateDocument(r);
  }
};

TEST_F(HostApi, SheetSizesFollowFormatOrientationAndMultiplicity) {
  struct Case {
    int format, orientation, multiplicity;
    double w, h;
  } cases[] = {{3, 1, 1, 420, 297}, {3, 0, 1, 297, 420}, {4, 0, 1, 210, 297}, {0, 1, 1, 1189, 841},
               {3, 1, 3, 891, 420}, {4, 0, 3, 297, 630}};
  for (const auto& c : cases) {
    ASSERT_NE(NewSheet(c.format, c.orientation, c.multiplicity), 0);
    const auto size = host::inspect::ActiveDocument()->SheetSize();
    EXPECT_EQ(size.first, c.w) << c.format << "/" << c.orientation << "/" << c.multiplicity;
    EXPECT_EQ(size.second, c.h) << c.format << "/" << c.orientation << "/" << c.multiplicity;
  }
}

TEST_F(HostApi, DocumentRecordRoundTripsThroughTheObjectParameters) {
  const dt::reference doc = NewSheet();
  dt::DocumentRecord r;
  ASSERT_EQ(dt::GetObjParam(doc, &r, sizeof r, -1), dt::kDocSheetStandard);
  EXPECT_EQ(r.type, dt::kDocSheetStandard);
  EXPECT_EQ(r.sheet.format.standard.format, 3);
  r.sheet.format.standard.format = 2;
  ASSERT_TRUE(dt::SetObjParam(doc, &r, sizeof r, -1));
  EXPECT_EQ(host::inspect::ActiveDocument()->SheetSize().first, 594);
  EXPECT_EQ(dt::GetObjParam(doc, &r, 100, -1), 0) << "a short buffer is refused";
}

TEST_F(HostApi, ViewsPlaceTheirObjectsAndGoWithThem) {
  NewSheet();
  dt::ViewRecord v;
  dt::ZeroRecord(v);
  v.x = 100;
  v.y = 50;
  v.scale = 0.5;
  std::strcpy(v.name, "A");
  const dt::reference view = dt::CreateSheetView(v);
  ASSERT_NE(view, 0);
  EXPECT_EQ(dt::ViewNumber(view), 1);
  EXPECT_EQ(dt::CurrentView(), view);
  const dt::reference seg = dt::LineSeg(0, 0, 10, 0, 1);
  ASSERT_TRUE(dt::ExistObj(seg));
  EXPECT_EQ(host::inspect::FindObject(seg)->view.value(), view);
  EXPECT_TRUE(dt::DeleteObj(view));
  EXPECT_FALSE(dt::ExistObj(seg));
  EXPECT_FALSE(dt::ExistObj(view));
  v.scale = 0;
  EXPECT_EQ(dt::CreateSheetView(v), 0) << "a view needs a scale";
}

TEST_F(HostApi, LocalSystemsNestAndApplyToEveryPrimitive) {
  NewSheet();
  ASSERT_TRUE(dt::Mtr(100, 0, 90, 1));
  ASSERT_TRUE(dt::Mtr(10, 0, 0, 2));
  const dt::reference seg = dt::LineSeg(0, 0, 5, 0, 1);
  const dt::reference arc = dt::ArcByAngle(0, 0, 3, 0, 90, 1, 1);
  ASSERT_TRUE(dt::DeleteMtr());
  ASSERT_TRUE(dt::DeleteMtr());
  EXPECT_FALSE(dt::DeleteMtr());
  dt::LineSegParam s;
  ASSERT_EQ(dt::GetObjParam(seg, &s, sizeof s, 0), dt::LINESEG_OBJ);
  EXPECT_NEAR(s.x1, 100, 1e-9);
  EXPECT_NEAR(s.y1, 10, 1e-9);
  EXPECT_NEAR(s.x2, 100, 1e-9);
  EXPECT_NEAR(s.y2, 20, 1e-9);
  dt::ArcParam a;
  ASSERT_EQ(dt::GetObjParam(arc, &a, sizeof a, 0), dt::ARC_OBJ);
  EXPECT_NEAR(a.rad, 6, 1e-9);
  EXPECT_NEAR(a.ang1, 90, 1e-9);
  EXPECT_NEAR(a.ang2, 180, 1e-9);
}

TEST_F(HostApi, TemporaryGroupsStayOutOfTheDocumentUntilStored) {
  NewSheet();
  const dt::reference group = dt::NewGroup(1);
  const dt::reference seg = dt::LineSeg(0, 0, 1, 1, 1);
  EXPECT_EQ(dt::EndGroup(), group);
  EXPECT_TRUE(dt::ExistObj(seg));
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), 0u);
  ASSERT_TRUE(dt::StoreTmpGroup(group));
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), 1u);
  EXPECT_TRUE(dt::DeleteGroup(group));
  EXPECT_FALSE(dt::ExistObj(seg));
}

TEST_F(HostApi, MacroObjectsKeepTheirBlockAndTheirParts) {
  NewSheet();
  ASSERT_TRUE(dt::Macro(0));
  dt::Circle(0, 0, 5, 1);
  dt::LineSeg(-5, 0, 5, 0, 3);
  const dt::reference macro = dt::EndObj();
  ASSERT_NE(macro, 0);
  const unsigned char block[] = {1, 2, 3, 4, 5};
  ASSERT_TRUE(dt::SetMacroParam(macro, block, sizeof block, "Lib.dtw", "title", 7));
  unsigned char back[8] = {};
  EXPECT_EQ(dt::GetMacroParam(macro, back, sizeof back), 5);
  EXPECT_EQ(std::memcmp(back, block, 5), 0);
  EXPECT_EQ(dt::GetMacroParamFlags(macro), 0);
  // The library's trailing flags stay with the block it stores next.
  ASSERT_TRUE(dt::SetMacroParam(macro, block, sizeof block, "Lib.dtw", "title", 7, 4));
  EXPECT_EQ(dt::GetMacroParamFlags(macro), 4);

  const dt::reference top = dt::CreateIterator(0, 0);
  EXPECT_EQ(dt::MoveIterator(top, dt::kFirstObject), macro);
  EXPECT_EQ(dt::MoveIterator(top, dt::kNextObject), 0) << "parts are not top-level objects";
  const dt::reference parts = dt::CreateIterator(dt::LINESEG_OBJ, macro);
  EXPECT_NE(dt::MoveIterator(parts, dt::kFirstObject), 0);
  EXPECT_EQ(dt::MoveIterator(parts, dt::kNextObject), 0);
  EXPECT_TRUE(dt::DeleteObj(macro));
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty()) << "parts go with their macro";
}

TEST_F(HostApi, TitleBlockAndTechnicalRequirementsNeedASheet) {
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  ASSERT_NE(dt::CreateDocument(r), 0);
  EXPECT_FALSE(dt::OpenStamp());
  EXPECT_FALSE(dt::OpenTechnicalDemand(0));

  const dt::reference sheet = NewSheet();
  ASSERT_TRUE(dt::OpenStamp());
  EXPECT_FALSE(dt::StampText("no cell yet"));
  ASSERT_TRUE(dt::StampColumn(6));
  ASSERT_TRUE(dt::StampText("1:2,5"));
  ASSERT_TRUE(dt::CloseStamp());
  EXPECT_EQ(dt::GetStampCell(sheet, 6), "1:2,5");

  const dt::reference rects = dt::CreateArray(dt::kArrayRect, 2 * sizeof(dt::MathPoint));
  const dt::MathPoint rect[2] = {{410, 70}, {230, 80}};
  ASSERT_TRUE(dt::AddArrayItem(rects, -1, rect, sizeof rect));
  ASSERT_TRUE(dt::OpenTechnicalDemand(rects));
  ASSERT_TRUE(dt::AddTechnicalDemandLine("1. *Размеры для справок.", 4096));
  const dt::reference demand = dt::CloseTechnicalDemand();
  ASSERT_NE(demand, 0);
  EXPECT_EQ(dt::TechnicalDemand(), demand);
  EXPECT_TRUE(dt::DeleteObj(demand));
  EXPECT_EQ(dt::TechnicalDemand(), 0);
}

TEST_F(HostApi, LibraryTextsConvertThroughTheTableAndFitTheirBuffer) {
  std::string out;
  EXPECT_FALSE(dt::ConvertLibText("Развертка", out, 5));
  EXPECT_EQ(out, "Разв") << "four characters and the terminating zero";
  host::Model::Get().session.translations["Развертка"] = "Development";
  EXPECT_TRUE(dt::ConvertLibText("Развертка", out, 255));
  EXPECT_EQ(out, "Development");
}

TEST_F(HostApi, PathsAreMadeRelativeToAHostFolder) {
  const std::string libs = platform::Folder(dt::kFolderLibs);
  EXPECT_EQ(dt::RelativePathOf(dt::kFolderLibs, libs + "/Valvia/Valvia.dtw"), "Valvia\\Valvia.dtw");
  EXPECT_EQ(dt::RelativePathOf(dt::kFolderLibs, libs + "/../x/y.dtw"), "..\\x\\y.dtw");
  EXPECT_EQ(dt::RelativePathOf(dt::kFolderLibs, ""), "");
  EXPECT_EQ(dt::RelativePathOf(42, libs + "/a"), "") << "no such folder kind";
}

namespace user_arrays {
std::vector<std::string> freed;
void Free(void* item) {
  freed.emplace_back(static_cast<const char*>(item));
  std::free(item);
}
}  // namespace user_arrays

TEST_F(HostApi, ArraysOfUserRecordsHandEachItemToTheDeleter) {
  user_arrays::freed.clear();
  const dt::reference array = dt::CreateUserArray(8, &user_arrays::Free);
  ASSERT_NE(array, 0);
  char one[8] = "one", two[8] = "two";
  ASSERT_TRUE(dt::AddArrayItem(array, -1, one, sizeof one));
  ASSERT_TRUE(dt::AddArrayItem(array, -1, two, sizeof two));
  EXPECT_EQ(dt::ArrayCount(array), 2);
  EXPECT_TRUE(user_arrays::freed.empty());
  ASSERT_TRUE(dt::DeleteArray(array));
  EXPECT_EQ(user_arrays::freed, (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(dt::DeleteArray(array));
  EXPECT_EQ(user_arrays::freed.size(), 2u);
}

// A dimension's text line names the array of its items: the host keeps a copy of those items when the
// line is added or set, so the library releases its own array at once; the copy goes with the line.
TEST_F(HostApi, TextLinesKeepCopiesOfTheirItems) {
  auto itemsOf = [](const char* text) {
    const dt::reference items = dt::CreateArray(dt::kDimItemArray, sizeof(dt::DimTextItemRecord));
    dt::DimTextItemRecord item{};
    std::strcpy(item.text, text);
    dt::AddArrayItem(items, -1, &item, sizeof item);
    return items;
  };
  auto textOf = [](dt::reference lines, int index) {
    dt::DimTextLine line{};
    dt::DimTextItemRecord item{};
    if (!dt::GetArrayItem(lines, index, &line, sizeof line) || dt::ArrayKind(line.items) != dt::kDimItemArray ||
        !dt::GetArrayItem(line.items, 0, &item, sizeof item))
      return std::string("<none>");
    return std::string(item.text);
  };
  const dt::reference lines = dt::CreateArray(dt::kDimLineArray, sizeof(dt::DimTextLine));
  for (const char* text : {"first", "second"}) {
    const dt::reference items = itemsOf(text);
    const dt::DimTextLine line{0, static_cast<std::int32_t>(items)};
    ASSERT_TRUE(dt::AddArrayItem(lines, -1, &line, sizeof line));
    ASSERT_TRUE(dt::DeleteArray(items));
  }
  EXPECT_EQ(textOf(lines, 0), "first");
  EXPECT_EQ(textOf(lines, 1), "second");
  dt::DimTextLine kept{};
  ASSERT_TRUE(dt::GetArrayItem(lines, 0, &kept, sizeof kept));
  // Setting a line anew replaces its copy; setting it unchanged keeps it.
  ASSERT_TRUE(dt::SetArrayItem(lines, 0, &kept, sizeof kept));
  EXPECT_EQ(dt::ArrayKind(kept.items), dt::kDimItemArray);
  const dt::reference third = itemsOf("third");
  const dt::DimTextLine replaced{0, static_cast<std::int32_t>(third)};
  ASSERT_TRUE(dt::SetArrayItem(lines, 0, &replaced, sizeof replaced));
  dt::DeleteArray(third);
  EXPECT_EQ(textOf(lines, 0), "third");
  EXPECT_EQ(dt::ArrayKind(kept.items), 0) << "the replaced line's copy is gone";
  dt::DimTextLine second{};
  ASSERT_TRUE(dt::GetArrayItem(lines, 1, &second, sizeof second));
  ASSERT_TRUE(dt::DeleteArrayItem(lines, 1));
  EXPECT_EQ(dt::ArrayKind(second.items), 0);
  dt::DimTextLine last{};
  ASSERT_TRUE(dt::GetArrayItem(lines, 0, &last, sizeof last));
  ASSERT_TRUE(dt::DeleteArray(lines));
  EXPECT_EQ(dt::ArrayKind(last.items), 0) << "the copies go with the lines";
}

TEST_F(HostApi, TheBackgroundColourServesTheFormsPreviews) {
  EXPECT_EQ(dt::BackgroundColor(), 0xFFFFFF);
  host::Model::Get().session.backgroundColor = 0x102030;
  EXPECT_EQ(dt::BackgroundColor(), 0x102030);
}

TEST_F(HostApi, EllipticArcsTakeTheLocalSystemAndReadBackTheirRecord) {
  NewSheet();
  ASSERT_TRUE(dt::Mtr(100, 50, 30, 2));
  const dt::EllipseArcRecord r{10, 0, 4, 2, 0, 90, -90, -1, 1};
  const dt::reference arc = dt::EllipseArc(r);
  dt::DeleteMtr();
  dt::EllipseArcRecord back{};
  ASSERT_EQ(dt::GetObjParam(arc, &back, sizeof back, 0), dt::ELLIPSE_ARC_OBJ);
  EXPECT_NEAR(back.xc, 100 + 20 * std::cos(M_PI / 6), 1e-9);
  EXPECT_NEAR(back.a, 8, 1e-12);
  EXPECT_NEAR(back.angle, 30, 1e-12);
  EXPECT_EQ(back.angle1, 90) << "the directions are the first axis's own";
  EXPECT_EQ(back.direction, -1);
  const dt::EllipseArcRecord flat{0, 0, 4, 0, 0, 0, 90, 1, 1};
  EXPECT_EQ(dt::EllipseArc(flat), 0) << "a semi-axis of 0 is no ellipse";
}

TEST_F(HostApi, LinearDimensionsMeasureInViewUnits) {
  NewSheet();
  dt::LinDimParam d;
  d.p1 = {0, 0};
  d.p2 = {30, 40};
  d.orientation = 0;
  EXPECT_DOUBLE_EQ(dt::DimensionValue(dt::LinDimension(d)), 30);
  d.orientation = 1;
  EXPECT_DOUBLE_EQ(dt::DimensionValue(dt::LinDimension(d)), 40);
  d.orientation = 2;
  EXPECT_DOUBLE_EQ(dt::DimensionValue(dt::LinDimension(d)), 50);
}

}  // namespace
