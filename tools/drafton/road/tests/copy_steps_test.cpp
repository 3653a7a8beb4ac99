#include "copy_steps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "judging.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A pipe (a library macro and its line) and the specification object that bills it.
json Pipe(int ref, double x, const json& spcNames) {
  return json::array({
      {{"ref", ref}, {"owner", 0}, {"kind", "macro"}, {"view", 0},
       {"data", {{"library", "Pipes\\Pipes.dtw"}, {"command", 4}, {"params", "0a0b"}, {"placement", {x, 10.0}}}}},
      {{"ref", ref + 1}, {"owner", ref}, {"kind", "segment"}, {"view", 0}, {"data", {{"a", {x, 10.0}}, {"b", {x + 80, 10.0}}}}},
      {{"ref", ref + 2}, {"owner", 0}, {"kind", "specification"}, {"view", 0},
       {"data", {{"geometry", spcNames}, {"leaders", json::array()}, {"columns", json::array({{{"name", "Наименование"}, {"items", json::array({{{"text", "Труба 57х3"}}})}}})}}}},
  });
}

class RoadCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("road-copy-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  road::Canon Read(const json& objects) {
    const fs::path p = dir_ / "doc.hdw";
    std::ofstream(p) << json{{"objects", objects}}.dump();
    std::string error;
    auto c = road::ReadCanon(p, &error);
    EXPECT_TRUE(c) << error;
    return c ? *c : road::Canon{};
  }
  static bool Has(const road::Findings& f, const std::string& check, const std::string& object, const std::string& what) {
    for (const road::Finding& x : f)
      if (x.check == check && x.object == object && x.what == what) return true;
    return false;
  }
  fs::path dir_;
};

json Joined(json a, const json& b) {
  for (const auto& o : b) a.push_back(o);
  return a;
}

TEST_F(RoadCopy, TheCopiedDrawingBillsEachOriginalAndEachCopyOnce) {
  const road::Canon before = Read(Pipe(1, 0, {1}));
  // Copied by (100, 0): the copy with its own specification object.
  EXPECT_TRUE(road::CopiedDrawingFindings(before, Read(Joined(Pipe(1, 0, {1}), Pipe(11, 100, {11}))), 100, 0).empty());

  // The copy's specification object still names the original, and the copy gets one of its own: the
  // original is counted twice.
  json twice = Joined(Pipe(1, 0, {1}), Pipe(11, 100, {1}));
  twice.push_back(Pipe(21, 0, {11})[2]);
  const road::Findings f = road::CopiedDrawingFindings(before, Read(twice), 100, 0);
  EXPECT_TRUE(Has(f, "bill", "the bill", "not twice the original's"));
  EXPECT_TRUE(Has(f, "specification objects", "macro 1", "named otherwise"));
  const road::Verdict v = road::Judge("copy all", f, {}, {});
  EXPECT_FALSE(v.ok) << v.shown;

  // A copy whose drawing is not its original's moved by the offset.
  json off = Joined(Pipe(1, 0, {1}), Pipe(11, 100, {11}));
  off[4]["data"]["b"] = {190.0, 10.0};
  off[3]["data"]["params"] = "0a0c";  // the library's block may keep the place
  const road::Findings g = road::CopiedDrawingFindings(before, Read(off), 100, 0);
  EXPECT_TRUE(Has(g, "copied drawing", "macro 2", "not its original moved"));
  EXPECT_EQ(g.size(), 1u) << road::Shown(g);
}

TEST_F(RoadCopy, AChangedCopyLeavesItsOriginal) {
  const road::Canon both = Read(Joined(Pipe(1, 0, {1}), Pipe(11, 100, {11})));
  bool changed = false;
  EXPECT_TRUE(road::ChangedAloneFindings(both, Read(Joined(Pipe(1, 0, {1}), Pipe(11, 107, {11}))), 2, 1, 1, "the copy changed", &changed).empty());
  EXPECT_TRUE(changed);
  // The copy's change drew its original along.
  const road::Findings f =
      road::ChangedAloneFindings(both, Read(Joined(Pipe(1, 7, {1}), Pipe(11, 107, {11}))), 2, 1, 1, "the copy changed", &changed);
  EXPECT_TRUE(Has(f, "the copy changed", "macro 1", "changed with macro 2")) << road::Shown(f);
  road::ChangedAloneFindings(both, both, 2, 1, 1, "the copy changed", &changed);
  EXPECT_FALSE(changed);
}

}  // namespace
