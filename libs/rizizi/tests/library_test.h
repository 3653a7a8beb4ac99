#pragma once

// Runs the library as the host loads it from the installation, its forms answered by scripted steps.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/testing/library_run.h"
#include "platform/files.h"
#include "platform/module.h"
#include "test_support.h"
#include "ui/driver.h"

namespace rizizi::testing {

class LibraryTest : public TracedTest {
 protected:
  void SetUp() override {
    TracedTest::SetUp();
    library_ = host::testing::Library::Load("Rizizi");
    module_.Open(library_->Path());
  }
  void TearDown() override {
    library_.reset();
    TracedTest::TearDown();
  }

  // Calls an entry another library calls, with its record.
  template <typename Record>
  void RunEntry(const char* name, Record& record, const nlohmann::json& steps) {
    ui::TheDriver().Load(steps);
    auto entry = module_.Function<void (*)(Record*)>(name);
    ASSERT_NE(entry, nullptr) << name;
    entry(&record);
  }

  // The data of a command's record in Rizizi.cfg; empty when there is none.
  std::vector<std::uint8_t> StoredRecord(int key) const {
    std::vector<std::uint8_t> file;
    if (!platform::ReadFile(Sys("Rizizi.cfg"), file)) return {};
    // Skip to the records: after the fixed fields and two counted texts.
    std::size_t pos = 14;
    std::uint16_t n = 0;
    std::memcpy(&n, &file[pos], 2);
    pos += 2 + n;
    std::memcpy(&n, &file[pos], 2);
    pos += 2 + n + 12 + 1 + 20 + 1 + 788 + 1;
    std::uint16_t count = 0;
    std::memcpy(&count, &file[pos], 2);
    pos += 2;
    for (int i = 0; i < count; ++i) {
      std::int32_t k = 0;
      std::uint16_t length = 0;
      std::memcpy(&k, &file[pos], 4);
      std::memcpy(&length, &file[pos + 4], 2);
      pos += 6;
      if (k == key) return {file.begin() + static_cast<long>(pos), file.begin() + static_cast<long>(pos + length)};
      pos += length;
    }
    return {};
  }

  std::unique_ptr<host::testing::Library> library_;
  platform::Module module_;
};

}  // namespace rizizi::testing
