// One test at least for each family of the host's programming interface that had none: attributes,
// picking, text tables, the host's dialogs, file dialogs and message boxes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "ui/driver.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives each test a fresh host, an empty dialog driver, its own folder and one active fragment
// document. Host and driver state is shared by the whole process, so it is reset both before and
// after a test.
class Families : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    ui::TheDriver().Reset();
    // The process id and the test name keep runs side by side from sharing files.
    dir_ = fs::temp_directory_path() / ("host-families-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    doc_ = dt::CreateDocument(r);
    ASSERT_NE(doc_, 0);
  }
  void TearDown() override {
    ui::TheDriver().Reset();
    host::inspect::Reset();
    fs::remove_all(dir_);
  }
  std::string Write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  fs::path dir_;
  dt::reference doc_ = 0;
};

TEST_F(Families, AttributesKeepTheirCellsBehindTheirPasswordAndGoWithTheirObject) {
  // The row declares key 1001 with two columns, so the valid column indexes below are 0 and 1.
  const std::string types = Write("types.lat", "# key columns name\n1001 2 \"Материал\" Марка Масса\n");
  const dt::reference seg = dt::LineSeg(0, 0, 1, 0, 1);
  EXPECT_EQ(dt::CreateAttr(seg, 999, types), 0) << "a key the file does not declare";
  const dt::reference a = dt::CreateAttr(seg, 1001, types, "pw");
  // Owner 0 attaches the attribute to the document itself.
  const dt::reference onDoc = dt::CreateAttr(0, 1001, types);
  ASSERT_NE(a, 0);
  ASSERT_NE(onDoc, 0);
  EXPECT_EQ(dt::AttrKey(a), 1001);
  EXPECT_EQ(dt::AttrOwner(a), seg);
  EXPECT_EQ(dt::AttrOwner(onDoc), 0) << "the document's own attribute";

  EXPECT_FALSE(dt::SetAttrValue(a, 0, 0, "Ст3", "wrong"));
  ASSERT_TRUE(dt::SetAttrValue(a, 0, 0, "Ст3", "pw"));
  EXPECT_FALSE(dt::SetAttrValue(a, 0, 2, "x", "pw")) << "two columns only";
  ASSERT_TRUE(dt::AddAttrRow(a, "pw"));
  // A new attribute already has one row, as the write to row 0 above shows. Adding one makes two,
  // so row 2 is out of range below.
  EXPECT_EQ(dt::AttrRowCount(a), 2);
  std::string value;
  ASSERT_TRUE(dt::GetAttrValue(a, 0, 0, value));
  EXPECT_EQ(value, "Ст3");
  EXPECT_FALSE(dt::GetAttrValue(a, 2, 0, value));

  const dt::reference it = dt::CreateAttrIterator(seg, 0);
  EXPECT_EQ(dt::MoveAttrIterator(it, dt::kFirstObject), a);
  EXPECT_EQ(dt::MoveAttrIterator(it, dt::kNextObject), 0) << "the document's attribute is not the object's";
  EXPECT_TRUE(dt::DeleteAttrIterator(it));

  ASSERT_TRUE(dt::DeleteObj(seg));
  EXPECT_EQ(dt::AttrKey(a), 0) << "an object's attributes go with it";
  // Created without a password, this attribute accepts only the empty one; a wrong password is
  // refused here too.
  EXPECT_FALSE(dt::DeleteAttr(0, onDoc, "wrong"));
  EXPECT_TRUE(dt::DeleteAttr(0, onDoc, ""));
  EXPECT_EQ(dt::AttrKey(onDoc), 0);
}

TEST_F(Families, PickingFindsTheNearestObjectOfTheCurrentViewAndAPartsMacro) {
  const dt::reference far = dt::LineSeg(0, 10, 100, 10, 1);
  const dt::reference near = dt::Circle(50, 0, 5, 1);
  ASSERT_TRUE(dt::Macro(0));
  dt::LineSeg(0, 1, 100, 1, 1);  // a part: found as its macro
  const dt::reference macro = dt::EndObj();
  EXPECT_EQ(dt::FindObjectNear(50, 4, 3), near);
  EXPECT_EQ(dt::FindObjectNear(10, 2, 3), macro);
  // The upper line is 1 away; the circle, at 4, is beyond the distance of 3.
  EXPECT_EQ(dt::FindObjectNear(50, 9, 3), far);
  EXPECT_EQ(dt::FindObjectNear(50, 50, 3), 0) << "nothing within the distance";
  EXPECT_EQ(dt::ObjectView(far), dt::CurrentView());
  EXPECT_EQ(dt::ObjectView(12345), 0);
  std::vector<dt::MathPoint> points;
  ASSERT_TRUE(dt::ObjectPoints(far, points));
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].x, 100);
  EXPECT_FALSE(dt::ObjectPoints(near, points)) << "a circle is not given by points";
}

TEST_F(Families, ThePickIndexFollowsObjectsAsTheyComeGoAndMove) {
  std::vector<dt::reference> made;
  // Forty segments 8 long with gaps of 2, at indexes 0 to 39. The circle added next is made[40]
  // and the long line made[41]; the checks below rely on these positions.
  for (int i = 0; i < 40; ++i) made.push_back(dt::LineSeg(i * 10.0, 0, i * 10.0 + 8, 0, 1));
  made.push_back(dt::Circle(100, 50, 5, 1));
  made.push_back(dt::LineSeg(0, 0, 400, 0, 1));  // over all the short ones: it wins ties, as the latest
  dt::Line(0, 30, 0);                              // an auxiliary line, near everywhere along y = 30
  // Picks over a grid of 115 x values by 9 y values, 1035 answers in a fixed order, so two runs
  // can be compared as whole lists. The y values pass near the rows where objects lie or are moved
  // to.
  const auto probes = [&] {
    std::vector<dt::reference> found;
    for (double x = -5; x < 420; x += 3.7)
      for (double y : {-1.0, 0.0, 2.0, 29.0, 46.0, 51.0, 80.0, 100.0, 180.0})
        found.push_back(dt::FindObjectNear(x, y, 2.5));
    return found;
  };
  // What an index made from scratch answers: another document looked at in between makes it anew.
  const dt::reference doc = dt::ActiveDocument();
  const auto fresh = [&] {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    const dt::reference other = dt::CreateDocument(r);
    // The answer is unimportant: this look is what makes the index leave the tested document. That
    // document must be active again before probing, as picks go to the active one.
    dt::FindObjectNear(0, 0, 1);
    dt::CloseDocument(other);
    dt::SetActiveDocument(doc);
    return probes();
  };
  // The first probe is (-5, -1), about 5.1 from the nearest end at (0, 0) and so beyond 2.5.
  // Probing here also builds the index before the edits, so what follows tests how it is kept up
  // to date.
  EXPECT_EQ(probes()[0], 0);
  EXPECT_EQ(dt::FindObjectNear(5, 0, 1), made[41]);
  // Changes after the first look are seen at the next one.
  const dt::reference added = dt::Circle(200, 80, 4, 1);
  // The point lies on the outline, at centre x 200 plus radius 4.
  EXPECT_EQ(dt::FindObjectNear(204, 80, 1), added);
  ASSERT_TRUE(dt::DeleteObj(made[40]));
  // This point was on the deleted circle's outline, so a stale entry would still answer.
  EXPECT_EQ(dt::FindObjectNear(105, 50, 1), 0);
  ASSERT_TRUE(dt::MoveObj(added, 0, 100));
  EXPECT_EQ(dt::FindObjectNear(204, 80, 1), 0);
  EXPECT_EQ(dt::FindObjectNear(204, 180, 1), added);
  ASSERT_TRUE(dt::RotateObj(made[3], 30, 0, 90));  // now from (30, 0) up to (30, 8)
  EXPECT_EQ(dt::FindObjectNear(30, 7, 0.5), made[3]);
  dt::Macro(0);
  dt::LineSeg(300, 46, 320, 46, 1);
  const dt::reference macro = dt::EndObj();
  EXPECT_EQ(dt::FindObjectNear(310, 46, 1), macro);
  ASSERT_TRUE(dt::MoveObj(macro, -200, 54));  // a macro moves with its parts
  // The part ran from (300, 46) to (320, 46) and now runs from (100, 100) to (120, 100). The old
  // place must be empty and the new one must answer with the macro.
  EXPECT_EQ(dt::FindObjectNear(310, 46, 1), 0);
  EXPECT_EQ(dt::FindObjectNear(110, 100, 1), macro);
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  ASSERT_TRUE(dt::AddObjGroup(group, made[20]));
  ASSERT_TRUE(dt::MoveGroup(group, 0, 29));
  // The segment now lies on y = 29. The auxiliary line at y = 30 is 1 away, outside the distance
  // of 0.5.
  EXPECT_EQ(dt::FindObjectNear(205, 29, 0.5), made[20]);
  // The index updated through all the edits must answer like one built anew, at every probe.
  EXPECT_EQ(probes(), fresh());
  // Window selections are served too, in the document's order.
  const auto window = [] {
    // Opened and closed at once to get an empty group, which FillGroup then fills from the window.
    const dt::reference g = dt::NewGroup(1);
    dt::EndGroup();
    dt::FillGroup(g, dt::kFillCrossing, 0, 95, -1, 125, 1);
    auto objects = dt::GroupObjects(g);
    dt::ClearGroup(g);
    return objects;
  };
  const auto indexed = window();
  // The window spans x 95 to 125. The segments starting at 90, 100, 110 and 120 touch it, the
  // first and last only in part, which a crossing selection accepts.
  EXPECT_EQ(indexed.size(), 5u);  // four short ones and the long one
  dt::BeginPickIndex();  // a library's scope changes nothing
  EXPECT_EQ(indexed, window());
  dt::EndPickIndex();
  dt::EndPickIndex();  // one End too many changes nothing
  EXPECT_EQ(dt::FindObjectNear(204, 180, 1), added);
}

TEST_F(Families, TextTablesReadRecordsOfADeclaredRelationUnderACondition) {
  const std::string table = Write("pipes.loa", "/* d s name */\n25 2.5 \"pipe 25\"\n32 3 \"pipe 32\"\n40 3.5 p40\n");
  EXPECT_EQ(dt::CreateDB("SQL"), 0);
  const dt::reference db = dt::CreateDB("TXT_DB");
  ASSERT_TRUE(dt::ConnectDB(db, table));
  const dt::reference rel = dt::Relation(db);
  ASSERT_NE(rel, 0);
  ASSERT_TRUE(dt::RInt("d", 2));
  ASSERT_TRUE(dt::RDouble("s"));
  ASSERT_TRUE(dt::RChar("name", 16));
  ASSERT_TRUE(dt::EndRelation());
  EXPECT_FALSE(dt::RInt("late")) << "no relation is being declared";
  // Fields are packed in the order declared: d at offset 0, s at 2, name at 10, 26 bytes in all.
  EXPECT_EQ(dt::RecordSize(db, rel), 2 + 8 + 16);
  ASSERT_TRUE(dt::DoStatement(db, rel, ""));
  // The comparison is strict, so the row with s = 2.5 drops out and the rows 32 and 40 remain.
  ASSERT_TRUE(dt::Condition(db, rel, "s>" + dt::ConditionNumber(2.5)));
  unsigned char record[26];
  ASSERT_EQ(dt::ReadRecord(db, rel, record, sizeof record), 26);
  std::int16_t d = 0;
  // Copied as bytes, because the record buffer has no alignment guarantee for a two-byte integer.
  std::memcpy(&d, record, 2);
  EXPECT_EQ(d, 32);
  ASSERT_EQ(dt::ReadRecord(db, rel, record, sizeof record), 26);
  std::memcpy(&d, record, 2);
  EXPECT_EQ(d, 40);
  // 0 means that no record is left; below, reading a freed statement gives the same answer.
  EXPECT_EQ(dt::ReadRecord(db, rel, record, sizeof record), 0);
  EXPECT_TRUE(dt::FreeStatement(db, rel, 0));
  EXPECT_FALSE(dt::FreeStatement(db, rel, 0));
  EXPECT_EQ(dt::ReadRecord(db, rel, record, sizeof record), 0);
  EXPECT_TRUE(dt::DeleteDB(db));
  EXPECT_FALSE(dt::ConnectDB(db, table));
}

// What catalogue readers rely on: a number cell declared as text gives the cell's own text, a column
// list may end in a blank, and two fields may carry one name (columns go by position).
TEST_F(Families, TextTablesGiveNumberCellsAsTextAcceptATrailingBlankAndRepeatedNames) {
  const std::string table = Write("ducts.l01", "/* header\n */\n\"O-1\"  100  80  1250  12  0.55  3.5  0\n");
  const dt::reference db = dt::CreateDB("TXT_DB");
  ASSERT_TRUE(dt::ConnectDB(db, table));
  const dt::reference rel = dt::Relation(db);
  ASSERT_TRUE(dt::RDouble("s"));
  ASSERT_TRUE(dt::RDouble("s"));
  ASSERT_TRUE(dt::RChar("Mk", 10));
  ASSERT_TRUE(dt::RDouble("t"));
  ASSERT_TRUE(dt::EndRelation());
  // Columns count from 1 and are matched to the fields in order: 100, 80, 12 and 0.55. The
  // trailing blank must not count as a fifth column.
  ASSERT_TRUE(dt::DoStatement(db, rel, "2 3 5 6 "));
#pragma pack(push, 1)
  // Must match the packed record: 8 + 8 + 10 + 8 = 34 bytes. With usual alignment, padding after
  // mk would move t from offset 26 to 32.
  struct {
    double s, h;
    char mk[10];
    double t;
  } row{};
#pragma pack(pop)
  ASSERT_EQ(dt::ReadRecord(db, rel, &row, sizeof row), static_cast<int>(sizeof row));
  EXPECT_EQ(row.s, 100);
  EXPECT_EQ(row.h, 80);
  EXPECT_STREQ(row.mk, "12");
  EXPECT_EQ(row.t, 0.55);
  EXPECT_EQ(dt::ReadRecord(db, rel, &row, sizeof row), 0);
  dt::FreeStatement(db, rel, 0);
  dt::DeleteDB(db);
}

TEST_F(Families, HostDialogsTakeTheirAnswersFromTheRunAndAreCancelledUnanswered) {
  const std::string saved = (dir_ / "out.hdw").string();
  json steps = json::parse(R"([{"request":"text","value":"M12"},
                               {"request":"density","value":{"density":7.85,"name":"Сталь"}}])");
  // Added separately because the path is known only at run time. The steps stand in the order in
  // which the dialogs below ask for them.
  steps.push_back({{"request", "savefile"}, {"value", {{"name", saved}}}});
  ui::TheDriver().Load(steps);
  std::string text;
  ASSERT_TRUE(dt::TextInputDialog("Резьба", text));
  EXPECT_EQ(text, "M12");
  double density = 0;
  std::string name;
  ASSERT_TRUE(dt::DensityDialog(density, name));
  EXPECT_EQ(density, 7.85);
  EXPECT_EQ(name, "Сталь");
  std::string path = "old.hdw";
  ASSERT_TRUE(dt::SaveFileDialog("*.hdw", "Сохранить", path));
  EXPECT_EQ(path, saved);
  // With all answers used up, the dialogs that follow go unanswered and count as cancelled.
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);

  text = "kept";
  EXPECT_FALSE(dt::TextInputDialog("Резьба", text));
  // A cancelled dialog must leave the caller's value as it was.
  EXPECT_EQ(text, "kept");
  path = "old.hdw";
  EXPECT_FALSE(dt::SaveFileDialog("*.hdw", "Сохранить", path));
  EXPECT_EQ(path, "old.hdw");

  const dt::reference group = dt::NewGroup(1);
  dt::Circle(0, 0, 1, 1);
  dt::EndGroup();
  EXPECT_TRUE(dt::DrawGroupInWindow(group, 7, 100, 100));
  // A reference that names no group is refused.
  EXPECT_FALSE(dt::DrawGroupInWindow(group + 1000, 7, 100, 100));
}

TEST_F(Families, MessagesAreAnsweredLikeAnyMessageBox) {
  std::vector<std::string> trace;
  ui::TheDriver().SetTraceSink([&](const std::string& line) { trace.push_back(line); });
  // One answer for each of the two boxes; none left pending afterwards shows that both calls
  // really asked.
  ui::TheDriver().Load(json::parse(R"([{"message":"OK"},{"message":"OK"}])"));
  dt::Message("Готово");
  dt::Error("Нет таблицы");
  // The sink holds a reference to the local trace, so it is removed before that vector goes out of
  // scope.
  ui::TheDriver().SetTraceSink(nullptr);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  std::string all;
  for (const auto& line : trace) all += line + "\n";
  EXPECT_NE(all.find("Готово"), std::string::npos) << all;
  EXPECT_NE(all.find("Нет таблицы"), std::string::npos) << all;
  EXPECT_FALSE(ui::TheDriver().Failed());
}

}  // namespace
