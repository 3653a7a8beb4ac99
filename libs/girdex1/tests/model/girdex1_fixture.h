/*
 * Gives each test a fixed local time, a restarted id clock and the configuration as it is at load,
 * on top of the host that HostTest prepares. The base SetUp runs first and the base TearDown last,
 * so the work here happens while the host exists. CfgFile::cfgFile is one object for the whole
 * process, so it is reset before and after a test.
 */
#pragma once

#include <cstring>
#include <ctime>
#include <string>

#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "libkit/testing/host_test.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace girdex1::testing {

// A fresh host, settings folder and configuration object around each test, at a fixed time.
class Girdex1Test : public libkit::testing::HostTest {
 protected:
  Girdex1Test() : HostTest("girdex1") {}

  void SetUp() override {
    HostTest::SetUp();
    SetLocalTime(2026, 12, 19, 10, 0, 0);
    ResetConfiguration();
    ResetIdClock();
  }
  void TearDown() override {
    ResetConfiguration();
    platform::ClearFixedTime();
    HostTest::TearDown();
  }

  // The configuration object as it is at load.
  static void ResetConfiguration() {
    CfgFile& c = CfgFile::cfgFile;
    // ReadCfgFile works once per process; with this left set, a later test's read would be
    // skipped.
    c.readDone = 0;
    c.shoeProfiles.SetCapacity(0, true);
    c.gussetProfiles.SetCapacity(0, true);
    c.crossBase.Init();
    c.crossJoint = CrosUnitStruct();
    c.shoeBase.Init();
    c.shoeJoint = ShoeUnitStruct();
    c.gussetPlate.Init();
    c.projectData.Init();
    c.InitFlags();
    c.Init();
  }

  static void SetLocalTime(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // Lets mktime decide on daylight saving, so the given hour stays the local one.
    t.tm_isdst = -1;
    platform::SetFixedTime(platform::Clock::from_time_t(std::mktime(&t)) + std::chrono::milliseconds(ms));
  }

  static std::string CfgBytes() {
    std::string bytes;
    platform::ReadFile(CfgFile::FilePath(), bytes);
    return bytes;
  }
};

}  // namespace girdex1::testing
