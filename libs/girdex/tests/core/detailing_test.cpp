// Commands 8 and 57: a document per part marking in the working folder, its views, title block and
// CNC rows, and the DXF files of the CNC run.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "girdex/base/ids.h"
#include "girdex/commands/step_bolts.h"
#include "girdex/documents/cnc_attributes.h"
#include "girdex/documents/detailing.h"
#include "girdex/documents/profile_view.h"
#include "girdex/documents/sheet_layout.h"
#include "girdex/base/records.h"
#include "girdex_fixture.h"
#include "member_blocks.h"
#include "girdex/members/profile.h"
#include "hostapi/draw.h"
#include "hostapi/open_documents.h"
#include "hostapi/record_attributes.h"
#include "platform/paths.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;
namespace attr = girdex1::attr;

class Detailing : public GirdexTest {
 protected:
  void SetUp() override {
    GirdexTest::SetUp();
    construction = NewSheet();
    work = (folder_ / "work").string();
    fs::create_directories(work);
    girdex1::CfgFile::cfgFile.SetDirectoryName(work);
    // The converter module lies in the installation's bin/, beside the library's folder.
    platform::SetFolder(platform::kRootFolder, fs::path(GIRDEX_DTW).parent_path().parent_path().parent_path().string());
  }
  void TearDown() override {
    platform::SetFolder(platform::kRootFolder, "");
    GirdexTest::TearDown();
  }

  // A member made by command 1 on (0, y)-(length, y), then given its marking and projection.
  void Member(double y, double length, const char* marking, int projection = 0) {
    dt::LineSeg(0, y, length, y, dt::kStyleMain);
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"request": "cursor", "value": {"pick": [)" +
                                               std::to_string(length / 2) + ", " + std::to_string(y) +
                                               R"(]}}, {"form": "Профиль", "click": "#1"},
             {"request": "cursor", "cancel": true}])"));
    library->Run(ids::kCmdNewProfile);
    const dt::reference macro = LastMacro();
    ProfileStruct b{};
    ASSERT_EQ(dt::GetMacroParam(macro, &b, sizeof b), static_cast<int>(sizeof b));
    std::memset(b.marking, 0, sizeof b.marking);
    std::strncpy(b.marking, marking, sizeof b.marking - 1);
    b.flags = static_cast<std::uint8_t>((b.flags & ~profile_flag::kProjectionMask) | (projection << 3));
    std::string lib, title;
    int command = 0;
    ASSERT_TRUE(dt::GetMacroLibrary(macro, lib, title, command));
    ASSERT_TRUE(dt::SetMacroParam(macro, &b, sizeof b, lib, title, command));
  }
  static dt::reference MarkingLine() {
    dt::reference last = 0;
    const dt::reference it = dt::CreateIterator(dt::LINESEG_OBJ, 0);
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
      if (GetAttrDouble(o, attr::kMemberId) != 0) last = o;
    dt::DeleteIterator(it);
    return last;
  }
  static dt::reference LastMacro() {
    dt::reference last = 0;
    const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, 0);
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
      last = o;
    dt::DeleteIterator(it);
    return last;
  }
  void RunDetailing() {
    Play(R"([{"form": "Деталировка", "check": "#403", "value": true}, {"check": "#404", "value": false},
             {"click": "#1"}])");
    library->Run(ids::kCmdDetailing);
    dt::SetActiveDocument(construction);
  }
  // Opens a document the run wrote (and made active).
  dt::reference Open(const std::string& name) {
    const std::string path = (fs::path(work) / name).string();
    EXPECT_TRUE(fs::exists(path)) << path;
    return dt::OpenDocument(path, true);
  }
  std::vector<std::string> WorkFiles() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(work)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  dt::reference construction = 0;
  std::string work;
};

TEST_F(Detailing, OneMarkingGivesOneSmallSheetWithItsStampAndCncRows) {
  Member(100, 1000, "K 1.2");
  RunDetailing();
  EXPECT_EQ(WorkFiles(), std::vector<std::string>{"K_1_2.hdw"});
  const dt::reference doc = Open("K_1_2.hdw");
  ASSERT_NE(doc, 0);
  dt::DocumentRecord r{};
  ASSERT_NE(dt::GetObjParam(doc, &r, sizeof r, -1), 0);
  EXPECT_EQ(r.sheet.format.standard.format, kFormatA4);  // no holes: the small sheet
  EXPECT_EQ(r.sheet.format.standard.orientation, 0);
  EXPECT_NE(dt::GetStampCell(doc, 1).find("K 1.2"), std::string::npos);
  EXPECT_EQ(dt::GetStampCell(doc, 8), "1");
  // The roughness sign of the unmarked surfaces, kept with the saved sheet.
  int kind = 0, bracketed = 0, value = -1;
  ASSERT_TRUE(dt::GetSpecRough(kind, bracketed, value));
  EXPECT_EQ(std::tuple(kind, bracketed, value), std::tuple(2, 1, 0));
  const dt::reference it = dt::CreateDocAttrIterator(kCncAttrKey);
  int rows = 0;
  for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a != 0; a = dt::MoveAttrIterator(it, dt::kNextObject))
    ++rows;
  dt::DeleteAttrIterator(it);
  EXPECT_EQ(rows, 13);
  // The requirements, broken up into the system view's texts.
  EXPECT_EQ(dt::TechnicalDemand(), 0);
  const dt::reference texts = dt::CreateIterator(dt::TEXT_OBJ, dt::ViewByNumber(0));
  int lines = 0;
  for (dt::reference o = dt::MoveIterator(texts, dt::kFirstObject); o != 0; o = dt::MoveIterator(texts, dt::kNextObject))
    ++lines;
  dt::DeleteIterator(texts);
  EXPECT_EQ(lines, 2);  // the marking and the tolerances: no holes, no legend
  // The view at its one-view origin with the overall length and its deviations.
  dt::ViewRecord v{};
  ASSERT_TRUE(dt::GetViewParam(dt::ViewByNumber(1), v));
  EXPECT_EQ(v.x, 55);
  EXPECT_EQ(v.y, 200);
  bool length = false;
  for (dt::reference d : ObjectsOfType(dt::LDIMENSION_OBJ)) {
    dt::LinDimParam p;
    if (dt::GetLinDimParam(d, p) && !p.text.items.empty() && p.text.items[0].text == "1000") {
      length = true;
      ASSERT_EQ(p.text.suffix.size(), 2u);
      EXPECT_EQ(p.text.suffix[0].text, "+1");
      EXPECT_EQ(p.text.suffix[1].text, "-1");
    }
  }
  EXPECT_TRUE(length);
}

TEST(DetailViewHoles, NearHolesAreCountedFromTheStartAndFarOnesFromTheEnd) {
  struct Case {
    std::vector<std::pair<double, int>> holes;  // position, group
    bool mirror;
    std::size_t near;
    std::vector<double> positions;
  };
  const Case cases[] = {
      {{{900, 1}, {100, 0}, {200, 0}, {700, 2}}, false, 2, {100, 200, 300, 100}},
      // A group over the middle stays with its first holes, each where it is from the start.
      {{{450, 3}, {550, 3}, {900, 4}}, true, 2, {450, 550, 100}},
      {{{230, 0}, {540, 0}}, false, 2, {230, 540}},
      {{{600, 0}}, false, 0, {400}},
      {{}, false, 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<ViewHole> holes;
    for (const auto& [position, group] : c.holes) holes.push_back({position, 10, 16, group, false, 0, 0});
    EXPECT_EQ(MirrorHolesForView(holes, 1000, c.mirror), c.near);
    std::vector<double> positions;
    for (const ViewHole& h : holes) {
      positions.push_back(h.position);
      EXPECT_EQ(h.offset, c.mirror ? -10 : 10);
    }
    EXPECT_EQ(positions, c.positions);
  }
}

TEST_F(Detailing, HolesAreDimensionedFromBothEndsAndCloseOnesStayApart) {
  Member(100, 1000, "H1");
  const dt::reference line = MarkingLine();
  // Two holes 3 mm apart near the start, one 100 from the end, and a step bolt in the middle.
  for (float at : {100.0f, 103.0f, 900.0f}) WriteRequest(line, 154637231086.0, 1, Row().D(77).F(at).F(16).Bytes());
  const dt::reference bolt = dt::Circle(500, 110, 8, dt::kStyleMain);
  const StepBoltRow row{GetAttrDouble(line, attr::kMemberId), 20};
  dt::CreateAttrWithRow(bolt, dt::AttrKeys{{0, 0, 0, 0}}, kStepBoltKey, TypeFile(), &row, sizeof row,
                        attr::kPassword);
  RunDetailing();
  ASSERT_NE(Open("H1.hdw"), 0);
  std::multiset<std::string> texts;
  double tight = 0;
  for (dt::reference d : ObjectsOfType(dt::LDIMENSION_OBJ)) {
    dt::LinDimParam p;
    if (!dt::GetLinDimParam(d, p) || p.text.items.empty()) continue;
    texts.insert(p.text.items[0].text);
    if (p.text.items[0].text == "3") tight = p.p2.x - p.p1.x;
  }
  // The length, the marking offset, 100 and 3 from the start, 100 from the end, the 797 between the
  // series; the step bolt 500 from the start and 500 to the other end.
  for (const char* t : {"1000", "100", "3", "797", "500"}) EXPECT_GE(texts.count(t), 1u) << t;
  EXPECT_EQ(texts.count("100"), 2u);
  EXPECT_EQ(texts.count("500"), 2u);
  EXPECT_DOUBLE_EQ(tight, kViewHoleGap);  // 0.36 mm in the drawing, shown 9 mm apart
  EXPECT_EQ(ObjectsOfType(dt::CIRCLE_OBJ).size(), 6u);  // four in the view, two beside the legend
  // Both diameters in the legend: the requirements' lines with the holes of 17 and 21.
  int legend = 0;
  const dt::reference it = dt::CreateIterator(dt::TEXT_OBJ, dt::ViewByNumber(0));
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    ++legend;
  dt::DeleteIterator(it);
  EXPECT_EQ(legend, 5);  // marking, tolerances, the legend's head and its two lines
}

TEST_F(Detailing, ABentMemberIsDrawnAlongItsPolylineWithItsSegmentsAndHeight) {
  dt::Polyline(0, dt::kStyleMain);
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {500.0, 0.0}, {1000.0, 300.0}}) dt::Point(x, y, dt::kStyleMain);
  dt::EndObj();
  Play(R"([{"request": "cursor", "value": {"pick": [250, 0]}}, {"form": "Профиль", "click": "#1"},
           {"request": "cursor", "cancel": true}])");
  library->Run(ids::kCmdNewProfile);
  RunDetailing();
  const std::vector<std::string> files = WorkFiles();
  ASSERT_EQ(files.size(), 1u);
  ASSERT_NE(Open(files[0]), 0);
  std::multiset<std::string> texts;
  for (dt::reference d : ObjectsOfType(dt::LDIMENSION_OBJ)) {
    dt::LinDimParam p;
    if (dt::GetLinDimParam(d, p) && !p.text.items.empty()) texts.insert(p.text.items[0].text);
  }
  // The two segments' true lengths, and the bend's height over the line through the ends (the
  // view lays that line level).
  for (const char* t : {"500", "583.095", "143.674"}) EXPECT_EQ(texts.count(t), 1u) << t;
  // The outline along the polyline: edge, back and thickness line.
  const dt::reference it = dt::CreateIterator(dt::POLYLINE_OBJ, dt::ViewByNumber(1));
  int polylines = 0;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    ++polylines;
  dt::DeleteIterator(it);
  EXPECT_EQ(polylines, 3);
}

TEST_F(Detailing, TwoProjectionsOfOneMarkingShareADocumentOfTwoViews) {
  Member(100, 1000, "A1", 0);
  Member(300, 1000, "A1", 1);
  RunDetailing();
  EXPECT_EQ(WorkFiles(), std::vector<std::string>{"A1.hdw"});
  ASSERT_NE(Open("A1.hdw"), 0);
  dt::ViewRecord first{}, second{};
  ASSERT_TRUE(dt::GetViewParam(dt::ViewByNumber(1), first));
  ASSERT_TRUE(dt::GetViewParam(dt::ViewByNumber(2), second));
  EXPECT_EQ(first.x, 55);
  EXPECT_EQ(first.y, 235);
  EXPECT_EQ(second.x, 55);
  EXPECT_EQ(second.y, 160);
}

TEST_F(Detailing, LengthsGetTheirDeviationsAndIgnoredProjectionsNoDocument) {
  Member(100, 6000, "L6");
  Member(300, 12000, "L12");
  Member(500, 1000, "IGN", kProjectionIgnore);
  RunDetailing();
  EXPECT_EQ(WorkFiles(), (std::vector<std::string>{"L12.hdw", "L6.hdw"}));
  for (const auto& [name, deviation] : {std::pair{"L6.hdw", "+2"}, {"L12.hdw", "+3"}}) {
    ASSERT_NE(Open(name), 0);
    bool found = false;
    for (dt::reference d : ObjectsOfType(dt::LDIMENSION_OBJ)) {
      dt::LinDimParam p;
      if (dt::GetLinDimParam(d, p) && !p.text.suffix.empty()) found = p.text.suffix[0].text == deviation;
    }
    EXPECT_TRUE(found) << name;
  }
}

TEST_F(Detailing, AMissingWorkingFolderMakesNoDocumentAndNamesIt) {
  Member(100, 1000, "K1");
  fs::remove_all(work);
  Play(R"([{"form": "Деталировка", "check": "#403", "value": true}, {"check": "#404", "value": false},
           {"click": "#1"}, {"message": "OK"}])");
  library->Run(ids::kCmdDetailing);
  dt::SetActiveDocument(construction);
  std::string trace;
  for (const std::string& line : trace_) trace += line + "\n";
  EXPECT_TRUE(Traced("Не удаётся записать файл " + (fs::path(work) / "K1.hdw").string())) << trace;
  EXPECT_FALSE(fs::exists(work));
  EXPECT_EQ(dt::OpenDocuments(dt::kGraphicDocuments).size(), 1u);
}

TEST_F(Detailing, TheCncRunWritesADxfFileForEveryDocumentOfAPath) {
  Member(100, 1000, "A.1");
  Member(300, 1000, "A 1");
  Play(R"([{"form": "Подготовка данных для ЧПУ", "check": "#403", "value": true}, {"click": "#1"}])");
  library->Run(ids::kCmdCnc);
  EXPECT_EQ(WorkFiles(), (std::vector<std::string>{"A_1.dxf", "A_1.hdw", "A_1_1.dxf"}));
  // The CNC sheet: real length, no title block, no requirements, no roughness sign.
  dt::SetActiveDocument(construction);
  ASSERT_NE(Open("A_1.hdw"), 0);
  EXPECT_EQ(dt::TechnicalDemand(), 0);
  int kind = 0, bracketed = 0, value = 0;
  EXPECT_FALSE(dt::GetSpecRough(kind, bracketed, value));
  EXPECT_TRUE(ObjectsOfType(dt::LDIMENSION_OBJ).empty());
  dt::ViewRecord v{};
  ASSERT_TRUE(dt::GetViewParam(dt::ViewByNumber(1), v));
  EXPECT_EQ(v.y, 500);
  double longest = 0;
  for (dt::reference s : ObjectsOfType(dt::LINESEG_OBJ)) {
    dt::LineSegParam p{};
    dt::GetObjParam(s, &p, sizeof p, 0);
    longest = std::max(longest, std::fabs(p.x2 - p.x1));
  }
  EXPECT_DOUBLE_EQ(longest, 1010);  // the axis line past both ends
}

TEST_F(Detailing, WithoutTheConverterTheDocumentsStayAndTheUserIsTold) {
  Member(100, 1000, "B1");
  platform::SetFolder(platform::kRootFolder, folder_.string());
  Play(R"([{"form": "Подготовка данных для ЧПУ", "check": "#403", "value": true}, {"click": "#1"},
           {"message": "OK"}])");
  library->Run(ids::kCmdCnc);
  EXPECT_TRUE(Traced("Не найдена библиотека конвертора DXF"));
  EXPECT_EQ(WorkFiles(), std::vector<std::string>{"B1.hdw"});
}

TEST_F(Detailing, PickedMembersAreDetailedWithTheirSiblingsAndNoProgressWindow) {
  Member(100, 1000, "P1", 0);
  Member(300, 1000, "P1", 1);
  Member(500, 1000, "P2", 0);
  Play(R"([{"form": "Деталировка", "check": "#403", "value": false}, {"check": "#404", "value": false},
           {"click": "#1"},
           {"request": "cursor", "value": {"pick": [5000, 5000]}}, {"message": "OK"},
           {"request": "cursor", "value": {"pick": [500, 100]}},
           {"request": "cursor", "cancel": true}])");
  library->Run(ids::kCmdDetailing);
  EXPECT_TRUE(Traced("Выделенный объект должен быть профилем или узлом"));
  EXPECT_FALSE(Traced("GaugeDialog"));
  EXPECT_EQ(WorkFiles(), std::vector<std::string>{"P1.hdw"});
  dt::SetActiveDocument(construction);
  ASSERT_NE(Open("P1.hdw"), 0);
  EXPECT_NE(dt::ViewByNumber(2), 0);  // the sibling's top view
}

}  // namespace
}  // namespace girdex::testing
