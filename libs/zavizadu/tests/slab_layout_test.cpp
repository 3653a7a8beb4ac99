// The slab layout of command 110: its record as the layout helper calls it, the slab catalogue of the
// host's object libraries, the slab dialog and the command itself.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "zavizadu/base/commands.h"
#include "zavizadu/frame/run_command.h"
#include "host/inspect.h"
#include "host/testing/library_run.h"
#include "platform/codepage.h"
#include "zavizadu/forms/commands/slabs/dlg_plate.h"
#include "zavizadu/forms/commands/slabs/plate_record.h"
#include "zavizadu/forms/commands/slabs/slab_catalogue.h"
#include "zavizadu/forms/commands/slabs/slab_command.h"
#include "zavizadu/forms/commands/slabs/slab_objects.h"
#include "zavizadu/forms/commands/slabs/slab_variant_grid.h"
#include "ui/combobox.h"
#include "ui/driver.h"
#include "ui/paintbox.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;

// Tests the slab layout from its data up to the drawn result: the record's defaults and interface,
// the catalogue read from series folders, the variant grid, the dialog and command 110. Record and
// catalogue live in the shared SlabObjects(), through which the dialog finds them, so a test sets
// them up before it opens the dialog and the fixture releases them afterwards. Dialog tests feed
// scripted steps to the driver and check the record, or probe the dialog while it is shown. The
// last test runs the command through the loaded library and measures the slabs it inserts.
constexpr const char* kHollowCore = "Серия 1.141-1 Плиты пустотные";
constexpr const char* kMultiHollow = "Серия 1.041.1-3 Плиты многопустотные";

std::string InstalledSlabFolder() { return testing::InstalledRoot() + "/libs/plandir/КЖ/05 Плиты перекрытий и покрытий/"; }

class SlabLayoutTest : public testing::ZavizaduTest {
 protected:
  void TearDown() override {
    // The shared objects outlive a single test, so they go before the base fixture takes the
    // test's environment down. Otherwise the next test would meet this one's record and catalogue.
    ReleaseSlabObjects();
    ZavizaduTest::TearDown();
  }
  // A series of the given rows (length, width, load) under `folder`/<name>.lfr and its database.
  static void WriteSeries(const std::filesystem::path& folder, const std::string& name,
                          const std::vector<std::array<const char*, 3>>& rows) {
    // A series needs both parts: the .lfr library and a folder of the same name with the database
    // inside. The library holds no fragments, so such a series serves for catalogue lookups and
    // not for inserting slabs.
    std::filesystem::create_directories(folder / name);
    std::ofstream(folder / (name + ".lfr")) << R"({"format": "drafton-fragment-library", "fragments": {}})";
    // TYPES gives one letter per column, 14 in all: five strings, three integers (length, width
    // and the fixed 220), four strings and two floats, the load last. A change to the row text
    // below must keep this order and count.
    std::string text = "[TREE]\n1#0#01 Плита#П1#\n[END]\n[DATA_1]\nTYPES=SSSSSIIISSSSFF\n";
    for (const auto& row : rows)
      text += std::string("\"01\" \"П\" \" \" \" \" \" \" ") + row[0] + " " + row[1] + " 220 \"П\" \"П\" \"С\" \"П\" 1 " + row[2] + "\n";
    text += "[END]\n";
    // The database's file name is the series' name in lower case and its text is written in code
    // page 1251, while the folder and the .lfr keep the name as given.
    std::ofstream(folder / name / (platform::ToLowerUtf8(name) + ".qvb"), std::ios::binary) << platform::ToCp1251(text);
  }
  // The record of a running command 110: the host bound, a sheet active.
  CPlateLayoutParam& NewRecord() {
    NewSheet();
    appbase::AttachActiveDocument();
    // A second call replaces the record, so a reference returned earlier in the same test dangles
    // from then on.
    SlabObjects().record = std::make_unique<CPlateLayoutParam>();
    return *SlabObjects().record;
  }
  CSlabCatalogue& InstalledCatalogue() {
    SlabObjects().catalogue = std::make_unique<CSlabCatalogue>(InstalledSlabFolder());
    return *SlabObjects().catalogue;
  }
  int Macros() const {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += std::holds_alternative<host::MacroData>(o.data);
    return n;
  }
  // The dialog on the installed series (the catalogue is made on first use only, so this one serves).
  void RunDialog(const char* steps, bool expectOk) {
    // A catalogue the test has already set is kept, which lets a second opening run on the same
    // series data.
    if (!SlabObjects().catalogue) InstalledCatalogue();
    ui::TheDriver().Load(json::parse(steps));
    // EditParams tells whether the dialog was closed with OK. The pending count then proves that
    // the script was used up.
    EXPECT_EQ(SlabObjects().record->EditParams(), expectOk);
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
};

TEST_F(SlabLayoutTest, ANewRecordHasTheLayoutDefaultsAndAssignsOntoItselfUnchanged) {
  CPlateParamBase record;
  EXPECT_EQ(record.length, 6000.0);
  EXPECT_EQ(record.width, 3000.0);
  EXPECT_EQ(record.gap, 10);
  EXPECT_EQ(record.supportOffset2, 120);
  EXPECT_EQ(record.supportOffset1, 121);
  EXPECT_EQ(record.supportMode, 1);
  EXPECT_EQ(record.fromStart, 1);
  EXPECT_EQ(record.bothEnds, 0);
  EXPECT_EQ(record.sizes[0], 0);
  record.seriesName = "С";
  record.counts[2] = 4;
  // Assigning a record onto itself must not clear the name or the counts before they are copied.
  record.Assign(record);
  EXPECT_EQ(record.seriesName, "С");
  EXPECT_EQ(record.counts[2], 4);
  CPlateParamBase other;
  other.Assign(record);
  EXPECT_EQ(other.seriesName, "С");
  EXPECT_EQ(other.counts[2], 4);
}

TEST_F(SlabLayoutTest, TheHelperReachesTheOperationsThroughTheSharedInterface) {
  // As the helper calls them: slots 2 and 3 through the interface it compiles.
  CPlateParamBase base;
  // The calls go through a reference to the interface type, so they are dispatched as they are for
  // the helper. The base record's versions accept the dialog and place nothing: slab stays 7 and
  // lastX stays 0.
  CPlateParam& asSeen = base;
  EXPECT_TRUE(asSeen.EditParams());
  std::int32_t slab = 7;
  asSeen.PlaceSlab(1, 2, 1200, &slab);
  EXPECT_EQ(slab, 7);
  EXPECT_EQ(base.lastX, 0.0);
  // The library's record without being the current one refuses the dialog.
  CPlateLayoutParam loose;
  CPlateParam& layout = loose;
  EXPECT_FALSE(layout.EditParams());
}

TEST_F(SlabLayoutTest, PlaceSlabInsertsEachNewSlabAndCopiesAGivenOne) {
  CPlateLayoutParam& record = NewRecord();
  CSlabCatalogue& catalogue = InstalledCatalogue();
  record.seriesName = kHollowCore;
  // The order matters: the series is selected, then loaded, and only then can the load and the
  // length be looked up, each lookup using the index found before it.
  catalogue.SelectSeriesByName(record);
  catalogue.CurrentSeries()->Load(catalogue.Folder());
  catalogue.currentLoad = catalogue.FindLoad(catalogue.currentSeries, 3.0);
  catalogue.currentLength = catalogue.FindLength(catalogue.currentSeries, catalogue.currentLoad, 6000);
  record.slabSpan = 6000;
  CPlateParam& asSeen = record;
  std::int32_t slab = 0;
  asSeen.PlaceSlab(1200, -121, 1200, &slab);
  EXPECT_EQ(slab, 0) << "the caller never receives the new reference";
  // 2410 is the first slab's 1200 plus its width of 1200 and a joint of 10. As slab is still 0,
  // this call inserts a second slab instead of copying the first.
  asSeen.PlaceSlab(2410, -121, 1200, &slab);
  EXPECT_EQ(slab, 0);
  EXPECT_EQ(Macros(), 2);
  EXPECT_EQ(record.lastX, 2410);
  // A slab given: a copy of it moved from the last point; the last point stays.
  dt::reference first = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    if (std::holds_alternative<host::MacroData>(o.data) && first == 0) first = o.ref.value();
  slab = first;
  // A slab other than 0 selects the copying branch. The macro count rises to 3, but lastX and
  // lastY still name the second inserted slab.
  asSeen.PlaceSlab(5000, -121, 1200, &slab);
  EXPECT_EQ(record.lastX, 2410);
  EXPECT_EQ(record.lastY, -121);
  EXPECT_EQ(Macros(), 3);
}

TEST_F(SlabLayoutTest, TheCatalogueTakesSeriesWithTheirLibraryAndFilesRecordsByLoadLengthWidth) {
  const auto folder = folder_ / "slabs";
  // The loads come as "3,0", "2,95" and "3", so both a decimal comma and a whole number have to be
  // read. All three rows share the length 6000 and fall under one load.
  WriteSeries(folder, "Т", {{{"6000", "1200", "3,0"}}, {{"6000", "1200", "2,95"}}, {{"6000", "1500", "3"}}});
  std::ofstream(folder / "Без папки.lfr") << "{}";
  std::filesystem::create_directories(folder / "Без библиотеки");
  CSlabCatalogue catalogue(folder.string() + "/");
  ASSERT_EQ(catalogue.Series().size(), 1u) << "a library without its folder and a folder without its library are none";
  CSlabSeries& series = *catalogue.Series()[0];
  EXPECT_EQ(series.Name(), "Т");
  series.Load(catalogue.Folder());
  // 2.95 is filed with 3.0 (below 0.1 apart); the second record of 6000 x 1200 leaves the first's index.
  ASSERT_EQ(series.Loads().size(), 1u);
  const auto& widths = series.Loads()[0].lengths.at(0).widths;
  ASSERT_EQ(widths.size(), 2u);
  EXPECT_EQ(widths[0].width, 1200);
  EXPECT_EQ(widths[0].record, 0);
  // record is the row's index in the database, counted from 0: width 1500 comes from the third row
  // and so holds 2, although it is the second width filed.
  EXPECT_EQ(widths[1].record, 2);
  // Looked up in the dialog within 0.01 only.
  EXPECT_EQ(catalogue.FindLoad(0, 3.0), 0);
  // 2.95 lies 0.05 from the filed 3.0: near enough to be grouped with it on loading, too far to be
  // found by a lookup.
  EXPECT_EQ(catalogue.FindLoad(0, 2.95), -1);
}

TEST_F(SlabLayoutTest, ALengthAtTheFootOfTheWholeNumbersIsNoCoverOfTheSpan) {
  const auto folder = folder_ / "slabs";
  // The first length is the least 32-bit integer. Taking the bearing of 120 from it in 32 bits
  // could wrap round to 2147483528, which would look like a slab that covers any span.
  WriteSeries(folder, "Т", {{{"-2147483648", "1200", "3"}}, {{"6000", "1200", "3"}}});
  CSlabCatalogue catalogue(folder.string() + "/");
  CPlateParamBase record;
  ASSERT_EQ(catalogue.SelectSeriesByName(record), 0);
  catalogue.CurrentSeries()->Load(catalogue.Folder());
  record.width = 5700;
  // With mode 0 the typed bearing counts, by default 120: 6000 - 120 = 5880 covers the 5700, so
  // 6000 is the one length offered.
  record.supportMode = 0;
  ui::TComboBox loads(nullptr), lengths(nullptr), bearing(nullptr);
  catalogue.FillLengthCombo(lengths, loads, true, record, {&bearing, {}});
  EXPECT_EQ(record.slabSpan, 6000) << "the bearing taken off the least length is no overflow";
  EXPECT_EQ(lengths.Items().Count(), 1);
}

TEST_F(SlabLayoutTest, AWidthOfNoneOrLessIsNoCandidateAndFitsNoLayout) {
  CPlateParamBase record;
  record.length = 9000;
  CSlabVariantGrid grid(nullptr, record);
  // The grid has the same shape as in the dialog: row 1 for the widths and row 2 for the counts of
  // four groups, with column 5 for the remainder. Rows, columns and Setup come before the
  // candidates.
  grid.SetRowCount(2);
  grid.SetColCount(5);
  grid.Setup();
  grid.SetCandidateWidths({-8, 0, 1200}, true);
  EXPECT_EQ(grid.CandidateWidths(), (std::vector<std::int32_t>{1200}));
  // No candidate is left once -8 is dropped, so Fit has to return false and leave the fitted flag
  // down.
  grid.SetCandidateWidths({-8}, true);
  EXPECT_FALSE(grid.Fit()) << "a group of a negative width holds no slab";
  EXPECT_FALSE(grid.fitted);
}

TEST_F(SlabLayoutTest, InstalledSeriesOfferTheirLengthsAndInsertionTexts) {
  CSlabCatalogue& catalogue = InstalledCatalogue();
  ASSERT_EQ(catalogue.Series().size(), 2u) << "the draft folder has no library beside it";
  EXPECT_EQ(catalogue.Series()[0]->Name(), kMultiHollow);
  CPlateParamBase record;
  record.seriesName = kHollowCore;
  // The index shows the order of the series: 1.041.1-3 comes first and 1.141-1 second.
  ASSERT_EQ(catalogue.SelectSeriesByName(record), 1);
  catalogue.CurrentSeries()->Load(catalogue.Folder());
  EXPECT_EQ(catalogue.CurrentSeries()->LoadValues(), (std::vector<double>{3.0, 4.5, 6.0, 8.0}));

  ui::TComboBox loads(nullptr), lengths(nullptr), bearing(nullptr);
  // The load list comes before the length list, because FillLengthCombo takes the load box as an
  // argument and offers the lengths of the chosen load.
  catalogue.FillLoadCombo(loads, true, record);
  EXPECT_EQ(record.designLoad, 3.0) << "no load chosen takes the first";
  EXPECT_EQ(loads.Items()[1], "4.5");
  // Width 5700, bearing 120 typed: 5700 (5580) is no cover, 6000 (5880) is the shortest that is.
  record.width = 5700;
  record.supportMode = 0;
  catalogue.FillLengthCombo(lengths, loads, true, record, {&bearing, {}});
  EXPECT_EQ(lengths.Items()[0], "6000");
  EXPECT_EQ(record.slabSpan, 6000);
  EXPECT_EQ(bearing.Text(), "120");
  // Aligned, the bearing is half of what the slab reaches past the span.
  record.supportMode = 1;
  record.width = 5000;
  catalogue.FillLengthCombo(lengths, loads, true, record, {&bearing, {}});
  // 5100 is the shortest length that covers 5000, and the bearing derived from it is (5100 - 5000)
  // / 2 = 50. It goes into supportOffset1, apart from the typed value in supportOffset2.
  EXPECT_EQ(record.slabSpan, 5100);
  EXPECT_EQ(record.supportOffset1, 50);
  EXPECT_EQ(bearing.Text(), "50");

  record.slabSpan = 6000;
  // With false the span set in the record stands: the object found next is the 6000 slab, though
  // 5100 would be the choice for a width of 5000.
  catalogue.FillLengthCombo(lengths, loads, false, record, {&bearing, {}});
  const auto [text, index] = catalogue.GetObjectSpec(1200);
  EXPECT_GE(index, 0);
  EXPECT_NE(text.find("серия 1.141-1 плиты пустотные.lfr|6012 Плита ПК 60.12|601200"), std::string::npos) << text;
  // A width that the current length lacks gives an empty text and not the nearest slab.
  EXPECT_EQ(catalogue.GetObjectSpec(1300).first, "") << "a width the length has not";
}

TEST_F(SlabLayoutTest, TheDialogFitsOnOpeningAndOkMarksTheLayoutReady) {
  CPlateLayoutParam& record = NewRecord();
  RunDialog(R"([{"form": "Раскладка плит"}, {"click": "#1"}])", true);
  // 6000 x 3000 with the first series' shortest slab covering 3000 and its widths 1200 and 1500.
  EXPECT_EQ(record.seriesName, kMultiHollow);
  // 3300 is the span chosen for a width of 3000, which leaves a bearing of (3300 - 3000) / 2 = 150
  // on either side.
  EXPECT_EQ(record.slabSpan, 3300);
  EXPECT_EQ(record.supportOffset1, 150);
  EXPECT_EQ(record.sizes[0], 1200);
  EXPECT_EQ(record.counts[0], 1);
  EXPECT_EQ(record.sizes[1], 1500);
  EXPECT_EQ(record.counts[1], 3);
  // 1200 + 3 x 1500 = 5700, and the three joints between four slabs take 30, so 6000 - 5730 = 270
  // remains.
  EXPECT_NEAR(record.remainder, 270, 1e-9);
  EXPECT_EQ(record.ready, 1);
}

TEST_F(SlabLayoutTest, CancelRestoresTheRecordAndASecondOpeningKeepsTheSeries) {
  CPlateLayoutParam& record = NewRecord();
  RunDialog(R"([{"form": "Раскладка плит"}, {"choose": "#8006", "item": "Серия 1.141-1 Плиты пустотные"},
                {"type": "#8073", "text": "4000"}, {"click": "#2"}])",
            false);
  // The dialog changes the record while it is open, so Cancel has to put back the series, the
  // typed length, its lengthFixed flag and the groups, all of them as they were before opening.
  EXPECT_EQ(record.seriesName, "");
  EXPECT_EQ(record.length, 6000);
  EXPECT_EQ(record.lengthFixed, 0);
  EXPECT_EQ(record.sizes[0], 0);
  RunDialog(R"([{"form": "Раскладка плит"}, {"choose": "#8006", "item": "Серия 1.141-1 Плиты пустотные"}, {"click": "#1"}])", true);
  EXPECT_EQ(record.seriesName, kHollowCore);
  RunDialog(R"([{"form": "Раскладка плит"}, {"click": "#1"}])", true);
  EXPECT_EQ(record.seriesName, kHollowCore) << "the series chosen last is preselected";
}

TEST_F(SlabLayoutTest, TypedSectionIsGivenAndTheBearingFollowsTheAlignBox) {
  // The width keeps its flag of 0 because only the length is typed. The typed bearing of 200 still
  // leaves 3300 - 200 = 3100 for the 3000, so the slab length and its widths stay available.
  CPlateLayoutParam& record = NewRecord();
  // Aligned on opening: the box shows the derived bearing and cannot be typed into.
  RunDialog(R"([{"form": "Раскладка плит"}, {"type": "#8073", "text": "4800"}, {"click": "#3"},
                {"click": "#8078"}, {"type": "#8009", "text": "200"}, {"click": "#3"}, {"click": "#4"},
                {"click": "#1"}])",
            true);
  EXPECT_EQ(record.lengthFixed, 1);
  EXPECT_EQ(record.widthFixed, 0);
  EXPECT_EQ(record.length, 4800);
  EXPECT_EQ(record.supportMode, 0);
  EXPECT_EQ(record.supportOffset2, 200);
  // The new length keeps the groups (1 x 1200 + 2 x 1500 leave 580); "Подобрать" finds 3 x 1500 (280).
  EXPECT_EQ(record.sizes[0], 1500);
  EXPECT_EQ(record.counts[0], 3);
  EXPECT_NEAR(record.remainder, 280, 1e-9);
}

// Checks of the shown dialog: each runs when its {"form"} step is met (the n-th one, counted from 0),
// after the steps before it took effect.
class SlabDialogProbeTest : public SlabLayoutTest {
 protected:
  void RunProbed(const char* steps, std::vector<std::function<void(CDlgPlate&)>> checks) {
    if (!SlabObjects().catalogue) InstalledCatalogue();
    CDlgPlate* shown = nullptr;
    std::size_t met = 0;
    // The watcher sees each form the driver meets. The cast gives null for forms of another class,
    // and the trace sink then skips its check.
    ui::TheDriver().SetFormWatcher([&shown](ui::TForm& form) { shown = dynamic_cast<CDlgPlate*>(&form); });
    ui::TheDriver().SetTraceSink([&](const std::string& line) {
      // The driver's trace line is the signal that a form step was met. Its wording is matched
      // literally, so a change to that text would leave the checks unrun, which the final count
      // reports.
      if (line.find("form CDlgPlate as expected") == std::string::npos || !shown || met >= checks.size()) return;
      checks[met++](*shown);
    });
    ui::TheDriver().Load(json::parse(steps));
    SlabObjects().record->EditParams();
    // Both callbacks capture locals of this function by reference and must be taken off before it
    // returns.
    ui::TheDriver().SetFormWatcher(nullptr);
    ui::TheDriver().SetTraceSink(nullptr);
    // Without this count a check whose form step was never reached would pass unnoticed.
    EXPECT_EQ(met, checks.size());
  }
  static bool Enabled(CDlgPlate& dialog, int id) { return dialog.GetDlgItem(id)->Enabled(); }
};

TEST_F(SlabDialogProbeTest, AlignedBearingIsDerivedAndItsBoxDisabledUntilTheBoxIsCleared) {
  NewRecord();
  // The repeated form step does not open the dialog again; it marks the point after the click on
  // the align box where the second check runs.
  RunProbed(R"([{"form": "Раскладка плит"}, {"click": "#8078"}, {"form": "Раскладка плит"}, {"click": "#2"}])",
            {[](CDlgPlate& d) {
               // 3300 spans 3000: (3300 - 3000) / 2.
               EXPECT_FALSE(Enabled(d, CDlgPlate::kBearing));
               EXPECT_EQ(d.GetDlgItemText(CDlgPlate::kBearing), "150");
               EXPECT_TRUE(Enabled(d, CDlgPlate::kAlign));
               EXPECT_FALSE(Enabled(d, CDlgPlate::kFit)) << "the grid shows a fresh fit";
               EXPECT_FALSE(Enabled(d, CDlgPlate::kApply));
               EXPECT_EQ(d.Grid()->GetValue(1, 5), "270");
             },
             [](CDlgPlate& d) {
               EXPECT_TRUE(Enabled(d, CDlgPlate::kBearing));
               // Clearing the box brings back the typed bearing, still at its default of 120, in
               // place of the derived 150.
               EXPECT_EQ(d.GetDlgItemText(CDlgPlate::kBearing), "120");
             }});
}

TEST_F(SlabDialogProbeTest, NoSpanningLengthShowsNoneAndNoFit) {
  CPlateLayoutParam& record = NewRecord();
  // Set before the dialog opens, since the lengths are chosen on opening and no slab of the series
  // reaches 20000.
  record.width = 20000;
  RunProbed(R"([{"form": "Раскладка плит"}, {"click": "#2"}])", {[](CDlgPlate& d) {
              EXPECT_EQ(d.GetDlgItemText(CDlgPlate::kSlabLength), "Нет");
              EXPECT_FALSE(Enabled(d, CDlgPlate::kSlabLength));
              EXPECT_FALSE(Enabled(d, CDlgPlate::kAlign));
              for (int col = 1; col <= 4; ++col) EXPECT_EQ(d.Grid()->GetValue(1, col), "Нет") << col;
              EXPECT_EQ(d.Grid()->GetValue(1, 5), "Нет");
              EXPECT_FALSE(Enabled(d, CDlgPlate::kFit));
            }});
}

TEST_F(SlabDialogProbeTest, TheSectionLevelAndLoadBoxesAreLabelledByPictures) {
  NewRecord();
  RunProbed(R"([{"form": "Раскладка плит"}, {"click": "#2"}])", {[](CDlgPlate& d) {
              // Collects the kinds of the drawing operations on one paint box, and gives an empty
              // list when the id is no paint box.
              const auto kinds = [&d](int id) {
                std::vector<ui::CanvasOp::Kind> out;
                if (auto* box = d.Item<ui::TPaintBox>(id))
                  for (const ui::CanvasOp& op : box->Canvas().Ops()) out.push_back(op.kind);
                return out;
              };
              const auto count = [](const std::vector<ui::CanvasOp::Kind>& ops, ui::CanvasOp::Kind k) {
                return std::count(ops.begin(), ops.end(), k);
              };
              // The variants' frame holds its grid: showing the dialog pushes nothing aside.
              EXPECT_EQ(d.GetDlgItem(CDlgPlate::kApply)->Left(), 110);
              EXPECT_EQ(d.ClientWidth(), 660);
              // A dimension each for the section's length and width: two arrowheads between two ticks.
              for (int id : {CDlgPlate::kLengthPicture, CDlgPlate::kWidthPicture}) {
                const auto ops = kinds(id);
                EXPECT_EQ(count(ops, ui::CanvasOp::Polygon), 2) << id;
                // The three lines are the two ticks and the dimension line between them; the
                // arrowheads are the two polygons.
                EXPECT_EQ(count(ops, ui::CanvasOp::Line), 3) << id;
              }
              // The level marks a line, the shown level a slab; the load comes down in four arrows.
              EXPECT_EQ(count(kinds(CDlgPlate::kLevelPicture), ui::CanvasOp::Polygon), 1);
              EXPECT_EQ(count(kinds(CDlgPlate::kLevelShownPicture), ui::CanvasOp::Rectangle), 1);
              EXPECT_EQ(count(kinds(CDlgPlate::kLoadPicture), ui::CanvasOp::Polygon), 4);
              for (int id : {CDlgPlate::kLengthPicture, CDlgPlate::kWidthPicture, CDlgPlate::kLevelPicture,
                             CDlgPlate::kLevelShownPicture, CDlgPlate::kLoadPicture})
                EXPECT_EQ(count(kinds(id), ui::CanvasOp::Text), 0) << id;
            }});
}

TEST_F(SlabDialogProbeTest, AnEmptySlabFolderDisablesTheSeriesBox) {
  NewRecord();
  std::filesystem::create_directories(folder_ / "empty");
  // Put in place before RunProbed, which makes the installed catalogue only when there is none.
  // The folder is passed with its closing slash, as in the other catalogues here.
  SlabObjects().catalogue = std::make_unique<CSlabCatalogue>((folder_ / "empty").string() + "/");
  RunProbed(R"([{"form": "Раскладка плит"}, {"click": "#2"}])",
            {[](CDlgPlate& d) { EXPECT_FALSE(Enabled(d, CDlgPlate::kSeries)); }});
}

TEST_F(SlabDialogProbeTest, ChoosingAWidthOrCountRecomputesTheGroupsAndTheInfillColour) {
  NewRecord();
  // The fit on opening is 1 x 1200 + 3 x 1500, kept when the series changes; group 1's list offers
  // the new series' 1000 but no 1500 (group 2 has it).
  RunProbed(R"([{"form": "Раскладка плит"}, {"choose": "#8006", "item": "Серия 1.141-1 Плиты пустотные"},
                {"form": "Раскладка плит"}, {"choose": "#8072", "row": 1, "col": 1, "item": "1000"},
                {"form": "Раскладка плит"}, {"choose": "#8072", "row": 2, "col": 2, "item": "1"},
                {"form": "Раскладка плит"}, {"click": "#2"}])",
            {[](CDlgPlate&) {},
             [](CDlgPlate& d) { EXPECT_EQ(d.Grid()->Choices(1, 1), (std::vector<std::string>{"1000", "1200"})); },
             [](CDlgPlate& d) {
               // 1000 + 3 x 1510 leave 470: no warning below 500.01.
               EXPECT_EQ(d.Grid()->GetValue(2, 1), "1");
               EXPECT_EQ(d.Grid()->GetValue(1, 2), "1500");
               EXPECT_EQ(d.Grid()->GetValue(2, 2), "3");
               EXPECT_EQ(d.Grid()->GetValue(1, 5), "470");
               EXPECT_EQ(d.Grid()->GetStyle(1, 5).backColor, ui::clWindow);
               EXPECT_TRUE(Enabled(d, CDlgPlate::kFit));
             },
             [](CDlgPlate& d) {
               // The count of group 2 falls from 3 to 1: 1000 + 10 + 1500 = 2510, which leaves
               // 3490 and passes the warning limit.
               EXPECT_EQ(d.Grid()->GetValue(1, 5), "3490");
               EXPECT_EQ(d.Grid()->GetStyle(1, 5).backColor, CSlabVariantGrid::kWarnBack);
               EXPECT_EQ(d.Grid()->GetStyle(1, 5).textColor, CSlabVariantGrid::kWarnText);
               // Group 3 may stay empty, hence "Нет"; of the widths only 1200 is left, as groups 1
               // and 2 hold 1000 and 1500.
               EXPECT_EQ(d.Grid()->Choices(1, 3), (std::vector<std::string>{"Нет", "1200"}));
             }});
}

TEST_F(SlabDialogProbeTest, AStoredJointOfZeroOrLessSelectsZeroAndWideWidthsAreNoCandidates) {
  CPlateLayoutParam& record = NewRecord();
  record.gap = -5;
  // A section of 1200: of the series' 1000, 1200 and 1500 only 1000 is below its length and offered;
  // the kept group of 1200 still fits it exactly.
  RunProbed(R"([{"form": "Раскладка плит"}, {"choose": "#8006", "item": "Серия 1.141-1 Плиты пустотные"},
                {"type": "#8073", "text": "1200"}, {"click": "#3"}, {"form": "Раскладка плит"}, {"click": "#1"}])",
            {[&record](CDlgPlate& d) {
               EXPECT_EQ(d.GetDlgItemText(CDlgPlate::kJoint), "0");
               // Opening the dialog corrects the record itself and not just the text shown.
               EXPECT_EQ(record.gap, 0);
             },
             [](CDlgPlate& d) {
               EXPECT_EQ(d.Grid()->CandidateWidths(), (std::vector<std::int32_t>{1000}));
               // A group's width may be missing from its own choices: 1200 is kept from before,
               // while the list holds widths below the section's length. One slab needs no joint,
               // so nothing remains.
               EXPECT_EQ(d.Grid()->GetValue(1, 1), "1200");
               EXPECT_EQ(d.Grid()->Choices(1, 1), (std::vector<std::string>{"1000"}));
               EXPECT_EQ(d.Grid()->GetValue(1, 5), "0");
               EXPECT_FALSE(Enabled(d, CDlgPlate::kFit));
             }});
  EXPECT_EQ(record.sizes[0], 1200);
  EXPECT_EQ(record.counts[0], 1);
  EXPECT_EQ(record.ready, 1);
}

TEST_F(SlabLayoutTest, TheDirectionRadiosSetTheTwoFlags) {
  struct Case {
    const char* radio;
    // fromEnd is compared with the record's bothEnds.
    std::uint8_t fromStart, fromEnd;
  };
  for (const Case& c : {Case{"#8070", 0, 1}, Case{"#8071", 1, 1}, Case{"#8069", 1, 0}}) {
    SCOPED_TRACE(c.radio);
    CPlateLayoutParam& record = NewRecord();
    // The flags start as 0 and 1, so "#8071" has to change the first and "#8069" both, while
    // "#8070" has to leave them alone.
    record.fromStart = 0;
    record.bothEnds = 1;
    const std::string steps = std::string(R"([{"form": "Раскладка плит"}, {"click": ")") + c.radio + R"("}, {"click": "#1"}])";
    RunDialog(steps.c_str(), true);
    EXPECT_EQ(record.fromStart, c.fromStart);
    EXPECT_EQ(record.bothEnds, c.fromEnd);
  }
}

TEST_F(SlabLayoutTest, OkWithNoGroupLeavesTheLayoutNotReady) {
  CPlateLayoutParam& record = NewRecord();
  // A section no slab of the series spans: no length, no groups.
  record.width = 20000;
  RunDialog(R"([{"form": "Раскладка плит"}, {"click": "#1"}])", true);
  EXPECT_EQ(record.slabSpan, 0);
  EXPECT_EQ(record.sizes[0], 0);
  // OK was accepted, yet the layout is not ready: a caller has to look at ready as well as at the
  // result of EditParams.
  EXPECT_EQ(record.ready, 0);
}

TEST_F(SlabLayoutTest, CommandWithoutTheHelperEndsSilentlyAndFreesItsObjects) {
  NewSheet();
  RunLibraryEntry(kCmdSlabs);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  // The command has dropped the record and the catalogue itself; nothing in the test has released
  // them yet at this point.
  EXPECT_FALSE(SlabObjects().record);
  EXPECT_FALSE(SlabObjects().catalogue);
  EXPECT_EQ(Macros(), 0);
}

}  // namespace
}  // namespace zavizadu

namespace zavizadu {
namespace {

// Command 110 as the installed library runs it, with the installed layout helper: a section picked by
// three points, the groups of the first series kept when the series changes until "Подобрать" fits
// the new one's widths, and "Создать раскладку" inserting each slab of the series.
TEST_F(SlabLayoutTest, TheCommandLaysTheFittedSlabsThroughTheHelper) {
  // The three picks give a section of 6000 along and 3000 across. The moves between them are
  // separate cursor answers, so they have to stay in the script in this order.
  NewFragment();
  const auto library = host::testing::Library::Load("Zavizadu");
  ASSERT_TRUE(library);
  ui::TheDriver().Load(json::parse(R"([
    {"request": "cursor", "value": {"pick": [0, 0]}},
    {"request": "cursor", "value": {"move": [6000, 0]}},
    {"request": "cursor", "value": {"pick": [6000, 0]}},
    {"request": "cursor", "value": {"move": [6000, 3000]}},
    {"request": "cursor", "value": {"pick": [6000, 3000]}},
    {"form": "Раскладка плит"},
    {"choose": "#8006", "item": "Серия 1.141-1 Плиты пустотные"},
    {"click": "#4"},
    {"click": "#1"},
    {"panel": 123, "click": true},
    {"panel": "cancel"}])"));
  library->Run(kCmdSlabs);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  // 2 x 1000, 2 x 1200 and 1 x 1500 leave 60 of the 6000.
  std::vector<double> left;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    const auto* macro = std::get_if<host::MacroData>(&o.data);
    if (!macro) continue;
    // Each slab is the catalogue library's object of its series' fragment.
    EXPECT_TRUE(macro->userParams && macro->userParams->name.find("плиты пустотные.lfr|") != std::string::npos);
    // A macro's position is taken from the segments it owns. A slab without segments keeps 1e300
    // and fails the comparison below.
    double minX = 1e300;
    for (const auto& part : host::inspect::ActiveDocument()->objects)
      if (part.owner == o.ref)
        if (const auto* s = std::get_if<host::SegmentData>(&part.data)) minX = std::min({minX, s->a.x, s->b.x});
    left.push_back(minX);
  }
  // Stops the test before the loop when the count is wrong, as expected[i] has five entries.
  ASSERT_EQ(left.size(), 5u);
  // Each left edge is the one before plus that slab's width and a joint of 10: 2020 + 1200 + 10 =
  // 3230. The last slab ends at 4440 + 1500 = 5940, which leaves the 60.
  const std::vector<double> expected{0, 1010, 2020, 3230, 4440};
  for (std::size_t i = 0; i < left.size(); ++i) EXPECT_NEAR(left[i], expected[i], 1e-6) << i;
}

}  // namespace
}  // namespace zavizadu
