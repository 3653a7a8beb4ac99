// The host's delete of valves with position leaders, through drafton's session runs: a leader goes
// with the last specification object that names it, in a drawing reopened as in the one placed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace valvia {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using libkit::testing::SavedOfKind;

json LeadersOf(const json& spc) { return spc["data"]["leaders"]; }

class ValveLeaderDelete : public libkit::testing::DamagedInputTest {
 protected:
  ValveLeaderDelete() : DamagedInputTest("valvia-leader-delete") {}
  void Run(const char* name, const json& script) {
    const auto run = libkit::testing::RunScriptJson(Out() / name, script, Out());
    ASSERT_TRUE(run.ok) << run.error;
  }
};

// Two valves: the first with a new leader, the second pointed at the same leader ("Указать
// существующую"). The drawing is reopened and the valves deleted one by one.
TEST_F(ValveLeaderDelete, TheSharedLeaderStaysUntilTheLastValveNamingItGoes) {
  Run("place.json",
      {{"document", {{"new", "sheet"}, {"format", "A3"}, {"orientation", "landscape"}}},
       {"library", "Valvia"},
       {"commands", {6}},
       {"input",
        json::array({{{"form", "TValveDlg"}},
                     {{"choose", "pComboBox_Dy"}, {"item", "20"}},
                     {{"check", "pAttrCheck"}},
                     {{"click", "pButtonOk"}},
                     {{"request", "placement"}, {"value", {{"pick", {100, 80}}}}},
                     {{"form", "TPosLeaderDlg"}},
                     {{"click", "pNewLeaderButton"}},
                     {{"request", "cursor"}, {"value", {{"pick", {105, 80}}}}},
                     {{"request", "cursor"}, {"value", {{"pick", {75, 130}}}}},
                     {{"request", "placement"}, {"value", {{"pick", {250, 80}}}}},
                     {{"form", "TPosLeaderDlg"}},
                     {{"click", "pExistLeaderButton"}},
                     {{"request", "cursor"}, {"value", {{"pick", {75, 130}}}}},
                     {{"request", "placement"}, {"cancel", true}}})},
       {"save", "placed.hdw"}});
  const auto placedLeaders = SavedOfKind(Out() / "placed.hdw", "leader");
  const auto placedSpcs = SavedOfKind(Out() / "placed.hdw", "specification");
  ASSERT_EQ(placedLeaders.size(), 1u);
  ASSERT_EQ(placedSpcs.size(), 2u);
  const json leader = placedLeaders[0]["ref"];
  for (const json& spc : placedSpcs) ASSERT_EQ(LeadersOf(spc), json::array({leader}));

  Run("delete.json", {{"document", {{"open", "placed.hdw"}}},
                      {"library", "Valvia"},
                      {"commands", json::array({{{"delete", {1}}}, {{"save", "one-left.hdw"}}, {{"delete", {1}}}})},
                      {"input", json::array()},
                      {"save", "none-left.hdw"}});
  const auto oneSpcs = SavedOfKind(Out() / "one-left.hdw", "specification");
  ASSERT_EQ(oneSpcs.size(), 1u);
  const auto oneLeaders = SavedOfKind(Out() / "one-left.hdw", "leader");
  ASSERT_EQ(oneLeaders.size(), 1u) << "the other valve still names it";
  EXPECT_EQ(LeadersOf(oneSpcs[0]), json::array({oneLeaders[0]["ref"]}));
  for (const char* kind : {"macro", "specification", "leader"})
    EXPECT_TRUE(SavedOfKind(Out() / "none-left.hdw", kind).empty()) << kind << " left by the delete";
}

}  // namespace
}  // namespace valvia
