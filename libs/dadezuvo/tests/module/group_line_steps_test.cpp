// A group line the host moved, mirrored or copied whole, through drafton's session runs: its cables
// recalculated in form 107 stay where the host put them, with their lengths, and the wire-count marks
// of command 108 land on the cables where they stand.
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace dadezuvo::group_line_steps {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kLengthType = 161064730633.0;  // a cable's length attribute
constexpr double kOnTheCable = 5.0;              // a mark's centre from the picked point
constexpr const char* kChain = "dadezuvo-109-cablespec.hdw";

struct Step {
  const char* name;
  json command;  // the host's step on the whole group line
  std::vector<std::vector<double>> picks;  // points of the stepped cables
};

const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {"move", {{"move", {0, -2000}}}, {{3025, 1767}, {6000, 1050}}},
      {"mirror", {{"mirror", {0, 2000, 1, 2000}}}, {{3025, 233}, {6000, 950}}},
      {"copy", {{"copy", {0, -2000}}}, {{3025, 1767}, {6000, 1050}}},
  };
  return steps;
}

void PrintTo(const Step& s, std::ostream* os) { *os << s.name; }

struct Macro {
  long ref;
  double x, y, angle;
  std::vector<double> box;
};

std::vector<Macro> TopMacros(const json& doc) {
  std::map<long, long> owner;
  for (const json& o : doc["objects"]) owner[o["ref"].get<long>()] = o.value("owner", 0L);
  std::vector<Macro> out;
  std::map<long, std::size_t> index;
  for (const json& o : doc["objects"]) {
    if (o["kind"] != "macro" || o.value("owner", 0L) != 0) continue;
    const json& d = o["data"];
    index[o["ref"]] = out.size();
    out.push_back({o["ref"], d["placement"][0], d["placement"][1], d.value("angle", 0.0), {1e300, 1e300, -1e300, -1e300}});
  }
  for (const json& o : doc["objects"]) {
    if (o["kind"] != "segment") continue;
    long top = o["ref"];
    while (owner[top] != 0) top = owner[top];
    const auto it = index.find(top);
    if (it == index.end()) continue;
    std::vector<double>& b = out[it->second].box;
    for (const json& p : {o["data"]["a"], o["data"]["b"]}) {
      b[0] = std::min(b[0], p[0].get<double>()), b[1] = std::min(b[1], p[1].get<double>());
      b[2] = std::max(b[2], p[0].get<double>()), b[3] = std::max(b[3], p[1].get<double>());
    }
  }
  return out;
}

// The cables of a drawing: the macros with a length, by their placement, with that length.
std::multimap<std::pair<long, long>, std::string> Cables(const json& doc) {
  std::map<long, std::string> lengths;
  for (const json& a : doc["attributes"])
    if (a.value("key", 0.0) == kLengthType && a.value("owner", 0L) != 0) lengths[a["owner"]] = a["rows"].dump();
  std::multimap<std::pair<long, long>, std::string> cables;
  for (const Macro& m : TopMacros(doc))
    if (const auto it = lengths.find(m.ref); it != lengths.end())
      cables.emplace(std::make_pair(std::lround(m.x), std::lround(m.y)), it->second + " at " + std::to_string(std::lround(m.angle)));
  return cables;
}

class GroupLineSteps : public libkit::testing::DamagedInputTest, public ::testing::WithParamInterface<Step> {
 protected:
  GroupLineSteps() : DamagedInputTest("dadezuvo-group-line-steps") {}
  static fs::path Kept() { return fs::temp_directory_path() / "dadezuvo-group-line-chain" / kChain; }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(Kept().parent_path(), ec);
  }
  void SetUp() override {
    DamagedInputTest::SetUp();
    fs::create_directories(Out());
    if (!fs::exists(Kept())) {
      // The example lays the group line and calculates its cables once for every step.
      const auto run = libkit::testing::RunScriptFile(fs::path(DADEZUVO_EXAMPLES) / "dadezuvo-109-cablespec.json", Out());
      ASSERT_TRUE(run.ok) << run.error;
      fs::create_directories(Kept().parent_path());
      fs::copy_file(Out() / kChain, Kept());
    }
    fs::copy_file(Kept(), Out() / kChain, fs::copy_options::overwrite_existing);
  }
  json Run(const char* name, json commands, json input) {
    const std::string saved = std::string(name) + ".hdw";
    const auto run = libkit::testing::RunScriptJson(Out() / (std::string(name) + ".json"),
                                                    {{"document", {{"open", kChain}}},
                                                     {"library", "Dadezuvo"},
                                                     {"commands", std::move(commands)},
                                                     {"input", std::move(input)},
                                                     {"save", saved}},
                                                    Out());
    EXPECT_TRUE(run.ok) << name << ": " << run.error;
    return run.ok ? json::parse(libkit::testing::ReadBytes(Out() / saved)) : json::object();
  }
  static json Whole() { return {{"select", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}; }
};

// In the session that laid the group line: its form then knows the line's groups.
TEST_P(GroupLineSteps, RecalculatedCablesStayWhereTheHostPutThem) {
  const Step& step = GetParam();
  json script = json::parse(libkit::testing::ReadBytes(fs::path(DADEZUVO_EXAMPLES) / "dadezuvo-109-cablespec.json"));
  script.erase("render");
  const std::string name = std::string("recalc-") + step.name;
  for (const json& c : {Whole(), step.command, json{{"save", name + "-stepped.hdw"}}, json(107)})
    script["commands"].push_back(c);
  for (const json& answer : json::array({{{"form", "Групповая линия"}},
                                         {{"choose", "#9001"}, {"item", "1"}},
                                         {{"click", "#9082"}},
                                         {{"form", "Групповая линия"}},
                                         {{"click", "#1"}}}))
    script["input"].push_back(answer);
  script["save"] = name + ".hdw";
  const auto run = libkit::testing::RunScriptJson(Out() / (name + ".json"), script, Out());
  ASSERT_TRUE(run.ok) << run.error;
  const json stepped = json::parse(libkit::testing::ReadBytes(Out() / (name + "-stepped.hdw")));
  const json recalculated = json::parse(libkit::testing::ReadBytes(Out() / (name + ".hdw")));
  const auto before = Cables(stepped), after = Cables(recalculated);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(after, before) << "the cables laid again are not where the step put them, or not as long";
  std::set<long> old, renewed;
  for (const Macro& m : TopMacros(stepped)) old.insert(m.ref);
  for (const Macro& m : TopMacros(recalculated))
    if (!old.count(m.ref)) renewed.insert(m.ref);
  EXPECT_GE(renewed.size(), before.size() / (step.command.contains("copy") ? 2 : 1)) << "no cable was laid again";
}

TEST_P(GroupLineSteps, WireCountMarksLandOnTheCablesWhereTheyStand) {
  const Step& step = GetParam();
  json input = json::array();
  for (const auto& p : step.picks) input.push_back({{"request", "cursor"}, {"value", {{"pick", p}}}});
  input.push_back({{"request", "cursor"}, {"cancel", true}});
  const std::string name = std::string("marks-") + step.name;
  const json stepped = Run((name + "-stepped").c_str(), {Whole(), step.command}, json::array());
  const json marked = Run(name.c_str(), {Whole(), step.command, 108}, input);
  ASSERT_FALSE(marked.empty());
  const auto all = TopMacros(marked);
  const std::size_t before = TopMacros(stepped).size();
  ASSERT_EQ(all.size(), before + step.picks.size()) << "one mark a pick";
  for (std::size_t i = 0; i < step.picks.size(); ++i) {
    const Macro& mark = all[before + i];
    const double cx = (mark.box[0] + mark.box[2]) / 2, cy = (mark.box[1] + mark.box[3]) / 2;
    EXPECT_LT(std::hypot(cx - step.picks[i][0], cy - step.picks[i][1]), kOnTheCable)
        << "the mark of pick " << i << " stands at (" << cx << ", " << cy << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, GroupLineSteps, ::testing::ValuesIn(Steps()),
                         [](const ::testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dadezuvo::group_line_steps
