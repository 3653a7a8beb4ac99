#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/inspect.h"
#include "libkit/testing/host_test.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace rizizi::testing {

// Each test gets its own settings folder (Rizizi.cfg and the registry live there), a fresh host
// and an empty input queue.
class HostTest : public libkit::testing::HostTest {
 protected:
  HostTest() : libkit::testing::HostTest("rizizi") {}
  // A title block cell of the active document; empty when it was never filled.
  static std::string Stamp(int cell) {
    const host::Document* doc = host::inspect::ActiveDocument();
    return doc ? dt::GetStampCell(doc->ref.value(), cell) : std::string();
  }
};

// Each test starts in a new fragment.
class FragmentTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    NewFragment();
  }
};

// The lines the input driver traces (forms shown, buttons pressed, messages) are kept by every test.
using TracedTest = HostTest;

}  // namespace rizizi::testing
