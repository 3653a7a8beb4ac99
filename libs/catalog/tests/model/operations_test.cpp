#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "catalog/model/attribute_ops.h"
#include "catalog/model/document_ops.h"
#include "catalog/model/file_texts.h"
#include "catalog/model/geometry.h"
#include "context_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/layers.h"
#include "hostapi/objects.h"

namespace catalog {
namespace {

using testing::ContextTest;

TEST(CatalogGeometry, AngleOfVector) {
  struct Case {
    double x, y, angle;
  };
  const Case cases[] = {{0, 2, std::numbers::pi / 2},      {0.00005, 0, -std::numbers::pi / 2},
                        {1, 1, std::numbers::pi / 4},      {0.0001, -3, -std::numbers::pi / 2},
                        {-1, 0, std::numbers::pi}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(AngleOfVector(c.x, c.y), c.angle) << c.x << ", " << c.y;
}

TEST(CatalogGeometry, NormalizeAngleOnlyBringsLargeAnglesDown) {
  double a = 7.0;
  NormalizeAngle(a);
  EXPECT_DOUBLE_EQ(a, 7.0 - kTwoPi);
  double b = -1.0;
  NormalizeAngle(b);
  EXPECT_DOUBLE_EQ(b, -1.0);
  double c = kTwoPi;
  NormalizeAngle(c);
  EXPECT_DOUBLE_EQ(c, 0.0);
  double d = 3 * kTwoPi + 0.5;
  NormalizeAngle(d);
  EXPECT_NEAR(d, 0.5, 1e-12);
}

TEST(CatalogGeometry, RotateAroundAxisTakesTheAxisAsGiven) {
  Vector3 v{1, 0, 0};
  RotateAroundAxis(v, std::numbers::pi / 2, 0, 0, 1);
  EXPECT_NEAR(v.x, 0, 1e-12);
  EXPECT_NEAR(v.y, -1, 1e-12);
  EXPECT_NEAR(v.z, 0, 1e-12);
  // An axis of length 2 is not made unit: the formula's terms grow with it.
  Vector3 w{0, 0, 1};
  RotateAroundAxis(w, std::numbers::pi, 0, 0, 2);
  EXPECT_NEAR(w.z, -1 + 2 * 4, 1e-12);
}

TEST(CatalogTexts, LfrBaseName) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Libs\\Object Library\\Pumps.lfr", "Pumps"},
      {"C:\\Libs\\Pumps.lfr\\Group\\Item", "Pumps"},
      {"C:\\Libs\\Pumps.LFR", ""},
      {"C:\\Libs\\Pumps.txt", ""},
      {"Pumps.lfr", ""},
      {"/srv/libs/Valves.lfr", "Valves"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(LfrBaseName(path), name) << path;
}

TEST_F(ContextTest, FileExistsBesideModule) {
  std::ofstream(folder_ / "here.ini") << "x";
  const std::string module = (folder_ / "plugin.dtw").string();
  std::string path;
  EXPECT_TRUE(FileExistsBesideModule(path, "here.ini", module));
  EXPECT_EQ(path, (folder_ / "here.ini").string());
  EXPECT_FALSE(FileExistsBesideModule(path, "there.ini", module));
  EXPECT_FALSE(FileExistsBesideModule(path, "here.ini", "plugin.dtw"));  // no folder
  const std::string deep = (folder_ / std::string(200, 'a') / std::string(100, 'b')).string();
  std::filesystem::create_directories(deep);
  std::ofstream(deep + "/long.ini") << "x";
  EXPECT_TRUE(FileExistsBesideModule(path, "long.ini", deep + "/plugin.dtw"));  // longer than 255: whole
}

TEST_F(ContextTest, DocumentKindAndViewScales) {
  NewFragment();
  ASSERT_TRUE(Attach());
  EXPECT_EQ(GetDocumentKind(), kFragmentKind);
  EXPECT_DOUBLE_EQ(GetCurrentViewScale(), 1.0);

  NewSheet();
  ASSERT_TRUE(Attach());
  EXPECT_EQ(GetDocumentKind(), dt::kDocSheetStandard);
  const dt::reference view = GetLibDocument()->ViewOfNumber(GetCurrentViewNumber());
  ASSERT_NE(view, 0);
  EXPECT_TRUE(SetViewScale(view, 2.5));
  EXPECT_DOUBLE_EQ(GetCurrentViewScale(), 2.5);
  EXPECT_DOUBLE_EQ(GetViewScale(GetCurrentViewNumber()), 2.5);
  EXPECT_DOUBLE_EQ(GetViewScale(77), 1.0);  // no such view
  EXPECT_FALSE(SetViewScale(0, 2.0));
}

TEST_F(ContextTest, BuildObjectFromParamsMakesATextAtThePlacement) {
  NewSheet();
  ASSERT_TRUE(Attach());
  const dt::reference text = BuildObjectFromParams(10, 20, 0, {"Насос", 3.5, 1.0, 0, 0}, "");
  ASSERT_NE(text, 0);
  EXPECT_EQ(dt::ObjectType(text), dt::TEXT_OBJ);
}

TEST_F(ContextTest, LayersByStateAndName) {
  NewSheet();
  ASSERT_TRUE(Attach());
  std::string name = "x";
  std::int16_t state = 9;
  EXPECT_EQ(FindLayerInState(name, state), "");  // a document without layers
  EXPECT_EQ(state, 9);
  EXPECT_EQ(FindLayerByName("Оси"), -1);
  EXPECT_TRUE(ResetLayerStates());

  dt::CreateLayer(0, "Основной", 1);
  dt::CreateLayer(4, "Оси", 3);
  dt::CreateLayer(7, "Размеры", 3);
  EXPECT_EQ(FindLayerInState(name, state), "Оси");  // the first in that state
  EXPECT_EQ(state, 3);
  EXPECT_EQ(FindLayerByName("Размеры"), 7);
  EXPECT_EQ(FindLayerByName("оси"), -1);  // byte for byte
  EXPECT_TRUE(ResetLayerStates());
  state = 9;
  EXPECT_EQ(FindLayerInState(name, state), "");
  EXPECT_EQ(state, 9);
  for (const auto& layer : host::inspect::ActiveDocument()->layers) EXPECT_EQ(dt::LayerState(layer.number), 1) << layer.name;
}

TEST_F(ContextTest, LibraryAttributesOnObjects) {
  NewSheet();
  ASSERT_TRUE(Attach());
  const dt::reference line = dt::LineSeg(0, 0, 10, 0, 1);
  constexpr double kText = 170531150801.0;
  std::string text;
  EXPECT_EQ(ReadLibTextAttr(line, &kText, text), "");
  const std::string whole = std::string(1022, 'a') + "ж";
  EXPECT_TRUE(WriteLibTextAttr(line, &kText, whole));
  EXPECT_EQ(ReadLibTextAttr(line, &kText, text), whole);
  EXPECT_TRUE(WriteLibTextAttr(line, &kText, std::string(1100, 'b')));
  EXPECT_EQ(ReadLibTextAttr(line, &kText, text), std::string(1023, 'b'));  // the same attribute, cut

  constexpr double kId = 120176724577.0;
  EXPECT_DOUBLE_EQ(ReadLibRealAttr(line, &kId, "orvane.lat"), -1.0);
  const double value = 12.9;
  EXPECT_TRUE(WriteLibRealAttr(line, &kId, &value, "orvane.lat"));
  EXPECT_DOUBLE_EQ(ReadLibRealAttr(line, &kId, "orvane.lat"), 12.9);
  const double unknownType = 5.0;
  EXPECT_FALSE(WriteLibRealAttr(line, &unknownType, &value, "orvane.lat"));
}

TEST_F(ContextTest, WalksOverAnOwnersMembers) {
  NewSheet();
  ASSERT_TRUE(Attach());
  dt::reference none = 0;
  EXPECT_EQ(GetFirstMacroInGroup(&none), 0);
  dt::reference stale = 999999;
  EXPECT_EQ(GetFirstMacroInGroup(&stale), 0);
  ProcessGroupItems(&none, true, true);
  EXPECT_EQ(host::inspect::AutomationCalls(64), 0);
}

}  // namespace
}  // namespace catalog
