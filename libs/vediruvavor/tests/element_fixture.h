/*
 * Gives element tests a freshly reset host with one sheet, a folder of their own for list files,
 * and helpers that count objects and read texts in the active document. A test writes rows with
 * Table, hands the returned path to a TabledElement and draws; the element then reads its
 * catalogue from there. The host is shared by the whole process, so it is reset both before and
 * after each test.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "host/inspect.h"
#include "hostapi/api2d.h"

// An element that reads its catalogue from a list file the test wrote.
template <class Base>
class TabledElement : public Base {
 public:
  std::string file;

 protected:
  // An empty name answers false, so an element whose file was not set behaves as one without a
  // list.
  bool ListFile(std::string& path) const override {
    path = file;
    return !file.empty();
  }
};

// A clean host with one sheet and a folder of the test's own for its list files.
class ElementFixture : public ::testing::Test {
 protected:
  explicit ElementFixture(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override {
    host::inspect::Reset();
    // The process number and the test name keep tests that run at the same time out of each
    // other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              (prefix_ + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    NewDocument();
  }
  void TearDown() override {
    host::inspect::Reset();
    std::filesystem::remove_all(folder_);
  }
  static void NewDocument() {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    // ASSERT_NE returns from this function only, which is why it must be void; the caller goes on
    // after a failure.
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  std::string Table(const std::string& name, const std::string& rows) {
    const auto path = folder_ / name;
    // The unnamed stream is closed at the end of this statement, so the rows are on disk before
    // the path is returned.
    std::ofstream(path) << rows;
    return path.string();
  }
  static std::size_t ObjectCount() { return host::inspect::ActiveDocument()->objects.size(); }
  static int Count(int objectType) {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.type == objectType;
    return n;
  }
  // Each text drawn, its items joined, with where it starts.
  static std::vector<std::pair<std::string, host::Pt>> Texts() {
    std::vector<std::pair<std::string, host::Pt>> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      // get_if yields null for objects that hold something other than text, and those are skipped.
      const auto* t = std::get_if<host::TextData>(&o.data);
      if (!t) continue;
      std::string text;
      // Items and lines are joined without a separator: lines A and B read as AB, which is what
      // HasText has to be given.
      for (const auto& line : t->lines)
        for (const auto& item : line.items) text += item.text;
      out.emplace_back(text, t->p);
    }
    return out;
  }
  static bool HasText(const std::string& text) {
    for (const auto& [t, p] : Texts())
      if (t == text) return true;
    return false;
  }
  std::string prefix_;
  std::filesystem::path folder_;
};
