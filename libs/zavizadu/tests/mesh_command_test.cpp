// Command 101 as the installed library runs it: the mesh is inserted as one macro that stores its
// record, with its bars and their specification objects; an edit rebuilds it in place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "zavizadu/forms/commands/mesh_command.h"
#include "zavizadu/base/commands.h"
#include "host/inspect.h"
#include "host/macro_editing.h"
#include "host/testing/library_run.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;

class MeshCommandTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    // The host's style library, which the specification objects are made in.
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.lyt", folder_ / "graphic.lyt");
    NewFragment();
    library_ = host::testing::Library::Load("Zavizadu");
    ASSERT_TRUE(library_);
  }
  void Run(const char* steps) {
    ui::TheDriver().Load(json::parse(steps));
    library_->Run(kCmdMesh);
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
  std::vector<const host::Object*> Elements() const {
    std::vector<const host::Object*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == static_cast<int>(kCmdMesh))
        out.push_back(&o);
    }
    return out;
  }
  // The bar lines of the document: their (x1, y1) starts.
  std::set<std::pair<long, long>> BarStarts(bool alongX) const {
    std::set<std::pair<long, long>> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* s = std::get_if<host::SegmentData>(&o.data);
      if (!s || o.owner.value() == 0) continue;
      const bool horizontal = std::abs(s->a.y - s->b.y) < 1e-6;
      if (horizontal == alongX) out.insert({std::lround(std::min(s->a.x, s->b.x)), std::lround(std::min(s->a.y, s->b.y))});
    }
    return out;
  }
  std::size_t SpecObjects() const {
    std::size_t n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += std::holds_alternative<host::SpcObjectData>(o.data);
    return n;
  }
  // The quantities of the specification objects, each checked to name the one mesh standing.
  std::vector<std::string> SpecQuantities() const {
    std::vector<std::string> out;
    const auto elements = Elements();
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* spc = std::get_if<host::SpcObjectData>(&o.data);
      if (!spc) continue;
      EXPECT_EQ(spc->geometry.size(), 1u);
      EXPECT_TRUE(elements.size() == 1 && !spc->geometry.empty() && spc->geometry[0] == elements[0]->ref);
      for (const auto& c : spc->columns)
        if (c.type == 6 && !c.items.empty()) out.push_back(c.items[0].text);
    }
    return out;
  }
  std::unique_ptr<host::testing::Library> library_;
};

constexpr const char* kInsertAtOrigin = R"([{"form": "Создание арматурной сетки"}, {"click": "#9002"},
    {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"}])";

TEST_F(MeshCommandTest, TheDefaultMeshIsInsertedWithItsBarsAndSpecification) {
  Run(kInsertAtOrigin);
  ASSERT_EQ(Elements().size(), 1u);
  // 1000 x 1000, cover 25, outlets 25, step 100 from the bottom and from the left: ten bars each way.
  const auto alongX = BarStarts(true);
  const auto alongY = BarStarts(false);
  EXPECT_EQ(alongX.size(), 10u);
  EXPECT_EQ(alongY.size(), 10u);
  EXPECT_EQ(alongX.begin()->second, 50);
  EXPECT_EQ(alongY.begin()->first, 50);
  // Both directions are bars of one class, diameter and length: one specification entry.
  EXPECT_EQ(SpecObjects(), 1u);

  // The stored formwork of a mesh: no level, no second real, no thin lines.
  ASSERT_TRUE(appbase::BindHost());
  ASSERT_TRUE(appbase::AttachActiveDocument());
  CGridParam stored;
  stored.form.dHz_set = stored.form.dHz0_set = 5;
  stored.form.nLineStyle = 1;
  ASSERT_TRUE(stored.ReadFromMacroDoc(Elements()[0]->ref.value()));
  EXPECT_EQ(stored.form.nWxf, 1000);
  EXPECT_EQ(stored.form.dHz_set, 0);
  EXPECT_EQ(stored.form.dHz0_set, 0);
  EXPECT_EQ(stored.form.nLineStyle, 0);
  EXPECT_EQ(stored.arm1.nStep, 100);

  // The defaults were saved on Выход: the record of the next run is the same.
  CGridParam saved;
  Cfg().LoadGrid(saved);
  EXPECT_EQ(saved.arm1.nStep, 100);
  EXPECT_EQ(saved.dProtectArm, 25);
}

TEST_F(MeshCommandTest, WithCatalogueBarsEveryInsertedBarCarriesItsSpecification) {
  WriteIni("[DTA_DLG_SETUP]\nnUseDO=1\n");
  Run(kInsertAtOrigin);
  ASSERT_EQ(Elements().size(), 1u);
  EXPECT_EQ(BarStarts(true).size(), 10u);
  EXPECT_EQ(BarStarts(false).size(), 10u);
  // The bars were drawn for insertion with their own specification data, not one entry for the table.
  EXPECT_EQ(SpecObjects(), 20u);
}

TEST_F(MeshCommandTest, AnEditWithANewStepReplacesTheMeshAndAnUnchangedOneInsertsNothing) {
  Run(kInsertAtOrigin);
  const auto elements = Elements();
  ASSERT_EQ(elements.size(), 1u);
  const dt::reference mesh = elements[0]->ref.value();
  const std::size_t objects = host::inspect::ActiveDocument()->objects.size();
  ui::TheDriver().Load(json::parse(R"([{"form": "Создание арматурной сетки"}, {"click": "#9002"}])"));
  host::EditMacro(mesh, [&] { library_->Run(kCmdMesh); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), objects);

  ui::TheDriver().Load(json::parse(R"([{"form": "Создание арматурной сетки"},
      {"choose": "#9043/#8024", "item": "200"}, {"click": "#9002"},
      {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"}])"));
  host::EditMacro(Elements()[0]->ref.value(), [&] { library_->Run(kCmdMesh); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  ASSERT_EQ(Elements().size(), 1u);
  EXPECT_EQ(BarStarts(true).size(), 6u) << "step 200 over 900: four steps and the rest";
  EXPECT_EQ(BarStarts(false).size(), 10u);
  std::size_t points = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) points += std::holds_alternative<host::PointData>(o.data);
  EXPECT_EQ(points, 4u) << "the old mesh's corner points went with it";
  // The specification is the new mesh's: 6 + 10 bars of one kind, the old entry of 20 gone.
  EXPECT_EQ(SpecQuantities(), std::vector<std::string>{"16"});

  // Edited again, back to step 100: still one entry.
  ui::TheDriver().Load(json::parse(R"([{"form": "Создание арматурной сетки"},
      {"choose": "#9043/#8024", "item": "100"}, {"click": "#9002"},
      {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"}])"));
  host::EditMacro(Elements()[0]->ref.value(), [&] { library_->Run(kCmdMesh); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(SpecQuantities(), std::vector<std::string>{"20"});
}

TEST(MeshRecords, OnlyWhatBuildsTheMeshCountsAsAChange) {
  CGridParam a, b;
  b.nView = 2;
  b.strArm1Text = "А-III\n";
  EXPECT_TRUE(SameMesh(a, b));
  b.origin.nTB = 1;
  EXPECT_FALSE(SameMesh(a, b));
  CGridParam c;
  c.setup.dMinPersStep += 0.005;
  EXPECT_TRUE(SameMesh(a, c));
  c.setup.nUseDO = 1;
  EXPECT_FALSE(SameMesh(a, c));
}

}  // namespace
}  // namespace zavizadu
