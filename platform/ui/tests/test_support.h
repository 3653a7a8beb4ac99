#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/driver.h"

namespace ui::testing {

// Each test starts with an empty script, lenient mode and its own trace.
class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheDriver().Reset();
    TheDriver().SetStrict(false);
    TheDriver().SetTraceSink([this](const std::string& line) { trace.push_back(line); });
  }
  void TearDown() override {
    TheDriver().SetTraceSink(nullptr);
    TheDriver().Reset();
  }
  std::vector<std::string> trace;
};

// Records events as "Event:Sender" in the order they fire.
struct EventLog {
  std::vector<std::string> lines;
  void Add(const std::string& event, TObject* sender);
  std::string Joined() const;
};

}  // namespace ui::testing
