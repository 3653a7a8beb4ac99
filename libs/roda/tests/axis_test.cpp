/*
 * Checks the coordinate axis at two levels. The AxisTest cases call CCoordAxe and its dialog
 * directly and look at the objects drawn on the bound sheet, while the later fixtures load the
 * installed library and run its commands as the host does. Dialogs and cursor requests are
 * answered by a JSON script, which has to be loaded into the driver before the call that consumes
 * it. Results are then read back from the active document or from the element's own record.
 */
#include "roda/axes/coord_axe.h"

#include <cmath>

#include "roda/base/ids.h"
#include "roda/forms/axis_dialog.h"
#include "roda/geometry/plan_point.h"
#include "roda_test_support.h"
#include "ui/combobox.h"
#include "host/hot_point_editing.h"
#include "host/macro_editing.h"
#include "host/selection_editing.h"
#include "hostapi/objects.h"
#include "host/testing/library_run.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace roda {
namespace {

class AxisTest : public testing::RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
  }
  // Draws the axis at the local origin and answers what it holds, by kind.
  struct Drawn {
    std::vector<host::SegmentData> lines;
    std::vector<host::CircleData> circles;
    std::vector<host::ArcData> arcs;
    std::vector<host::TextData> texts;
  };
  // Remembers the object count before drawing and sorts what was added behind it, so several axes
  // can be drawn on one sheet without mixing their results. The data is copied out, which keeps a
  // Drawn usable after later drawing.
  static Drawn DrawAxis(CCoordAxe& axis) {
    const auto before = host::inspect::ActiveDocument()->objects.size();
    appbase::GetDocument2D()->FixGroup(axis.Draw(false, false, 0));
    Drawn d;
    const auto& objects = host::inspect::ActiveDocument()->objects;
    for (std::size_t i = before; i < objects.size(); ++i) {
      const auto& o = objects[i];
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) d.lines.push_back(*s);
      if (const auto* c = std::get_if<host::CircleData>(&o.data)) d.circles.push_back(*c);
      if (const auto* a = std::get_if<host::ArcData>(&o.data)) d.arcs.push_back(*a);
      if (const auto* t = std::get_if<host::TextData>(&o.data)) d.texts.push_back(*t);
    }
    return d;
  }
};

// The drawn marker radius is markerRadius divided by viewScale: 4 / 0.01 gives 400, which leaves
// no line of a length of 300. With markers at both ends, a line of 100 runs from 4 to 100 - 4 =
// 96.
TEST_F(AxisTest, AStraightAxisShortensItsLineByTheMarker) {
  struct Case {
    double radius, length, scale;
    int mode;
    std::size_t lines;
    double from, to;
    std::size_t circles;
    double circleRadius;
  } cases[] = {
      {4, 100, 1, 0, 1, 4, 100, 1, 4},       // the defaults
      {4, 300, 0.01, 0, 0, 0, 0, 1, 400},    // no longer than its marker: the start marker alone
      {7, 100, 1, 0, 1, 0, 100, 0, 0},       // no valid marker: the full line
      {7, 5, 1, 0, 0, 0, 0, 0, 0},           // no longer than an invalid marker: nothing at all
      {4, 100, 1, 2, 1, 4, 96, 2, 4},        // both ends
      {4, 100, 1, 3, 1, 0, 100, 0, 0},       // no markers
  };
  for (const Case& c : cases) {
    CCoordAxe axis(testing::LibraryContext());
    axis.Axis().markerRadius = c.radius;
    axis.Axis().value = c.length;
    axis.Axis().markerMode = c.mode;
    // The scale is set for each case, since the settings are shared and would otherwise carry over
    // from the case before.
    GetVoreApp().context.settings.viewScale = c.scale;
    const Drawn d = DrawAxis(axis);
    ASSERT_EQ(d.lines.size(), c.lines) << c.radius << " " << c.length;
    // A case without lines has no element 0 to look at.
    if (c.lines) {
      EXPECT_NEAR(d.lines[0].a.x, c.from, 1e-9);
      EXPECT_NEAR(d.lines[0].b.x, c.to, 1e-9);
    }
    ASSERT_EQ(d.circles.size(), c.circles) << c.radius << " " << c.length;
    if (c.circles) {
      EXPECT_NEAR(d.circles[0].r, c.circleRadius, 1e-9);
    }
    EXPECT_EQ(d.texts.size(), c.circles);  // the label in every marker
  }
}

TEST_F(AxisTest, ALongLabelIsNarrowedAndCentredInItsMarker) {
  CCoordAxe axis(testing::LibraryContext());
  axis.Axis().label = "ААААААА";
  axis.PrepareDraw();
  // The natural width comes from PrepareDraw, so the expected factor follows the font's real
  // measure instead of a fixed number.
  const double measured = axis.markerTextWidth;
  // The label has to be wider than 6 for the narrowing to be tested at all. A measured width of
  // 12, for example, would give a factor of 0.5, and the text then starts at -6 / 2 = -3.
  ASSERT_GT(measured, 6.0);
  const Drawn d = DrawAxis(axis);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_NEAR(d.texts[0].widthFactor, 6.0 / measured, 1e-9);
  EXPECT_NEAR(d.texts[0].p.x, -3.0, 1e-9);  // centred as a 6 mm wide text
  EXPECT_NEAR(d.texts[0].p.y, -2.5, 1e-9);
}

TEST_F(AxisTest, AConcentricAxisTrimsItsArcAtBothMarkers) {
  CCoordAxe axis(testing::LibraryContext());
  // The same class draws both kinds of axis; the command picks the arc, with value as its radius
  // and openingAngle as its sweep in degrees.
  axis.command = kCmdConcentricAxis;
  axis.Axis().value = 1000;
  axis.Axis().openingAngle = 90;
  axis.Axis().markerMode = 2;
  const Drawn d = DrawAxis(axis);
  ASSERT_EQ(d.arcs.size(), 1u);
  // The marker's radius of 4 over the arc's radius of 1000 gives the angle cut off at each end,
  // about 0.229 degrees, so the arc runs from about 0.229 to 89.771.
  const double trim = std::atan(0.004) * kRadian;
  EXPECT_NEAR(d.arcs[0].a1, trim, 1e-9);
  EXPECT_NEAR(d.arcs[0].a2, 90 - trim, 1e-9);
  ASSERT_EQ(d.circles.size(), 2u);
  EXPECT_NEAR(d.circles[0].c.x, 1000, 1e-9);
  EXPECT_NEAR(d.circles[1].c.x, 0, 1e-9);
  EXPECT_NEAR(d.circles[1].c.y, 1000, 1e-9);

  // Unlike the straight axis, which keeps its start marker when the line vanishes, a concentric
  // axis smaller than its marker draws neither arc nor circle.
  CCoordAxe tiny(testing::LibraryContext());
  tiny.command = kCmdConcentricAxis;
  tiny.Axis().value = 3;  // smaller than its marker: nothing
  const Drawn none = DrawAxis(tiny);
  EXPECT_TRUE(none.arcs.empty() && none.circles.empty());
}

TEST_F(AxisTest, HotPointsTurnAndStretchTheAxisUnderEdit) {
  CCoordAxe axis(testing::LibraryContext());
  axis.Axis().value = 200;
  HotPointRecord p;
  // Point 1 lies halfway along the axis: 200 / 2 = 100.
  ASSERT_TRUE(axis.GetHotPoint(&p, 1));
  EXPECT_STREQ(p.name, "an");
  EXPECT_EQ(p.x, 100);
  EXPECT_FALSE(axis.GetHotPoint(&p, 3));  // a straight axis has three

  // Without an object under edit, nothing moves.
  const double to[2] = {-10, 10};
  EXPECT_FALSE(axis.SetHotPoint(to, 1));
  const char* hint = nullptr;
  EXPECT_FALSE(axis.GetHotPointHint(0, &hint));
}

// The dialog works with the diameter, twice the record's radius: 5 becomes 10 and selects entry 4,
// 3 becomes 6 and selects entry 0. A diameter of 16 is not in the list, so nothing is selected,
// yet the value itself must survive.
TEST_F(AxisTest, TheDialogShowsTheDiameterOfTheMarker) {
  struct Case {
    double radius;
    int selected;
  } cases[] = {{5, 4}, {8, -1}, {3, 0}};
  for (const Case& c : cases) {
    CDialogKoordAxe dialog(testing::LibraryContext().settings, false);
    dialog.diameter = 2 * c.radius;
    // Button 2 is Cancel, which is why DoModal answers IDCANCEL; button 1 in the other scripts is
    // OK.
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogKoordAxe"}, {"click": "#2"}])"));
    EXPECT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
    EXPECT_EQ(dialog.Item<ui::TComboBox>(kCmbMarkerDiameter)->ItemIndex(), c.selected) << c.radius;
    EXPECT_EQ(dialog.diameter, 2 * c.radius);
  }
}

// Accepting the dialog without typing must give back 1200.4, not the rounded number in the field.
// Typing 1201 replaces the value.
TEST_F(AxisTest, AnUntouchedRoundedLengthKeepsItsFraction) {
  struct Case {
    const char* steps;
    double length;
    bool lengthEnabled;
  } cases[] = {
      {R"([{"form": "CDialogKoordAxe"}, {"click": "#1"}])", 1200.4, true},
      {R"([{"form": "CDialogKoordAxe"}, {"type": "#1012", "text": "1201"}, {"click": "#1"}])", 1201, true},
  };
  for (const Case& c : cases) {
    CCoordAxe axis(testing::LibraryContext());
    axis.Axis().value = 1200.4;
    axis.Axis().inputType = 0;
    ui::TheDriver().Load(nlohmann::json::parse(c.steps));
    ASSERT_TRUE(axis.RunDialog());
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    EXPECT_EQ(axis.Axis().value, c.length);
  }
  // Two points give the length: the field is disabled from the start.
  CDialogKoordAxe dialog(testing::LibraryContext().settings, false);
  dialog.inputType = 2;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogKoordAxe"}, {"click": "#2"}])"));
  dialog.DoModal();
  EXPECT_FALSE(dialog.GetDlgItem(kEdtAxisLength)->Enabled());
}

// The script names the form once but presses OK twice: the first press is refused because 20000000
// exceeds 10000000, and the second length has to go into the same open dialog. The single message
// shows that 500 was accepted without complaint.
TEST_F(AxisTest, ALengthOutOfRangeKeepsTheDialogOpen) {
  CCoordAxe axis(testing::LibraryContext());
  axis.Axis().inputType = 0;
  ui::TheDriver().Load(nlohmann::json::parse(
      R"([{"form": "CDialogKoordAxe"}, {"type": "#1012", "text": "20000000"}, {"click": "#1"},
          {"type": "#1012", "text": "500"}, {"click": "#1"}])"));
  ASSERT_TRUE(axis.RunDialog());
  EXPECT_EQ(Messages("Введите число в диапазоне от 0 до 10000000."), 1);
  EXPECT_EQ(axis.Axis().value, 500);
}

class AxisCommandTest : public testing::RodaTest {
 protected:
  static std::string InstalledLibrary() { return testing::InstalledRoot() + "/libs/Roda/Roda.dtw"; }

  // One axis placed by point and length at (100, 50) by the installed library, which stays loaded
  // for the test (the host finds it by the record's "Plandir\\Roda.dtw" among the installed ones);
  // 0 when the command placed no single axis.
  dt::reference PlaceAxisAtItsPoint() {
    // The folder stays set after this helper returns, so the tests that call it set it again at
    // their end.
    platform::SetFolder(platform::kLibsFolder, testing::InstalledRoot() + "/libs");
    library_ = host::testing::Library::Load(InstalledLibrary());
    ui::TheDriver().Load(nlohmann::json::parse(R"([
        {"form": "CDialogKoordAxe"}, {"choose": "#1066", "item": "Создать по точке и длине"}, {"click": "#1"},
        {"request": "cursor", "value": {"pick": [100, 50]}}, {"request": "cursor", "cancel": true}])"));
    // Command 3 goes on asking for points after an axis is placed, hence the cancelled cursor
    // request that ends the script.
    library_->Run(3);
    if (All<host::MacroData>().size() != 1) return 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (std::holds_alternative<host::MacroData>(o.data)) return o.ref.value();
    return 0;
  }

  std::unique_ptr<host::testing::Library> library_;
};

// The installed library, which exports the callbacks the host's processes find by name.
TEST_F(AxisCommandTest, EachPlacementGivenStoresOneAxisUntilCancelled) {
  NewSheet();
  const auto library = host::testing::Library::Load(testing::InstalledRoot() + "/libs/Roda/Roda.dtw");
  ui::TheDriver().SetStrict(true);
  // The first placement request is answered by a mere move, which must not store an axis; the two
  // picks store one each, and the cancel ends the command. Two macros are therefore expected from
  // four requests.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
      {"form": "CDialogKoordAxe"}, {"choose": "#1066", "item": "Создать по точке, длине и углу"}, {"click": "#1"},
      {"request": "placement", "value": {"move": [10, 10]}},
      {"request": "placement", "value": {"pick": [100, 50], "angle": 30}},
      {"request": "placement", "value": {"pick": [100, 150], "angle": 90}},
      {"request": "placement", "cancel": true}])"));
  library->Run(3);
  ASSERT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  std::vector<host::MacroData> macros = All<host::MacroData>();
  ASSERT_EQ(macros.size(), 2u);
  EXPECT_EQ(macros[0].placement.x, 100);
  EXPECT_EQ(macros[0].placement.y, 50);
  EXPECT_EQ(macros[0].angle, 30);
  EXPECT_EQ(macros[1].angle, 90);
  ASSERT_TRUE(macros[1].userParams);
  EXPECT_EQ(macros[1].userParams->command, 3);
  EXPECT_EQ(macros[1].userParams->library, "Plandir\\Roda.dtw");
  // The phantoms are gone: the two axes' lines, circles and labels are all the document holds.
  EXPECT_EQ(All<host::SegmentData>().size(), 2u);
  EXPECT_EQ(All<host::CircleData>().size(), 2u);
}

TEST_F(AxisCommandTest, TheHostTurnsAnAxisByItsRotationPoint) {
  NewSheet();
  const std::string file = InstalledLibrary();
  const dt::reference axis = PlaceAxisAtItsPoint();
  ASSERT_NE(axis, 0);

  const auto points = host::HotPointsOf(axis);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1].hint, "an");
  EXPECT_EQ(points[2].x, 100);

  // The hint of the origin is the placement.
  platform::Module module(file);
  const auto entry = module.Function<dt::LibObjInterfaceEntryFn>(dt::kLibObjInterfaceEntry);
  ASSERT_NE(entry, nullptr);
  std::string hint;
  // The hint needs a placement to read, so it is asked for while the axis is under edit; outside
  // of an edit the call gives false, as the direct test of the hot points shows.
  host::EditMacro(axis, [&] {
    dt::ILibHPObject* object = nullptr;
    entry(dt::kLibObjectHotPoints, 3, &object);
    // A failed ASSERT leaves the lambda, not the test. The hint then stays empty and the
    // comparison after the edit fails as well.
    ASSERT_NE(object, nullptr);
    char text[dt::kHotPointHintSize] = {};
    EXPECT_EQ(object->GetHotPointHint(0, text), 1);
    hint = text;
    // A count of 0 shows that no reference to the object is left behind.
    EXPECT_EQ(object->Release(), 0u);
  });
  EXPECT_EQ(hint, "x = 100.00\ny = 50.00");

  // Dragged to (-10, 10) from the origin: a turn of -45 degrees, not 135.
  ASSERT_TRUE(host::DragHotPoint(axis, 1, 90, 60));
  const std::vector<host::MacroData> macros = All<host::MacroData>();
  // Still one macro: the turned axis takes the place of the old one instead of being added to it.
  ASSERT_EQ(macros.size(), 1u);
  // The remainder brings the angle into -180..180, so a stored 315 counts as -45.
  EXPECT_NEAR(std::remainder(macros[0].angle, 360.0), -45, 1e-9);
  EXPECT_EQ(macros[0].placement.x, 100);
  ASSERT_TRUE(macros[0].userParams);
  EXPECT_EQ(macros[0].userParams->command, 3);
  platform::SetFolder(platform::kLibsFolder, "");
}

// Mirrored in a line at 30 degrees, the axis runs at 60; its turn point dragged, it runs at 90 and its
// labels read upright, centred in their markers, as an axis placed so draws them.
TEST_F(AxisCommandTest, AMirroredAxisTurnedByItsHotPointKeepsItsLabelsUpright) {
  NewSheet();
  const dt::reference axis = PlaceAxisAtItsPoint();
  ASSERT_NE(axis, 0);
  ASSERT_TRUE(host::SelectLibraryMacros({1}));
  const double line = 30 * kDegree;
  // The mirror line passes through the axis's own origin (100, 50), so the origin stays and the
  // direction goes from 0 to 2 * 30 - 0 = 60 degrees.
  ASSERT_GT(host::MirrorSelection(100, 50, 100 + std::cos(line), 50 + std::sin(line)), 0);
  ASSERT_TRUE(dt::GetMacroMirrored(axis));

  // (100, 150) lies straight above the origin (100, 50), which makes the new direction 90 degrees.
  ASSERT_TRUE(host::DragHotPoint(axis, 1, 100, 150));
  const std::vector<host::MacroData> macros = All<host::MacroData>();
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_NEAR(std::remainder(macros[0].angle, 360.0), 90, 1e-9);
  const auto texts = All<host::TextData>();
  const auto circles = All<host::CircleData>();
  ASSERT_FALSE(texts.empty());
  ASSERT_EQ(texts.size(), circles.size());
  for (const host::TextData& t : texts) {
    EXPECT_NEAR(std::remainder(t.angle, 360.0), 0, 1e-9);
    // Texts and circles are not paired in the document, so the label's marker is taken to be the
    // circle whose centre is nearest to the text's origin.
    const host::CircleData* marker = &circles[0];
    for (const host::CircleData& c : circles)
      if (std::hypot(c.c.x - t.p.x, c.c.y - t.p.y) < std::hypot(marker->c.x - t.p.x, marker->c.y - t.p.y)) marker = &c;
    // Centred upright text starts half its height below the marker's centre, and to the left of it
    // by less than the radius.
    EXPECT_NEAR(t.p.y, marker->c.y - t.height / 2, 1e-9);
    EXPECT_GT(marker->c.x - t.p.x, 0);
    EXPECT_LT(marker->c.x - t.p.x, marker->r);
  }
  platform::SetFolder(platform::kLibsFolder, "");
}

TEST_F(AxisTest, APhantomMovedAsAWholeCarriesTheGroupInItsOwnParameters) {
  CCoordAxe axis(testing::LibraryContext());
  axis.Axis().inputType = 0;
  const auto phantom = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kPhantom);
  phantom->Init();
  // With property 1 set to 1, OnCursor leaves the group in property 2 of the phantom, and the
  // phantom's own parameters must carry the same group in property 5.
  phantom->SetProperty(1, std::int32_t{1});
  double x = 10, y = 20;
  axis.OnCursor(-1, &x, &y, nullptr, phantom.get(), 0);
  const auto group = phantom->Property(2);
  // std::get throws when the property holds another type, so this line checks the type as well as
  // the value.
  ASSERT_NE(std::get<std::int32_t>(group), 0);
  EXPECT_EQ(phantom->PhantomParams()->Property(5), group);
}

}  // namespace
}  // namespace roda

namespace roda {
namespace {

using LibraryMenuTest = testing::RodaTest;

// The host shows menu 2 with its two popups and the toolbar list 1251 the library exports.
TEST_F(LibraryMenuTest, TheLibraryExportsItsMenuAndToolbar) {
  const auto library = host::testing::Library::Load(testing::InstalledRoot() + "/libs/Roda/Roda.dtw");
  EXPECT_EQ(library->Id(), 2u);
  EXPECT_EQ(library->ToolbarId(), 1251);
  std::vector<std::string> top;
  std::vector<int> commands;
  for (const host::testing::MenuLine& line : library->Menu()) {
    if (line.level == 0) top.push_back(line.caption);
    // Popup lines carry command 0 and are left out of the list. Two of the eleven top captions are
    // popups, so nine commands stand at the top level and the other 17 - 9 = 8 inside the popups.
    if (line.command != 0) commands.push_back(line.command);
  }
  EXPECT_EQ(top, (std::vector<std::string>{"Координационная ось", "Редактирование стен", "Колонна", "Стены", "Окно",
                                           "Дверь", "Лестница", "Помещение", "Стили", "Перестроить", "Настройка"}));
  EXPECT_EQ(commands, (std::vector<int>{3, 4, 5, 6, 13, 14, 15, 16, 8, 7, 9, 10, 11, 12, 2, 1, 17}));
  // Of the eight popup commands the toolbar takes 3 and 13; the order counts here as it does in
  // the menu.
  EXPECT_EQ(library->Toolbar(), (std::vector<std::uint16_t>{3, 13, 8, 7, 9, 10, 11, 12, 2, 1, 17}));
}

using AxisDialogClassTest = testing::RodaTest;

// Each axis command shows its own dialog class, so a script names the one it expects.
TEST_F(AxisDialogClassTest, TheConcentricAxisShowsItsOwnDialog) {
  NewSheet();
  const auto library = host::testing::Library::Load(testing::InstalledRoot() + "/libs/Roda/Roda.dtw");
  ui::TheDriver().SetStrict(true);
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogKoordKonc"}, {"click": "#2"}])"));
  // Command 4 is the concentric axis. The script cancels its dialog at once, so no placement
  // request needs an answer.
  library->Run(4);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
}

}  // namespace
}  // namespace roda
