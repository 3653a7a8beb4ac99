// Selections by kind, state and object type, lookups by name and the copies of the settings tree.

#include <gtest/gtest.h>

#include "utilnet/settings/lib_param.h"

namespace utilnet {
namespace {

// Checks the settings tree in memory, with no host or files involved. The first test covers the
// getters that turn a kind, layer type or line state into one member, including where unlisted
// numbers fall. The others cover the default values, the lookups by name and the independence of
// copies. Each test builds its own records, so they share no state and can run in any order.
TEST(SettingsModel, SelectionsByKindStateAndObjectType) {
  CSystemProp system("В1");
  system.GetParamMap(kEquipmentKind).libPath = "equipment";
  system.GetParamMap(kFittingKind).libPath = "fittings";
  system.GetParamMap(kPartKind).libPath = "parts";
  system.GetParamMap(kOtherKind).libPath = "other";
  system.GetParamMap(kSegmentKind).libPath = "segments";
  EXPECT_EQ(system.paramMaps[0].libPath, "equipment");
  EXPECT_EQ(system.paramMaps[1].libPath, "segments");
  // None of these numbers has a map of its own, so each ends in the segment map. The getter always
  // returns a usable map and never reports an unknown kind.
  for (int kind : {0, 1, 2, 3, 4, 9}) EXPECT_EQ(system.GetParamMap(kind).libPath, "segments") << kind;

  // Type 2 takes the segment layer and types 20 and 21 the annotation layer. Other numbers, here 5
  // and 0, fall back to the element layer.
  system.layers = CSysLayers({1, 0, "seg"}, {2, 0, "elem"}, {3, 0, "ann"});
  EXPECT_EQ(system.GetLayer(2).name, "seg");
  EXPECT_EQ(system.GetLayer(20).name, "ann");
  EXPECT_EQ(system.GetLayer(21).name, "ann");
  EXPECT_EQ(system.GetLayer(5).name, "elem");
  EXPECT_EQ(system.GetLayer(0).name, "elem");

  system.styles = CSysStyles({1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, 5.0);
  // States 1, 2 and 3 select the second, third and fourth style. State 0 and the unlisted 4 and -1
  // all select the first.
  for (const auto& [state, expected] : std::vector<std::pair<int, int>>{{0, 1}, {4, 1}, {-1, 1}, {1, 2}, {2, 3}, {3, 4}})
    EXPECT_EQ(system.GetDisplayStyle(state).axisStyle, expected) << state;
  system.styles.curState = 3;
  EXPECT_EQ(system.styles.GetCurrentDisplayStyle().axisStyle, 4);

  CPartLibs libs;
  libs.GetLibs(kFittingKind).push_back("\\a.lfr");
  EXPECT_EQ(libs.lists[2].size(), 1u);
  // Addresses are compared to prove that the getter returns the stored list itself, so a push_back
  // through it is kept.
  EXPECT_EQ(&libs.GetLibs(7), &libs.lists[3]);
  EXPECT_EQ(&libs.GetLibs(3), &libs.lists[1]);
}

TEST(SettingsModel, DefaultsOfTheRecords) {
  EXPECT_EQ(CDisplayStyle(), CDisplayStyle(3, 1, 7));
  const CQvbParam param;
  EXPECT_TRUE(std::holds_alternative<std::monostate>(param.value));
  EXPECT_EQ(param.markG, -1);
  EXPECT_EQ(param.markL, -1);
  const CSpcColArr columns;
  EXPECT_EQ(columns.sectionNumber, -1);
  EXPECT_EQ(columns.extraNumber, -1);
  EXPECT_FALSE(columns.fixedSection);
  const CPartCommon common;
  EXPECT_EQ(common.lengthPercent, 10.0);
  EXPECT_EQ(common.posAttr, 16);
  EXPECT_EQ(common.comment1Attr, 27);
  EXPECT_EQ(common.comment2Attr, 28);
  const CSegPanelProp panel;
  EXPECT_TRUE(panel.flag);
  EXPECT_EQ(panel.value1, 2);
  EXPECT_EQ(CSystemProp("x").displayMode, kGeneratricesWithAxis);
  EXPECT_EQ(CSysStyles().riserDiameter, 5.0);
}

TEST(SettingsModel, LookupsByNameAreExactAndTakeTheFirst) {
  CLibParam root;
  root.parts.resize(3);
  root.parts[0].common.name = "Отопление (ОВ)";
  root.parts[1].common.name = "Канализация (ВК)";
  root.parts[2].common.name = "Канализация (ВК)";
  EXPECT_EQ(root.FindPart("Канализация (ВК)"), &root.parts[1]);
  EXPECT_EQ(root.FindPartIndex("Канализация (ВК)"), 1);
  EXPECT_EQ(root.FindPart("отопление (ов)"), nullptr);
  EXPECT_EQ(root.FindPartIndex("нет"), -1);
  // The name occurs at 0 and 2, and the lookup must answer 0.
  root.parts[0].systems = {CSystemProp("Т1"), CSystemProp("Т2"), CSystemProp("Т1")};
  EXPECT_EQ(root.parts[0].FindSystem("Т1"), 0);
  EXPECT_EQ(root.parts[0].FindSystem("т1"), -1);
  root.parts[0].common.specStyles = {{700, "a"}, {701, "b"}, {701, "c"}};
  EXPECT_EQ(root.parts[0].common.FindSpecStyle(701)->name, "b");
  EXPECT_FALSE(root.parts[0].common.FindSpecStyle(9).has_value());

  CParamMap map;
  // All three entries carry the name DN, but this one holds text, so FindReal passes over it and
  // stops at 3.5 without reaching 4.5.
  map.params["b"] = {std::string("text"), "DN", -1, -1};
  map.params["c"] = {3.5, "DN", -1, -1};
  map.params["d"] = {4.5, "DN", -1, -1};
  double value = 0;
  EXPECT_TRUE(map.FindReal("DN", value));
  EXPECT_EQ(value, 3.5);
  EXPECT_FALSE(map.FindReal("L", value));
}

TEST(SettingsModel, CopiesAreDeepAndASectionKeepsItsName) {
  CSystemProp source("В0");
  source.GetParamMap(kFittingKind).params["DN"] = {50.0, "DN", 1, 2};
  source.GetSpcMap(kFittingKind).bySpecStyle[700].texts = {"A1"};
  CSystemProp copy = source;
  copy.GetParamMap(kFittingKind).params["DN"].value = 80.0;
  copy.GetSpcMap(kFittingKind).bySpecStyle[700].texts.push_back("A2");
  EXPECT_EQ(source.GetParamMap(kFittingKind).params["DN"].value, QvbValue(50.0));
  EXPECT_EQ(source.GetSpcMap(kFittingKind).bySpecStyle[700].texts.size(), 1u);

  CPart part;
  part.common.name = "Газоснабжение (ГС)";
  part.common.lengthPercent = 15;
  part.systems = {source};
  CPart target;
  target.common.name = "Новый";
  // Assign takes over the contents, here the 15 percent and the one system, but leaves the
  // target's own name.
  target.Assign(part);
  EXPECT_EQ(target.common.name, "Новый");
  EXPECT_EQ(target.common.lengthPercent, 15);
  EXPECT_EQ(target.systems.size(), 1u);
}

}  // namespace
}  // namespace utilnet
