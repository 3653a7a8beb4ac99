/*
 * Runs the library's commands by number and checks what each leaves behind: the settings object,
 * the ini text, the trace messages, the shell log and the drawing. Tests whose command needs a
 * document call NewSheet before RunLibraryEntry, while others leave it out on purpose. Settings
 * live on between commands until DeleteCfg, so the order of runs inside a test matters. Files and
 * folders that a command looks for are put under the fixture's folder, and a test of their absence
 * simply doesn't create them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "zavizadu/base/commands.h"
#include "zavizadu/base/element_records.h"
#include "zavizadu/frame/run_command.h"
#include "zavizadu/base/zavizadu_app.h"
#include "host/inspect.h"
#include "host/testing/library_run.h"
#include "hostapi/documents.h"
#include "libkit/application7_binding.h"
#include "platform/help.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "ui/driver.h"
#include "zavizadu/plate_param.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class EntryTest : public testing::ZavizaduTest {};

TEST_F(EntryTest, ToolbarIdAnswersAsTheProtocolTable) {
  EXPECT_EQ(ToolbarIdFor(0, 0), -1);
  EXPECT_EQ(ToolbarIdFor(1, 1), -1);
  // Of the three pairs only (1, 0) names a toolbar, and its id is the one the loaded library
  // reports in the next test.
  EXPECT_EQ(ToolbarIdFor(1, 0), 3001);
}

TEST_F(EntryTest, InstalledLibraryShowsItsTitleMenuAndToolbar) {
  const auto library = host::testing::Library::Load("Zavizadu");
  EXPECT_EQ(library->Name(), "Библиотека проектирования железобетонных конструкций: КЖ");
  EXPECT_EQ(library->Id(), 9001u);
  EXPECT_EQ(library->ToolbarId(), 3001);
  const auto menu = library->Menu();
  // An ASSERT, since front(), back() and [1] below would be undefined on a menu that came back
  // empty.
  ASSERT_EQ(menu.size(), 10u);
  EXPECT_EQ(menu.front().command, 100);
  EXPECT_EQ(menu[1].command, 106);
  EXPECT_EQ(menu.back().caption, "Настройка библиотеки");
  // Ten command numbers, as many as the menu has items, with two zeros splitting them into runs of
  // six, three and one.
  EXPECT_EQ(library->Toolbar(), (std::vector<std::uint16_t>{100, 106, 101, 102, 103, 108, 0, 109, 110, 111, 0, 105}));
}

TEST_F(EntryTest, CommandWithoutDocumentShowsTheMessageAndMakesNoSettings) {
  RunLibraryEntry(kCmdMesh);
  // The null pointer shows that the missing document is noticed before any settings are made, not
  // merely before the dialog.
  EXPECT_EQ(GetCfg(), nullptr);
  EXPECT_TRUE(Traced("Документ не активизирован или не является листом"));
}

TEST_F(EntryTest, SettingsCommandRunsWithoutDocument) {
  RunLibraryEntry(kCmdSettings);
  ASSERT_NE(GetCfg(), nullptr);
  EXPECT_FALSE(Traced("Документ не активизирован"));
}

TEST_F(EntryTest, CommandWithoutFunctionMakesOnlyTheEndCalls) {
  NewSheet();
  // Counted as a difference, so calls made while the fixture and the sheet were set up don't
  // matter.
  const int before = host::inspect::AutomationCalls(16);
  RunLibraryEntry(104);
  ASSERT_NE(GetCfg(), nullptr);
  // BindHost's own 16 came first; the end of the command adds one.
  EXPECT_EQ(host::inspect::AutomationCalls(16), before + 2);
  EXPECT_EQ(GetCfg()->DtobjectLib(), nullptr);
}

TEST_F(EntryTest, DtobjectBindingIsMadeBySlabsOrLintelsAndStays) {
  NewSheet();
  RunLibraryEntry(104);
  EXPECT_EQ(GetCfg()->DtobjectLib(), nullptr);
  RunLibraryEntry(kCmdLintels);
  auto* binding = GetCfg()->DtobjectLib();
  // The first run of 104 has already made the settings, so the binding that appears here comes
  // from the lintels command. Comparing pointers after another 104 shows that neither is rebuilt
  // between commands.
  EXPECT_NE(binding, nullptr);
  RunLibraryEntry(104);
  EXPECT_EQ(GetCfg()->DtobjectLib(), binding);
}

TEST_F(EntryTest, ElementCommandsMakeTheBindingFirstWhenObjectsAreCatalogueObjects) {
  app_.libDir = testing::InstalledRoot() + "/libs/Zavizadu/";
  NewSheet();
  // Queues a dialog to be expected by its caption and then closed with button 2, the standard
  // cancel id. An empty queue afterwards proves that the dialog really opened.
  const auto cancelled = [](const char* form) {
    ui::TheDriver().Load(nlohmann::json::array({{{"form", form}}, {{"click", "#2"}}}));
  };
  cancelled("Создание арматурной сетки");
  RunLibraryEntry(kCmdMesh);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(GetCfg()->DtobjectLib(), nullptr);

  // The settings made by the mesh command go before the ini is written, so the next command builds
  // new ones that see nUseDO=1.
  DeleteCfg();
  WriteIni("[DTA_DLG_SETUP]\nnUseDO=1\n");
  for (const auto& [command, form] : {std::pair{kCmdCage, "Создание арматурного каркаса"},
                                      {kCmdOpening, "Армирование проёмов в монолитных конструкциях"}}) {
    cancelled(form);
    RunLibraryEntry(command);
    EXPECT_EQ(ui::TheDriver().Pending(), 0u) << command;
    EXPECT_NE(GetCfg()->DtobjectLib(), nullptr) << command;
    // Without this the opening command would find the binding left by the cage command, and its
    // own check would prove nothing.
    DeleteCfg();
  }
}

TEST_F(EntryTest, HelpIsOpenedThroughTheShellWithItsTopic) {
  ASSERT_TRUE(appbase::BindHost());
  platform::ClearShellLog();
  ShowZavizaduHelp(kHelpSetka);
  // With no help file in the library folder, only the message is traced and the shell isn't
  // called.
  EXPECT_TRUE(platform::ShellLog().empty());
  EXPECT_TRUE(Traced("Файл zavizadu.chm не найден"));

  std::ofstream(folder_ / "lib" / "zavizadu.chm") << "help";
  ShowZavizaduHelp(kHelpSetka);
  // A topic number without a page still opens the help file, with an empty page name: "/.htm".
  ShowZavizaduHelp(999);
  ASSERT_EQ(platform::ShellLog().size(), 2u);
  EXPECT_EQ(platform::ShellLog()[0].file, "hh");
  EXPECT_EQ(platform::ShellLog()[0].verb, "open");
  EXPECT_EQ(platform::ShellLog()[0].parameters, app_.libDir + "zavizadu.chm::/Setka.htm");
  EXPECT_EQ(platform::ShellLog()[1].parameters, app_.libDir + "zavizadu.chm::/.htm");

  // The copy in the library folder is still there, so this also shows that the one under Help is
  // taken first.
  std::filesystem::create_directories(folder_ / "lib" / "Help");
  std::ofstream(folder_ / "lib" / "Help" / "zavizadu.chm") << "help";
  ShowZavizaduHelp(kHelpProem);
  EXPECT_EQ(platform::ShellLog().back().parameters, app_.libDir + "Help\\zavizadu.chm::/Proem.htm");
}

TEST_F(EntryTest, DistributionWithoutHelperReadsOnlyAndWritesNothing) {
  NewSheet();
  RunLibraryEntry(kCmdDistribution);
  EXPECT_EQ(IniText().find("DTA_DISTRIBUTION"), std::string::npos);
  // No library folder: the helper is not looked for by its bare name.
  app_.libDir.clear();
  RunLibraryEntry(kCmdDistribution);
  EXPECT_EQ(IniText().find("DTA_DISTRIBUTION"), std::string::npos);
}

TEST_F(EntryTest, DistributionHandsTheBlockOverAndWritesBackTheChoices) {
  NewSheet();
  const auto helper = folder_ / "lib" / "Distribu.dll";
  std::filesystem::copy_file(ZAVIZADU_DISTRIBU_STUB, helper);
  // Held here too, so that what the helper kept outlives the command's own load.
  platform::Module held(helper.string());
  ASSERT_TRUE(held.IsOpen());
  WriteIni("[DTA_DISTRIBUTION]\nbUseContur=3\nnCountObjInOneDirFix=9\n");
  RunLibraryEntry(kCmdDistribution);
  ASSERT_EQ(held.Function<int (*)()>("DistribuStubCalls")(), 1);
  const auto* received = held.Function<const DistribParam* (*)()>("DistribuStubReceived")();
  // The ini's 3 arrives as 1, so flags are reduced to 0 or 1, while the count 9 passes unchanged.
  // bDrawEndObjInDir isn't in the ini, so its 1 is the default.
  EXPECT_EQ(received->bUseContur, 1);
  EXPECT_EQ(received->nCountObjInOneDirFix, 9);
  EXPECT_EQ(received->bDrawEndObjInDir, 1);
  const std::string text = IniText();
  // The count went out as 9 and is stored as 7, so the text holds what the helper left and not
  // what was read. Distances are written with two decimals.
  for (const char* line : {"bDistByPoint=0", "bDrawBothDir=1", "bDrawEndObjInDir=1", "nCountObjInOneDirFix=7",
                           "bUseContur=1", "bDrawInsideContur=1", "bUseColoringContur=0", "bDelBaseMacro=1",
                           "bLimCount=0", "dDistBeetwenObjX=150.25", "dDistBeetwenObjY=300.00"})
    EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line << " in " << text;
}

TEST_F(EntryTest, CatalogueCommandsHandTheFourTextsToTheCatalogueLibrary) {
  NewSheet();
  RunLibraryEntry(kCmdPartsCatalogue);
  EXPECT_TRUE(Traced("command 101: \"Закладные изделия\" \"Sys\\zavizadu.ini\" \"ZD\" \"ZD\""));
  RunLibraryEntry(kCmdBarCatalogue);
  EXPECT_TRUE(Traced("command 101: \"Армирование\" \"Sys\\zavizadu.ini\" \"SHANK\" \"SHANK\""));
  const std::string text = IniText();
  EXPECT_NE(text.find("[SHANK]\nDlgObjLibs=..\\КЖ\\01 Армирование\\Стержни арматурные СНиП 2.03.01-84.lfr$"),
            std::string::npos)
      << text;
  // Both commands have run by now, yet only the bar catalogue has stored a library path; the parts
  // section gets no such key.
  EXPECT_NE(text.find("[ZD]\nDlgObjLibs="), std::string::npos);
}

TEST_F(EntryTest, CatalogueCommandWithoutTheCatalogueLibraryRunsNothing) {
  NewSheet();
  std::filesystem::create_directories(folder_ / "nolibs");
  // This folder setting outlasts the command, so it is saved here and put back before the checks;
  // later tests would otherwise search the empty folder.
  const std::string libs = platform::FolderSet(1);
  platform::SetFolder(1, (folder_ / "nolibs").string());
  RunLibraryEntry(kCmdBarCatalogue);
  platform::SetFolder(1, libs);
  EXPECT_FALSE(Traced("command 101:"));
  EXPECT_TRUE(Traced("Библиотека каталога объектов не загружена"));
}

TEST_F(EntryTest, BarCommandWithoutApi7DrawsNothing) {
  NewSheet();
  // Both steps are needed: the binding already held is dropped, and the host path then points into
  // a folder the test never creates, so a new binding can't be made.
  libkit::ReleaseApplication7();
  platform::SetHostExecutablePath((folder_ / "bare" / "drafton").string());
  RunLibraryEntry(kCmdBar);
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
  EXPECT_FALSE(libkit::BindApplication7());
}

TEST_F(EntryTest, MacroLibraryNameDropsTheLibsFolder) {
  ASSERT_TRUE(appbase::BindHost());
  const std::string root = testing::InstalledRoot() + "/";
  app_.libDir = root + "Libs/";
  // With the folder ending in "Libs/" the name starts with a backslash; with the bare root it
  // doesn't.
  EXPECT_EQ(GetMacroLibName(), "\\zavizadu.dtw");
  app_.libDir = root;
  EXPECT_EQ(GetMacroLibName(), "zavizadu.dtw");
}

}  // namespace
}  // namespace zavizadu
