// A group line the host moved, mirrored, turned or copied whole, through drafton's session runs, in the
// session that laid it and in the drawing opened again: its cables recalculated in form 107 stay where
// the host put them, with their lengths and the board's bill, and the wire-count marks of command 108
// land on the cables where they stand.
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace dadezuvo::group_line_steps {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kLengthType = 161064730633.0;  // a cable's length attribute
constexpr double kCableRows = 248745479335.0;   // the board's cable rows: the bill of its groups
constexpr int kCableName = 8, kCableMetres = 10;  // columns of a cable row
constexpr double kOnTheCable = 5.0;              // a mark's centre from the picked point
constexpr double kSamePlace = 0.01;              // mm between a cable and the one laid again
constexpr double kSameLength = 1e-6;             // mm (a turn leaves rounding in the last digits)
constexpr double kSameAngle = 1e-6;              // degrees
constexpr double kFullTurn = 360.0;
constexpr int kMacros = 11;  // board, box, switch, 3 sockets and 5 cables
constexpr const char* kChain = "dadezuvo-109-cablespec.hdw";

json Whole() { return {{"select", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}; }

// The rotate step turns one macro: the whole line turns as each of its macros turns about one centre.
json Turned(std::vector<double> about, double angle) {
  json turns = json::array();
  for (int n = 1; n <= kMacros; ++n) turns.push_back({{"rotate", n}, {"about", about}, {"angle", angle}});
  return turns;
}

json Then(json first, const json& second) {
  for (const json& c : second) first.push_back(c);
  return first;
}

struct Step {
  const char* name;
  json commands;  // the host's steps on the whole group line
  std::vector<std::vector<double>> picks;  // (3025,3767) on box->switch and (6000,3050) on socket->socket, stepped
};

const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {"move", {Whole(), {{"move", {0, -2000}}}}, {{3025, 1767}, {6000, 1050}}},
      {"mirror", {Whole(), {{"mirror", {0, 2000, 1, 2000}}}}, {{3025, 233}, {6000, 950}}},
      {"copy", {Whole(), {{"copy", {0, -2000}}}}, {{3025, 1767}, {6000, 1050}}},
      {"rotate", Turned({5000, 3000}, 30), {{2906.1, 2676.7}, {5841.0, 3543.3}}},
      // Mirrored cables run the other way (180 degrees) in a turned-over frame, then turn.
      {"mirrorThenRotate", Then({Whole(), {{"mirror", {6000, 0, 6000, 1}}}}, Turned({6000, 3000}, 90)),
       {{5233, 5975}, {5950, 3000}}},
  };
  return steps;
}

// Where the group line was laid: the steps follow in the session that laid it, or in the drawing
// saved there and opened again.
enum class Session { kLaidHere, kReopened };
using Case = std::tuple<Step, Session>;

void PrintTo(const Step& s, std::ostream* os) { *os << s.name; }
void PrintTo(Session s, std::ostream* os) { *os << (s == Session::kReopened ? "reopened" : "laid here"); }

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

struct Cable {
  double x, y, angle, length;
};

std::ostream& operator<<(std::ostream& os, const Cable& c) {
  return os << "(" << c.x << ", " << c.y << ") at " << c.angle << ", " << c.length << " mm";
}

// The cables of a drawing: the macros with a length, by their placement, with that length.
std::vector<Cable> Cables(const json& doc) {
  std::map<long, double> lengths;
  for (const json& a : doc["attributes"])
    if (a.value("key", 0.0) == kLengthType && a.value("owner", 0L) != 0)
      lengths[a["owner"]] = std::stod(a["rows"][0][0].get<std::string>());
  std::vector<Cable> cables;
  for (const Macro& m : TopMacros(doc))
    if (const auto it = lengths.find(m.ref); it != lengths.end())
      cables.push_back({m.x, m.y, std::fmod(std::fmod(m.angle, kFullTurn) + kFullTurn, kFullTurn), it->second});
  return cables;
}

bool SameCable(const Cable& a, const Cable& b) {
  const double turn = std::fabs(a.angle - b.angle);
  return std::hypot(a.x - b.x, a.y - b.y) < kSamePlace && std::min(turn, kFullTurn - turn) < kSameAngle &&
         std::fabs(a.length - b.length) < kSameLength;
}

// The bill of each board: its cable names with their metres.
using Bill = std::vector<std::pair<std::string, double>>;
std::map<long, Bill> Bills(const json& doc) {
  std::map<long, Bill> bills;
  for (const json& a : doc["attributes"])
    if (a.value("key", 0.0) == kCableRows)
      for (const json& row : a["rows"])
        bills[a["owner"]].emplace_back(row[kCableName], std::stod(row[kCableMetres].get<std::string>()));
  return bills;
}

class GroupLineSteps : public libkit::testing::DamagedInputTest, public ::testing::WithParamInterface<Case> {
 protected:
  GroupLineSteps() : DamagedInputTest("dadezuvo-group-line-steps") {}
  // Laid once per process: cases run as processes of their own must not share it half-written.
  static fs::path Kept() {
    return fs::temp_directory_path() / ("dadezuvo-group-line-chain-" + std::to_string(::getpid())) / kChain;
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(Kept().parent_path(), ec);
  }
  void SetUp() override {
    DamagedInputTest::SetUp();
    fs::create_directories(Out());
    if (std::get<Session>(GetParam()) == Session::kLaidHere) return;
    if (!fs::exists(Kept())) {
      // The example lays the group line and calculates its cables once for every reopened case, in a
      // folder of its own: a reopened drawing meets the installed settings, not those the example set.
      fs::create_directories(Kept().parent_path());
      const auto run = libkit::testing::RunScriptFile(fs::path(DADEZUVO_EXAMPLES) / "dadezuvo-109-cablespec.json",
                                                      Kept().parent_path());
      ASSERT_TRUE(run.ok) << run.error;
      ASSERT_TRUE(fs::exists(Kept()));
    }
    fs::copy_file(Kept(), Out() / kChain, fs::copy_options::overwrite_existing);
  }
  // The step, the drawing saved as it stands after it, then `command` with its answers; the drawing
  // after the step and at the end.
  std::pair<json, json> Run(const std::string& name, const json& command, const json& answers) {
    const auto& [step, session] = GetParam();
    json script;
    if (session == Session::kLaidHere) {
      // The example lays the group line and calculates its cables in this session.
      script = json::parse(libkit::testing::ReadBytes(fs::path(DADEZUVO_EXAMPLES) / "dadezuvo-109-cablespec.json"));
      script.erase("render");
    } else {
      script = {{"document", {{"open", kChain}}}, {"library", "Dadezuvo"}, {"commands", json::array()}, {"input", json::array()}};
    }
    for (const json& c : Then(step.commands, {json{{"save", name + "-stepped.hdw"}}, command}))
      script["commands"].push_back(c);
    for (const json& answer : answers) script["input"].push_back(answer);
    script["save"] = name + ".hdw";
    const auto run = libkit::testing::RunScriptJson(Out() / (name + ".json"), script, Out());
    EXPECT_TRUE(run.ok) << name << ": " << run.error;
    if (!run.ok) return {};
    return {json::parse(libkit::testing::ReadBytes(Out() / (name + "-stepped.hdw"))),
            json::parse(libkit::testing::ReadBytes(Out() / (name + ".hdw")))};
  }
};

TEST_P(GroupLineSteps, RecalculatedCablesStayWhereTheHostPutThem) {
  const Step& step = std::get<Step>(GetParam());
  const auto [stepped, recalculated] = Run("recalc", 107,
                                           {{{"form", "Групповая линия"}},
                                            {{"choose", "#9001"}, {"item", "1"}},
                                            {{"click", "#9082"}},
                                            {{"form", "Групповая линия"}},
                                            {{"click", "#1"}}});
  ASSERT_FALSE(recalculated.empty());
  const auto before = Cables(stepped), after = Cables(recalculated);
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(after.size(), before.size());
  std::vector<bool> matched(after.size());
  for (const Cable& cable : before) {
    std::size_t i = 0;
    while (i < after.size() && (matched[i] || !SameCable(cable, after[i]))) ++i;
    EXPECT_LT(i, after.size()) << "no cable laid again at " << cable << " where the step put it";
    if (i < after.size()) matched[i] = true;
  }
  std::set<long> old, renewed;
  for (const Macro& m : TopMacros(stepped)) old.insert(m.ref);
  for (const Macro& m : TopMacros(recalculated))
    if (!old.count(m.ref)) renewed.insert(m.ref);
  EXPECT_GE(renewed.size(), before.size() / (step.name == std::string("copy") ? 2 : 1)) << "no cable was laid again";
  // A copied board gives up its stored bill when the form meets it; the source keeps its own.
  const auto bills = Bills(stepped), recalculatedBills = Bills(recalculated);
  ASSERT_FALSE(recalculatedBills.empty()) << "no board kept its bill";
  for (const auto& [board, bill] : recalculatedBills) {
    ASSERT_TRUE(bills.count(board)) << "board " << board << " got a bill";
    const Bill& was = bills.at(board);
    ASSERT_EQ(bill.size(), was.size()) << "board " << board;
    for (std::size_t i = 0; i < bill.size(); ++i) {
      EXPECT_EQ(bill[i].first, was[i].first);
      EXPECT_NEAR(bill[i].second, was[i].second, kSameLength) << was[i].first;
    }
  }
}

TEST_P(GroupLineSteps, WireCountMarksLandOnTheCablesWhereTheyStand) {
  const Step& step = std::get<Step>(GetParam());
  json picks = json::array();
  for (const auto& p : step.picks) picks.push_back({{"request", "cursor"}, {"value", {{"pick", p}}}});
  picks.push_back({{"request", "cursor"}, {"cancel", true}});
  const auto [stepped, marked] = Run("marks", 108, picks);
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

INSTANTIATE_TEST_SUITE_P(Steps, GroupLineSteps,
                         ::testing::Combine(::testing::ValuesIn(Steps()), ::testing::Values(Session::kLaidHere, Session::kReopened)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(std::get<Step>(info.param).name) +
                                  (std::get<Session>(info.param) == Session::kReopened ? "_reopened" : "_laidHere");
                         });

}  // namespace
}  // namespace dadezuvo::group_line_steps
