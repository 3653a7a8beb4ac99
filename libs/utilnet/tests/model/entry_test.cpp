// The installed library as the host loads it: identity, menu and toolbars, and the dispatcher's
// document check, settings file and line styles; the example scripts of the library.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "host/inspect.h"
#include "host/testing/library_run.h"
#include "host/testing/session_run.h"
#include "hostapi/library.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

std::string InstalledLibrary() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return std::string(root ? root : "") + "/libs/Utilnet/Utilnet.dtw";
}

class Entry : public testing::UtilnetTest {};

TEST_F(Entry, IdentityMenuAndToolbars) {
  platform::Module module(InstalledLibrary());
  ASSERT_TRUE(module) << module.Error();
  EXPECT_STREQ(module.Function<dt::LibraryNameFn>("LIBRARYNAME")(), "Проектирование инженерных систем");
  EXPECT_EQ(module.Function<dt::LibraryIdFn>("LIBRARYID")(), 11111u);
  EXPECT_EQ(module.Function<unsigned (*)()>("LIBRARYBMPSIZE")(), 0x00C80000u);
  const auto toolbarId = module.Function<dt::LibraryToolbarIdFn>("LibToolBarId");
  EXPECT_EQ(toolbarId(1, 0), 15088);
  EXPECT_EQ(toolbarId(1, 1), -1);
  EXPECT_EQ(toolbarId(2, 0), -1);
  EXPECT_EQ(toolbarId(0, 0), -1);
  int count = 0;
  const std::uint16_t* bar = module.Function<dt::LibraryToolbarFn>("LIBRARYTOOLBAR")(&count);
  EXPECT_EQ(std::vector<std::uint16_t>(bar, bar + count), (std::vector<std::uint16_t>{2, 6, 5, 7, 8, 11, 4, 3}));
  EXPECT_EQ(bar[count], 0xFFFF);
  const auto sub = module.Function<dt::LibrarySubToolbarFn>("LIBRARYSUBTOOLBAR");
  const std::uint16_t* edit = sub(1011, &count);
  EXPECT_EQ(std::vector<std::uint16_t>(edit, edit + count), (std::vector<std::uint16_t>{11, 10, 12, 13}));
  const std::uint16_t* docs = sub(1004, &count);
  EXPECT_EQ(std::vector<std::uint16_t>(docs, docs + count), (std::vector<std::uint16_t>{4, 21, 22}));
  EXPECT_EQ(sub(1002, &count), nullptr);

  const dt::LibraryMenuItem* menu = module.Function<dt::LibraryMenuFn>("LIBRARYMENU")(&count);
  ASSERT_EQ(count, 15);
  EXPECT_STREQ(menu[0].caption, "Редактирование коммуникаций");
  EXPECT_EQ(menu[1].level, 1);
  EXPECT_EQ(menu[9].command, 2);
  EXPECT_STREQ(menu[9].caption, "Создать участок коммуникации");
  EXPECT_STREQ(menu[11].caption, "Оформление");
  EXPECT_EQ(menu[14].command, 22);
  // Every command of the menu has its button bitmap beside the library.
  for (int i = 0; i < count; ++i) {
    if (menu[i].command == 0) continue;
    const std::string bitmap =
        platform::ExtractFilePath(module.Path()) + std::to_string(1000 + menu[i].command) + ".bmp";
    EXPECT_TRUE(platform::FileExists(bitmap)) << bitmap;
  }
}

TEST_F(Entry, CommandsNeedASheetOrAFragmentButTheSettingsDoNot) {
  const auto library = host::testing::Library::Load(InstalledLibrary());
  library->Run(3);
  EXPECT_TRUE(std::filesystem::exists(CfgPath()));
  EXPECT_FALSE(Traced("не является листом"));
  for (unsigned command : {2u, 4u, 9u, 50u}) library->Run(command);
  EXPECT_EQ(CountTraced("Документ не активизирован\\n или не является листом"), 4);

  NewFragment();
  library->Run(9);
  EXPECT_EQ(host::inspect::ActiveDocument()->curveStyles.size(), 17u);
  EXPECT_EQ(CountTraced("Документ не активизирован"), 4);
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());

  dt::DocumentRecord spec{};
  spec.type = dt::kDocSpecification;
  dt::CreateDocument(spec);
  library->Run(2);
  EXPECT_EQ(CountTraced("Документ не активизирован"), 5);
}

TEST_F(Entry, ACommandThatNeedsACurrentSystemAndFindsNoneSaysSo) {
  CLibParam empty;
  ASSERT_TRUE(empty.Load());
  empty.parts.resize(1);
  empty.parts[0].systems.clear();
  empty.Save();
  const auto library = host::testing::Library::Load(InstalledLibrary());
  NewSheet();
  library->Run(2);
  library->Run(6);
  EXPECT_EQ(CountTraced("Не задана текущая система"), 2);
  library->Run(4);  // the specification needs no current system
  EXPECT_EQ(CountTraced("Не задана текущая система"), 2);
}

TEST_F(Entry, AMissingLineStyleLibraryStopsEveryCommand) {
  // The installed library's own folder cannot be touched: run a copy without its line styles.
  std::filesystem::copy(std::filesystem::path(InstalledLibrary()).parent_path(), folder_ / "copy",
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(folder_ / "copy" / "Utilnet.lcs");
  const auto library = host::testing::Library::Load((folder_ / "copy" / "Utilnet.dtw").string());
  NewSheet();
  library->Run(2);
  library->Run(9);
  EXPECT_EQ(CountTraced("Невозможно открыть файл стилей линий"), 2);
  EXPECT_FALSE(Traced("не является листом"));
  EXPECT_TRUE(host::inspect::ActiveDocument()->curveStyles.empty());
}

TEST_F(Entry, TheExamplesRun) {
  platform::SetFolder(3, "");  // a run copies the installed settings folder into its own
  for (const char* name : {"utilnet-entry.json", "utilnet-entry-no-document.json", "utilnet-3-settings.json"}) {
    const std::string script = platform::ExtractFilePath(UTILNET_EXAMPLE) + name;
    const auto out = folder_ / "run" / name;
    host::inspect::Reset();  // each script starts from a host without documents, as drafton run does
    std::ostringstream log;
    const auto run = host::testing::RunScript(script, out.string(), true, log);
    ASSERT_TRUE(run.ok) << run.error << "\n" << log.str();
    // The strict run has checked the message's text; the run with a sheet leaves the settings.
    if (std::string(name) == "utilnet-entry.json") {
      EXPECT_TRUE(std::filesystem::exists(out / "settings" / "Utilnet.cfg"));
      EXPECT_EQ(host::inspect::ActiveDocument()->curveStyles.size(), 17u);
    }
    // The settings sheet's OK wrote the new system with its layer and line style.
    if (std::string(name) == "utilnet-3-settings.json") {
      CLibParam written;
      written.FromBytes(ReadBytes((out / "settings" / "Utilnet.cfg").string()));
      const CPart& gas = written.parts.at(4);
      ASSERT_EQ(gas.systems.size(), 8u);
      const CSystemProp& added = gas.systems.back();
      EXPECT_EQ(added.common.name, "Г7 - Газопровод дворовый");
      EXPECT_EQ(added.layers.segmentLayer.number, 405);
      EXPECT_EQ(added.layers.segmentLayer.colour, 0x0080FF);  // #FF8000 with red in the low byte
      EXPECT_EQ(added.styles.designed.axisStyle, 305);
    }
  }
}

}  // namespace
}  // namespace utilnet
