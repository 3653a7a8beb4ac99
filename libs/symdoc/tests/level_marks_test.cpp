/*
 * Tests level marks from the rules for their texts and sides up to input, rebuild, macro edit, hot
 * points, alignment and dialogs. One shared LevelModel does the work: clicks fill its settings and
 * draw a mark, ReadMark loads them back from a mark's block, and CurrentLevelSettings holds the
 * base point that later marks measure from. Because that state stays between marks, tests call
 * Reset before a step that must not lean on the last input. Results are taken from the document's
 * macros through Marks, Values and Levels. Coordinates are a thousand times the shown values, so y
 * = 3300 reads "+3.300".
 */
#include "symdoc/levels/level_mark.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "symdoc/app/layer_views.h"
#include "symdoc/app/rebuild.h"
#include "symdoc/base/ids.h"
#include "host/macro_editing.h"
#include "symdoc/forms/level_dialogs.h"
#include "symdoc/levels/level_hp.h"
#include "symdoc/symbols/external_element.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

// The model is shared by the whole process, so it is reset for each test. This is done after the
// sheet is bound and the command is set.
class LevelMarksTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
    GetSymdocApp().currentCommand = kCmdLevelMarks;
    LevelModel().Reset();
  }
  static int Click(double x, double y) { return LevelModel().OnMarkCursor(kCommandPoint, &x, &y, nullptr, nullptr, 0); }
  // Two clicks of a single mark: the measured point, then the shelf.
  static int Single(double x, double y, double sx, double sy) {
    Click(x, y);
    // The second click's result tells whether the command goes on: 0 after the first mark of a
    // series, 1 after later ones.
    return Click(sx, sy);
  }
  // Only macros without an owner are asked. The order is that of the document, so a mark just
  // drawn or redrawn is the last.
  static std::vector<std::int32_t> Marks() {
    std::vector<std::int32_t> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (!o.owner && IsLevelMark(static_cast<std::int32_t>(o.ref.value()))) found.push_back(static_cast<std::int32_t>(o.ref.value()));
    return found;
  }
  // The value text of each mark, in order.
  static std::vector<std::string> Values() {
    std::vector<std::string> out;
    const auto& objects = host::inspect::ActiveDocument()->objects;
    // One entry is added for each mark, even an empty one, so indexes here match those of Marks.
    for (std::int32_t m : Marks()) {
      std::string value;
      for (const auto& o : objects) {
        const auto* t = std::get_if<host::TextData>(&o.data);
        // Both levels must have an entry before lines[0].items[0] is read below.
        if (!t || t->lines.empty() || t->lines[0].items.empty()) continue;
        // The value is the mark's last text (the note comes first).
        if (static_cast<std::int32_t>(o.owner.value()) == m) value = t->lines[0].items[0].text;
      }
      out.push_back(value);
    }
    return out;
  }
  // The level line's y of each mark: its first segment.
  static std::vector<double> Levels() {
    std::vector<double> out;
    const auto& objects = host::inspect::ActiveDocument()->objects;
    for (std::int32_t m : Marks()) {
      for (const auto& o : objects) {
        const auto* s = std::get_if<host::SegmentData>(&o.data);
        if (s && static_cast<std::int32_t>(o.owner.value()) == m) {
          out.push_back(s->a.y);
          // Later segments of the same mark are the arrow and shelf parts, so the search stops at
          // the first.
          break;
        }
      }
    }
    return out;
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
};

TEST(LevelMarkRulesTest, ValueTextsAndSides) {
  // Three decimals, with a plus for levels above zero. The sign is chosen after rounding, so
  // -0.0004 gives "0.000" and not "-0.000".
  struct Text {
    double value;
    const char* text;
  } texts[] = {{3.3, "+3.300"}, {-0.45, "-0.450"}, {0, "0.000"}, {-0.0004, "0.000"}, {0.0004, "0.000"}, {12, "+12.000"}};
  for (const Text& t : texts) EXPECT_EQ(LevelValueText(t.value), t.text) << t.value;
  // Dialogs show a decimal comma and no plus, unlike the drawn text.
  EXPECT_EQ(LevelDialogText(3.15), "3,150");
  EXPECT_EQ(LevelDialogText(-0.0001), "0,000");
  EXPECT_DOUBLE_EQ(ParseLevelNumber("3,149"), 3.149);
  // Text that is no number counts as 0 and raises no error.
  EXPECT_DOUBLE_EQ(ParseLevelNumber("x"), 0);

  // yd is positive with the shelf above and zero or negative with it below. pointY itself is used
  // when its sign fits, as with 3300 above. Otherwise yd is 1 or -1 and b makes up the rest: for
  // -450 with the shelf above, 1 + (-451) = -450.
  struct Side {
    double pointY, shelfY;
    bool above;
    double yd, b;
  } sides[] = {{0, 20, true, 1, -1}, {-450, -430, true, 1, -451}, {3300, 3320, true, 3300, 0},
               {3300, 3280, false, -1, 3301}, {-10, -30, false, -10, 0}, {0, -20, false, 0, 0}};
  for (const Side& c : sides) {
    dtOrdDimSettings s;
    s.pointY = c.pointY, s.shelfY = c.shelfY;
    const LevelSideResult r = LevelSide(s);
    EXPECT_EQ(r.above, c.above) << c.pointY << " " << c.shelfY;
    EXPECT_DOUBLE_EQ(r.yd, c.yd) << c.pointY << " " << c.shelfY;
    EXPECT_DOUBLE_EQ(r.b, c.b) << c.pointY << " " << c.shelfY;
    EXPECT_DOUBLE_EQ(r.b + r.yd, c.pointY) << "the level lies at the placement plus pointY";
  }
  dtOrdDimSettings level, other;
  level.pointY = level.shelfY = other.shelfY = 7;
  // LevelSide changes its arguments here: a shelf at the point's own height goes up by 5, from 7
  // to 12, in both settings, so the two stay in step.
  EXPECT_TRUE(LevelSide(level, &other).above) << "a shelf level with the point is raised";
  EXPECT_EQ(level.shelfY, 12);
  EXPECT_EQ(other.shelfY, 12);
}

TEST(LevelMarkRulesTest, SizeTextsKeepDigitsAndEditKeys) {
  EXPECT_EQ(KeepSizeDigits("4a"), "4");
  // Control characters such as 0x16 pass through so that editing keys work, while the point is
  // dropped. The literal is split because the hex escape would otherwise take in the 2 that
  // follows.
  EXPECT_EQ(KeepSizeDigits("1\x16" "2.5"), "1\x16" "25");
}

TEST_F(LevelMarksTest, TheFirstMarkShowsItsOwnLevelAndEndsTheInput) {
  struct Case {
    double y;
    const char* value;
  } cases[] = {{3300, "+3.300"}, {-450, "-0.450"}, {0, "0.000"}};
  for (const Case& c : cases) {
    // Without the reset the second case would be a later mark, measured from the first one's base
    // and not ending the input.
    LevelModel().Reset();
    // 1 means the measured point is taken and the shelf is still to come.
    EXPECT_EQ(Click(100, c.y), 1);
    EXPECT_EQ(Click(150, c.y + 20), 0) << "the first mark ends the process";
    ASSERT_FALSE(Values().empty());
    EXPECT_EQ(Values().back(), c.value);
    EXPECT_NEAR(Levels().back(), c.y, 1e-9);
    EXPECT_EQ(appbase::GetDocument2D()->UserParamsSize(Marks().back()), kLevelMarkBlockSize);
    EXPECT_DOUBLE_EQ(CurrentLevelSettings().baseY, c.y);
    // The first mark becomes the base for later ones: y = 3300 gives the base value 3300 * 0.001 =
    // 3.3.
    EXPECT_DOUBLE_EQ(CurrentLevelSettings().baseValue, c.y * 0.001);
  }
}

TEST_F(LevelMarksTest, LaterMarksMeasureFromTheBasePointAndALevelShelfIsRaised) {
  Single(0, 1000, 50, 1020);
  // As the dialog's OK leaves it: base value 0 at y = 1000.
  CurrentLevelSettings().baseValue = 0;
  // Value = base value + (y - base y) * 0.001, here 0 + (4000 - 1000) * 0.001 = 3.
  EXPECT_EQ(Single(0, 4000, 50, 4030), 1) << "later marks go on";
  EXPECT_EQ(Single(0, 500, 50, 480), 1);
  // The shelf is clicked at the height of the point itself, the case in which the side has to be
  // decided by raising the shelf.
  EXPECT_EQ(Single(0, 2000, 50, 2000), 1);
  const auto values = Values();
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[1], "+3.000");
  EXPECT_EQ(values[2], "-0.500");
  EXPECT_EQ(values[3], "+1.000");
  EXPECT_EQ(LevelModel().s.shelfY, 2005) << "the shelf level with the point went up by 5: arrow down";
  const auto levels = Levels();
  // This mark has its shelf below the point and the next has a raised one; in both the level line
  // must stay at the measured height.
  EXPECT_NEAR(levels[2], 500, 1e-9);
  EXPECT_NEAR(levels[3], 2000, 1e-9);
}

TEST_F(LevelMarksTest, AnArrayMarkTakesOneClickAndKeepsTheShelfOffset) {
  Single(0, 0, 40, 30);
  CurrentLevelSettings().baseValue = 0;
  // In array mode the shelf click is left out. The first mark's offset of 30 is used again, so a
  // point at 1500 gets its shelf at 1530.
  LevelModel().singleMode = false;
  EXPECT_EQ(Click(10, 1500), 1);
  EXPECT_EQ(Values().back(), "+1.500");
  EXPECT_DOUBLE_EQ(LevelModel().s.shelfY - LevelModel().s.pointY, 30);
}

TEST_F(LevelMarksTest, RebuildKeepsPlaceAndValueAndLeavesForeignBlocksAndLockedLayers) {
  Single(0, 0, 50, 20);
  CurrentLevelSettings().baseValue = 0;
  Single(0, 2500, 50, 2520);
  // A foreign macro whose block has the same size.
  auto& doc = appbase::GetDocument2D();
  LevelModel().WriteNewParams();
  // The block keeps its size and the other items; just this text differs. A check of the size
  // alone would take the macro for a level mark.
  LevelModel().userParams->SetProperty(2, std::string("Другая библиотека"));
  doc->BeginGroup(1);
  doc->BeginMacro(0);
  doc->DrawLine(0, 0, 10, 0, 1);
  // EndText closes the macro and returns its reference, which is needed to attach the block before
  // the group is ended and fixed.
  const auto foreign = static_cast<std::int32_t>(doc->EndText());
  doc->StoreUserParams(foreign, *LevelModel().userParams, false, true, false);
  doc->FixGroup(doc->EndGroup());
  ASSERT_EQ(doc->UserParamsSize(foreign), kLevelMarkBlockSize);
  const auto before = Values();
  const auto levelsBefore = Levels();
  LevelModel().Reset();
  // The result counts the marks redrawn. The foreign macro is not among them and has to survive.
  EXPECT_EQ(LevelModel().RebuildLevelMarks(), 2);
  EXPECT_TRUE(doc->Exists(foreign));
  EXPECT_EQ(Values(), before);
  const auto levels = Levels();
  ASSERT_EQ(levels.size(), 2u);
  // Redrawn marks keep their order, so they can be compared one by one with the heights from
  // before.
  for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], levelsBefore[i], 1e-9);
}

// Command 4 redraws the symbols first; a detail view they re-place ends with its own layers locked,
// while the drawing's view keeps its states: the marks' step redraws the drawing's marks and passes
// over one inside the locked view.
TEST_F(LevelMarksTest, TheRebuildRedrawsTheDrawingsMarksAndSkipsThoseInALockedView) {
  Single(0, 1000, 50, 1020);
  const std::int32_t mark = Marks().back();

  auto& doc = appbase::GetDocument2D();
  // The line runs through the spot the detail circle will frame, so the detail view has something
  // to copy.
  doc->DrawLine(90, 100, 110, 100, 1);
  CExternalElement reference;
  CExternalElementData& d = reference.Ref();
  d.boundaryShape = kBoundaryCircle, d.detailScale = 0.5, d.number = 3, d.designation = "Б";
  d.inputType = kInputStrain;
  // Four clicks complete the reference: two for the boundary circle, one for its label and one for
  // the detail view's place.
  for (const auto& [x, y] : {std::pair{100.0, 100.0}, {120.0, 100.0}, {140.0, 140.0}, {300.0, 300.0}}) {
    double px = x, py = y;
    reference.OnStrain(kCommandPoint, &px, &py, nullptr, nullptr, 0);
  }
  ASSERT_GT(d.viewNumber, 0);
  ASSERT_EQ(doc->CurrentViewNumber(0), 0);
  LevelModel().Reset();
  const int rebuilt = RebuildAll(kRebuildEverything);
  ASSERT_GT(rebuilt, 0);
  EXPECT_EQ(doc->CurrentViewNumber(0), 0);
  EXPECT_TRUE(IsOnEditableLayer(mark)) << "the drawing's layers keep their states";
  // If the first rebuild left the detail view current, or the drawing's layers locked, this one
  // would find fewer symbols.
  EXPECT_EQ(RebuildAll(kRebuildEverything), rebuilt) << "a second rebuild still finds the drawing's symbols";

  // A mark placed inside the re-placed view lies on a layer that view keeps locked.
  ASSERT_TRUE(doc->MakeViewCurrent(d.viewNumber));
  // New objects go to the current view, so the same two clicks now make a mark inside the detail
  // view.
  Single(0, 3000, 50, 3020);
  const std::int32_t inView = Marks().back();
  ASSERT_TRUE(doc->MakeViewCurrent(0));
  // Given an object, CurrentViewNumber returns that object's view; given 0, it returns the current
  // one.
  ASSERT_EQ(doc->CurrentViewNumber(inView), d.viewNumber);
  EXPECT_FALSE(IsOnEditableLayer(inView));
  EXPECT_EQ(doc->CurrentViewNumber(0), 0) << "judging a layer in another view leaves the current one";

  LevelModel().Reset();
  // Two marks exist but one is counted, because the mark on the locked layer is passed over.
  EXPECT_EQ(LevelModel().RebuildLevelMarks(), 1);
  // The redrawn mark comes last; the one in the locked view stays the same object.
  const auto marks = Marks();
  ASSERT_EQ(marks.size(), 2u);
  // Redrawing replaces the object and puts the new one at the end, so the untouched mark, though
  // drawn later, has moved to the front.
  EXPECT_EQ(marks.front(), inView) << "the mark in the locked view is left as it was";
  EXPECT_NE(marks.back(), mark) << "the drawing's mark is redrawn";
  EXPECT_EQ(Values(), (std::vector<std::string>{"+3.000", "+1.000"}));
}

TEST_F(LevelMarksTest, AnAssignedValueHoldsInTheEditButTheRebuildMeasuresAgain) {
  Single(0, 1000, 50, 1020);
  const std::int32_t mark = Marks().back();
  // EditMacro puts the mark under edit while the function runs. Reset has to be called inside it,
  // as that is where the model finds the edited mark and sets editing.
  host::EditMacro(mark, [&] {
    LevelModel().Reset();
    ASSERT_TRUE(LevelModel().editing);
    // With measured off, markValue is shown as it is and not worked out from the height.
    CurrentLevelSettings().measured = false;
    CurrentLevelSettings().markValue = 5;
    LevelModel().ApplyEdit(0);
  });
  EXPECT_EQ(Values(), std::vector<std::string>{"+5.000"});
  LevelModel().Reset();
  // The rebuild runs outside an edit, so the assigned 5 gives way to the measured value, 1000 *
  // 0.001 = 1.
  LevelModel().RebuildLevelMarks();
  EXPECT_EQ(Values(), std::vector<std::string>{"+1.000"}) << "outside the edit the value follows the position";
}

TEST_F(LevelMarksTest, DraggingTheArrowBelowTurnsTheMarkAndKeepsTheLevel) {
  Single(0, 0, 50, 20);
  const std::int32_t mark = Marks().back();
  const double level = Levels().back();
  host::EditMacro(mark, [&] {
    // The object is counted like a COM one and comes with one reference, which the caller has to
    // release.
    dt::ILibHPObject* hp = CreateLevelMarkHP();
    dt::LibHotPoint point;
    ASSERT_EQ(hp->GetHotPoint(&point, 1), 1);
    EXPECT_DOUBLE_EQ(point.x, 50);
    EXPECT_EQ(hp->GetHotPoint(&point, 2), 0);
    // The shelf was 20 above the level, so a move of 30 down takes it below and the mark has to
    // turn over.
    point.y -= 30;
    EXPECT_EQ(hp->SetHotPoint(&point, 1), 1);
    void* other = nullptr;
    EXPECT_EQ(hp->QueryInterface(dt::com::kIidUnknown, &other), dt::com::S_OK);
    // QueryInterface added a second reference, so two releases are needed and the counts go 1,
    // then 0.
    EXPECT_EQ(hp->Release(), 1u);
    EXPECT_EQ(hp->Release(), 0u);
  });
  ASSERT_EQ(Marks().size(), 1u);
  EXPECT_NEAR(Levels().back(), level, 1e-9) << "the level line stays";
  const auto other = static_cast<std::int32_t>(appbase::GetDocument2D()->DrawLine(0, 0, 5, 5, 1));
  host::EditMacro(other, [] { EXPECT_EQ(CreateLevelMarkHP(), nullptr) << "no level mark under edit"; });
  LevelModel().Reset();
  // The model is filled from the stored block again, so the checks see what the edit wrote and not
  // what the drag left in memory.
  ASSERT_TRUE(LevelModel().ReadMark(Marks().back()));
  EXPECT_LT(LevelModel().s.shelfY, LevelModel().s.pointY) << "the shelf is below now";
  EXPECT_EQ(Values().back(), "0.000");
}

TEST_F(LevelMarksTest, TheArrowLetGoAtItsOwnHeightKeepsTheShelfsSide) {
  Single(0, 0, 50, 20);
  const std::int32_t mark = Marks().back();
  LevelModel().Reset();
  ASSERT_TRUE(LevelModel().ReadMark(mark));
  const bool above = LevelModel().s.shelfY > LevelModel().s.pointY;
  // A mirrored or turned frame gives the point back a rounding off where it was offered.
  for (const double off : {-1e-12, 1e-12}) {
    SCOPED_TRACE(off);
    // An edit may replace the object, so the mark is looked up again in each round and not kept
    // from the first one.
    host::EditMacro(Marks().back(), [&] {
      dt::ILibHPObject* hp = CreateLevelMarkHP();
      dt::LibHotPoint point;
      ASSERT_EQ(hp->GetHotPoint(&point, 1), 1);
      // A difference this small must count as no move. If its sign chose the side, one of the two
      // rounds would turn the mark over.
      point.y += off;
      EXPECT_EQ(hp->SetHotPoint(&point, 1), 1);
      hp->Release();
    });
    LevelModel().Reset();
    ASSERT_TRUE(LevelModel().ReadMark(Marks().back()));
    EXPECT_EQ(LevelModel().s.shelfY > LevelModel().s.pointY, above);
  }
}

TEST_F(LevelMarksTest, AlignByPointsMovesOnlyTheFramedLevelMarks) {
  Single(100, 0, 150, 20);
  CurrentLevelSettings().baseValue = 0;
  Single(300, 1000, 350, 1020);
  // This mark's shelf lies to the left of its point, so the alignment is tried on both directions.
  Single(500, 2000, 450, 2020);
  auto& doc = appbase::GetDocument2D();
  // A foreign macro of the same block size inside the frame.
  LevelModel().WriteNewParams();
  // Only the number in item 3 differs from a real mark's block, so the macro can be told apart by
  // that item alone.
  LevelModel().userParams->SetProperty(3, std::int32_t{11});
  doc->BeginGroup(1);
  doc->BeginMacro(0);
  doc->DrawLine(300, 1500, 320, 1500, 1);
  const auto foreign = static_cast<std::int32_t>(doc->EndText());
  doc->StoreUserParams(foreign, *LevelModel().userParams, false, true, false);
  doc->FixGroup(doc->EndGroup());
  dtOrdDim& model = LevelModel();
  model.Reset();
  // PickReference looks for a mark at the model's current point, so the point is set to where the
  // first mark was measured.
  model.s.pointX = 100, model.s.pointY = 0;
  ASSERT_EQ(model.PickReference(), 0) << "the first mark is the reference";
  EXPECT_DOUBLE_EQ(ReferenceMark().pointX, 100);
  // The frame covers x from 250 to 600 and y from 900 to 2100. That takes in the second and third
  // marks and the foreign macro, but not the reference at (100, 0).
  doc->SelectByRectangle(0, 3, 250, 900, 600, 2100);
  model.AlignByPoints();
  const auto& objects = host::inspect::ActiveDocument()->objects;
  std::vector<double> starts;
  for (std::int32_t m : Marks()) {
    for (const auto& o : objects) {
      const auto* s = std::get_if<host::SegmentData>(&o.data);
      if (s && static_cast<std::int32_t>(o.owner.value()) == m) {
        starts.push_back(s->a.x);
        break;
      }
    }
  }
  // The level line starts at the measured point, so equal starts mean that the marks now stand in
  // one column at the reference's x.
  EXPECT_EQ(starts, (std::vector<double>{100, 100, 100}));
  EXPECT_TRUE(doc->Exists(foreign));
  // The move is sideways only, so heights and values stay.
  EXPECT_EQ(Values(), (std::vector<std::string>{"0.000", "+1.000", "+2.000"}));
  model.s.pointX = 700, model.s.pointY = 700;
  EXPECT_EQ(model.PickReference(), 1) << "empty space: pick again";
}

TEST_F(LevelMarksTest, TheSymbolDialogRefusesCOutOfRangeAndCancelKeepsTheSizes) {
  CDialOtr dialog;
  // "2x" loses its letter as it is typed. OK is then refused because of the 5, so the script
  // answers the message and leaves the dialog, which is still open, by Cancel.
  Steps(R"([{"form": "CDialOtr"}, {"type": "#9017", "text": "2x"}, {"type": "#3003", "text": "5"}, {"click": "#1"},
            {"message": "OK"}, {"click": "#2"}])");
  EXPECT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
  EXPECT_EQ(dialog.GetDlgItemText(kEdtLmSizeA), "2");
  // The 2 in the field was valid, yet neither size may change, since OK did not go through.
  EXPECT_DOUBLE_EQ(CurrentLevelSettings().sizeA, 1);
  EXPECT_DOUBLE_EQ(CurrentLevelSettings().sizeC, 3);
}

TEST_F(LevelMarksTest, TheNewCommandsDialogRedrawsTheFirstMarkFromTheTypedValue) {
  Single(100, 3300, 150, 3320);
  ASSERT_EQ(Values(), std::vector<std::string>{"+3.300"});
  CdialAct dialog;
  // The last step is not for the dialog: it cancels the cursor input that AfterOK starts, so it
  // has to be loaded here already.
  Steps(R"([{"form": "CdialAct"}, {"type": "#6000", "text": "0.000"}, {"click": "#1"},
            {"request": "cursor", "cancel": true}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(dialog.GetDlgItemText(kEdtLmValue), "0,000") << "a typed point shows as a comma";
  EXPECT_FALSE(LevelModel().singleMode) << "the array is proposed";
  // The first mark is redrawn here and not in DoModal. The typed 0 becomes its value, although the
  // mark still lies at y = 3300.
  dialog.AfterOK();
  EXPECT_EQ(Values(), std::vector<std::string>{"0.000"});
}

}  // namespace
}  // namespace symdoc
