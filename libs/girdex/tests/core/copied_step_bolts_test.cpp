// Step bolts on a member, the node copied with the host's copy tool, the whole drawing selected, along
// the member's line and across it: the mark's CNC data and detail drawing are those of the uncopied
// member, and the copy's bolts are the copy's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "example_runs.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStepBoltsExample = "girdex-cnc-step-bolts";
constexpr const char* kDrawing = "girdex-joint-lines.hdw";
constexpr const char* kCncForm = "Подготовка данных для ЧПУ";
constexpr long long kStepBoltKey = 169231398845;
constexpr long long kMemberIdKey = 144164609410;
constexpr std::size_t kIdHex = 16;  // a member id: the row's first 8 bytes

struct Made {
  std::map<std::string, std::vector<std::tuple<bool, double, double, double, double, double>>> cnc;
  std::map<std::string, std::vector<std::string>> details;  // each part document's objects, refs aside
  bool operator==(const Made&) const = default;
};

Made MadeIn(const fs::path& folder) {
  Made made;
  const auto round = [](double v) { return std::round(v * 1000) / 1000 + 0.0; };
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() == ".dxf") {
      std::ifstream in(e.path(), std::ios::binary);
      auto& shapes = made.cnc[name];
      for (const DxfShape& s : DxfShapes({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}))
        shapes.emplace_back(s.circle, round(s.x1), round(s.y1), round(s.x2), round(s.y2), round(s.r));
      std::sort(shapes.begin(), shapes.end());
    } else if (e.path().extension() == ".hdw" && name != "out.hdw" && name != kDrawing) {
      const nlohmann::json doc = ReadJson(e.path());
      for (nlohmann::json o : doc["objects"]) {
        for (const char* key : {"ref", "owner", "view"}) o.erase(key);
        made.details[name].push_back(o.dump());
      }
    }
  }
  return made;
}

// The saved drawing's step-bolt circles by the member id they carry, each told whether it stands
// on the marking line that holds that id.
std::map<std::string, std::vector<bool>> BoltsOnTheirLines(const nlohmann::json& doc) {
  std::map<long long, const nlohmann::json*> objects;
  for (const nlohmann::json& o : doc["objects"]) objects[o["ref"].get<long long>()] = &o;
  std::map<std::string, const nlohmann::json*> lines;
  for (const nlohmann::json& a : doc["attributes"])
    if (a["key"] == kMemberIdKey && objects.count(a["owner"]) && (*objects[a["owner"]])["kind"] == "segment")
      lines[a["raw"].get<std::string>().substr(0, kIdHex)] = objects[a["owner"]];
  std::map<std::string, std::vector<bool>> bolts;
  for (const nlohmann::json& a : doc["attributes"]) {
    if (a["key"] != kStepBoltKey || !objects.count(a["owner"])) continue;
    const std::string id = a["raw"].get<std::string>().substr(0, kIdHex);
    const nlohmann::json& c = (*objects[a["owner"]])["data"]["c"];
    bool on = false;
    if (lines.count(id)) {
      const nlohmann::json& l = (*lines[id])["data"];
      const double ax = l["a"][0], ay = l["a"][1], bx = l["b"][0], by = l["b"][1];
      const double x = c[0], y = c[1], len = std::hypot(bx - ax, by - ay);
      const double along = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / len;
      const double across = ((y - ay) * (bx - ax) - (x - ax) * (by - ay)) / len;
      on = along >= -0.1 && along <= len + 0.1 && std::fabs(across) <= 0.1;
    }
    bolts[id].push_back(on);
  }
  return bolts;
}

TEST_F(ExampleRuns, StepBoltsOfANodeCopiedAlongOrAcrossItsLineAreEachMembersOwn) {
  const auto make = [&](const std::string& name, const nlohmann::json& copy) {
    const auto run = Run(name, kStepBoltsExample, {}, kCncAndDetails, CncAndDetailsInput(), [&](nlohmann::json& s) {
      // The bolts placed, the drawing copied, then the CNC data and the details of every part.
      s["commands"] = {1, 56};
      if (!copy.is_null()) s["commands"].insert(s["commands"].end(), {{{"select", "all"}}, copy});
      nlohmann::json& input = s["input"];
      input.erase(std::find_if(input.begin(), input.end(), [](const nlohmann::json& i) { return i.value("form", "") == kCncForm; }),
                  input.end());
    });
    EXPECT_TRUE(run.ok) << run.error;
    return MadeIn(folder);
  };
  const Made plain = make("plain", nullptr);
  ASSERT_EQ(plain.cnc.size(), 1u);
  const auto& shapes = plain.cnc.begin()->second;
  EXPECT_EQ(std::count_if(shapes.begin(), shapes.end(), [](const auto& s) { return std::get<0>(s); }), 9);
  ASSERT_EQ(plain.details.size(), 1u);
  for (const nlohmann::json& copy : {nlohmann::json{{"copy", {10, 0}}}, nlohmann::json{{"copy", {0, -300}}}}) {
    SCOPED_TRACE(copy.dump());
    EXPECT_TRUE(make("copied", copy) == plain);
    const auto bolts = BoltsOnTheirLines(ReadJson(folder / "out.hdw"));
    ASSERT_EQ(bolts.size(), 2u) << "the member's bolts and its copy's, each under its member's id";
    for (const auto& [id, on] : bolts) EXPECT_EQ(on, std::vector<bool>(9, true)) << id;
  }
}

}  // namespace
}  // namespace girdex::testing
