// Commands of the library run through the host as a user runs them: the library is loaded from the
// installation, its forms and message boxes are answered by scripted steps, and the document model
// and the files are inspected afterwards.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "caller_materials.h"
#include "rizizi/base/draft.h"
#include "rizizi/external_records.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "library_test.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/numtext.h"
#include "test_support.h"
#include "ui/driver.h"

namespace rizizi {
namespace {

using nlohmann::json;

class Scenario : public testing::LibraryTest {
 protected:
  void Run(unsigned command, const json& steps) {
    ui::TheDriver().Load(steps);
    library_->Run(command);
  }

  static const host::Document& Doc() { return *host::inspect::ActiveDocument(); }
  static const host::View* ViewNamed(const std::string& name, int* count = nullptr) {
    const host::View* found = nullptr;
    int n = 0;
    for (const auto& v : Doc().views) {
      if (v.name == name) {
        found = &v;
        ++n;
      }
    }
    if (count) *count = n;
    return found;
  }
  template <typename T>
  static std::vector<const host::Object*> In(const host::View* view) {
    std::vector<const host::Object*> out;
    for (const auto& o : Doc().objects) {
      if (view && o.view == view->ref && std::holds_alternative<T>(o.data)) out.push_back(&o);
    }
    return out;
  }
  static const host::CurveData& Curve(const host::View* view) {
    const auto curves = In<host::CurveData>(view);
    EXPECT_EQ(curves.size(), 1u);
    return std::get<host::CurveData>(curves.front()->data);
  }
  static int HorizontalDims(const host::View* view) {
    int n = 0;
    for (const auto* o : In<host::DimensionData>(view)) {
      const auto& d = std::get<host::DimensionData>(o->data);
      n += d.kind == host::DimKind::kLinear && d.orientation == 0 ? 1 : 0;
    }
    return n;
  }

  // The host array of a caller with its materials.
  static dt::reference Materials(int count, float thickness) {
    return testing::CallerMaterials(count, thickness, 7.81f, 2, [](int) { return "Сталь 3"; });
  }

  static float FloatAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    float v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
  }
};

// Offsets of the pipe's fields in its stored record: the block, the buildable flag, then S, D, d, ...
constexpr std::size_t kOwn = 1861 + 1;

TEST_F(Scenario, AnswersItsIdentityAndMenu) {
  EXPECT_EQ(library_->Id(), 4333u);
  EXPECT_EQ(library_->Name(), "Библиотека построения разверток");
  const auto menu = library_->Menu();
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(menu.front().command, 200);
  EXPECT_EQ(menu.front().caption, "Конфигурация библиотеки...");
}

TEST_F(Scenario, SettingsWithoutDocumentUseAHiddenDocumentThatIsClosedAfterwards) {
  bool hiddenSeen = false;
  Run(200, json::array({{{"form", "TConfigDlg"}},
                        {{"check", "pRadioButton_kx"}, {"value", true}},
                        {{"click", "pButtonOk"}}}));
  (void)hiddenSeen;
  EXPECT_TRUE(Traced("TConfigDlg"));
  EXPECT_TRUE(host::inspect::OpenDocuments().empty());
  std::vector<std::uint8_t> file;
  ASSERT_TRUE(platform::ReadFile(Sys("Rizizi.cfg"), file));
  std::int32_t mode = 0;
  std::memcpy(&mode, &file[10], 4);
  EXPECT_EQ(mode, 2);  // the user mode of k
}

TEST_F(Scenario, SettingsFormCancelledLeavesTheFileAlone) {
  Run(200, json::array({{{"form", "TConfigDlg"}}, {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(platform::FileExists(Sys("Rizizi.cfg")));
}

TEST_F(Scenario, FragmentOffersOnlyNewDocumentOrCancel) {
  NewFragment();
  Run(3, json::array({{{"form", "TDialCreateDoc"}}, {{"click", "ButtonNo"}}}));
  EXPECT_TRUE(ui::TheDriver().Failed());
  EXPECT_NE(ui::TheDriver().Failure().find("ButtonNo"), std::string::npos);
  // Nothing was drawn and the library is free again.
  ui::TheDriver().Reset();
  Run(3, json::array({{{"form", "TDialCreateDoc"}}, {{"click", "ButtonCancel"}}}));
  EXPECT_FALSE(Traced("Одновременное"));
  EXPECT_TRUE(Doc().objects.empty());
}

TEST_F(Scenario, NoOnASheetDrawsIntoIt) {
  const dt::reference sheet = NewSheet();
  Run(3, json::array({{{"form", "TDialCreateDoc"}}, {{"click", "ButtonNo"}}, {{"form", "TCutCylDlg"}},
                      {{"click", "pButtonOk"}}}));
  EXPECT_EQ(dt::ActiveDocument(), sheet);
  EXPECT_EQ(host::inspect::OpenDocuments().size(), 1u);
  EXPECT_NE(ViewNamed("Главный вид"), nullptr);
  EXPECT_NE(ViewNamed("Вид сверху"), nullptr);
  EXPECT_NE(ViewNamed("Развертка"), nullptr);
  EXPECT_EQ(Stamp(6), "1:20");
  EXPECT_EQ(Stamp(8), "1");
  // The mass: S 5, density 7.85, the development L x (h + a) with L = pi (1210 + 5), a = tan 15 * 610.
  const double L = std::numbers::pi * 1215, a = std::tan(15 * std::numbers::pi / 180) * 610;
  const double mass = 5 * L * (485 + a) * 7.85 * 1e-6;
  EXPECT_EQ(Stamp(5), MassText(mass)) << mass;
}

TEST_F(Scenario, ExportWithoutGraphicDocumentShows3003AndWritesNothing) {
  Run(2, json::array({{{"message", "OK"}, {"text", "Документ должен быть листом или фрагментом"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_TRUE(host::inspect::OpenDocuments().empty());
  EXPECT_FALSE(platform::FileExists(Sys("Rizizi.cfg")));
}

// Apply draws, OK draws again: the second run deletes the views of the first; the note of technical
// requirements is replaced, also by a later command on the same sheet.
TEST_F(Scenario, DrawingTwiceLeavesOneSetOfViewsAndOneNote) {
  NewSheet();
  Run(3, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonApply"}}, {{"click", "pButtonOk"}}}));
  int mains = 0, developments = 0;
  ViewNamed("Главный вид", &mains);
  ViewNamed("Развертка", &developments);
  EXPECT_EQ(mains, 1);
  EXPECT_EQ(developments, 1);
  ASSERT_TRUE(Doc().technicalDemand);
  ASSERT_EQ(Doc().technicalDemand->lines.size(), 1u);
  EXPECT_EQ(Doc().technicalDemand->lines[0].items[0].text, "1. *Размеры для справок.");
  EXPECT_EQ(Doc().technicalDemand->lines[0].flags, 4096);
  Run(3, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));
  ASSERT_TRUE(Doc().technicalDemand);
  EXPECT_EQ(Doc().technicalDemand->lines.size(), 1u);
}

TEST_F(Scenario, ApplyThenCancelErasesWhatApplyDrew) {
  NewSheet();
  Run(3, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonApply"}}, {{"click", "pButtonCancel"}}}));
  EXPECT_EQ(ViewNamed("Развертка"), nullptr);
  EXPECT_FALSE(Doc().technicalDemand);
  EXPECT_FALSE(platform::FileExists(Sys("Rizizi.cfg")));  // a cancelled form stores nothing
}

TEST_F(Scenario, DevelopmentLengthIsTheNeutralCircumference) {
  NewSheet();
  // D 1000, S 10 with the middle line (k 0.5): dn = 980 + 10.
  Run(3, json::array({{{"click", "ButtonNo"}},
                      {{"type", "pEdit_D"}, {"text", "1000"}},
                      {{"type", "pEdit_S"}, {"text", "10"}},
                      {{"click", "pButtonOk"}}}));
  const host::View* dev = ViewNamed("Развертка");
  ASSERT_NE(dev, nullptr);
  const double L = std::numbers::pi * (980 + 2 * 0.5 * 10);
  const auto& curve = Curve(dev);
  EXPECT_NEAR(curve.points.back().x, L, 1e-3);
  bool base = false;
  for (const auto* o : In<host::SegmentData>(dev)) {
    const auto& s = std::get<host::SegmentData>(o->data);
    base = base || (std::fabs(s.a.y) < 1e-9 && std::fabs(s.b.y) < 1e-9 && std::fabs(std::fabs(s.b.x - s.a.x) - L) < 1e-3);
  }
  EXPECT_TRUE(base);
}

TEST_F(Scenario, SeamAtTheLowSideAndStraightEdgeWithoutCut) {
  NewSheet();
  Run(3, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));  // defaults: B 180, A 15
  {
    const auto& curve = Curve(ViewNamed("Развертка"));
    const std::size_t mid = curve.points.size() / 2;
    EXPECT_NEAR(curve.points.front().y, 485, 1e-3);
    EXPECT_NEAR(curve.points.back().y, 485, 1e-3);
    EXPECT_NEAR(curve.points[mid].y, 485 + std::tan(15 * std::numbers::pi / 180) * 1220, 1e-2);
  }
  // A = 0 by the method of H and A: a straight top edge and one length dimension below.
  Run(3, json::array({{{"click", "ButtonNo"}},
                      {{"check", "pRadioButton_h2A"}, {"value", true}},
                      {{"type", "pEdit_A"}, {"text", "0"}},
                      {{"click", "pButtonOk"}}}));
  const host::View* dev = ViewNamed("Развертка");
  for (const auto& p : Curve(dev).points) EXPECT_NEAR(p.y, 485, 1e-9);
  EXPECT_EQ(HorizontalDims(dev), 1);
}

// Cut square (H = h), the outer and inner cut lines never cross: each is drawn whole, the inner one
// behind the wall (hidden) unless the main view is a section.
TEST_F(Scenario, SquareCutClosesTheTopWithBothCutLinesWhole) {
  for (const bool section : {false, true}) {
    SCOPED_TRACE(section ? "section" : "view");
    NewSheet();
    Run(3, json::array({{{"click", "ButtonNo"}},
                        {{"type", "pEdit_D"}, {"text", "530"}},
                        {{"type", "pEdit_H"}, {"text", "600"}},
                        {{"type", "pEdit_h2"}, {"text", "600"}},
                        {{"type", "pEdit_S"}, {"text", "6"}},
                        {{"check", "CutCheckBox"}, {"value", section}},
                        {{"click", "pButtonOk"}}}));
    ASSERT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    std::vector<std::tuple<double, double, int>> top;  // x from, x to, style of the lines at y = 600
    for (const auto* o : In<host::SegmentData>(ViewNamed("Главный вид"))) {
      const auto& s = std::get<host::SegmentData>(o->data);
      if (std::fabs(s.a.y - 600) < 1e-9 && std::fabs(s.b.y - 600) < 1e-9)
        top.emplace_back(std::min(s.a.x, s.b.x), std::max(s.a.x, s.b.x), o->style);
    }
    std::sort(top.begin(), top.end());
    const int wall = section ? dt::kStyleMain : dt::kStyleHidden;
    // The left cap of the wall, the outer cut line, the inner one and the right cap.
    EXPECT_EQ(top, (std::vector<std::tuple<double, double, int>>{
                       {0, 6, wall}, {0, 530, dt::kStyleMain}, {6, 524, wall}, {524, 530, dt::kStyleMain}}));
  }
}

TEST_F(Scenario, EntryOfAnotherLibraryTakesItsRecord) {
  NewSheet();
  CutCylinderEx record{500, 0, 700, 700, 1, 180, Materials(1, 1.0f)};
  RunEntry("NEWCUTCYLINDEREX", record, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  const auto stored = StoredRecord(3);
  ASSERT_EQ(stored.size(), 1943u);
  EXPECT_FLOAT_EQ(FloatAt(stored, kOwn + 4), 500);  // D
  EXPECT_FLOAT_EQ(FloatAt(stored, kOwn + 8), 498);  // d = D - 2S
  EXPECT_FLOAT_EQ(FloatAt(stored, kOwn + 0), 1);    // S
  EXPECT_EQ(stored[0], 2);                          // mode of the caller's material
  EXPECT_EQ(platform::GetFixedCp1251(reinterpret_cast<const char*>(&stored[1]), 255), "Сталь 3");
  // A = 0 and one step: a rectangle of length pi dn and height h.
  const auto& curve = Curve(ViewNamed("Развертка"));
  EXPECT_NEAR(curve.points.back().x, std::numbers::pi * (498 + 2 * 0.5 * 1), 1e-3);
  for (const auto& p : curve.points) EXPECT_NEAR(p.y, 700, 1e-9);
  dt::DeleteArray(record.materials);
}

TEST_F(Scenario, WrongArrayIsRefusedAndTheNextCallRuns) {
  NewSheet();
  CutCylinderEx record{500, 0, 700, 700, 1, 180, Materials(2, 1.0f)};
  RunEntry("NEWCUTCYLINDEREX", record,
           json::array({{{"click", "ButtonNo"}}, {{"message", "OK"}, {"text", "Неверный указатель массива"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(ViewNamed("Развертка"), nullptr);
  Run(3, json::array({{{"form", "TDialCreateDoc"}}, {{"click", "ButtonCancel"}}}));
  EXPECT_FALSE(Traced("Одновременное выполнение"));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
}

TEST_F(Scenario, ExportWritesTheDevelopmentOutlineInTheChosenSystem) {
  NewSheet();
  CutCylinderEx record{500, 0, 700, 700, 1, 180, Materials(1, 1.0f)};
  RunEntry("NEWCUTCYLINDEREX", record, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));
  const double L = std::numbers::pi * 499;
  const std::string out = Sys("out.txt");
  // The base segment of the development, then the origin at its start and the x axis along it.
  Run(2, json::array({{{"request", "cursor"}, {"value", {{"pick", {L / 2, 0.0}}}}},
                      {{"request", "cursor"}, {"value", {{"menu", 1}}}},
                      {{"request", "cursor"}, {"value", {{"pick", {0.0, 0.0}}}}},
                      {{"request", "cursor"}, {"value", {{"pick", {100.0, 0.0}}}}},
                      {{"request", "cursor"}, {"value", {{"pick", {0.0, 100.0}}}}},
                      {{"request", "savefile"}, {"value", {{"name", out}}}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  std::string text;
  ASSERT_TRUE(platform::ReadFile(out, text));
  EXPECT_EQ(text, "0.00    0.00\r\n" + platform::Sprintf("%0.2f    0.00\r\n", L));
  dt::DeleteArray(record.materials);
}

}  // namespace
}  // namespace rizizi
