#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// A library's rebuild in a reopened drawing draws what it draws in the run that placed the drawing
// (the run reopen.symdoc, see tools/drafton/CMakeLists.txt: every kind of symbol the rebuild draws,
// some mirrored, turned or moved by the host; the first run saves and rebuilds, the second reopens the
// saved drawing and rebuilds).

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Read(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// Numbers to a millionth (a reading keeps them; a sum may differ in its last bit), -0 as 0.
json Rounded(const json& v) {
  if (v.is_number_float()) return std::round(v.get<double>() * 1e6) / 1e6 + 0.0;
  if (v.is_array() || v.is_object()) {
    json out = v;
    for (auto& item : out) item = Rounded(item);
    return out;
  }
  return v;
}

// Every object of a saved drawing as text, without the references a reading renumbers: its kind,
// style, layer, view (by number), the macro it is a part of (by command and placement) and its data.
std::vector<std::string> Canonical(const json& doc) {
  std::map<int, int> viewNumbers;
  for (const json& v : doc["views"]) viewNumbers[v["ref"].get<int>()] = v["number"].get<int>();
  std::map<int, const json*> byRef;
  for (const json& o : doc["objects"]) byRef[o["ref"].get<int>()] = &o;
  std::vector<std::string> out;
  for (const json& o : doc["objects"]) {
    json d = {{"kind", o.value("kind", "")}, {"style", o.value("style", 0)}, {"layer", o.value("layer", 0)},
              {"view", o.contains("view") ? viewNumbers[o["view"].get<int>()] : -1}, {"data", Rounded(o["data"])}};
    if (o.contains("owner") && byRef.count(o["owner"].get<int>())) {
      const json& owner = (*byRef[o["owner"].get<int>()])["data"];
      d["owner"] = {owner.value("command", 0), Rounded(owner.value("placement", json::array()))};
    }
    out.push_back(d.dump());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The level marks' macros: their turn and mirror.
std::vector<std::pair<double, bool>> LevelMarkFrames(const json& doc) {
  std::vector<std::pair<double, bool>> out;
  for (const json& o : doc["objects"])
    if (o.value("kind", "") == "macro" && o["data"].value("command", 0) == 31)
      out.emplace_back(o["data"].value("angle", 0.0), o["data"].value("mirrored", false));
  return out;
}

TEST(ReopenedRebuild, DrawsWhatThePlacingRunsRebuildDraws) {
  const fs::path run = fs::path(EXAMPLE_RUNS_DIR) / "reopen.symdoc";
  const json placed = Read(run / "symdoc.hdw");
  const json sameRun = Read(run / "symdoc-same-run.hdw");
  const json reopened = Read(run / "symdoc-again.hdw");
  // The host left marks turned and mirrored; both rebuilds draw every one anew upright.
  const auto before = LevelMarkFrames(placed);
  ASSERT_EQ(before.size(), 5u);
  EXPECT_TRUE(std::any_of(before.begin(), before.end(), [](const auto& f) { return f.second; }));
  EXPECT_TRUE(std::any_of(before.begin(), before.end(), [](const auto& f) { return std::fabs(f.first) > 1; }));
  for (const json* doc : {&sameRun, &reopened})
    for (const auto& [angle, mirrored] : LevelMarkFrames(*doc)) {
      EXPECT_EQ(angle, 0.0);
      EXPECT_FALSE(mirrored);
    }
  EXPECT_NE(Canonical(sameRun), Canonical(placed)) << "the rebuild draws the symbols anew";
  const auto expected = Canonical(sameRun), got = Canonical(reopened);
  std::vector<std::string> missing, extra;
  std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(), std::back_inserter(missing));
  std::set_difference(got.begin(), got.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  EXPECT_EQ(got.size(), expected.size());
  for (const std::string& m : missing) ADD_FAILURE() << "drawn only by the placing run's rebuild: " << m;
  for (const std::string& e : extra) ADD_FAILURE() << "drawn only by the reopened drawing's rebuild: " << e;
}

}  // namespace
