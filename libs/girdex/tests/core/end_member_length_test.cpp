// A member a joint lengthens is the same part in every document made of it: the simple joint's end
// member Р2 lies on a 110 mm marking line and is 134 mm long with its end extension (24 mm, its
// hole 24 mm from that end).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "session_runs.h"

namespace girdex::testing {
namespace {

constexpr int kStampMassCell = 5;

TEST_F(GirdexSession, AnEndMemberHasItsLengthWithTheJointsExtensionInEveryDocument) {
  const auto run = Run("end-member", {57, 8, 52}, nlohmann::json::parse(R"([
      {"form": "Подготовка данных для ЧПУ", "check": "#403", "value": true}, {"click": "#1"},
      {"form": "Деталировка", "check": "#403", "value": true}, {"check": "#404", "value": false},
      {"click": "#1"}])"));
  ASSERT_TRUE(run.ok) << run.error;

  // The CNC outline runs its real length, the axis 5 mm beyond either end, the hole where it is cut.
  const std::vector<DxfShape> shapes = DxfShapes(FileText("Р2.dxf"));
  double from = 1e9, to = -1e9;
  const DxfShape* axis = nullptr;
  const DxfShape* hole = nullptr;
  for (const DxfShape& s : shapes) {
    if (s.circle) {
      hole = &s;
    } else if (s.lineType == "CENTER") {
      axis = &s;
    } else {
      from = std::min({from, s.x1, s.x2});
      to = std::max({to, s.x1, s.x2});
    }
  }
  EXPECT_DOUBLE_EQ(to - from, 134);
  ASSERT_NE(axis, nullptr);
  EXPECT_DOUBLE_EQ(std::min(axis->x1, axis->x2), from - 5);
  EXPECT_DOUBLE_EQ(std::max(axis->x1, axis->x2), to + 5);
  ASSERT_NE(hole, nullptr);
  EXPECT_DOUBLE_EQ(std::min(hole->x1 - from, to - hole->x1), 24);

  // The detail (written over the CNC run's document of that name) reads the length as the lists
  // round it, and the hole chain adds up to it.
  const dt::reference detail = Open("Р2.hdw");
  ASSERT_NE(detail, 0);
  const std::vector<std::string> texts = DimensionTexts();
  for (const char* t : {"135", "24", "111"}) EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  for (const char* t : {"110", "86"}) EXPECT_EQ(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  // The title block weighs 134 mm of L75x6 (6.89 kg/m), as the list does.
  EXPECT_EQ(dt::GetStampCell(detail, kStampMassCell), "0.9");

  ASSERT_NE(Open("00-000-ВО.hsp"), 0);
  const auto rows = ListRows();
  const auto member = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return !r.empty() && r[0] == "Р2"; });
  ASSERT_NE(member, rows.end());
  ASSERT_GE(member->size(), 6u);
  EXPECT_EQ((*member)[3], "135");
  // Its unit mass.
  EXPECT_EQ((*member)[5], "0.9");
}

}  // namespace
}  // namespace girdex::testing
