// A placed flange's specification object bills the mass its table row gives for the chosen
// pressure, bore and execution, through drafton's session runs, and an edit to another size bills
// that size's mass.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace valvia {
namespace {

using nlohmann::json;
using libkit::testing::SavedOfKind;

json Choose(const char* control, const char* item) { return {{"choose", control}, {"item", item}}; }

// A size offering execution 1 alone keeps its execution list disabled: no execution is chosen.
json FlangeForm(const char* p, const char* dy, const char* execution) {
  json form = json::array({{{"form", "TFlangeDlg"}}, Choose("pPressure", p), Choose("pDuct", dy)});
  if (execution) form.push_back(Choose("pConstr", execution));
  return form;
}

class FlangeSpcMass : public libkit::testing::DamagedInputTest {
 protected:
  FlangeSpcMass() : DamagedInputTest("valvia-flange-spc-mass") {}
  std::string BilledMass(const std::string& name, const json& script) {
    const auto run = libkit::testing::RunScriptJson(Out() / (name + ".json"), script, Out());
    EXPECT_TRUE(run.ok) << run.error;
    if (!run.ok) return "";
    const auto spcs = SavedOfKind(Out() / (name + ".hdw"), "specification");
    EXPECT_EQ(spcs.size(), 1u) << name;
    return spcs.empty() ? "" : spcs[0]["data"].value("mass", "");
  }
};

json Placed(int command, json form, const std::string& save) {
  form.push_back({{"check", "pAttrCheck"}});
  form.push_back({{"click", "pButtonOk"}});
  form.push_back({{"request", "placement"}, {"value", {{"pick", {150, 150}}}}});
  form.push_back({{"form", "TPosLeaderDlg"}});
  form.push_back({{"click", "pCancelButton"}});
  form.push_back({{"request", "placement"}, {"cancel", true}});
  return {{"document", {{"new", "sheet"}, {"format", "A3"}, {"orientation", "landscape"}}},
          {"library", "Valvia"},
          {"commands", {command}},
          {"input", form},
          {"save", save + ".hdw"}};
}

TEST_F(FlangeSpcMass, ThePlacedFlangeBillsItsRowsMassForTheExecution) {
  struct Case {
    int command;
    const char *p, *dy, *execution, *mass;
  };
  const Case cases[] = {
      {1, "1.6", "80", "3", "3.35"},   // flat welded, recess
      {1, "0.25", "10", nullptr, "0.257"},
      {2, "6.3", "80", "6", "6.11"},   // weld neck, lens seat: its own column
      {2, "6.3", "80", "7", "6.07"},
      {3, "1", "50", "2", "2.43"},     // loose flange with its ring, projection
  };
  for (const Case& c : cases) {
    const std::string name = "placed-" + std::to_string(c.command) + "-" + c.p + "-" + c.dy + "-" + (c.execution ? c.execution : "1");
    EXPECT_EQ(BilledMass(name, Placed(c.command, FlangeForm(c.p, c.dy, c.execution), name)), c.mass) << name;
  }
}

TEST_F(FlangeSpcMass, AnEditToAThickerSizeBillsItsMass) {
  ASSERT_EQ(BilledMass("loose", Placed(3, FlangeForm("1", "50", "1"), "loose")), "2.74");
  json form = FlangeForm("1.6", "50", "1");
  form.push_back({{"click", "pButtonOk"}});
  const json edit = {{"document", {{"open", "loose.hdw"}}},
                     {"library", "Valvia"},
                     {"commands", json::array({{{"edit", 1}}})},
                     {"input", form},
                     {"save", "edited.hdw"}};
  EXPECT_EQ(BilledMass("edited", edit), "3.09") << "the 1.6 MPa flange and ring, 18 and 16 mm thick";
}

}  // namespace
}  // namespace valvia
