// The plug-in as the host runs it: copied with the building-plan stand-in into the test's folder, so
// that folder is the library folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "dtobject/dtobject.h"
#include "dadezuvo/app/command_ids.h"
#include "host/testing/library_run.h"
#include "hostapi/attributes.h"
#include "hostapi/automation.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "libkit/testing/host_test.h"
#include "platform/codepage.h"
#include "platform/host_executable.h"
#include "platform/module.h"

namespace {

namespace fs = std::filesystem;

// The environment variable wins over the path compiled in, so the same test binary can run against
// another installed tree. A variable that is set but empty still counts, because getenv then
// returns a non-null pointer.
std::string InstalledRoot() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return root ? root : DRAFTON_ROOT_BUILT;
}

// Each test gets its own library folder but no loaded plug-in: Load() is left to the test body,
// which may first put files beside the plug-in or open it some other way.
class LibraryEntryTest : public libkit::testing::HostTest {
 protected:
  LibraryEntryTest() : HostTest("dadezuvo") {}
  void SetUp() override {
    HostTest::SetUp();
    platform::SetHostExecutablePath(InstalledRoot() + "/bin/drafton");
    lib_ = folder_ / "lib";
    fs::create_directories(lib_);
    // copy_file without options throws when the target exists, so this relies on a folder that
    // holds no plug-in yet.
    fs::copy_file(DADEZUVO_DTW, lib_ / "Dadezuvo.dtw");
    voreLog_ = (folder_ / "vore.log").string();
    ::setenv("DADEZUVO_FAKE_VORE_LOG", voreLog_.c_str(), 1);
  }
  void TearDown() override {
    // Unloading comes first because the library writes its settings on unload: its folder, the
    // host path and the log variable must still be in place then. Reversing the order would unload
    // it into an environment already taken down.
    library_.reset();
    ::unsetenv("DADEZUVO_FAKE_VORE_LOG");
    platform::SetHostExecutablePath("");
    HostTest::TearDown();
  }
  // Call it at most once in a test, since a second copy onto the same file throws. A test that
  // skips it runs with no building-plan library in the folder.
  void WithVore() const { fs::copy_file(DADEZUVO_FAKE_VORE, lib_ / "vore.dtw"); }
  // On a second call the new library is loaded before the assignment releases the old one. A test
  // that wants a true unload and a fresh start must therefore reset library_ itself first.
  void Load() { library_ = host::testing::Library::Load((lib_ / "Dadezuvo.dtw").string()); }
  // A log that was never created reads as an empty string, not as an error; the test without the
  // building-plan library depends on this.
  std::string VoreLog() const {
    std::ifstream in(voreLog_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path lib_;
  std::string voreLog_;
  std::unique_ptr<host::testing::Library> library_;
};

TEST_F(LibraryEntryTest, IdentifiesItself) {
  // Opened as a bare module, not through Load(), so that the exported functions are called
  // directly by name.
  platform::Module module((lib_ / "Dadezuvo.dtw").string());
  ASSERT_TRUE(module) << module.Error();
  const auto toolbar = module.Function<int (*)(int, int)>("LibToolBarId");
  // Only the pair (1, 0) yields the toolbar's id; changing either argument alone gives -1, as the
  // next two checks show.
  EXPECT_EQ(toolbar(1, 0), 3001);
  EXPECT_EQ(toolbar(0, 0), -1);
  EXPECT_EQ(toolbar(1, 1), -1);
  EXPECT_EQ(module.Function<unsigned (*)()>("LIBRARYID")(), 9001u);
  EXPECT_STREQ(module.Function<const char* (*)()>("LIBRARYNAME")(),
               "Библиотека проектирования систем электроосвещения: ЭО");
}

TEST_F(LibraryEntryTest, OffersItsMenuAndToolbarInTheirOrder) {
  Load();
  std::vector<int> menu;
  for (const auto& line : library_->Menu()) menu.push_back(line.command);
  // The menu keeps an order of its own, while the toolbar below lists the same twelve commands in
  // ascending order. Index 4 of this list is command 100, whose caption is checked next. Commands
  // 103 and 105 appear in neither.
  EXPECT_EQ(menu, (std::vector<int>{107, 109, 108, 100, 101, 102, 104, 106, 110, 111, 112, 113}));
  EXPECT_EQ(library_->Menu()[4].caption, "Помещение");
  EXPECT_EQ(library_->Toolbar(),
            (std::vector<std::uint16_t>{100, 101, 102, 104, 106, 107, 108, 109, 110, 111, 112, 113}));
}

TEST_F(LibraryEntryTest, TheRoomCommandRunsTheBuildingPlanLibraryAndPreparesNothing) {
  WithVore();
  Load();
  library_->Run(dadezuvo::ids::kRoom);
  // The whole log is compared, so a second call that logged another line would fail the test as
  // well.
  EXPECT_EQ(VoreLog(), "12\n");
  // These folders are what the first document command makes, so their absence shows that the room
  // command returned before that preparation.
  EXPECT_FALSE(fs::exists(lib_ / "Sys"));
  EXPECT_FALSE(fs::exists(lib_ / "Projects"));
  EXPECT_FALSE(Traced("Документ не активизирован"));
}

TEST_F(LibraryEntryTest, TheRoomCommandWithoutTheBuildingPlanLibraryDoesNothing) {
  Load();
  library_->Run(dadezuvo::ids::kRoom);
  EXPECT_EQ(VoreLog(), "");
  EXPECT_FALSE(fs::exists(lib_ / "Sys"));
}

TEST_F(LibraryEntryTest, ADocumentCommandWithoutASheetIsRefused) {
  Load();
  library_->Run(dadezuvo::ids::kLampGroup);
  EXPECT_TRUE(Traced("Документ не активизирован или не является листом"));
  // The first command of a load made the library's folders.
  EXPECT_TRUE(fs::is_directory(lib_ / "Sys"));
  EXPECT_TRUE(fs::is_directory(lib_ / "Projects"));
}

TEST_F(LibraryEntryTest, ACommandOfNoDesignRunsNothingAndDeletesTheScratchFragments) {
  Load();
  NewSheet();
  // No command has run yet, so the library has not made this folder; the test makes it to have the
  // fragments lying there beforehand.
  fs::create_directories(lib_ / "Sys");
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before the command looks for it.
  std::ofstream(lib_ / "Sys" / "File_Tmp_LIB_1.hfr") << "x";
  std::ofstream(lib_ / "Sys" / "Dovozoze_2.hfr") << "x";
  // 103 is offered by neither menu nor toolbar, so whatever changes on disk comes from the
  // handling around a command, not from a command's own work.
  library_->Run(103);
  EXPECT_FALSE(fs::exists(lib_ / "Sys" / "File_Tmp_LIB_1.hfr"));
  EXPECT_FALSE(fs::exists(lib_ / "Sys" / "Dovozoze_2.hfr"));
  EXPECT_FALSE(Traced("Документ не активизирован"));
}

TEST_F(LibraryEntryTest, ATemporaryMacroLeftMarkedInTheDrawingGoesWhenADesignCommandStarts) {
  Load();
  NewSheet();
  // Objects drawn between Macro and EndObj become parts of the macro, and EndObj returns the
  // reference by which the test later asks whether it still exists.
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference left = dt::EndObj();
  // Its record as a command stores it through the automation document.
  const auto root = dt::automation::CreateDraftonObject();
  const auto document = root->ActiveDocument2D();
  const auto record = root->NewParamStruct(dt::automation::param::kUserParams);
  // Both pointers are dereferenced below, so the test has to stop here if either is null.
  ASSERT_TRUE(document && record);
  record->Init();
  record->SetProperty(1, std::string("TMP_LIB"));
  record->SetProperty(2, std::string("TMP_LIB"));
  record->SetProperty(3, std::int32_t{12});
  ASSERT_NE(document->StoreUserParams(left, *record, true, false, false), 0);
  constexpr dt::attr_key kLibraryAttr = 139984233443;
  // The macro carries this attribute as well as the stored record. The attribute's type library is
  // taken from the source data folder, as the test's own library folder has received no such file.
  ASSERT_NE(dt::CreateAttr(left, kLibraryAttr, std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat"), 0);
  library_->Run(103);
  EXPECT_FALSE(dt::ExistObj(left));
}

TEST_F(LibraryEntryTest, TheCatalogueCommandsHandTheirSectionToTheCatalogueLibrary) {
  Load();
  // Held open here, the stand-in keeps its log across the commands.
  platform::Module loaded(InstalledRoot() + "/libs/plandir/dtobject.dtw");
  ASSERT_TRUE(loaded) << loaded.Error();
  struct Case {
    unsigned command;
    const char* title;
    const char* key;
  } cases[] = {{110, "Щиты, шкафы", "BOARD"},
               {111, "Осветительные приборы", "LAMP"},
               {112, "Электроустановочные изделия", "EQUEPMENT"},
               {113, "Графические условные обозначения ЭО", "MARK"}};
  for (const Case& c : cases) {
    library_->Run(c.command);
    // The log is fetched anew after each command, and the emptiness check guards the calls to
    // back() that follow. Looking at the last entry ties the check to the command just run, since
    // earlier hand-overs stay in the log.
    const dtobject::Log* log = loaded.Function<dtobject::LogFn>("DtObjectLog")();
    ASSERT_FALSE(log->handOvers.empty());
    EXPECT_EQ(log->handOvers.back().command, 101u);
    // The section key is handed over twice: command 110 gives its title, the settings path, then
    // BOARD and BOARD again.
    EXPECT_EQ(log->handOvers.back().texts, (std::vector<std::string>{c.title, "sys\\Dadezuvo.ini", c.key, c.key}));
  }
  // The settings file holds the lists the catalogue reads, before it opened.
  std::ifstream in(lib_ / "Sys" / "Dadezuvo.ini", std::ios::binary);
  const std::string ini{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(ini.find("[BOARD]"), std::string::npos);
  EXPECT_NE(ini.find("DlgObjLibs="), std::string::npos);
}

// The catalogue library places the board chosen after the hand-over with the chosen row as its
// parameters; an element without a fragment leaves no empty macro, and a window the script does not
// use asks nothing.
TEST_F(LibraryEntryTest, TheBoardCatalogueLetsThePersonPlaceOneBoard) {
  Load();
  NewSheet();
  platform::Module loaded(InstalledRoot() + "/libs/plandir/dtobject.dtw");
  ASSERT_TRUE(loaded) << loaded.Error();
  const auto log = [&] { return loaded.Function<dtobject::LogFn>("DtObjectLog")(); };
  const std::string library = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Щиты, шкафы.lfr";
  // The script answers two runs of the command: the first two steps serve the first run, the last
  // two the second. A catalogue answer joins file, element code and an optional name with bars;
  // 0299 comes without a name and has no fragment.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"request": "dtobject", "value": ")" + library + R"(|0202|Щит освещения ЩО-12"},
    {"request": "cursor", "value": {"pick": [500, 300]}},
    {"request": "dtobject", "value": ")" + library + R"(|0299"},
    {"request": "cursor", "value": {"pick": [900, 300]}}])"));
  library_->Run(dadezuvo::ids::kCatalogBoards);
  ASSERT_EQ(log()->objects.size(), 1u);
  const auto& [board, placed] = *log()->objects.begin();
  EXPECT_TRUE(dt::ExistObj(board));
  ASSERT_EQ(placed.params.size(), 33u);
  EXPECT_EQ(placed.params[10], "ЩО-12");
  EXPECT_EQ(placed.params[32], "ЩО");
  EXPECT_EQ(placed.dataSection, 1);

  library_->Run(dadezuvo::ids::kCatalogBoards);
  // Still one object: the second run chose an element but registered nothing for it.
  EXPECT_EQ(log()->objects.size(), 1u);
  EXPECT_TRUE(Traced("no fragment 0299"));
  // The board's outline and diagonal follow it; the next object would be the unfilled macro.
  EXPECT_FALSE(dt::ExistObj(board + 6)) << "no macro is left for an element without a fragment";
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);

  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "OK"}])"));
  library_->Run(dadezuvo::ids::kCatalogBoards);
  EXPECT_EQ(ui::TheDriver().Pending(), 1u) << "the unused window asked nothing";
  // The unused step was left pending on purpose; clearing it keeps it out of the driver, which
  // outlives this library.
  ui::TheDriver().Reset();
}

TEST_F(LibraryEntryTest, AnEmptiedCatalogueListIsRestoredBeforeTheCatalogueOpens) {
  Load();
  library_->Run(110);  // the first command reads the settings
  library_.reset();    // unload: the settings are written
  std::string ini;
  {
    std::ifstream in(lib_ / "Sys" / "Dadezuvo.ini", std::ios::binary);
    ini.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::string key = "[BOARD]\r\nDlgObjLibs=";
  const std::size_t at = ini.find(key);
  // The position feeds the offset arithmetic below, which would be meaningless with npos.
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = ini.find("\r\n", at + key.size());
  // Only the value between the equals sign and the line end is cut: "DlgObjLibs=A$" becomes
  // "DlgObjLibs=", with the key and its line break kept.
  ini.replace(at + key.size(), end - at - key.size(), "");
  std::ofstream(lib_ / "Sys" / "Dadezuvo.ini", std::ios::binary) << ini;

  Load();
  library_->Run(110);
  std::ifstream in(lib_ / "Sys" / "Dadezuvo.ini", std::ios::binary);
  const std::string restored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The settings file is in code page 1251, so the expected UTF-8 text is converted before the
  // search. The library is still loaded here, which shows that the list was written during the
  // command and not at unload.
  EXPECT_NE(restored.find(key + platform::ToCp1251("..ЭО\\Щиты, шкафы.lfr$")), std::string::npos);
}

TEST_F(LibraryEntryTest, TheBoardCommandHoldsTheHostUntilItsWindowCloses) {
  Load();
  NewSheet();
  // The driver plays these steps in order: the first expects a window with this title, the second
  // presses its control 1, which closes it and lets Run return.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "Компоновка щита"}, {"click": "#1"}])"));
  library_->Run(dadezuvo::ids::kBoard);
  EXPECT_TRUE(Traced("Компоновка щита"));
  EXPECT_TRUE(Traced("Вернуться в библиотеку"));  // the host's library-window state held the command
  library_->Run(dadezuvo::ids::kBoard + 1000);  // the next command is not refused as busy
  EXPECT_FALSE(Traced("Закройте окно библиотеки"));
}

// A command that fails half way (here its window is given a step it cannot take, which ends the command
// with an exception) leaves the library ready: the next command runs, not refused as busy.
TEST_F(LibraryEntryTest, ACommandAfterAFailedOneRuns) {
  Load();
  NewSheet();
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "Компоновка щита"}, {"click": "#31999"}])"));
  library_->Run(dadezuvo::ids::kBoard);
  // Confirms that the first command really failed; without that, the rest would only show two
  // ordinary runs.
  ASSERT_TRUE(ui::TheDriver().Failed());
  // Clears the recorded failure and any steps left over, so the checks below speak of the second
  // run alone.
  ui::TheDriver().Reset();
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "Компоновка щита"}, {"click": "#1"}])"));
  library_->Run(dadezuvo::ids::kBoard);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  // Two showings are expected because the failing run had already opened its window before it met
  // the impossible click.
  EXPECT_EQ(CountTraced("form CDlgSetBoard \"Компоновка щита\" shown"), 2);
  EXPECT_FALSE(Traced("Закройте окно библиотеки"));
}

TEST_F(LibraryEntryTest, TheGroupLineMarkingAndSpecificationCommandsRunOnAnEmptyPlan) {
  Load();
  NewSheet();
  // This run's settings connect no cable and no marking library: both commands ask for the settings.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"message": "OK"}, {"form": "Настройка библиотеки"}, {"close": true},
    {"message": "OK"}, {"form": "Настройка библиотеки"}, {"close": true},
    {"message": "OK"}, {"form": "Создать объект спецификации"}, {"close": true}])"));
  // The three commands share one queue of nine steps, three for each, so they must run in the
  // order in which the script lists their windows.
  library_->Run(dadezuvo::ids::kGroupLine);
  EXPECT_TRUE(Traced("Не подключена библиотека фрагментов для кабеля/провода"));
  library_->Run(dadezuvo::ids::kWireMarks);
  EXPECT_TRUE(Traced("Не подключена библиотека фрагментов для маркировки количества проводов"));
  library_->Run(dadezuvo::ids::kCableSpec);
  EXPECT_TRUE(Traced("Кабель не разложен или не рассчитан"));
  // The trace gathers over the whole test, so this one check at the end covers all three commands.
  EXPECT_FALSE(Traced("Закройте окно библиотеки"));
}

}  // namespace
