// Callouts and level marks given as byte records, and line styles lent by a curve-style library.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/callouts.h"
#include "hostapi/curve_styles.h"
#include "hostapi/level_marks.h"
#include "host/render/render.h"
#include "sheet_fixture.h"

namespace {

namespace fs = std::filesystem;

class AnnotationRecordsTest : public SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    dir_ = fs::temp_directory_path() / ("annotation_records_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    SheetFixture::TearDown();
    fs::remove_all(dir_);
  }

  static dt::reference Items(std::initializer_list<std::pair<const char*, int>> texts) {
    const dt::reference items = dt::CreateArray(dt::kDimItemArray, sizeof(dt::DimTextItemRecord));
    for (const auto& [text, sign] : texts) {
      dt::DimTextItemRecord item;
      std::memset(&item, 0, sizeof item);
      item.height = 5;
      std::strncpy(item.text, text, sizeof item.text - 1);
      item.argument = sign;
      dt::AddArrayItem(items, -1, &item, sizeof item);
    }
    return items;
  }
  static std::string Svg(const fs::path& path) {
    std::string error;
    EXPECT_TRUE(host::RenderDocument(*host::inspect::ActiveDocument(), path.string(), &error)) << error;
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
};

TEST_F(AnnotationRecordsTest, CalloutBecomesALeaderFromItsBranchPointWithItsLinesAboveAndBelowTheShelf) {
  const dt::reference lines = dt::CreateArray(dt::kDimLineArray, sizeof(dt::DimTextLine));
  const dt::reference first = Items({{"315", dt::kCalloutDiameterSign}});
  dt::DimTextLine line{0, static_cast<std::int32_t>(first)};
  dt::AddArrayItem(lines, -1, &line, sizeof line);
  const dt::reference second = Items({{" L 900 ", 0}});
  line.items = static_cast<std::int32_t>(second);
  dt::AddArrayItem(lines, -1, &line, sizeof line);
  const dt::reference points = dt::CreateArray(dt::kCalloutPointArray, sizeof(dt::MathPoint));
  const dt::MathPoint start{10, 20};
  dt::AddArrayItem(points, -1, &start, sizeof start);
  const dt::reference branches = dt::CreateArray(dt::kCalloutBranchArray, sizeof(std::int32_t));
  const auto handle = static_cast<std::int32_t>(points);
  dt::AddArrayItem(branches, -1, &handle, sizeof handle);

  dt::CalloutRecord record{};
  record.x = 30, record.y = 50, record.arrow = 1, record.shelfSide = 1;
  record.lines = static_cast<std::int32_t>(lines);
  record.branches = static_cast<std::int32_t>(branches);
  const dt::reference callout = dt::Callout(record);
  ASSERT_NE(callout, 0);
  const auto* o = host::inspect::FindObject(callout);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->type, dt::LEADER_OBJ);
  const auto& leader = std::get<host::LeaderData>(o->data);
  EXPECT_EQ(leader.origin, (host::Pt{10, 20}));
  EXPECT_EQ(leader.points, (std::vector<host::Pt>{{30, 50}}));
  ASSERT_EQ(leader.onShelf.size(), 1u);
  ASSERT_EQ(leader.onShelf[0].items.size(), 2u);
  EXPECT_EQ(leader.onShelf[0].items[0].symbol, dt::kSymbolDiameter);
  EXPECT_EQ(leader.onShelf[0].items[1].text, "315");
  EXPECT_DOUBLE_EQ(leader.onShelf[0].items[1].height, 5);
  ASSERT_EQ(leader.underShelf.size(), 1u);
  EXPECT_EQ(leader.underShelf[0].items[0].text, " L 900 ");

  // A record without a branch point makes nothing.
  record.branches = 0;
  EXPECT_EQ(dt::Callout(record), 0);
}

TEST_F(AnnotationRecordsTest, LevelMarkKeepsItsPointShelfAndTextThroughSavingAndIsDrawn) {
  const dt::reference items = Items({{"+2.700", 0}});
  const dt::reference texts = dt::CreateArray(dt::kLevelMarkTextArray, sizeof(dt::LevelMarkText));
  dt::LevelMarkText text{0, static_cast<std::int32_t>(items), 0};
  dt::AddArrayItem(texts, -1, &text, sizeof text);
  dt::LevelMarkRecord record;
  std::memset(&record, 0, sizeof record);
  record.kind = 1;
  record.texts = static_cast<std::int32_t>(texts);
  record.x = 100, record.y = 120, record.shelfX = 130, record.shelfY = 120;
  const dt::reference mark = dt::LevelMark(record);
  ASSERT_NE(mark, 0);
  const auto* o = host::inspect::FindObject(mark);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->type, dt::LEVEL_MARK_OBJ);
  EXPECT_EQ(std::get<host::LevelMarkData>(o->data), (host::LevelMarkData{{100, 120}, {130, 120}, "+2.700"}));

  const fs::path file = dir_ / "mark.hdw";
  const dt::reference doc = host::inspect::ActiveDocument()->ref.value();
  ASSERT_TRUE(dt::SaveDocument(doc, file.string()));
  host::inspect::Reset();
  ASSERT_NE(dt::OpenDocument(file.string(), false), 0);
  int marks = 0;
  for (const auto& obj : host::inspect::ActiveDocument()->objects) {
    if (const auto* m = std::get_if<host::LevelMarkData>(&obj.data)) {
      ++marks;
      EXPECT_EQ(m->text, "+2.700");
    }
  }
  EXPECT_EQ(marks, 1);
  const std::string svg = Svg(dir_ / "mark.svg");
  EXPECT_NE(svg.find("<use"), std::string::npos);  // its text is drawn
}

TEST_F(AnnotationRecordsTest, ConnectionMarksAreTheirOwnTypeThroughSavingAndCanBeDeleted) {
  const dt::reference point = dt::Point(10, 10, 1);
  const dt::reference mark = dt::ConnectionMark(40, 50, 2);
  ASSERT_NE(mark, 0);
  EXPECT_EQ(dt::ObjectType(mark), dt::CONNECTION_MARK_OBJ);
  EXPECT_EQ(dt::ObjectType(point), dt::POINT_OBJ);
  const fs::path file = dir_ / "marks.hdw";
  ASSERT_TRUE(dt::SaveDocument(host::inspect::ActiveDocument()->ref.value(), file.string()));
  host::inspect::Reset();
  ASSERT_NE(dt::OpenDocument(file.string(), false), 0);
  // The iterator finds the mark by its type, and only it.
  const dt::reference it = dt::CreateIterator(dt::CONNECTION_MARK_OBJ, 0);
  ASSERT_NE(it, 0);
  const dt::reference found = dt::MoveIterator(it, dt::kFirstObject);
  EXPECT_EQ(dt::MoveIterator(it, dt::kNextObject), 0);
  dt::DeleteIterator(it);
  ASSERT_NE(found, 0);
  const auto* o = host::inspect::FindObject(found);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->style, 2);
  EXPECT_EQ(std::get<host::PointData>(o->data).p.x, 40);
  EXPECT_TRUE(dt::DeleteObj(found));
  EXPECT_FALSE(dt::ExistObj(found));
}

TEST_F(AnnotationRecordsTest, CurveStyleLibraryLendsTheDocumentANumberedStyleThatIsDrawnWithItsDashes) {
  const fs::path library = dir_ / "ventilation.lcs";
  std::ofstream(library) << R"({"styles": [{"number": 5, "name": "Изоляция", "width": 0.7, "dashes": [6, 2]}]})";
  dt::CurveStyleRef ref;
  std::memset(&ref, 0, sizeof ref);
  std::strncpy(ref.library, library.c_str(), sizeof ref.library - 1);
  ref.number = 5;
  ref.fromLibrary = 1;
  ASSERT_TRUE(dt::AttachCurveStyleLibrary(ref));
  const int style = dt::CurveStyleNumber(ref);
  EXPECT_EQ(style, dt::kFirstLibraryCurveStyle);
  EXPECT_EQ(dt::CurveStyleNumber(ref), style);  // attaching again lends nothing new
  EXPECT_EQ(host::inspect::ActiveDocument()->curveStyles.size(), 1u);
  ref.number = 6;
  EXPECT_EQ(dt::CurveStyleNumber(ref), 0);

  dt::LineSeg(0, 0, 100, 0, style);
  const std::string svg = Svg(dir_ / "styles.svg");
  EXPECT_NE(svg.find("stroke-width=\"0.7\" stroke-dasharray=\"6 2\""), std::string::npos) << svg;

  std::memset(ref.library, 0, sizeof ref.library);
  std::strncpy(ref.library, (dir_ / "missing.lcs").c_str(), sizeof ref.library - 1);
  EXPECT_FALSE(dt::AttachCurveStyleLibrary(ref));
}

}  // namespace
