// A joint's nut, stud and hole are on one thread, through drafton's session runs: every stud and
// nut the joint's form offers together, at every diameter the form offers, the nut added before the
// diameter is chosen and after it. No message stops the run (a message the script does not answer
// fails it), and the placed joint keeps every element the user stacked.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boltset/core/resource_ids.h"
#include "boltset/core/thing_blocks.h"
#include "libkit/testing/damaged_inputs.h"

namespace boltset::joint_threads_runs {
namespace {

using nlohmann::json;

constexpr double kDiameters[] = {12, 16, 20, 24, 27, 30, 36, 42, 48};  // the studs' tables, both pitches

struct Pair {
  const char *stud, *nut;
  bool screwedIn;  // OST 26-2039-96: the screwed-in end goes into a hole below, else a nut below too
};
constexpr Pair kPairs[] = {{"Шпильки ОСТ 26-2039-96", "Гайки ОСТ 26-2038-96", true},
                           {"Шпильки ОСТ 26-2039-96", "Гайки ОСТ 26-2041-96", true},
                           {"Шпильки ОСТ 26-2040-96", "Гайки ОСТ 26-2038-96", false},
                           {"Шпильки ОСТ 26-2040-96", "Гайки ОСТ 26-2041-96", false}};

json Add(const char* node, int button) {
  return json::array({{{"node", "trvAllItem"}, {"text", node}}, {{"click", "ToolBar1"}, {"button", button}}});
}

// One joint per diameter, each placed apart: stud, nut and washer above (a screwed-in stud's hole
// below, added last; else washer and nut below), the diameter chosen before the nut or after the
// nuts and washers.
json Script(const Pair& p, bool nutFirst, const std::string& save) {
  constexpr int kAbove = 2, kBelow = 3;
  json commands = json::array(), input = json::array();
  int k = 0;
  for (double d : kDiameters) {
    commands.push_back(cmd::kJoint);
    json steps = json::array({{{"form", "Крепежный элемент"}}});
    const json choose = {{"choose", "cmbDm"}, {"item", std::to_string(static_cast<int>(d))}};
    for (const json& s : Add(p.stud, kAbove)) steps.push_back(s);
    if (!nutFirst) steps.push_back(choose);
    for (const json& s : Add(p.nut, kAbove)) steps.push_back(s);
    for (const json& s : Add("Шайбы ОСТ 26-2042-96", kAbove)) steps.push_back(s);
    if (!p.screwedIn) {
      for (const json& s : Add("Шайбы ОСТ 26-2042-96", kBelow)) steps.push_back(s);
      for (const json& s : Add(p.nut, kBelow)) steps.push_back(s);
    }
    if (nutFirst) steps.push_back(choose);
    for (const json& s : Add("Отверстие", kBelow))
      if (p.screwedIn) steps.push_back(s);
    steps.push_back({{"click", "btbOk"}});
    const double x = 80 + 90 * k++;
    steps.push_back({{"request", "cursor"}, {"value", {{"pick", {x, 60}}}}});
    steps.push_back({{"request", "cursor"}, {"value", {{"pick", {x, 190}}}}});
    steps.push_back({{"request", "cursor"}, {"cancel", true}});
    for (const json& s : steps) input.push_back(s);
  }
  return {{"document", {{"new", "fragment"}}}, {"library", "Boltset"}, {"commands", commands},
          {"input", input}, {"save", save}};
}

std::vector<std::uint8_t> Bytes(const std::string& hex) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

template <class T>
T At(const std::vector<std::uint8_t>& b, std::size_t offset) {
  T v{};
  if (offset + sizeof v <= b.size()) std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}

// A placed joint's children from its stored block: command, diameter and pitch (a washer's none).
struct Child {
  std::int32_t command;
  double d, pitch;
};

std::vector<Child> Children(const std::vector<std::uint8_t>& b) {
  std::vector<Child> out;
  const auto n = At<std::int32_t>(b, 128);
  std::size_t at = 132;
  for (std::int32_t i = 0; i < n && at + sizeof(CommonBlock) <= b.size(); ++i) {
    const auto command = At<std::int32_t>(b, at + offsetof(CommonBlock, command));
    const std::size_t own = at + sizeof(CommonBlock);
    switch (command) {
      case cmd::kNut2038:
      case cmd::kNut2041:
        out.push_back({command, At<double>(b, own + offsetof(NutPart, d)), At<double>(b, own + offsetof(NutPart, pitch))});
        at += sizeof(NutBlock);
        break;
      case cmd::kStud2039:
      case cmd::kStud2040:
        out.push_back({command, At<double>(b, own + offsetof(StudPart, d)), At<double>(b, own + offsetof(StudPart, pitch))});
        at += sizeof(StudBlock);
        break;
      case cmd::kHole:
        out.push_back({command, At<double>(b, own + offsetof(HolePart, d)), At<double>(b, own + offsetof(HolePart, pitch))});
        at += sizeof(HoleBlock);
        break;
      case cmd::kWasher2042:
        out.push_back({command, At<double>(b, own), 0});
        at += sizeof(WasherBlock);
        break;
      default: return out;  // no size to step over
    }
  }
  return out;
}

class JointThreadsRuns : public libkit::testing::DamagedInputTest {
 protected:
  JointThreadsRuns() : DamagedInputTest("boltset-joint-threads") {}
};

TEST_F(JointThreadsRuns, EveryStudAndNutShareOneThreadInEitherOrder) {
  for (const Pair& p : kPairs) {
    for (bool nutFirst : {true, false}) {
      const std::string what = std::string(p.stud) + " + " + p.nut + (nutFirst ? ", nut before the diameter" : ", diameter first");
      SCOPED_TRACE(what);
      const std::string name = "joint.hfr";
      const auto run = libkit::testing::RunScriptJson(Out() / "joint.json", Script(p, nutFirst, name), Out());
      ASSERT_TRUE(run.ok) << run.error;
      const json doc = json::parse(libkit::testing::ReadBytes(Out() / name));
      std::vector<std::vector<Child>> joints;
      for (const json& o : doc["objects"])
        if (o["kind"] == "macro" && o["owner"] == 0 && o["data"]["command"] == cmd::kJoint)
          joints.push_back(Children(Bytes(o["data"]["params"])));
      ASSERT_EQ(joints.size(), std::size(kDiameters));
      for (std::size_t k = 0; k < joints.size(); ++k) {
        const double d = kDiameters[k];
        SCOPED_TRACE("d " + std::to_string(d));
        const std::vector<Child>& c = joints[k];
        // Nut, washer, stud, then the hole or washer and nut: nothing dropped.
        ASSERT_EQ(c.size(), p.screwedIn ? 4u : 5u);
        const Child& stud = c[2];
        EXPECT_EQ(stud.d, d);
        ASSERT_GT(stud.pitch, 0);
        for (const Child& e : c) {
          EXPECT_EQ(e.d, d) << "element " << e.command;
          if (e.command != cmd::kWasher2042) EXPECT_EQ(e.pitch, stud.pitch) << "element " << e.command << " off the stud's thread";
        }
        EXPECT_EQ(c[0].command == cmd::kNut2038 || c[0].command == cmd::kNut2041, true);
        if (!p.screwedIn) EXPECT_EQ(c[4].command, c[0].command);
      }
    }
  }
}

// The thread the user gives an edited stud or nut leads: the other elements take it where they have
// it (the nuts ОСТ 26-2041 come fine or coarse), else the form says so and the joint keeps a thread
// they all share. Each case: stud, nut above, washer, and a washer and a second nut below or a hole;
// then the element at `row` edited to the fine pitch (the form of a stud ОСТ 26-2039 offers no
// pitch: it is edited through its nut).
TEST_F(JointThreadsRuns, AnEditedStudOrNutLeadsWhereTheOthersFollow) {
  struct Case {
    const char *stud, *nutAbove, *nutBelow;  // no nut below: a hole
    int row;                                 // 0 the nut above, 2 the stud
    const char* form;                        // its dialog, and the dialog's OK
    const char* ok;
    bool refused;
    double pitch;  // of every threaded element afterwards (M24: coarse 3, fine 2)
  };
  constexpr const char* k2041 = "Гайки ОСТ 26-2041-96";
  constexpr const char* k2038 = "Гайки ОСТ 26-2038-96";
  const Case cases[] = {
      {"Шпильки ОСТ 26-2040-96", k2041, k2041, 2, "Шпильки ОСТ 26-2040-96", "Button1", false, 2},
      {"Шпильки ОСТ 26-2040-96", k2041, k2038, 2, "Шпильки ОСТ 26-2040-96", "Button1", true, 3},
      {"Шпильки ОСТ 26-2039-96", k2041, nullptr, 0, k2041, "btnOk", false, 2},
      {"Шпильки ОСТ 26-2040-96", k2041, k2038, 0, k2041, "btnOk", true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stud) + " + " + c.nutAbove + " / " + (c.nutBelow ? c.nutBelow : "hole") + ", row " +
                 std::to_string(c.row) + " made fine");
    json input = json::array({{{"form", "Крепежный элемент"}}});
    const auto add = [&](const char* node, int button) {
      for (const json& s : Add(node, button)) input.push_back(s);
    };
    add(c.stud, 2);
    input.push_back({{"choose", "cmbDm"}, {"item", "24"}});
    add(c.nutAbove, 2);
    add("Шайбы ОСТ 26-2042-96", 2);
    if (c.nutBelow) {
      add("Шайбы ОСТ 26-2042-96", 3);
      add(c.nutBelow, 3);
    } else {
      add("Отверстие", 3);
    }
    for (const json& s : json::array({{{"select", "lsvListItem"}, {"index", c.row}},
                                      {{"dblclick", "lsvListItem"}},
                                      {{"form", c.form}},
                                      {{"check", "chbStepType"}},
                                      {{"click", c.ok}}}))
      input.push_back(s);
    if (c.refused) {
      input.push_back({{"form", "TfRgnDialog"}});
      input.push_back({{"click", "OK"}});
    }
    for (const json& s : json::array({{{"form", "Крепежный элемент"}},
                                      {{"click", "btbOk"}},
                                      {{"request", "cursor"}, {"value", {{"pick", {80, 60}}}}},
                                      {{"request", "cursor"}, {"value", {{"pick", {80, 190}}}}},
                                      {{"request", "cursor"}, {"cancel", true}}}))
      input.push_back(s);
    const json script = {{"document", {{"new", "fragment"}}}, {"library", "Boltset"}, {"command", cmd::kJoint},
                         {"input", input}, {"save", "edited.hfr"}};
    const auto run = libkit::testing::RunScriptJson(Out() / "edited.json", script, Out());
    ASSERT_TRUE(run.ok) << run.error;
    const json doc = json::parse(libkit::testing::ReadBytes(Out() / "edited.hfr"));
    int joints = 0;
    for (const json& o : doc["objects"]) {
      if (o["kind"] != "macro" || o["owner"] != 0 || o["data"]["command"] != cmd::kJoint) continue;
      ++joints;
      const std::vector<Child> children = Children(Bytes(o["data"]["params"]));
      ASSERT_EQ(children.size(), c.nutBelow ? 5u : 4u);
      for (const Child& e : children)
        if (e.command != cmd::kWasher2042) EXPECT_EQ(e.pitch, c.pitch) << "element " << e.command;
    }
    EXPECT_EQ(joints, 1);
  }
}

}  // namespace
}  // namespace boltset::joint_threads_runs
