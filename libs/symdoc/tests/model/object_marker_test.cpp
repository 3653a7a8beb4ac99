#include "symdoc/symbols/object_marker.h"

#include <filesystem>

#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "dtobject/dtobject.h"
#include "appbase/host/param_values.h"
#include "platform/module.h"
#include "symdoc/symbols/leader_texts.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;

TEST(ObjectMarkerDirectionTest, DirectionsOfVectors) {
  struct Case {
    double dx, dy;
    int code;
  };
  for (const Case c : {Case{1, 1, 1}, {-1, 1, -1}, {1, -1, 1}, {0, 0, 1}, {3, -3, 1}, {-3, -4, 3}, {0, 2, 2}}) {
    EXPECT_EQ(DirectionOf(c.dx, c.dy), c.code) << c.dx << ", " << c.dy;
  }
}

class ObjectMarkerTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/orvane.lat", Settings() / "orvane.lat");
    BindToSheet();
    GetSymdocApp().viewScale = 1;
    MarkerOptions() = {};
    MarkedObject() = 0;
    ASSERT_TRUE(objects_.IsOpen()) << objects_.Error();
    objects_.Function<dtobject::ClearLogFn>("DtObjectClearLog")();
    object_ = static_cast<std::int32_t>(appbase::GetDocument2D()->DrawLine(0, 0, 100, 0, 1));
    SetTexts("{ПК-1}", "");
  }
  void TearDown() override {
    objects_.Function<dtobject::ClearLogFn>("DtObjectClearLog")();
    SymdocTest::TearDown();
  }
  void SetTexts(const char* upper, const char* lower) {
    objects_.Function<dtobject::SetMarkerTextsFn>("DtObjectSetMarkerTexts")(object_, upper, lower);
  }
  static void At(cMarker& m, double x, double y, int dynamic = 0) {
    m.OnStrain(kCommandPoint, &x, &y, nullptr, nullptr, dynamic);
  }
  // The marker's leader text read back: its shelf start and its lines' texts.
  static std::vector<std::string> Texts(dt::reference macro, double* start = nullptr) {
    const auto s = appbase::GetDraftonObject()->NewParamStruct(param::kLeaderText);
    const dt::reference leader = FirstLeaderText(macro);
    if (leader == 0 || !appbase::GetDocument2D()->ReadParams(leader, *s, 0)) return {"none"};
    if (start) start[0] = appbase::RealOf(s->Property(1)), start[1] = appbase::RealOf(s->Property(2));
    std::vector<std::string> texts;
    const auto lines = s->Array(11);
    for (int i = 0; i < lines->Count(); ++i) {
      texts.push_back(appbase::TextOf(lines->Item(i)->Clone()->Array(param::kLeaderLineItems)->Item(0)->Property(2)));
    }
    return texts;
  }
  static std::int32_t FirstMacro() {
    const auto it = appbase::GetDraftonObject()->NewIterator();
    return it->Prepare(dt::automation::kMacroObjectType, 0) ? static_cast<std::int32_t>(it->Step("F")) : 0;
  }
  // The strain input over the object: pick, shelf start, direction.
  std::int32_t Place(cMarker& m, double x = 50) {
    m.Data().inputType = kInputStrain;
    m.skipDraw = 1;
    At(m, x, 0);
    At(m, x + 10, 10);
    At(m, x + 30, 12, 1);
    At(m, x + 30, 12);
    return m.Data().obj;
  }

  platform::Module objects_{testing::InstalledRoot() + "/libs/plandir/dtobject.dtw"};
  std::int32_t object_ = 0;
};

TEST_F(ObjectMarkerTest, TheStrainInputPicksShelvesAndStoresTheTextsWithoutBraces) {
  cMarker m;
  m.Data().inputType = kInputStrain;
  m.skipDraw = 1;
  At(m, 500, 500);
  EXPECT_EQ(m.stage, 0) << "no object under the click: the input goes on";
  const std::int32_t macro = Place(m);
  EXPECT_TRUE(m.inputEnded);
  double start[2];
  EXPECT_EQ(Texts(macro, start), std::vector<std::string>{"ПК-1"}) << "one line: the lower text is empty";
  EXPECT_DOUBLE_EQ(start[0], 60) << "the shelf starts where the second click was";
  EXPECT_DOUBLE_EQ(start[1], 10);
  EXPECT_EQ(m.Marker().shelfDirection, 1);

  cMarker read;
  read.Data().inputType = kInputReEdit;
  ASSERT_TRUE(read.SetObject(macro));
  EXPECT_EQ(read.Marker().upperText, "{ПК-1}");
  EXPECT_DOUBLE_EQ(read.Marker().shelfOffset[0], 10);
  EXPECT_EQ(MarkedObject(), object_);

  cMarker levels;
  levels.Marker().mode = kObjectMarkerTwoLevels;
  SetTexts("{ПК-2|Ø100}", "L=2500");
  const std::int32_t text = Place(levels, 20);
  EXPECT_EQ(CountLeaderTexts(text), 0) << "a two-level text has no leader";
  EXPECT_GT(levels.ShelfLength(), 0);
}

TEST_F(ObjectMarkerTest, TheFixedShapeAndTheAnchorDrag) {
  MarkerOptions() = {60, 10, 1};
  cMarker m;
  m.Marker().fixedSize = 1;
  m.Data().inputType = kInputCursor;
  double x = 50, y = 0;
  EXPECT_EQ(m.OnCursor(kCommandPoint, &x, &y, nullptr, nullptr, 0), 1) << "the cursor input never ends itself";
  EXPECT_NEAR(m.Marker().shelfOffset[0], 5.773502691896258, 1e-12);
  EXPECT_DOUBLE_EQ(m.Marker().shelfOffset[1], 10);

  m.ClearGroup();
  cMarker edit;
  edit.Data().inputType = kInputHotPoints;
  ASSERT_TRUE(edit.SetObject(FirstMacro()));
  GetSymdocApp().viewScale = 2;
  HotPointRecord drag;
  drag.x = 5;
  ASSERT_EQ(edit.SetHotPoint(&drag, 0), 1);
  EXPECT_DOUBLE_EQ(edit.Data().x, 55);
  EXPECT_NEAR(edit.Marker().shelfOffset[0], 5.773502691896258 - 10, 1e-12) << "the shelf stays put";
  HotPointRecord far;
  EXPECT_EQ(edit.GetHotPoint(&far, 3), 0);
  ASSERT_EQ(edit.GetHotPoint(&far, 1), 1);
  EXPECT_EQ(far.cursor, 167);
}

TEST_F(ObjectMarkerTest, ARefreshRedrawsTheLinkedMarkerAndRefusesWhatIsNotLinked) {
  EXPECT_FALSE(RefreshObjectMarker(object_)) << "no link yet";
  cMarker m;
  const std::int32_t macro = Place(m);
  // The plan library numbers stored macros; here the test does.
  ASSERT_TRUE(WriteAttrDouble(macro, kObjectNumberKey, 7, "orvane.lat"));
  ASSERT_TRUE(m.Link(object_));
  EXPECT_DOUBLE_EQ(ReadAttrDouble(object_, kMarkedObjectKey), 7);

  SetTexts("{ПК-2}", "L=2500");
  const auto refresh = objects_.Function<dtobject::RefreshMarkerFn>("DtObjectRefreshMarker");
  EXPECT_EQ(refresh(object_), 0) << "the library is not loaded as a module here: nothing to call";
  ASSERT_TRUE(RefreshObjectMarker(object_));
  EXPECT_FALSE(appbase::GetDocument2D()->Exists(macro));
  const dt::reference redrawn = FirstMacro();
  ASSERT_NE(redrawn, 0);
  EXPECT_EQ(Texts(redrawn), (std::vector<std::string>{"ПК-2", "L=2500"}));
  SetTexts("{ПК-3}", "");
  EXPECT_TRUE(RefreshObjectMarker(object_)) << "the link survives a refresh";

  // The numbered macro is another symbol's block: refused, kept.
  const std::int32_t current = FirstMacro();
  cMarker other;
  other.Data().inputType = kInputReEdit;
  ASSERT_TRUE(other.SetObject(current));
  other.Data().userParams->SetProperty(3, std::int32_t{kCmdUniMarker});
  ASSERT_NE(appbase::GetDocument2D()->StoreUserParams(current, *other.Data().userParams, false, true, false), 0);
  EXPECT_FALSE(RefreshObjectMarker(object_));
  EXPECT_TRUE(appbase::GetDocument2D()->Exists(current));

  // A number no marker carries: nothing is deleted.
  ASSERT_TRUE(WriteAttrDouble(object_, kMarkedObjectKey, 99, "Symdoc.lat"));
  const auto before = host::inspect::ActiveDocument()->objects.size();
  EXPECT_FALSE(RefreshObjectMarker(object_));
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before);
}

TEST_F(ObjectMarkerTest, WithThePlanLibraryLoadedStoredMarkersAreNumberedAndLinked) {
  cMarker unnumbered;
  Place(unnumbered);
  EXPECT_LT(ReadAttrDouble(object_, kMarkedObjectKey), 0) << "without it a marker stays unlinked";

  const platform::Module numbering(testing::InstalledRoot() + "/outside/Orvane/orvane.dtw");
  ASSERT_TRUE(numbering.IsOpen()) << numbering.Error();
  cMarker m;
  const std::int32_t macro = Place(m, 20);  // away from the first marker's tip
  EXPECT_DOUBLE_EQ(ReadAttrDouble(macro, kObjectNumberKey), 1);
  EXPECT_DOUBLE_EQ(ReadAttrDouble(object_, kMarkedObjectKey), 1);
  SetTexts("A", "B");
  ASSERT_TRUE(RefreshObjectMarker(object_));
  EXPECT_GE(ReadAttrDouble(object_, kMarkedObjectKey), 1);
  EXPECT_TRUE(RefreshObjectMarker(object_)) << "the redrawn marker, numbered anew, is still linked";
}

}  // namespace
}  // namespace symdoc
