/*
 * Checks how luminaire records are read from a catalogue, filtered and moved between the database
 * and project lists, and how light curves are scaled and outlined. Most tests generate a small
 * catalogue in a temporary folder, open it in a view wired to both lists and compare the names
 * listed after each operation. The wiring and criteria have to be in place before a section is
 * selected, because that selection fills the lists. The shipped catalogue serves the round trip
 * between records and luminaires, and the curve tests need no catalogue at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "dadezuvo/catalog/lamp_type_data.h"
#include "dadezuvo/forms/catalog/lamp_view.h"
#include "dadezuvo/catalog/light_curve.h"
#include "dadezuvo_test_support.h"
#include "appbase/files/qvb_file.h"
#include "appbase/text/number_text.h"
#include "appbase/forms/progress_dlg.h"

namespace dadezuvo {
namespace {

const std::string kShipped = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Светильники.lfr";

// One luminaire row of 70 quoted columns: the name, type id, voltage, lamp count and protection class.
std::string Row(const std::string& name, const std::string& voltage = "220", const std::string& ex = "Нет",
                const std::string& typeId = "ЭО#003#001") {
  // The row follows the column letters of kLampTypes: a text column starts as "-" and any other as
  // "0", then the named columns are overwritten. The width therefore always agrees with
  // kLampColumns.
  std::string row;
  for (int i = 0; i < kLampColumns; ++i) {
    std::string v = kLampTypes[i] == 'S' ? "-" : "0";
    if (i == lampcol::kName) v = name;
    if (i == lampcol::kTypeId) v = typeId;
    if (i == lampcol::kVoltage) v = voltage;
    if (i == lampcol::kExplosion) v = ex;
    if (i == lampcol::kPicture) v = name == "B" ? "..\\..\\secret.jpg" : "-";
    row += (i ? " \"" : "\"") + v + "\"";
  }
  return row + "\n";
}

// The last field of a tree line names its data section. The caller's rows and types go into DATA_1
// alone; DATA_2 keeps the proper types and the single row Z, so a test can spoil one section or
// switch to another.
std::string Database(const std::string& rows, const std::string& types = kLampTypes) {
  return "[TREE]\n1#0#Group#\n2#1#Lamps#S1#S2#DATA_1#\n3#1#Other#S3#S4#DATA_2#\n[END]\n"
         "[DATA_1]\nTYPES=" + types + "\nCOMMENT_FIELD1=lamps\n" + rows + "[END]\n"
         "[DATA_2]\nTYPES=" + std::string(kLampTypes) + "\n" + Row("Z") + "[END]\n";
}

class LampChoiceTest : public testing::TempFolderTest {
 protected:
  // A view over the database written as the catalogue of Lamps.lfr, with its two lists.
  void Open(const std::string& database, int section = 1) {
    // Lamps.lfr itself is not written; the data is found in the folder that bears its name. The
    // section index counts tree lines from 0, so 1 is Lamps with DATA_1 and 2 is Other with
    // DATA_2.
    WriteCp1251("Lamps/lamps.qvb", database);
    // Open may run several times in one test. The view is replaced but the two lists stay, so the
    // pointers in both directions have to be set again.
    view = std::make_unique<CQvbLampView>();
    view->dbList = &db;
    view->projectList = &project;
    db.view = project.view = view.get();
    db.SetPartner(&project, 0);
    project.SetPartner(&db, 0);
    view->typeId = "003";
    // Each criterion starts at the any-value entry, which leaves the type id as the one filter at
    // first.
    for (int column : kLampCriterionColumns) view->AddCriterion(column, kAnyValue, false);
    const std::string path = (folder_ / "Lamps.lfr").string();
    view->Setup(path, "", kLampTypes, kLampColumns, lampcol::kName, lampcol::kPicture, lampcol::kDocument);
    view->LoadTree(nullptr, path, "");
    view->SelectSection(section);
  }
  std::vector<std::string> Items(const ui::TListBox& list) const {
    std::vector<std::string> out;
    for (int i = 0; i < list.Items().Count(); ++i) out.push_back(list.Items()[i]);
    return out;
  }
  std::vector<std::string> Names(const std::vector<CatalogRecord>& records) const {
    std::vector<std::string> out;
    for (const auto& r : records) out.push_back(r[lampcol::kName]);
    return out;
  }
  void Pick(ui::TListBox& list, const std::string& name) { list.SetItemIndex(list.Items().IndexOf(name)); }

  CChoiceDbList db{nullptr};
  CChoiceProjectList project{nullptr};
  std::unique_ptr<CQvbLampView> view;
};

TEST_F(LampChoiceTest, ShippedCatalogueRecordsBecomeLuminairesAndBackColumnForColumn) {
  CQvbChoiceView shipped;
  shipped.typeId = "003";
  shipped.Setup(kShipped, "", kLampTypes, kLampColumns, lampcol::kName, lampcol::kPicture, lampcol::kDocument);
  ASSERT_TRUE(shipped.LoadTree(nullptr, kShipped, ""));
  ASSERT_TRUE(shipped.SelectSection(2));
  ASSERT_GE(shipped.records.size(), 8u);
  // Taken by value because RecordToLamp may resize the record it is given.
  for (CatalogRecord record : shipped.records) {
    CLampTypeData lamp;
    ASSERT_TRUE(RecordToLamp(record, lamp)) << record[lampcol::kName];
    EXPECT_GT(lamp.Flux(), 0);
    EXPECT_GT(lamp.efficiency[0], 0.2f);
    EXPECT_FALSE(lamp.curveType.empty());
    EXPECT_GT(lamp.transverse[0] + lamp.transverse[1], 0);
    CatalogRecord back;
    LampToRecord(lamp, back);
    for (int c = 0; c < kLampColumns; ++c) {
      if (kLampTypes[c] == 'S') EXPECT_EQ(back[c], record[c]) << c;
      else EXPECT_DOUBLE_EQ(appbase::StrToReal(back[c]), appbase::StrToReal(record[c])) << c;  // a comma or a point
    }
  }
  CLampTypeData lamp;
  CatalogRecord first = shipped.records.front();
  RecordToLamp(first, lamp);
  // The lamp count is kept twice, as the catalogue's text among the properties and as a number.
  EXPECT_EQ(lamp.properties[5], first[lampcol::kLampCount]);
  EXPECT_EQ(lamp.lampCount, std::stoi(first[lampcol::kLampCount]));
}

TEST_F(LampChoiceTest, ARecordWithoutExplosionClassIsRefusedAndAnEmptyRecordIsSizedFirst) {
  CatalogRecord record;
  CLampTypeData lamp;
  // The old text has to be gone although the record is refused, so the properties are written
  // before the refusal. Sizing the record first lets an empty one be read by column number.
  lamp.properties[10] = "old";
  EXPECT_FALSE(RecordToLamp(record, lamp));
  EXPECT_EQ(record.size(), static_cast<std::size_t>(kLampColumns));
  EXPECT_TRUE(lamp.properties[10].empty());
}

TEST_F(LampChoiceTest, CatalogueNumberIsTheNumberBeforeTheFirstLateUnderscore) {
  EXPECT_EQ(CatalogDataNumber("0012_lamps"), 12);
  // The underscore at index 1 comes too early and the one at index 3 counts; the number read from
  // "1_2" is 1. In "12_x" the sole underscore is at index 2, which gives -1.
  EXPECT_EQ(CatalogDataNumber("1_2_x"), 1);
  EXPECT_EQ(CatalogDataNumber("12_x"), -1);
  EXPECT_EQ(CatalogDataNumber("abc"), -1);
  EXPECT_EQ(CatalogDataNumber("1234"), -1);
}

TEST_F(LampChoiceTest, TypeIdAndCriteriaNarrowTheDatabaseList) {
  Open(Database(Row("A") + Row("B", "2.5004") + Row("C", "2.502") + Row("D", "220", "Нет", "ЭО#004#001")));
  EXPECT_EQ(Items(db), (std::vector<std::string>{"A", "B", "C"}));  // D is no luminaire
  // The voltage row (7) is numeric: distinct within 0.001, sorted by value.
  EXPECT_EQ(view->ValueLists()[6], (std::vector<std::string>{kAnyValue, "2.5004", "2.502", "220"}));
  // Criterion rows count from 1 and value lists from 0, so row 7 is list 6. B's 2.5004 is 0.0004
  // away from 2.5 and passes; C's 2.502 is 0.002 away, beyond the tolerance of 0.001.
  view->SetCriterion(7, "2.5");
  view->ApplyCriteria();
  EXPECT_EQ(Items(db), (std::vector<std::string>{"B"}));
  // The voltage is set back to any value first, so the three names found below depend on the
  // explosion class alone.
  view->SetCriterion(7, kAnyValue);
  view->SetCriterion(11, "Нет");
  view->ApplyCriteria();
  EXPECT_EQ(Items(db).size(), 3u);
}

TEST_F(LampChoiceTest, ARecordMovedToTheProjectAndBackLeavesBothListsAsBefore) {
  Open(Database(Row("A") + Row("B") + Row("C")));
  const auto dbBefore = Items(db);
  const auto shownBefore = Names(db.shown);
  Pick(db, "B");
  view->MoveToProject();
  EXPECT_EQ(Items(db), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(Items(project), (std::vector<std::string>{"B"}));
  // While in the project it is held back from every filter run.
  view->ApplyCriteria();
  EXPECT_EQ(Items(db), (std::vector<std::string>{"A", "C"}));
  Pick(project, "B");
  view->MoveBack();
  EXPECT_EQ(Items(db), dbBefore);
  // The record that came back is also the selected one.
  EXPECT_EQ(db.Items()[db.ItemIndex()], "B");
  // Records, sources and held-back entries have to be emptied together; an entry left in heldBack
  // would hide B at the next filter run.
  EXPECT_TRUE(project.records.empty());
  EXPECT_TRUE(project.sources.empty());
  EXPECT_TRUE(db.heldBack.empty());
  EXPECT_EQ(Names(db.shown).size(), shownBefore.size());
}

TEST_F(LampChoiceTest, ARecordOfAnotherSectionIsNotReturnedToThisOne) {
  Open(Database(Row("A")), 2);
  Pick(db, "Z");
  view->MoveToProject();
  view->SelectSection(1);
  EXPECT_EQ(Items(db), (std::vector<std::string>{"A"}));
  // Z came from section 2 while the view now shows section 1. Moving it back takes it out of the
  // project but must not add it to a list it does not belong to.
  Pick(project, "Z");
  view->MoveBack();
  EXPECT_EQ(Items(db), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(project.records.empty());
}

TEST_F(LampChoiceTest, PictureNamesLeavingTheCatalogueFolderAreNotOpened) {
  EXPECT_TRUE(IsPlainFileName("lamp.jpg"));
  // Refused are an empty name, either kind of slash, a drive colon and the parent folder.
  for (const char* name : {"", "..\\x.jpg", "a/b.jpg", "C:x.jpg", "..", "sub\\x.jpg"}) EXPECT_FALSE(IsPlainFileName(name));
  Open(Database(Row("A") + Row("B")));
  // A refused name gives an empty path, while a plain leaflet name is placed in the PDF folder
  // below the view's folder.
  EXPECT_EQ(view->PicturePath("..\\..\\secret.jpg"), "");
  EXPECT_EQ(view->LeafletPath("x.pdf"), view->Folder() + "PDF\\x.pdf");
}

TEST_F(LampChoiceTest, BadCataloguesGiveEmptyLists) {
  // The first case shifts the declared column letters by one, so they no longer agree with
  // kLampTypes. The second has a tree that names a section the text does not contain. The long row
  // loses its line end, gets a 71st value and is ended again.
  struct Case {
    const char* what;
    std::string database;
  } cases[] = {
      {"rows of another width", Database(Row("A"), std::string(kLampTypes).substr(1) + "S")},
      {"no data section", "[TREE]\n1#0#Group#\n2#1#Lamps#S1#S2#DATA_1#\n[END]\n"},
      {"short rows", Database("\"a\" \"b\"\n")},
      {"long rows", Database(Row("A").substr(0, Row("A").size() - 1) + " \"extra\"\n")},
  };
  for (const Case& c : cases) {
    Open(c.database);
    EXPECT_EQ(db.Items().Count(), 0) << c.what;
    EXPECT_FALSE(view->Loaded()) << c.what;
  }
  // A catalogue that does not exist answers false at both steps, and selecting a section after the
  // failed load is allowed.
  CQvbChoiceView missing;
  missing.Setup((folder_ / "None.lfr").string(), "", kLampTypes, kLampColumns, 8, 3, 4);
  EXPECT_FALSE(missing.LoadTree(nullptr, (folder_ / "None.lfr").string(), ""));
  EXPECT_FALSE(missing.SelectSection(0));
}

TEST_F(LampChoiceTest, FilteringMoreThanFiveHundredRecordsShowsProgress) {
  // The limit is inclusive: 500 records are filtered quietly and 501 show progress once. Open
  // makes a new view each time, so the runs are counted from zero.
  for (int count : {500, 501}) {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += Row("L" + std::to_string(i));
    Open(Database(rows));
    EXPECT_EQ(view->ProgressRuns(), count > kQuietFilterRecords ? 1 : 0) << count;
    EXPECT_EQ(db.Items().Count(), count);
    // No progress window may stay current once the filter has finished.
    EXPECT_EQ(appbase::CurrentProgress(), nullptr);
  }
}

TEST_F(LampChoiceTest, ALargeCatalogueListsEachNameOnceInOrderWithItsDistinctValues) {
  // Names and voltages each distinct but for one repeat, in no order; the list sorts without case.
  constexpr int kRows = 10000;
  std::string rows;
  // 7919 and 10000 share no factor, so i * 7919 % 10000 gives each number once in scattered order:
  // 0, 7919, 5838 and so on. The largest product is about 79 million and fits an int.
  for (int i = 0; i < kRows; ++i) rows += Row("L" + std::to_string((i * 7919) % kRows), std::to_string(100 + i));
  rows += Row("L5", "100.0004") + Row("l5");
  Open(Database(rows));
  const auto listed = Items(db);
  // The 10000 names and "l5" make 10001. The second "L5" is dropped as an exact repeat, while "l5"
  // differs in case and stays. Its default voltage of 220 already occurs in the row with i = 120,
  // so it adds no value.
  ASSERT_EQ(listed.size(), kRows + 1u);
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(),
                             [](const std::string& a, const std::string& b) { return ui::CompareText(a, b) < 0; }));
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "L5"), 1);
  // One voltage per row and the any-value entry; 100.0004 is 100 within the tolerance.
  EXPECT_EQ(view->ValueLists()[6].size(), kRows + 1u);
}

TEST(LightCurveTest, ScaleRingsAndAngleSteps) {
  struct Case {
    int greatest, maximum, rings;
  } cases[] = {{9, 10, 10}, {49, 50, 5}, {75, 100, 2}, {250, 300, 6}, {999, 1000, 20}, {1500, 2000, 4}};
  // The maximum is never below the greatest value, but the ring count does not simply grow with
  // it: 999 gives 20 rings up to 1000, and 1500 gives 4 up to 2000.
  for (const Case& c : cases) {
    const CurveScale scale = ComputeScale(c.greatest);
    EXPECT_EQ(scale.maximum, c.maximum) << c.greatest;
    EXPECT_EQ(RingRadii(scale).size(), static_cast<std::size_t>(c.rings)) << c.greatest;
  }
  EXPECT_EQ(CurveAngleStep("М"), 30);
  EXPECT_EQ(CurveAngleStep("C"), 30);
  // A curve has seven values, so a step of 15 degrees ends at 90 and one of 30 degrees at 180.
  EXPECT_EQ(CurveAngleStep("Д"), 15);
}

TEST(LightCurveTest, OutlineSkipsRepeatedPointsAndMirrorsTheWholeNumbers) {
  // 30 degree steps reach 180: the curve closes upwards; two equal values at the top give one point.
  const auto points = CurveOutline({100, 100, 100, 100, 100, 100, 0}, 30);
  ASSERT_FALSE(points.empty());
  EXPECT_NEAR(points.front().x, 0, 1e-9);
  EXPECT_NEAR(points.front().y, 0, 1e-9);  // the 0 at 180 degrees
  // The outline runs from the last angle down to the bottom point and up the other side. The
  // bottom point is shared, so n points give a right half of (n + 1) / 2. The mirrored x is cut to
  // a whole number: 86.6 on the right becomes -86 on the left.
  const std::size_t right = (points.size() + 1) / 2;
  EXPECT_NEAR(points[right - 1].y, -100, 1e-9);  // straight down last
  EXPECT_DOUBLE_EQ(points[right].x, -std::trunc(points[right - 2].x));
  EXPECT_EQ(points.size(), 2 * right - 1);
  // All seven points fall on the centre and collapse into one.
  const auto flat = CurveOutline({0, 0, 0, 0, 0, 0, 0}, 15);
  EXPECT_EQ(flat.size(), 1u);

  CLightCurveView view;
  CatalogRecord record(kLampColumns, "0");
  record[lampcol::kCurveType] = "Д";
  // The transverse values stay zero, so that curve is not shown, and the scale comes from 49
  // alone, rounded up to 50.
  record[lampcol::kLongitudinal] = "49";
  view.SetCurve(record);
  ASSERT_TRUE(view.Prepare());
  EXPECT_FALSE(view.transverseShown);
  EXPECT_TRUE(view.longitudinalShown);
  EXPECT_EQ(view.scale.maximum, 50);
  EXPECT_EQ(view.angleStep, 15);
  CLightCurveView none;
  // With no value above zero there is nothing to draw, and Prepare answers false.
  none.SetCurve(CatalogRecord(kLampColumns, "0"));
  EXPECT_FALSE(none.Prepare());
}

}  // namespace
}  // namespace dadezuvo
