#include "other_view_steps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A sheet of its system view and a main view 1:10, a symbol and a line of it in the main view.
json Sheet() {
  return {{"currentView", 5},
          {"views", json::array({{{"ref", 2}, {"number", 0}, {"x", 0.0}, {"y", 0.0}, {"scale", 1.0}, {"angle", 0.0}},
                                 {{"ref", 5}, {"number", 1}, {"x", 90.0}, {"y", 170.0}, {"scale", 0.1}, {"angle", 0.0}}})},
          {"objects", json::array({{{"ref", 7}, {"owner", 0}, {"kind", "macro"}, {"view", 5},
                                    {"data", {{"library", "Symdoc\\Symdoc.dtw"}, {"command", 31}, {"placement", {10.0, 20.0}}}}},
                                   {{"ref", 8}, {"owner", 7}, {"kind", "segment"}, {"view", 5},
                                    {"data", {{"a", {10.0, 20.0}}, {"b", {40.0, 20.0}}}}}})}};
}

TEST(RoadOtherView, TheAddedViewIsAnotherScalePlaceAndAngleOfItsOwn) {
  int number = 0;
  const json with = road::WithAddedView(Sheet(), 315, 74, &number);
  ASSERT_EQ(with["views"].size(), 3u);
  const json& v = with["views"][2];
  EXPECT_EQ(number, 2);
  EXPECT_EQ(v["number"], 2);
  EXPECT_DOUBLE_EQ(v["scale"].get<double>(), 0.05);  // half the current view's
  EXPECT_DOUBLE_EQ(v["angle"].get<double>(), 30);
  EXPECT_DOUBLE_EQ(v["x"].get<double>(), 315);
  EXPECT_GT(v["ref"].get<int>(), 8);  // no reference of the document's
}

class RoadOtherViewFindings : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("road-other-view-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  road::Canon Read(const json& doc) {
    std::ofstream(dir_ / "doc.hdw") << doc.dump();
    std::string error;
    auto c = road::ReadCanon(dir_ / "doc.hdw", &error);
    EXPECT_TRUE(c) << error;
    return c ? *c : road::Canon{};
  }
  fs::path dir_;
};

// The edits with the added view current leave the symbol where they leave it with the main view
// current; one drawn again into the current view (the symbol moved into another view) is found.
TEST_F(RoadOtherViewFindings, ASymbolMovedIntoTheCurrentViewIsFound) {
  int number = 0;
  const json main = road::WithAddedView(Sheet(), 315, 74, &number);
  json other = main;
  other["currentView"] = other["views"][2]["ref"];
  EXPECT_TRUE(road::OtherViewFindings(Read(main), Read(other), "other view current").empty());
  const json addedRef = other["views"][2]["ref"];
  other["objects"][0]["view"] = addedRef, other["objects"][1]["view"] = addedRef;
  const road::Findings f = road::OtherViewFindings(Read(main), Read(other), "other view current");
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f[0].object, "macro 1");
  EXPECT_EQ(f[0].what, ".view");
}

}  // namespace
