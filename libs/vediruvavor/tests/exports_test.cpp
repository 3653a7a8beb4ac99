/*
 * Checks the library and its sample data as they are installed, and so needs an installation in
 * the libraries folder to pass. The first test loads the module and calls its exported functions
 * through their symbols; the others look for the sample database and read the sample charts and
 * pictures with the same readers the dialogs have.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "vediruvavor/dialogs/chart_scale.h"
#include "ui/jpeg_image.h"

#include "hostapi/library.h"
#include "hostapi/types.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace {

// The installed library answers its name, menu and toolbar (no command runs: nothing is written).
TEST(Exports, TheLibraryAnswersItsNameMenuAndToolbar) {
  // The pointers and the arrays fetched below belong to the loaded module, so lib has to stay in
  // scope until the last check.
  platform::Module lib(platform::FullPath(dt::kFolderLibs, "Vediruvavor/Vediruvavor.dtw"));
  ASSERT_TRUE(lib) << lib.Error();
  auto name = reinterpret_cast<dt::LibraryNameFn>(lib.Symbol("LIBRARYNAME"));
  auto id = reinterpret_cast<dt::LibraryIdFn>(lib.Symbol("LIBRARYID"));
  auto toolBarId = reinterpret_cast<int (*)(int, int)>(lib.Symbol("LibToolBarId"));
  auto toolbar = reinterpret_cast<dt::LibraryToolbarFn>(lib.Symbol("LIBRARYTOOLBAR"));
  auto menu = reinterpret_cast<dt::LibraryMenuFn>(lib.Symbol("LIBRARYMENU"));
  // Each pointer is checked before the first call, since a missing symbol would otherwise crash
  // the whole test program instead of failing one test.
  ASSERT_TRUE(name && id && toolBarId && toolbar && menu && lib.Symbol("LIBRARYENTRY"));
  EXPECT_NE(lib.Symbol("LibObjInterfaceEntry"), nullptr);
  // The release routines of the host arrays the library hands out.
  EXPECT_NE(lib.Symbol("DelUserFunc"), nullptr);
  EXPECT_NE(lib.Symbol("DelUserFunc2"), nullptr);
  EXPECT_EQ(std::string(name()), "Библиотека проектирования систем вентиляции");
  EXPECT_EQ(id(), 828u);
  // Of the pairs tried only (1, 0) names a toolbar; the others give -1.
  EXPECT_EQ(toolBarId(1, 0), 3001);
  EXPECT_EQ(toolBarId(0, 0), -1);
  EXPECT_EQ(toolBarId(1, 1), -1);
  EXPECT_EQ(toolBarId(0, 5), -1);
  int count = 0;
  const std::uint16_t* buttons = toolbar(&count);
  // An ASSERT, because the last index read below is 14; with fewer buttons the reads would go past
  // the array. The menu below is guarded likewise for index 16.
  ASSERT_EQ(count, 15);
  EXPECT_EQ(buttons[0], 101);
  EXPECT_EQ(buttons[4], 106);
  EXPECT_EQ(buttons[14], 110);
  const dt::LibraryMenuItem* items = menu(&count);
  ASSERT_EQ(count, 17);
  EXPECT_EQ(items[8].command, 107);
  EXPECT_EQ(items[8].level, 1);
  EXPECT_EQ(std::string(items[16].caption), "Редактор Базы Данных");
}

}  // namespace

namespace {

// The sample database installed beside the library is found by the database lookup's folder.
TEST(Exports, TheSampleDatabaseIsInstalledInTheDatabaseFolder) {
  EXPECT_TRUE(platform::FileExists(platform::FullPath(dt::kFolderLibs, "Vediruvavor\\DBase\\Sample.pbd")));
}

TEST(Exports, TheSampleChartsAndPicturesAreInstalledAndRead) {
  for (const char* name : {"Fan_VR", "Grille_AMN", "Silencer_GP"}) {
    const std::string base = platform::FullPath(dt::kFolderLibs, std::string("Vediruvavor\\DBase\\Sample_AERO\\") + name);
    ui::TBitmap picture;
    std::string error;
    EXPECT_TRUE(ui::LoadJpegFile(base + ".jpg", picture, error)) << name << ": " << error;
    // A standard stream knows nothing of the backslashes in these paths, so the name is resolved
    // for the platform first.
    std::ifstream in(platform::ResolvePath(base + ".aer"));
    const auto calibration = vent::dialogs::ReadAeroBase(in);
    ASSERT_TRUE(calibration) << name;
    vent::dialogs::ChartScale scale;
    // Reading the calibration is not enough: the scale must also accept its values.
    EXPECT_TRUE(scale.Calibrate(*calibration)) << name;
  }
  std::ifstream grille(platform::ResolvePath(
      platform::FullPath(dt::kFolderLibs, "Vediruvavor\\DBase\\Sample_AERO\\Grille_AMN.aer")));
  // The regulator follows the calibration in the same stream, so this read has to come first to
  // bring the stream to the right place.
  ASSERT_TRUE(vent::dialogs::ReadAeroBase(grille));
  const auto regulator = vent::dialogs::ReadAeroRegulator(grille);
  ASSERT_TRUE(regulator);
  EXPECT_TRUE(regulator->HasPositions());
  for (int type : {0, 1, 6, 11, 12, 16, 17}) {
    ui::TBitmap picture;
    std::string error;
    EXPECT_TRUE(ui::LoadJpegFile(platform::FullPath(dt::kFolderLibs, "Vediruvavor\\Picture_" + std::to_string(type) + ".jpg"),
                                 picture, error)) << type;
    // The bitmap is filled by the load above, so after a failed load this check fails as well.
    EXPECT_EQ(picture.Width(), 200);
  }
}

}  // namespace
