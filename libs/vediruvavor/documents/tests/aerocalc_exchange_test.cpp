/*
 * Checks the exchange with the outside air calculation from both ends. The first tests run the
 * whole command on ducts drawn in a model and look at the text file, the rows stored on the ducts,
 * the trace and the documents left open. The later ones hand ready sections straight to
 * WriteAerocalcExchange, which lets them fix a fan, a duct and a cut-in exactly. Whether the
 * calculation can be called depends on InstallLibraryFile, which a test calls before the exchange
 * when it wants it.
 */
#include <fstream>
#include <sstream>

#include "vediruvavor/documents/aerocalc_exchange.h"
#include "documents_fixture.h"
#include "vediruvavor/base/host_attributes.h"
#include "hostapi/arrays.h"
#include "platform/codepage.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/documents/section_attr.h"
#include "vediruvavor/documents/system_scheme.h"

namespace vent {
// Stands in namespace vent because vector comparison finds it through the argument's own
// namespace; declared among the tests it would not be found.
inline bool operator==(const SectionAttrRow& a, const SectionAttrRow& b) {
  return a.number == b.number && a.part == b.part && a.type == b.type;
}
}  // namespace vent

namespace aerocalc_exchange_test {

using vent::aero::Section;

// A model with the library's attribute types installed; the outside calculation only where a test puts it.
class AerocalcExchangeTest : public InstalledTypesFixture {
 protected:
  static std::vector<vent::SectionAttrRow> Rows(dt::reference object) {
    vent::HostAttributes attributes(static_cast<std::int32_t>(object));
    // The vector gets its full size first, since ReadRow fills a row in place by its index.
    std::vector<vent::SectionAttrRow> rows(static_cast<std::size_t>(attributes.RowCount(vent::kSectionAttr)));
    for (std::size_t i = 0; i < rows.size(); ++i) attributes.ReadRow(vent::kSectionAttr, static_cast<int>(i), &rows[i]);
    return rows;
  }
  static std::vector<std::string> Lines(const std::string& path) {
    // Binary mode keeps the carriage return at the end of a line, which the first test checks for.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Counts trace lines, not occurrences: a line holding the text twice adds 1. The trace is never
  // cleared here, so counts grow over repeated runs.
  int Traces(const std::string& text) const {
    int n = 0;
    for (const auto& line : trace_) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  aerocalc::CallAerocalc Record(const std::string& file) const {
    aerocalc::CallAerocalc record;
    platform::PutFixedCp1251(record.FileName, sizeof record.FileName, Project(file));
    return record;
  }
};

TEST_F(AerocalcExchangeTest, WithoutAFanTheFileIsKeptTheSchemeClosedAndNothingCalled) {
  InstallLibraryFile("Vent_Aerocalc.dll");
  SystemView(1, 0, 1);
  const dt::reference first = Duct(400, 250, 1000);
  const dt::reference second = Duct(400, 250, 1000, 1000);
  Adopt();
  // Taken after the ducts are drawn and before the first run, as the count the model must come
  // back to.
  const std::size_t modelObjects = host::inspect::FindDocument(model_)->objects.size();

  // The second run shows that nothing is left over from the first: the trace message has come
  // twice, yet each duct still has a single row.
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(vent::BuildSystemScheme(*doc_, System(0, 1), vent::cmd::kDocument115));
    EXPECT_EQ(Traces("Аэродинамический расчет не производится без вентилятора"), run + 1);
    EXPECT_EQ(Traces("aerocalc"), 0);
    // The section pieces of the first group leave the model with the command.
    EXPECT_EQ(host::inspect::FindDocument(model_)->objects.size(), modelObjects);
    // A new run replaces the rows of the last.
    EXPECT_EQ(Rows(first), (std::vector<vent::SectionAttrRow>{{1, 1, 1}}));
    // A row reads number, part, type: the second duct is section 2, part 1, type 1.
    EXPECT_EQ(Rows(second), (std::vector<vent::SectionAttrRow>{{2, 1, 1}}));
  }
  const std::vector<std::string> lines = Lines(Project("Test_Aerocalc_В1.txt"));
  ASSERT_EQ(lines.size(), 2u);
  // Linked to each other at x 1000: 1's end 2 to 2's start, and back.
  EXPECT_EQ(lines[0].rfind("1  1   1   0  0.00   400  250    0.00  1000.00", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("   1  1   0 0 0  2 0 0  0 0 0  1 0 0  0 0 0  2 0 0  1 "), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].back(), '\r');
  // The scheme is written and, the exchange having failed, closed.
  const std::string scheme = Project("Cхема_системы_для_Aerocalc_В1.hdw");
  // Being on disk and being open are separate checks: the file must stay while the model is the
  // one document still open.
  EXPECT_TRUE(std::filesystem::exists(scheme));
  for (const host::Document* d : host::inspect::OpenDocuments()) EXPECT_EQ(d->ref.value(), model_);
}

TEST_F(AerocalcExchangeTest, AnExchangePathOfTooManyBytesIsRefusedBeforeAnythingIsWritten) {
  // 240 letters are still a legal name for one folder on common file systems, so it can be
  // created; the folder before it and the file name after it make the path too long.
  const std::string folder = (folder_ / std::string(240, 'p')).string();
  std::filesystem::create_directories(folder);
  Put(Config().record.project.projectsFolder, folder);
  SystemView(1, 0, 1);
  Duct(400, 250, 1000);
  Adopt();
  EXPECT_FALSE(vent::BuildSystemScheme(*doc_, System(0, 1), vent::cmd::kDocument115));
  EXPECT_TRUE(Traced("Ошибка в имени файла!"));
  // The empty folder shows that the refusal comes before the exchange file or the scheme is
  // written.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_EQ(host::inspect::OpenDocuments().size(), 1u);
}

// Hand-made sections around a real duct object: the fan, the duct and a cut-in in the duct's middle.
class AerocalcCallTest : public AerocalcExchangeTest {
 protected:
  // Numbers the fan 1, the duct 2 and the cut-in 3. The elements are joined by coordinates alone:
  // the fan's conn2 and the duct's conn1 meet at x 1000, and the cut-in's axis at x 1500 is
  // halfway along the duct from 1000 to 2000.
  void SetUp() override {
    AerocalcExchangeTest::SetUp();
    SystemView(1, 0, 1);
    duct_ = Duct(400, 250, 1000, 1000);
    Adopt();
    vent::CElemData fan = vent::EmptyElemData();
    fan.conn1.x = 500, fan.conn2.x = 1000, fan.conn3.x = 700, fan.conn3.y = 200;
    fan.conn1.width = fan.conn2.width = 400;
    vent::CElemData duct = vent::EmptyElemData();
    duct.conn1.x = 1000, duct.conn2.x = 2000, duct.conn1.width = 400, duct.conn1.height = 250;
    vent::CElemData cutIn = vent::EmptyElemData();
    cutIn.axisX = 1500, cutIn.conn2.x = 1500, cutIn.conn2.y = 500, cutIn.conn1.width = 200;
    ASSERT_TRUE(vent::MakeElementSections(*doc_, 15, 1, 1, 901, fan, 1, sections_, cutIns_, false));
    ASSERT_TRUE(vent::MakeElementSections(*doc_, 15, 2, 1, 901, fan, 1, sections_, cutIns_, false));
    // A fan has two parts; asking for a third returns false and adds nothing, so sections_ ends
    // with two fan parts and one duct.
    ASSERT_FALSE(vent::MakeElementSections(*doc_, 15, 3, 1, 901, fan, 1, sections_, cutIns_, false));
    ASSERT_TRUE(vent::MakeElementSections(*doc_, 1, 1, 2, static_cast<std::int32_t>(duct_), duct, 1, sections_, cutIns_,
                                          false));
    ASSERT_TRUE(vent::MakeElementSections(*doc_, 19, 1, 3, 903, cutIn, 1, sections_, cutIns_, false));
    ASSERT_EQ(sections_.size(), 3u);
    // The cut-in goes to its own list, because it has yet to split the duct it stands on.
    ASSERT_EQ(cutIns_.size(), 1u);
  }
  dt::reference duct_ = 0;
  std::vector<Section> sections_, cutIns_;
};

TEST_F(AerocalcCallTest, TheCalculationGetsEverySectionAndEachIsListedAfterTheCall) {
  InstallLibraryFile("Vent_Aerocalc.dll");
  aerocalc::CallAerocalc record = Record("Test_Aerocalc_В1.txt");
  // Three sections and one cut-in make 4 before the exchange. Splitting the duct at the cut-in
  // adds a part, hence 5 in the array and 5 lines in the file.
  record.SectionCount = 4;
  EXPECT_TRUE(vent::WriteAerocalcExchange(*doc_, record, sections_, cutIns_, false));
  // The cut-in split the duct: its new part has a row of its own.
  EXPECT_EQ(Rows(duct_), (std::vector<vent::SectionAttrRow>{{2, 1, 1}, {2, 2, 1}}));
  EXPECT_TRUE(Traced("aerocalc sections 4 announced, 5 in the array; fan 1 object 901"));
  EXPECT_TRUE(Traced("aerocalc file " + Project("Test_Aerocalc_В1.txt") + ": 5 lines"));
  EXPECT_EQ(Traces("Vediruvavor.dtw Принял из дин. массива от Vent_Aerocalc.dll"), 5);
  // Complete sections first (the fan's outlet, the duct's first part), then the others in list order: the
  // fan's inlet and the duct's second part end in the open, and so does the cut-in's branch.
  const std::vector<std::string> lines = Lines(Project("Test_Aerocalc_В1.txt"));
  ASSERT_EQ(lines.size(), 5u);
  // A start reads number, part, type: "2  2   1" is the duct's second part, the piece the split
  // made.
  const char* const starts[] = {"1  2   15", "2  1   1", "1  1   15", "2  2   1", "3  1   19"};
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(starts[i], 0), 0u) << lines[i];
}

// Records the views made current while the real host does the work.
class ViewWatchingHost : public vent::VentHost {
 public:
  // Must pass the call on to the base class: the exchange relies on the view really changing.
  void SetCurrentView(int view) override {
    made.push_back(view);
    vent::VentHost::SetCurrentView(view);
  }
  std::vector<int> made;
};

TEST_F(AerocalcCallTest, TheSplitPiecesRowIsWrittenInItsOwnViewAndTheCurrentViewComesBack) {
  // The duct lies in view 1; making view 2 current forces the exchange to switch in order to write
  // the duct's row.
  SystemView(2, 0, 2);
  vent::Host().SetCurrentView(2);
  // Put in place after the views are set up, so the list holds the switches of the exchange alone:
  // to 1 for the row, then back to 2.
  ViewWatchingHost host;
  vent::SetVentHost(&host);
  EXPECT_TRUE(vent::WriteAerocalcExchange(*doc_, Record("Test_Aerocalc_В1.txt"), sections_, cutIns_, false));
  // Withdrawn before the local host goes out of scope; otherwise the library would keep a pointer
  // to a dead object.
  vent::SetVentHost(nullptr);
  EXPECT_EQ(host.made, (std::vector<int>{1, 2}));
  EXPECT_EQ(vent::Host().CurrentView(), 2);
  EXPECT_EQ(Rows(duct_), (std::vector<vent::SectionAttrRow>{{2, 1, 1}, {2, 2, 1}}));
}

// A calculation that is not installed is no error: the call still returns true, the file has its 5
// lines and no connection message appears.
TEST_F(AerocalcCallTest, WithoutTheCalculationTheFileIsWrittenAndNothingListed) {
  EXPECT_TRUE(vent::WriteAerocalcExchange(*doc_, Record("Test_Aerocalc_В1.txt"), sections_, cutIns_, false));
  EXPECT_EQ(Lines(Project("Test_Aerocalc_В1.txt")).size(), 5u);
  EXPECT_EQ(Traces("Принял из дин. массива"), 0);
  EXPECT_EQ(Traces("Ошибка подключения библиотеки"), 0);
}

TEST_F(AerocalcCallTest, AnExchangeFileThatCannotBeWrittenIsReportedAndNothingCalled) {
  InstallLibraryFile("Vent_Aerocalc.dll");
  // The folder "missing" is not made, so the file cannot be opened although its path is short
  // enough.
  EXPECT_FALSE(vent::WriteAerocalcExchange(*doc_, Record("missing/Test_Aerocalc_В1.txt"), sections_, cutIns_, false));
  EXPECT_TRUE(Traced("Ошибка в имени файла!"));
  EXPECT_EQ(Traces("aerocalc"), 0);
}

}  // namespace aerocalc_exchange_test
