/*
 * Checks how a motor's texts are packed into a fixed-size record and how that record reaches the
 * external motor library. The packing needs no host; the library calls run on a FakeHost, and
 * their outcome is read from the driver's trace, the host's error list and the file dialog it was
 * asked to open.
 */
#include "vediruvavor/forms/motor_library.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fake_host.h"
#include "vediruvavor/forms/vent_dialog_host.h"
#include "vediruvavor/base/frame.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace {

TEST(MotorLibrary, TheRecordCarriesSixTextsCutToTheirFields) {
  vent::ProjectSettings project{};
  std::strcpy(project.object, "Склад");
  std::strcpy(project.projectsFolder, "/p");
  const vent::MotorRecord r = vent::MakeMotorRecord("АИР80А4", std::string(400, 'x'), project);
  EXPECT_EQ(platform::GetFixedCp1251(r.texts[0], vent::kTextField), "АИР80А4");
  EXPECT_EQ(platform::GetFixedCp1251(r.texts[1], vent::kTextField), "Склад");
  // The 400 characters are cut to 254. strnlen keeps the scan inside the field even if no
  // terminating zero is found.
  EXPECT_EQ(std::string(r.texts[4], strnlen(r.texts[4], vent::kTextField)).size(), 254u);
  EXPECT_EQ(platform::GetFixedCp1251(r.texts[5], vent::kTextField), "/p");
}

TEST(MotorLibrary, TheLibraryShowsTheTextsAndOneWithoutItsExportIsRefused) {
  FakeHost host;
  vent::InstallDialogHost();
  std::vector<std::string> trace;
  // The sink holds a reference to the local trace, so it must be removed before the test returns,
  // because the driver outlives the test.
  ui::TheDriver().SetTraceSink([&trace](const std::string& line) { trace.push_back(line); });
  vent::MotorRecord record = vent::MakeMotorRecord("АИР80А4", "ВР-80-75", vent::ProjectSettings{});
  EXPECT_TRUE(vent::CallMotorLibrary(platform::FullPath(platform::kLibsFolder, "Drivecat\\Drivecat.dtw"), record));
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "drivecat motor: АИР80А4");
  EXPECT_FALSE(vent::CallMotorLibrary(platform::FullPath(platform::kRootFolder, "outside\\DrivecatPartial\\Drivecat.dtw"),
                                      record));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Ошибка подключения библиотеки");
  // Not in the libraries folder: 1806, then the file dialog (cancelled here).
  EXPECT_FALSE(vent::ShowMotorInfo("АИР80А4", "ВР-80-75"));
  // Errors add up over the test: the refused library left the first one, the library that was not
  // found adds the second.
  ASSERT_EQ(host.errors.size(), 2u);
  EXPECT_EQ(host.errors[1], "ДРАФТОН-библиотека электродвигателей Drivecat.dtw не найдена!");
  EXPECT_EQ(host.openedIn, "1:Drivecat:ДРАФТОН-библиотека электродвигателей|Drivecat.dtw|");
  ui::TheDriver().SetTraceSink(nullptr);
  // Unloading comes while the local FakeHost still exists; it is destroyed when the test returns.
  vent::Frame::Unload();
}

}  // namespace
