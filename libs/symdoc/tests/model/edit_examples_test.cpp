/*
 * Plays edit scripts through the host and checks the drawing they leave. Run empties the host,
 * plays one script and attaches the library to the resulting document, so it has to come before
 * the other helpers. Macros finds symbols by the size of their stored block, PartsOf gives the
 * objects a macro owns, and ViewOf tells which view an object lies in. Tests then load the macros
 * with SetObject and compare the stored values. The returned pointers lead into the active
 * document, so they must not be kept across another Run.
 */
#include <algorithm>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "symdoc/app/rebuild.h"
#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "symdoc/symbols/comb_leader.h"
#include "symdoc/symbols/cut_line.h"
#include "symdoc/symbols/dim_chain.h"
#include "symdoc/symbols/external_element.h"
#include "symdoc/symbols/fragment.h"
#include "symdoc/symbols/marker_ee.h"
#include "symdoc/symbols/section_ee.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

// Placed symbols edited through the host, as drafton run does, and what the drawing holds afterwards.
class EditExamplesTest : public testing::SymdocTest {
 protected:
  void Run(const std::string& name) {
    // One test calls Run three times with the same settings folder; without skip_existing the
    // second copy would fail because the file is there.
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.pmn", Settings() / "graphic.pmn",
                               std::filesystem::copy_options::skip_existing);
    const auto out = Settings().parent_path() / ("run-" + name);
    // Clears what an earlier script drew, which would otherwise be counted with the objects of
    // this one.
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(std::string(SYMDOC_EXAMPLES_DIR) + "/" + name, out.string(), true, log);
    ASSERT_TRUE(run.ok) << run.error << "\n" << log.str();
    // The run's drawing is the active one: the library's binding takes it.
    appbase::GetDocument2D().reset();
    appbase::AttachActiveDocument();
  }
  // The top-level library macros whose block has that size, in drawing order.
  static std::vector<const host::Object*> Macros(int size) {
    auto& doc = appbase::GetDocument2D();
    std::vector<const host::Object*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      // The block size stands in for the kind of symbol, so this works only for kinds with a fixed
      // size that no other kind shares. Macros nested in another macro are left out by the owner
      // check.
      if (!o.owner && std::holds_alternative<host::MacroData>(o.data) && doc->UserParamsSize(o.ref.value()) == size) {
        out.push_back(&o);
      }
    }
    return out;
  }
  // Gives direct parts only: what lies inside a nested macro is owned by that macro.
  static std::vector<const host::Object*> PartsOf(const host::Object& macro) {
    std::vector<const host::Object*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (o.owner == macro.ref) out.push_back(&o);
    }
    return out;
  }
  static std::int32_t Ref(const host::Object* o) { return static_cast<std::int32_t>(o->ref.value()); }
  static dt::reference ViewOf(const host::Object* o) { return static_cast<dt::reference>(o->view.value()); }
};

TEST_F(EditExamplesTest, ARenumberedDetailReferenceKeepsItselfAndFillsItsViewAgain) {
  Run("symdoc-5-detailref-edit.json");
  const auto references = Macros(kExternalElementBlockSize);
  ASSERT_EQ(references.size(), 1u);
  CExternalElement reference;
  ASSERT_TRUE(reference.SetObject(Ref(references[0])));
  EXPECT_EQ(reference.Ref().number, 3);
  // The reference stores the number of its view, not a handle, so the view has to be looked up.
  const dt::reference view = appbase::GetDocument2D()->ViewOfNumber(reference.Ref().viewNumber);
  ASSERT_NE(view, 0);
  // The reference stands outside the view it points to, so the loops below do not meet it.
  EXPECT_NE(ViewOf(references[0]), view);
  int markers = 0, filled = 0, contour = 0;
  for (const auto* m : Macros(kMarkerEeBlockSize)) {
    if (ViewOf(m) != view) continue;
    CMarkerEE marker;
    ASSERT_TRUE(marker.SetObject(Ref(m)));
    EXPECT_EQ(marker.Marker().number, 3) << "the view's marker carries the new number";
    ++markers;
  }
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.owner || ViewOf(&o) != view) continue;
    // Command 0 sets the copied region apart from the library's own symbols. A region without
    // parts is not counted, so a view filled with nothing fails the test.
    if (const auto* macro = std::get_if<host::MacroData>(&o.data); macro && macro->command == 0) {
      filled += PartsOf(o).empty() ? 0 : 1;
    }
    // Whatever lies loose in the view and is not a macro counts as its boundary.
    contour += std::holds_alternative<host::MacroData>(o.data) ? 0 : 1;
  }
  EXPECT_EQ(markers, 1);
  EXPECT_EQ(filled, 1) << "the copied region, with the break line it crosses";
  EXPECT_GE(contour, 1) << "the boundary drawn in the view";
}

TEST_F(EditExamplesTest, NumbersTypedPastTheRangeAreHeldAtItsTopNotWrapped) {
  Run("symdoc-8-numbers-past-range.json");
  const auto markers = Macros(kMarkerEeBlockSize);
  ASSERT_EQ(markers.size(), 2u);
  // The typed numbers do not fit a signed 32-bit integer. 4294967298 is 2^32 + 2 and would wrap to
  // 2, 4294967299 would wrap to 3, and 3000000000 would turn negative, which hides the sheet. Held
  // at the top of the range they become kAnySheet.
  struct Stored {
    std::int32_t number, sheet;
  } const expected[] = {{1, kAnySheet}, {kAnySheet, kAnySheet}};  // "4294967298" was sheet 2, "3000000000" hidden
  for (std::size_t i = 0; i < markers.size(); ++i) {
    CMarkerEE marker;
    ASSERT_TRUE(marker.SetObject(Ref(markers[i])));
    EXPECT_EQ(marker.Marker().number, expected[i].number) << i;
    EXPECT_EQ(marker.Marker().sheet, expected[i].sheet) << i;
    EXPECT_EQ(CMarkerEE::LowerText(marker.Marker()), "#") << i;
  }
  const auto references = Macros(kExternalElementBlockSize);
  ASSERT_EQ(references.size(), 1u);
  CExternalElement reference;
  ASSERT_TRUE(reference.SetObject(Ref(references[0])));
  EXPECT_EQ(reference.Ref().sheet, kAnySheet) << "\"4294967299\" was drawn (3)";
  const auto inSection = Macros(kSectionEeBlockSize);
  ASSERT_EQ(inSection.size(), 1u);
  CSectionEE section;
  ASSERT_TRUE(section.SetObject(Ref(inSection[0])));
  EXPECT_EQ(section.Ref().sheet, kAnySheet);
}

TEST_F(EditExamplesTest, AnEditedFragmentReferenceKeepsItselfAndBothBreakLinesOfItsView) {
  Run("symdoc-12-fragment-edit.json");
  const auto fragments = Macros(kFragmentBlockSize);
  ASSERT_EQ(fragments.size(), 1u);
  CFragment fragment;
  ASSERT_TRUE(fragment.SetObject(Ref(fragments[0])));
  const dt::reference view = appbase::GetDocument2D()->ViewOfNumber(fragment.Ref().viewNumber);
  ASSERT_NE(view, 0);
  int inView = 0, outside = 0;
  // The condition picks the counter to raise, so each break line is counted once, on one side or
  // the other.
  for (const auto* line : Macros(kCutLineBlockSize)) (ViewOf(line) == view ? inView : outside) += 1;
  EXPECT_EQ(inView, 2);
  EXPECT_EQ(outside, 1);
}

TEST_F(EditExamplesTest, RemovingMiddleSizesLeavesTheEditedChainShortAndTheRestAChainOfItsOwn) {
  Run("symdoc-13-dimchain-split.json");
  std::vector<std::size_t> points;
  // Chains are looked up by command because their block grows with the number of points and has no
  // single size to search for.
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    const auto* macro = std::get_if<host::MacroData>(&o.data);
    if (o.owner || !macro || macro->command != kCmdDimensionChain) continue;
    CDimensionChain chain;
    ASSERT_TRUE(chain.SetObject(Ref(&o)));
    points.push_back(chain.Chain().points.size());
  }
  // Sorting makes the result independent of which of the two chains is drawn first.
  std::sort(points.begin(), points.end());
  EXPECT_EQ(points, (std::vector<std::size_t>{2, 3})) << "points 0-1 and points 3-5";
}

TEST_F(EditExamplesTest, AnUnchangedEditARebuildOrADragInPlaceKeepsTheGapALaterBreakLineCut) {
  // The same two lines placed, then the first edited without a change, the drawing rebuilt, or the
  // first line's end grip let go where it is.
  for (const char* name :
       {"symdoc-11-breakline-edit.json", "symdoc-11-breakline-rebuild.json", "symdoc-11-breakline-drag.json"}) {
    // Adds the script's name to a failure, which would otherwise read the same for all three runs.
    SCOPED_TRACE(name);
    Run(name);
    const auto lines = Macros(kCutLineBlockSize);
    ASSERT_EQ(lines.size(), 2u);
    std::vector<std::size_t> parts;
    for (const auto* line : lines) parts.push_back(PartsOf(*line).size());
    // The longer list may belong to either line in drawing order, so the two counts are compared
    // sorted.
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, (std::vector<std::size_t>{10, 17})) << "the first line still broken by the second's area";
    int across = 0;
    for (const auto* line : lines) {
      for (const auto* p : PartsOf(*line)) {
        const auto* s = std::get_if<host::SegmentData>(&p->data);
        // Counts segments on y = 150 that start on one side of x = 200 and end on the other, as
        // one of these would close the gap. Min and max are used because a segment may run in
        // either direction; one that ends exactly at 200 does not count.
        across += s && s->a.y == 150 && s->b.y == 150 && std::min(s->a.x, s->b.x) < 200 && std::max(s->a.x, s->b.x) > 200;
      }
    }
    EXPECT_EQ(across, 0) << "nothing drawn over the gap";
  }
}

TEST_F(EditExamplesTest, AFragmentsGripsLetGoInPlaceLeaveNoFrameBehind) {
  // The frame shown while the points move goes with the edit: the drawing holds no loose line.
  Run("symdoc-12-fragment-drag.json");
  int loose = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    // The lines of a symbol are owned by its macro, so a segment without an owner is a leftover of
    // the drag.
    loose += !o.owner && std::holds_alternative<host::SegmentData>(o.data);
  }
  EXPECT_EQ(loose, 0);
}

TEST_F(EditExamplesTest, TheRebuildRedrawsSlopeMarkersFromTheLinesUnderThem) {
  Run("symdoc-4-rebuild-slope.json");
  std::vector<std::string> texts;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    const auto* leader = std::get_if<host::LeaderData>(&o.data);
    // Takes leaders that belong to a symbol and carry a text. The check for an empty shelf also
    // has to come before index 0 is read.
    if (o.owner && leader && !leader->onShelf.empty()) texts.push_back(leader->onShelf[0].items[0].text);
  }
  // Checked first because the next line reads index 1, the second such leader in drawing order.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[1], "1:250") << "the stored 1:500 follows the changed slope";
}

TEST_F(EditExamplesTest, AShelfTakenOffACombWithoutTextsCentresItsThreeUnitBlockOnTheSpine) {
  Run("symdoc-15-comb-no-shelf.json");
  CCombLine comb;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    const auto* macro = std::get_if<host::MacroData>(&o.data);
    if (!o.owner && macro && macro->command == kCmdCombLine) {
      ASSERT_TRUE(comb.SetObject(Ref(&o)));
    }
  }
  const auto& d = comb.Comb();
  ASSERT_EQ(d.teeth.size(), 2u);
  EXPECT_FALSE(d.hasShelf);
  // The two teeth may be stored in either order, so the span between them is taken with min and
  // max.
  const double lo = std::min(d.teeth[0].toothBase, d.teeth[1].toothBase);
  const double hi = std::max(d.teeth[0].toothBase, d.teeth[1].toothBase);
  // The block starts half its width before the middle of the span. Teeth at 0 and 10 would give 5
  // - 1.5 = 3.5.
  EXPECT_NEAR(d.shelfStart, (lo + hi) / 2 - 1.5, 1e-9) << "a block of no line is 3 wide";
}

TEST_F(EditExamplesTest, ABreakLineDrawnClockwiseKeepsItsNegativeAngle) {
  Run("symdoc-11-breakline-negative-angle.json");
  const auto lines = Macros(kCutLineBlockSize);
  ASSERT_EQ(lines.size(), 1u);
  CCutLine line;
  ASSERT_TRUE(line.SetObject(Ref(lines[0])));
  EXPECT_NEAR(line.Line().angle, -1, 1e-9);
  // The line holds radians and the macro degrees, so -1 becomes about -57.3. Neither is turned
  // into the positive angle of the same direction, which would be about 5.28 radians.
  EXPECT_NEAR(std::get<host::MacroData>(lines[0]->data).angle, -1 * 180 / std::numbers::pi, 1e-6);
}

TEST_F(EditExamplesTest, AReadyTextChosenFromTheNotePopupIsTheMarksNote) {
  Run("symdoc-31-level-ready-note.json");
  std::vector<std::string> texts;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (const auto* t = std::get_if<host::TextData>(&o.data)) texts.push_back(t->lines[0].items[0].text);
  }
  // The note has no fixed place among the texts of the drawing, so it is searched for.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Низ балки"), texts.end()) << "the phrase of the item \"Низ\"";
}

TEST_F(EditExamplesTest, EditingALevelMarkAddsNoLayer) {
  Run("symdoc-31-levelmark-edit.json");
  // The list has to be empty, not merely unchanged, so a layer added when the mark was placed
  // would fail the test as well.
  EXPECT_TRUE(host::inspect::ActiveDocument()->layers.empty());
}

}  // namespace
}  // namespace symdoc
