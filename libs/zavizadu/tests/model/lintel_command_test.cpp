// Command 111 as the installed library runs it: the schedule drawn as one macro that stores its groups,
// placed at the point given, edited by running the command again.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "zavizadu/base/commands.h"
#include "host/inspect.h"
#include "host/macro_editing.h"
#include "host/testing/library_run.h"
#include "hostapi/objects.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;

constexpr const char* kCatalogue = "Zavizadu/КЖ/07 Перемычки/Перемычки брусковые.lfr|Перемычка|";

json Choose(const std::string& mark) {
  return json::array({{{"click", "#8081"}}, {{"request", "dtobject"}, {"value", std::string(kCatalogue) + mark}}});
}

// Two groups: Пр-1 of two lintels of two positions, Пр-2 of one lintel of the first position.
json TwoGroups() {
  json steps = json::array({{{"form", "Перемычка"}}});
  for (const auto& s : Choose("2ПБ13-1")) steps.push_back(s);
  for (const auto& s : Choose("5ПБ18-27")) steps.push_back(s);
  steps.push_back({{"click", "#8083"}});
  for (const auto& s : Choose("2ПБ13-1")) steps.push_back(s);
  steps.push_back({{"click", "#1"}});
  return steps;
}

class LintelCommandTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    platform::SetFolder(platform::kRootFolder, testing::InstalledRoot());
    dtobject_ = platform::Module(testing::InstalledRoot() + "/libs/plandir/dtobject.dtw");
    ASSERT_TRUE(dtobject_.IsOpen());
    // The specification styles the lintel catalogue names.
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.lyt", folder_ / "graphic.lyt");
    NewSheet();
    library_ = host::testing::Library::Load("Zavizadu");
    ASSERT_TRUE(library_);
  }
  void TearDown() override {
    library_.reset();
    platform::SetFolder(platform::kRootFolder, "");
    ZavizaduTest::TearDown();
  }
  void Run(const json& steps) {
    ui::TheDriver().Load(steps);
    library_->Run(kCmdLintels);
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
  static std::vector<const host::Object*> Schedules() {
    std::vector<const host::Object*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == static_cast<int>(kCmdLintels))
        out.push_back(&o);
    return out;
  }
  static std::vector<dt::reference> StoredGroups() {
    std::vector<dt::reference> out;
    for (const dt::reference g : host::inspect::Groups())
      if (dt::GroupStored(g)) out.push_back(g);
    return out;
  }
  template <typename T>
  static int CountParts(const host::Object& macro) {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (o.owner == macro.ref && std::holds_alternative<T>(o.data)) ++n;
    return n;
  }
  template <typename T>
  static int Count() {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += std::holds_alternative<T>(o.data) ? 1 : 0;
    return n;
  }

  // The specification objects, each naming a lintel that stands in the drawing.
  static int LiveSpecObjects() {
    const auto& objects = host::inspect::ActiveDocument()->objects;
    int n = 0;
    for (const auto& o : objects) {
      const auto* spc = std::get_if<host::SpcObjectData>(&o.data);
      if (!spc) continue;
      for (const host::ObjectRef g : spc->geometry)
        EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [&](const host::Object& p) { return p.ref == g; }))
            << "a specification object names a lintel that went";
      ++n;
    }
    return n;
  }

  platform::Module dtobject_;
  std::unique_ptr<host::testing::Library> library_;
};

TEST_F(LintelCommandTest, TheScheduleIsOneMacroStoringItsGroupsAtThePointGiven) {
  json steps = TwoGroups();
  steps.push_back({{"request", "cursor"}, {"value", {{"pick", {1000, 2000}}}}});
  Run(steps);
  const auto schedules = Schedules();
  ASSERT_EQ(schedules.size(), 1u);
  const auto& macro = std::get<host::MacroData>(schedules[0]->data);
  EXPECT_DOUBLE_EQ(macro.placement.x, 1000);
  EXPECT_DOUBLE_EQ(macro.placement.y, 2000);
  ASSERT_TRUE(macro.userParams.has_value());
  // The host keeps the library's file with a block written without one.
  EXPECT_NE(macro.userParams->library.find("zavizadu.dtw"), std::string::npos);
  const auto& v = macro.userParams->values;
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[0].integer, 2);  // positions
  EXPECT_EQ(v[1].integer, 2);  // groups
  EXPECT_EQ(v[2].text, "2|1|");
  // 2 positions × 3, then 2 groups × 4 and 3 lintels × 4.
  EXPECT_EQ(v.size(), 3u + 6u + 8u + 12u);
  EXPECT_EQ(v[9].text, "Пр-1");
  EXPECT_EQ(v[10].integer, 510);

  // The table (4 lines across for 3 rows, 3 down for 2 columns), its title and texts.
  EXPECT_EQ(CountParts<host::SegmentData>(*schedules[0]), 7);
  int titles = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    if (const auto* t = std::get_if<host::TextData>(&o.data); t && o.owner == schedules[0]->ref && !t->lines.empty())
      for (const auto& item : t->lines[0].items) titles += item.text == "Ведомость перемычек" ? 1 : 0;
  EXPECT_EQ(titles, 1);
  // Пр-1 gets a leader for each of its two positions, Пр-2 one.
  EXPECT_EQ(Count<host::LeaderData>(), 3);
  // Every lintel of a group with the box on gets the catalogue's specification row.
  EXPECT_EQ(Count<host::SpcObjectData>(), 3);
  // Each stands for one lintel: its quantity is "1".
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    const auto* spc = std::get_if<host::SpcObjectData>(&o.data);
    if (!spc) continue;
    const auto quantity = std::find_if(spc->columns.begin(), spc->columns.end(), [](const host::SpcColumn& c) { return c.type == 6; });
    ASSERT_NE(quantity, spc->columns.end());
    ASSERT_FALSE(quantity->items.empty());
    EXPECT_EQ(quantity->items[0].text, "1");
  }
}

TEST_F(LintelCommandTest, ThePositionLeaderStaysInsideItsRowBelowTheHeaderLine) {
  json steps = json::array({{{"form", "Перемычка"}}, {{"type", "#9036"}, {"text", "120"}}});
  for (const auto& s : Choose("1ПБ10-1")) steps.push_back(s);
  steps.push_back({{"click", "#1"}});
  steps.push_back({{"request", "cursor"}, {"value", {{"pick", {45, 255}}}}});
  Run(steps);
  ASSERT_EQ(Schedules().size(), 1u);
  // The table's lines across: the top, the header's lower line, the bottom.
  std::vector<double> across;
  const host::LeaderData* leader = nullptr;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (const auto* s = std::get_if<host::SegmentData>(&o.data); s && o.owner == Schedules()[0]->ref && std::abs(s->a.y - s->b.y) < 1e-9)
      across.push_back(s->a.y);
    if (const auto* l = std::get_if<host::LeaderData>(&o.data)) leader = l;
  }
  ASSERT_EQ(across.size(), 3u);
  std::sort(across.begin(), across.end());
  ASSERT_NE(leader, nullptr);
  EXPECT_LT(leader->origin.y, across[1]) << "the shelf under the header's line";
  for (const host::Pt& p : leader->points) EXPECT_LT(p.y, across[1]);
}

TEST_F(LintelCommandTest, ALintelsSpecificationRowFillsTheColumnsABarsRowDoes) {
  json steps = json::array({{{"form", "Перемычка"}}});
  for (const auto& s : Choose("2ПБ13-1")) steps.push_back(s);
  steps.push_back({{"click", "#1"}});
  steps.push_back({{"request", "cursor"}, {"value", {{"pick", {45, 255}}}}});
  Run(steps);
  std::map<std::string, std::string> row;
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    if (const auto* spc = std::get_if<host::SpcObjectData>(&o.data))
      for (const auto& c : spc->columns) row[c.name] = c.items.empty() ? "" : c.items[0].text;
  EXPECT_EQ(row["Поз."], "");
  EXPECT_EQ(row["Обозначение"], "Серия 1.038.1-1");
  EXPECT_EQ(row["Наименование"], "Перемычка брусковая 2ПБ13-1");
  EXPECT_EQ(row["Кол."], "1");
  EXPECT_FALSE(row["Примечание"].empty()) << "the mass";
}

TEST_F(LintelCommandTest, RunningAgainEditsTheStoredGroupsAndReplacesTheScheduleAtItsPoint) {
  json steps = TwoGroups();
  steps.push_back({{"request", "cursor"}, {"value", {{"pick", {500, 700}}}}});
  Run(steps);
  ASSERT_EQ(Schedules().size(), 1u);
  const std::vector<dt::reference> groups = StoredGroups();

  // The stored groups come back: Пр-2 is chosen, its lintel deleted; no point is asked.
  Run(json::array({{{"form", "Перемычка"}},
                   {{"choose", "#9034"}, {"item", "Пр-2"}},
                   {{"click", "#8082"}},
                   {{"click", "#1"}}}));
  const auto schedules = Schedules();
  ASSERT_EQ(schedules.size(), 1u);
  const auto& macro = std::get<host::MacroData>(schedules[0]->data);
  EXPECT_DOUBLE_EQ(macro.placement.x, 500);
  EXPECT_DOUBLE_EQ(macro.placement.y, 700);
  EXPECT_EQ(macro.userParams->values[1].integer, 1);
  EXPECT_EQ(macro.userParams->values[2].text, "2|");
  EXPECT_EQ(Count<host::LeaderData>(), 2);
  // The old schedule's lintels left the specification with it: the two drawn ones remain.
  EXPECT_EQ(LiveSpecObjects(), 2);
  // The new schedule stands in the group the old one stood in, with its parts; no group is added.
  ASSERT_EQ(StoredGroups(), groups);
  ASSERT_EQ(groups.size(), 1u);
  const std::vector<dt::reference> members = dt::GroupObjects(groups[0]);
  EXPECT_NE(std::find(members.begin(), members.end(), schedules[0]->ref.value()), members.end());
  EXPECT_GT(members.size(), 1u);
}

TEST_F(LintelCommandTest, AnEditOfTheScheduleRebuildsItAtItsPointAndEmptyingItRemovesIt) {
  json steps = TwoGroups();
  steps.push_back({{"request", "cursor"}, {"value", {{"pick", {300, 400}}}}});
  Run(steps);
  ASSERT_EQ(Schedules().size(), 1u);
  ui::TheDriver().Load(json::array({{{"form", "Перемычка"}}, {{"click", "#8082"}}, {{"click", "#1"}}}));
  host::EditMacro(Schedules()[0]->ref.value(), [&] { library_->Run(kCmdLintels); });
  auto schedules = Schedules();
  ASSERT_EQ(schedules.size(), 1u);
  const auto& macro = std::get<host::MacroData>(schedules[0]->data);
  EXPECT_DOUBLE_EQ(macro.placement.x, 300);
  EXPECT_EQ(macro.userParams->values[2].text, "1|1|");
  EXPECT_EQ(LiveSpecObjects(), 2);

  // Both groups emptied: the schedule goes, none is drawn.
  ui::TheDriver().Load(json::array({{{"form", "Перемычка"}},
                                    {{"click", "#8082"}},
                                    {{"choose", "#9034"}, {"item", "Пр-2"}},
                                    {{"click", "#8082"}},
                                    {{"click", "#1"}}}));
  host::EditMacro(schedules[0]->ref.value(), [&] { library_->Run(kCmdLintels); });
  EXPECT_TRUE(Schedules().empty());
  EXPECT_EQ(Count<host::LeaderData>(), 0);
  EXPECT_EQ(LiveSpecObjects(), 0);
}

TEST_F(LintelCommandTest, CancelChangesNothingAndAPointNotGivenMakesNoSchedule) {
  json steps = TwoGroups();
  steps.push_back({{"request", "cursor"}, {"cancel", true}});
  Run(steps);
  EXPECT_TRUE(Schedules().empty());
  EXPECT_EQ(Count<host::LeaderData>(), 0);

  steps = TwoGroups();
  steps.push_back({{"request", "cursor"}, {"value", {{"pick", {0, 0}}}}});
  Run(steps);
  const auto before = host::inspect::ActiveDocument()->objects;
  Run(json::array({{{"form", "Перемычка"}}, {{"click", "#2"}}}));
  EXPECT_EQ(host::inspect::ActiveDocument()->objects, before);
}

TEST_F(LintelCommandTest, AScheduleWhoseBlockOverstatesItsCountsIsLeftAndTheDialogOpensEmpty) {
  json steps = TwoGroups();
  steps.push_back({{"request", "cursor"}, {"value", {{"pick", {0, 0}}}}});
  Run(steps);
  ASSERT_EQ(Schedules().size(), 1u);
  // A drawing whose block announces more lintels than it holds.
  auto* macro = std::get_if<host::MacroData>(&const_cast<host::Object*>(Schedules()[0])->data);
  macro->userParams->values[2].text = "2|40|";
  const auto before = host::inspect::ActiveDocument()->objects;

  Run(json::array({{{"message", "OK"}, {"text", "не читается"}}, {{"form", "Перемычка"}}, {{"click", "#2"}}}));
  EXPECT_EQ(host::inspect::ActiveDocument()->objects, before);
  // An empty dialog: one empty group, so OK makes no new schedule and the old one stays.
  Run(json::array({{{"message", "OK"}}, {{"form", "Перемычка"}}, {{"click", "#1"}}}));
  EXPECT_EQ(Schedules().size(), 1u);
}

}  // namespace
}  // namespace zavizadu
