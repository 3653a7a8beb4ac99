// The host's delete of a vessel head with a position leader, in the run that placed it: the head's
// specification object and its leader go, another head's stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using libkit::testing::SavedOfKind;

// Drives one scripted host run that places two heads, each with its own leader, saves, deletes one
// head and saves again. PlaceHeadWithLeader supplies the input steps for one head, from the
// placement pick through the leader dialog to two cursor picks; the test strings these together
// behind the steps for the head's own dialog. The two saved files are then compared by object kind
// and by reference.
json PlaceHeadWithLeader(double x, double leaderX) {
  return json::array({{{"request", "placement"}, {"value", {{"pick", {x, 0}}}}},
                      {{"form", "TPosLeaderDlg"}},
                      {{"click", "pNewLeaderButton"}},
                      {{"request", "cursor"}, {"value", {{"pick", {leaderX, 60}}}}},
                      {{"request", "cursor"}, {"value", {{"pick", {leaderX + 150, 200}}}}}});
}

class HeadLeaderDelete : public libkit::testing::DamagedInputTest {
 protected:
  HeadLeaderDelete() : DamagedInputTest("ziru-leader-delete") {}
};

TEST_F(HeadLeaderDelete, TheDeletedHeadTakesItsLeaderAlong) {
  json input = json::array({{{"form", "Tbottom6533Dlg"}},
                            {{"click", "internalDiamRadio"}},
                            {{"choose", "internalDiamCombo"}, {"item", "500"}},
                            {{"check", "spcCheck"}},
                            {{"click", "pButtonOk"}}});
  // Steps are appended one by one because pushing the returned array whole would nest it inside
  // the flat input list. The second head's leader picks fall at (1650, 60) and (1800, 200).
  for (const json& step : PlaceHeadWithLeader(0, 150)) input.push_back(step);
  for (const json& step : PlaceHeadWithLeader(1500, 1650)) input.push_back(step);
  input.push_back({{"request", "placement"}, {"cancel", true}});
  // Commands run in order, so placed.hdw holds the state between placing and deleting.
  const json script = {{"document", {{"new", "fragment"}}},
                       {"library", "Ziru"},
                       {"commands", json::array({21, {{"save", "placed.hdw"}}, {{"delete", {1}}}})},
                       {"input", input},
                       {"save", "deleted.hdw"}};
  const auto run = libkit::testing::RunScriptJson(Out() / "heads.json", script, Out());
  ASSERT_TRUE(run.ok) << run.error;
  // Two of each before the delete show that the single ones left afterwards result from it.
  ASSERT_EQ(SavedOfKind(Out() / "placed.hdw", "leader").size(), 2u);
  ASSERT_EQ(SavedOfKind(Out() / "placed.hdw", "specification").size(), 2u);

  const auto macros = SavedOfKind(Out() / "deleted.hdw", "macro");
  const auto spcs = SavedOfKind(Out() / "deleted.hdw", "specification");
  const auto leaders = SavedOfKind(Out() / "deleted.hdw", "leader");
  ASSERT_EQ(macros.size(), 1u);
  ASSERT_EQ(spcs.size(), 1u);
  ASSERT_EQ(leaders.size(), 1u) << "a leader naming nothing stays, or the other head's went";
  // Counts alone would also pass if the survivors came from different heads; the references tie
  // them together. The size assertions above make index 0 valid.
  EXPECT_EQ(spcs[0]["data"]["geometry"], json::array({macros[0]["ref"]}));
  EXPECT_EQ(spcs[0]["data"]["leaders"], json::array({leaders[0]["ref"]}));
}

}  // namespace
}  // namespace ziru
