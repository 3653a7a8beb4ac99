// A joint's nut, stud and hole are on one thread and fitted alike, through drafton's session runs:
// every stud and nut the joint's form offers together, at every diameter the form offers, the stack
// built before the diameter is chosen and after it, and in every order at one diameter. No message
// stops the run (a message the script does not answer fails it), and the placed joint keeps every
// element the user stacked.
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
// below, else washer and nut below), the diameter chosen before the nut or after the whole stack.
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
    if (p.screwedIn) {
      for (const json& s : Add("Отверстие", kBelow)) steps.push_back(s);
    } else {
      for (const json& s : Add("Шайбы ОСТ 26-2042-96", kBelow)) steps.push_back(s);
      for (const json& s : Add(p.nut, kBelow)) steps.push_back(s);
    }
    if (nutFirst) steps.push_back(choose);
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
  std::size_t at;  // its own part's offset in the joint's block
};

std::vector<Child> Children(const std::vector<std::uint8_t>& b) {
  std::vector<Child> out;
  const auto n = At<std::int32_t>(b, 128);
  std::size_t at = 132;
  for (std::int32_t i = 0; i < n && at + sizeof(CommonBlock) <= b.size(); ++i) {
    const auto command = At<std::int32_t>(b, at + offsetof(CommonBlock, command));
    const std::size_t own = at + sizeof(CommonBlock);
    const std::size_t before = out.size();
    switch (command) {
      case cmd::kNut2038:
      case cmd::kNut2041:
        out.push_back({command, At<double>(b, own + offsetof(NutPart, d)), At<double>(b, own + offsetof(NutPart, pitch)), 0});
        at += sizeof(NutBlock);
        break;
      case cmd::kStud2039:
      case cmd::kStud2040:
        out.push_back({command, At<double>(b, own + offsetof(StudPart, d)), At<double>(b, own + offsetof(StudPart, pitch)), 0});
        at += sizeof(StudBlock);
        break;
      case cmd::kBolt:
        out.push_back({command, At<double>(b, own + offsetof(BoltPart, d)), At<double>(b, own + offsetof(BoltPart, pitch)), 0});
        at += sizeof(BoltBlock);
        break;
      case cmd::kHole:
        out.push_back({command, At<double>(b, own + offsetof(HolePart, d)), At<double>(b, own + offsetof(HolePart, pitch)), 0});
        at += sizeof(HoleBlock);
        break;
      case cmd::kWasher2042:
        out.push_back({command, At<double>(b, own), 0, 0});
        at += sizeof(WasherBlock);
        break;
      default: return out;  // no size to step over
    }
    if (out.size() > before) out.back().at = own;
  }
  return out;
}

class JointThreadsRuns : public libkit::testing::DamagedInputTest {
 protected:
  JointThreadsRuns() : DamagedInputTest("boltset-joint-threads") {}
};

TEST_F(JointThreadsRuns, EveryStudAndNutShareOneThreadInEitherOrder) {
  for (const Pair& p : kPairs) {
    std::vector<std::vector<std::uint8_t>> blocks[2];  // by order: the stack first, the diameter first
    for (bool nutFirst : {true, false}) {
      const std::string what = std::string(p.stud) + " + " + p.nut + (nutFirst ? ", the stack before the diameter" : ", diameter first");
      SCOPED_TRACE(what);
      const std::string name = "joint.hfr";
      const auto run = libkit::testing::RunScriptJson(Out() / "joint.json", Script(p, nutFirst, name), Out());
      ASSERT_TRUE(run.ok) << run.error;
      const json doc = json::parse(libkit::testing::ReadBytes(Out() / name));
      std::vector<std::vector<Child>> joints;
      for (const json& o : doc["objects"]) {
        if (o["kind"] == "macro" && o["owner"] == 0 && o["data"]["command"] == cmd::kJoint) {
          blocks[nutFirst ? 0 : 1].push_back(Bytes(o["data"]["params"]));
          joints.push_back(Children(blocks[nutFirst ? 0 : 1].back()));
        }
      }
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
    // Either order places the same joint, placed where the other's stands: its fields and elements.
    for (std::size_t k = 0; k < std::size(kDiameters); ++k) {
      SCOPED_TRACE(std::string(p.stud) + " + " + p.nut + ", d " + std::to_string(kDiameters[k]));
      EXPECT_EQ(blocks[0][k], blocks[1][k]);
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

// One step of stacking a joint: an element added above or below, or (no node) the diameter chosen.
struct Step {
  const char* node;
  int button;
};

// Every order of the steps that keeps the order within `above` and within `below` (a nut before its
// washer above, which each add puts nearer the base; washer then nut below), the diameter chosen at
// every point between them. The first order is the one the shipped examples use: the diameter first,
// then the elements above, then those below.
std::vector<std::vector<Step>> EveryOrder(const std::vector<Step>& above, const std::vector<Step>& below) {
  std::vector<std::vector<Step>> merged;
  const auto merge = [&](auto&& self, std::size_t a, std::size_t b, std::vector<Step> so_far) -> void {
    if (a == above.size() && b == below.size()) {
      merged.push_back(so_far);
      return;
    }
    if (a < above.size()) {
      so_far.push_back(above[a]);
      self(self, a + 1, b, so_far);
      so_far.pop_back();
    }
    if (b < below.size()) {
      so_far.push_back(below[b]);
      self(self, a, b + 1, so_far);
    }
  };
  merge(merge, 0, 0, {});
  std::vector<std::vector<Step>> orders;
  for (const std::vector<Step>& m : merged) {
    for (std::size_t at = 0; at <= m.size(); ++at) {
      std::vector<Step> order = m;
      order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), Step{nullptr, 0});
      orders.push_back(order);
    }
  }
  return orders;
}

std::string Describe(const std::vector<Step>& order) {
  std::string text;
  for (const Step& s : order) {
    if (!text.empty()) text += ", ";
    text += s.node == nullptr ? "Dm 24" : std::string(s.node) + (s.button == 2 ? " above" : " below");
  }
  return text;
}

// Whatever order the user stacks a stud, its nuts, washers and hole in and chooses the diameter, the
// same joint is placed: every element on one thread, the hole's thread holding the stud's screwed-in
// end, the stud's length fitted alike. The joint goes at M24 (coarse 3, fine 2) from the form's 36.
TEST_F(JointThreadsRuns, EveryOrderOfStackingAndSizingPlacesOneJoint) {
  constexpr int kAbove = 2, kBelow = 3;
  constexpr const char* kWasher = "Шайбы ОСТ 26-2042-96";
  struct Case {
    const char *stud, *nut;
    bool hole;  // a hole below, else a washer and a nut
  };
  const Case cases[] = {{"Шпильки ОСТ 26-2039-96", "Гайки ОСТ 26-2038-96", true},
                        {"Шпильки ОСТ 26-2039-96", "Гайки ОСТ 26-2041-96", true},
                        {"Шпильки ОСТ 26-2040-96", "Гайки ОСТ 26-2038-96", false},
                        {"Шпильки ОСТ 26-2040-96", "Гайки ОСТ 26-2041-96", false},
                        {"Шпильки ОСТ 26-2040-96", "Гайки ОСТ 26-2041-96", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stud) + " + " + c.nut + (c.hole ? " / hole" : " / nut"));
    const std::vector<Step> above = {{c.nut, kAbove}, {kWasher, kAbove}};
    const std::vector<Step> below =
        c.hole ? std::vector<Step>{{"Отверстие", kBelow}} : std::vector<Step>{{kWasher, kBelow}, {c.nut, kBelow}};
    const auto orders = EveryOrder(above, below);
    json commands = json::array(), input = json::array();
    for (std::size_t k = 0; k < orders.size(); ++k) {
      commands.push_back(cmd::kJoint);
      input.push_back({{"form", "Крепежный элемент"}});
      for (const json& s : Add(c.stud, kAbove)) input.push_back(s);
      for (const Step& step : orders[k]) {
        if (step.node == nullptr) {
          input.push_back({{"choose", "cmbDm"}, {"item", "24"}});
        } else {
          for (const json& s : Add(step.node, step.button)) input.push_back(s);
        }
      }
      input.push_back({{"click", "btbOk"}});
      const double x = 80 + 90 * static_cast<double>(k);
      input.push_back({{"request", "cursor"}, {"value", {{"pick", {x, 60}}}}});
      input.push_back({{"request", "cursor"}, {"value", {{"pick", {x, 190}}}}});
      input.push_back({{"request", "cursor"}, {"cancel", true}});
    }
    const json script = {{"document", {{"new", "fragment"}}}, {"library", "Boltset"}, {"commands", commands},
                         {"input", input}, {"save", "orders.hfr"}};
    const auto run = libkit::testing::RunScriptJson(Out() / "orders.json", script, Out());
    ASSERT_TRUE(run.ok) << run.error;
    const json doc = json::parse(libkit::testing::ReadBytes(Out() / "orders.hfr"));
    std::vector<std::vector<std::uint8_t>> joints;
    for (const json& o : doc["objects"])
      if (o["kind"] == "macro" && o["owner"] == 0 && o["data"]["command"] == cmd::kJoint)
        joints.push_back(Bytes(o["data"]["params"]));
    ASSERT_EQ(joints.size(), orders.size());
    const std::vector<std::uint8_t>& first = joints.front();
    const std::vector<Child> children = Children(first);
    ASSERT_EQ(children.size(), c.hole ? 4u : 5u);
    constexpr std::size_t stud = 2, packet = 104;
    for (const Child& e : children) {
      EXPECT_EQ(e.d, 24) << "element " << e.command;
      if (e.command != cmd::kWasher2042) EXPECT_EQ(e.pitch, children[stud].pitch) << "element " << e.command;
    }
    // The hole's filled thread is the stud's screwed-in end (the stud points up: its far end).
    if (c.hole)
      EXPECT_EQ(At<double>(first, children[3].at + offsetof(HolePart, threadedDepth)),
                At<double>(first, children[stud].at + offsetof(StudPart, screwEnd)));
    for (std::size_t k = 1; k < joints.size(); ++k) {
      SCOPED_TRACE(Describe(orders[k]));
      // The joint's own fields and every element's block as the examples' order gives them.
      ASSERT_EQ(joints[k].size(), first.size());
      EXPECT_TRUE(std::equal(first.begin() + sizeof(CommonBlock), first.end(), joints[k].begin() + sizeof(CommonBlock)))
          << "packet " << At<double>(joints[k], packet) << " against " << At<double>(first, packet);
    }
  }
}

// A hole below holds the stud's screwed-in end right under the packet: an element between them or
// below the hole is refused with the form's message, and the joint is placed as it stood. So is a
// base that cannot carry the stack: a bolt for a stud with a hole or a nut below, a stud for a bolt
// screwed into a hole above.
TEST_F(JointThreadsRuns, NothingGoesBetweenAStudAndItsHoleNorBelowIt) {
  struct Case {
    const char* base;
    std::vector<Step> steps;  // in turn after the base; the last is refused
    std::vector<std::int32_t> placed;
  };
  constexpr const char* kWasher = "Шайбы ОСТ 26-2042-96";
  constexpr const char* kHole = "Отверстие";
  constexpr int kAbove = 2, kBelow = 3;
  const Case cases[] = {
      {"Шпильки ОСТ 26-2040-96", {{kWasher, kBelow}, {kHole, kBelow}}, {cmd::kStud2040, cmd::kWasher2042}},
      {"Шпильки ОСТ 26-2040-96", {{kHole, kBelow}, {"Гайки ОСТ 26-2041-96", kBelow}}, {cmd::kStud2040, cmd::kHole}},
      {"Шпильки ОСТ 26-2039-96", {{kHole, kBelow}, {kWasher, kBelow}}, {cmd::kStud2039, cmd::kHole}},
      {"Шпильки ОСТ 26-2039-96", {{kHole, kBelow}, {kHole, kBelow}}, {cmd::kStud2039, cmd::kHole}},
      {"Шпильки ОСТ 26-2039-96", {{kHole, kBelow}, {"Болт", kAbove}}, {cmd::kStud2039, cmd::kHole}},
      {"Шпильки ОСТ 26-2040-96",
       {{kWasher, kBelow}, {"Гайки ОСТ 26-2038-96", kBelow}, {"Болт", kAbove}},
       {cmd::kStud2040, cmd::kWasher2042, cmd::kNut2038}},
      {"Болт", {{kHole, kAbove}, {"Шпильки ОСТ 26-2040-96", kAbove}}, {cmd::kHole, cmd::kBolt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " then " + Describe(c.steps));
    json input = json::array({{{"form", "Крепежный элемент"}}});
    for (const json& s : Add(c.base, kAbove)) input.push_back(s);
    for (const Step& step : c.steps)
      for (const json& s : Add(step.node, step.button)) input.push_back(s);
    for (const json& s : json::array({{{"form", "TfRgnDialog"}},
                                      {{"click", "OK"}},
                                      {{"form", "Крепежный элемент"}},
                                      {{"click", "btbOk"}},
                                      {{"request", "cursor"}, {"value", {{"pick", {80, 60}}}}},
                                      {{"request", "cursor"}, {"value", {{"pick", {80, 190}}}}},
                                      {{"request", "cursor"}, {"cancel", true}}}))
      input.push_back(s);
    const json script = {{"document", {{"new", "fragment"}}}, {"library", "Boltset"}, {"command", cmd::kJoint},
                         {"input", input}, {"save", "refused.hfr"}};
    const auto run = libkit::testing::RunScriptJson(Out() / "refused.json", script, Out());
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_TRUE(libkit::testing::Has(run.log, "TfRgnDialog \"Невозможно вставить элемент крепления"));
    const json doc = json::parse(libkit::testing::ReadBytes(Out() / "refused.hfr"));
    std::vector<std::int32_t> placed;
    for (const json& o : doc["objects"])
      if (o["kind"] == "macro" && o["owner"] == 0 && o["data"]["command"] == cmd::kJoint)
        for (const Child& e : Children(Bytes(o["data"]["params"]))) placed.push_back(e.command);
    EXPECT_EQ(placed, c.placed);
  }
}

// A size no length of which clamps the packet the user fixed is refused with the form's message and
// the joint keeps its size: a stud ОСТ 26-2039 into a hole through the packet its stack was given
// (42, from the form's M36), fixed, is fitted at M24 (the shortest stud's shank is 26) and not at M48
// (shank 48 at least).
TEST_F(JointThreadsRuns, ASizeThatCannotClampAFixedPacketIsRefused) {
  json input = json::array({{{"form", "Крепежный элемент"}}});
  for (const auto& [node, button] : {std::pair{"Шпильки ОСТ 26-2039-96", 2}, std::pair{"Гайки ОСТ 26-2038-96", 2},
                                     std::pair{"Шайбы ОСТ 26-2042-96", 2}, std::pair{"Отверстие", 3}})
    for (const json& s : Add(node, button)) input.push_back(s);
  for (const json& s : json::array({{{"choose", "cmbDm"}, {"item", "24"}},
                                    {{"check", "chbFixLen"}},
                                    {{"choose", "cmbDm"}, {"item", "48"}},
                                    {{"form", "TfRgnDialog"}},
                                    {{"click", "OK"}},
                                    {{"form", "Крепежный элемент"}},
                                    {{"click", "btbOk"}},
                                    {{"request", "cursor"}, {"value", {{"pick", {80, 60}}}}},
                                    {{"request", "cursor"}, {"value", {{"pick", {80, 190}}}}},
                                    {{"request", "cursor"}, {"cancel", true}}}))
    input.push_back(s);
  const json script = {{"document", {{"new", "fragment"}}}, {"library", "Boltset"}, {"command", cmd::kJoint},
                       {"input", input}, {"save", "fixed.hfr"}};
  const auto run = libkit::testing::RunScriptJson(Out() / "fixed.json", script, Out());
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_TRUE(libkit::testing::Has(run.log, "TfRgnDialog \"Не удалось подобрать длину базового элемента!\\n\\rДиаметр соединения не изменен.\""))
      << run.log;
  const json doc = json::parse(libkit::testing::ReadBytes(Out() / "fixed.hfr"));
  int joints = 0;
  for (const json& o : doc["objects"]) {
    if (o["kind"] != "macro" || o["owner"] != 0 || o["data"]["command"] != cmd::kJoint) continue;
    ++joints;
    const std::vector<std::uint8_t> block = Bytes(o["data"]["params"]);
    EXPECT_EQ(At<double>(block, 104), 42);  // the packet
    const std::vector<Child> children = Children(block);
    ASSERT_EQ(children.size(), 4u);
    for (const Child& e : children) EXPECT_EQ(e.d, 24) << "element " << e.command;
    EXPECT_EQ(At<double>(block, children[3].at + offsetof(HolePart, threadedDepth)), 24);  // b1 = d
  }
  EXPECT_EQ(joints, 1);
}

}  // namespace
}  // namespace boltset::joint_threads_runs
