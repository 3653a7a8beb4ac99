#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "catalog/frame/catalog_command.h"
#include "catalog_test_support.h"
#include "dtobject/dtobject.h"
#include "hostapi/library.h"
#include "platform/module.h"

namespace catalog {
namespace {

using nlohmann::json;

// The viewer's settings are replaced by rename: a second name of the old file keeps the old word (a
// truncating write would change it), and without the sys folder nothing is made.
TEST(ViewerSettings, TheWordReplacesTheOldFileWhole) {
  const std::filesystem::path plandir =
      std::filesystem::temp_directory_path() / ("catview-" + std::to_string(::getpid()));
  std::filesystem::remove_all(plandir);
  EXPECT_FALSE(WriteViewerSettings(plandir.string(), "profcat"));
  std::filesystem::create_directories(plandir / "sys");
  const std::filesystem::path file = plandir / "sys" / "Catview.ini";
  { std::ofstream(file, std::ios::binary) << "rebcat"; }
  std::filesystem::create_hard_link(file, plandir / "old");
  ASSERT_TRUE(WriteViewerSettings(plandir.string(), "profcat"));
  auto text = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(text(file), "profcat");
  EXPECT_EQ(text(plandir / "old"), "rebcat");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(plandir / "sys"), {}), 1);
  std::filesystem::remove_all(plandir);
}

// A plug-in of the installation, loaded as the host loads it, run command by command.
class CatalogCommandTest : public testing::CatalogTest {
 protected:
  void Load(const std::string& deliverable, const std::string& file) {
    plugin_.Open(testing::InstalledRoot() + "/libs/" + deliverable + "/" + file);
    ASSERT_TRUE(plugin_) << plugin_.Error();
  }
  void Run(unsigned command) { plugin_.Function<dt::LibraryEntryFn>("LIBRARYENTRY")(command); }
  static void Answer(const char* steps) { ui::TheDriver().Load(json::parse(steps)); }

  // What the catalogue library was handed since the last clear; empty while it is not loaded.
  static std::vector<dtobject::HandOver> HandOvers() {
    const platform::Module dtobject = platform::FindLoadedModule("dtobject.dtw");
    if (!dtobject) return {};
    return dtobject.Function<dtobject::LogFn>("DtObjectLog")()->handOvers;
  }
  static void ClearHandOvers() {
    const platform::Module dtobject = platform::FindLoadedModule("dtobject.dtw");
    if (dtobject) dtobject.Function<dtobject::ClearLogFn>("DtObjectClearLog")();
  }
  std::string ViewerSettings() const {
    std::ifstream in(Plandir() / "sys" / "Catview.ini", std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<none>");
  }
  std::string PluginFolder() const { return platform::ExtractFilePath(plugin_.Path()); }

  void SetUp() override {
    CatalogTest::SetUp();
    ClearHandOvers();
  }
  void TearDown() override {
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    CatalogTest::TearDown();
  }

  platform::Module plugin_;
};

TEST_F(CatalogCommandTest, RebcatHandsTheColumnSectionToTheCatalogueLibrary) {
  Load("Rebcat", "rebcat.dtw");
  NewSheet();
  Run(5);
  EXPECT_EQ(ViewerSettings(), "rebcat");
  const auto handOvers = HandOvers();
  ASSERT_EQ(handOvers.size(), 1u);
  EXPECT_EQ(handOvers[0].command, 101u);
  EXPECT_EQ(handOvers[0].texts, (std::vector<std::string>{"Колонны ГОСТ 18979", "sys\\rebcat.ini", "Kol1", "Kol1"}));
  EXPECT_TRUE(Traced("dtobject: command 101: \"Колонны ГОСТ 18979\" \"sys\\rebcat.ini\" \"Kol1\" \"Kol1\""));
  EXPECT_TRUE(platform::ShellLog().empty());
  // Bound through the automation module: the plug-in's own binding resets the result, the framework's
  // first binding tells the host it is attached.
  EXPECT_GE(host::inspect::AutomationCalls(16), 1);
}

TEST_F(CatalogCommandTest, TheSettingsCommandWritesTheViewerSettingsAndStartsTheViewer) {
  Load("Profcat", "profcat.dtw");
  NewSheet();
  Run(6);
  EXPECT_EQ(ViewerSettings(), "profcat");
  EXPECT_TRUE(platform::FindLoadedModule("dtobject.dtw"));  // loaded all the same
  EXPECT_TRUE(HandOvers().empty());
  ASSERT_EQ(platform::ShellLog().size(), 1u);
  const auto& shell = platform::ShellLog()[0];
  EXPECT_EQ(shell.verb, "open");
  EXPECT_EQ(shell.file, "Catview.exe");
  EXPECT_EQ(shell.parameters, "");
  EXPECT_EQ(shell.folder, PluginFolder());
}

TEST_F(CatalogCommandTest, VatcatWritesItsWordBeforeEachCommandThoughItHasNoSettingsCommand) {
  Load("Vatcat", "vatcat.dtw");
  NewSheet();
  for (unsigned command : {1u, 2u}) {
    std::filesystem::remove(Plandir() / "sys" / "Catview.ini");
    Run(command);
    EXPECT_EQ(ViewerSettings(), "vatcat");
  }
  ASSERT_EQ(HandOvers().size(), 2u);
  EXPECT_EQ(HandOvers()[1].texts,
            (std::vector<std::string>{"Элементы по конструктивному признаку", "sys\\vatcat.ini", "ElementsConstr",
                                      "ElementsConstr"}));
}

TEST_F(CatalogCommandTest, DeliverablesWithoutViewerSettingsLeaveCatviewIniAlone) {
  Load("Machine", "machine.dtw");
  NewSheet();
  Run(1);
  EXPECT_EQ(ViewerSettings(), "<none>");
  ASSERT_EQ(HandOvers().size(), 1u);
  EXPECT_EQ(HandOvers()[0].texts[1], "sys\\machine.ini");
}

TEST_F(CatalogCommandTest, WithoutADocumentTheHostsErrorCallSaysSoEvenForCommandZero) {
  Load("Plantora", "plantora.dtw");
  for (unsigned command : {1u, 0u}) {
    Answer(R"([{"message": "OK", "text": "Документ не активизирован или не является листом"}])");
    Run(command);
  }
  EXPECT_TRUE(HandOvers().empty());
  EXPECT_EQ(ViewerSettings(), "<none>");
}

TEST_F(CatalogCommandTest, LumcatTestsTheRangeFirstAndShowsTheContextsMessage) {
  Load("Lumcat", "lumcat.dtw");
  Run(0);  // nothing at all: no message is answered
  Run(6);
  Answer(R"([{"message": "OK", "text": "Нет активного чертежа или фрагмента"}])");
  Run(2);
  EXPECT_TRUE(Traced("caption \"Каталог: Элементы систем электроосвещения\""));
  EXPECT_TRUE(HandOvers().empty());
}

TEST_F(CatalogCommandTest, CommandsBeyondTheMenuDoNothingInADocument) {
  Load("Plantora", "plantora.dtw");
  NewSheet();
  Run(7);
  Run(0);
  EXPECT_TRUE(HandOvers().empty());
  EXPECT_EQ(ViewerSettings(), "<none>");
  EXPECT_TRUE(platform::ShellLog().empty());
}

TEST_F(CatalogCommandTest, WithoutTheViewersSysFolderTheSectionIsStillHandedOver) {
  std::filesystem::create_directories(Plandir());  // the run's copy of the catalogue folder, without sys
  Load("Plantora", "plantora.dtw");
  NewSheet();
  Run(3);
  EXPECT_FALSE(std::filesystem::exists(Plandir() / "sys"));
  ASSERT_EQ(HandOvers().size(), 1u);
  EXPECT_EQ(HandOvers()[0].texts[2], "Equipment");
}

TEST_F(CatalogCommandTest, AMissingCatalogueLibraryIsNamedInsteadOfCalled) {
  // Libraries from an empty folder: there is no catalogue library to load.
  platform::SetFolder(platform::kLibsFolder, (folder_ / "nolibs").string());
  std::filesystem::create_directories(folder_ / "nolibs");
  Load("Powcat", "powcat.dtw");
  NewSheet();
  Answer(R"([{"message": "OK", "text": "Не найдена библиотека каталогов"}])");
  Run(2);
  EXPECT_TRUE(HandOvers().empty());
}

TEST_F(CatalogCommandTest, TheEditorPluginStartsTheEditorFromItsFolderWhateverTheCommand) {
  Load("QVBedit", "QVBedit.dtw");
  Run(1);
  NewSheet();
  Run(0);
  ASSERT_EQ(platform::ShellLog().size(), 2u);
  for (const auto& shell : platform::ShellLog()) {
    EXPECT_EQ(shell.verb, "open");
    EXPECT_EQ(shell.file, "QVBedit.exe");
    EXPECT_EQ(shell.folder, PluginFolder());
  }
  EXPECT_TRUE(HandOvers().empty());
}

}  // namespace
}  // namespace catalog

namespace catalog {
namespace {

TEST_F(CatalogCommandTest, ACatalogueCommandMakesItsHostCallsInOrder) {
  // The recording module outlives the plug-in, which frees its own handle on it at once.
  platform::Module recorder(std::string(RECORDING_HOST_BIN) + "/dtAPI5.dll");
  ASSERT_TRUE(recorder) << recorder.Error();
  recorder.Function<void (*)()>("ClearRecordedAutomationCalls")();
  platform::SetHostExecutablePath(std::string(RECORDING_HOST_BIN) + "/drafton");
  Load("Rebcat", "rebcat.dtw");
  NewSheet();
  Run(5);
  const std::vector<std::string> expected = {
      "16", "5",  // the plug-in's own binding, then its document test
      "5", "69 1",  // the framework's first binding
      "47 plandir\\dtobject.dtw 1", "47 plandir 1", "79",
      "9 112", "112.init", "112.4", "9 108", "108.init",
      "array.3",
      "108.property2 Колонны ГОСТ 18979", "array.7 -1",
      "108.property2 sys\\rebcat.ini", "array.7 -1",
      "108.property2 Kol1", "array.7 -1",
      "108.property2 Kol1", "array.7 -1",
      "101 101"};
  EXPECT_EQ(*recorder.Function<const std::vector<std::string>* (*)()>("RecordedAutomationCalls")(), expected);
  EXPECT_EQ(ViewerSettings(), "rebcat");
  plugin_.Close();  // lets go of the recorded roots while their module is loaded
}

}  // namespace
}  // namespace catalog
