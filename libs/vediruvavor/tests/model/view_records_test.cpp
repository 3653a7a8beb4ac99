/*
 * Exercises the records that tie host views to systems, plans and sections, from the first read of
 * a view to the marking of a whole plane. The records live as rows of a host attribute, so the
 * tests check both the record handed back and the row counts, names and states left in the host.
 * Later calls build on rows written by earlier ones, which makes the order within a test
 * significant.
 */
#include "vediruvavor/base/view_records.h"

#include <gtest/gtest.h>

#include <cstring>

#include "vediruvavor/base/dictionary.h"
#include "fake_host.h"

namespace {

class ViewRecordsTest : public ::testing::Test {
 protected:
  // The attribute library file is put in place before a test touches a record. gtest builds a new
  // fixture for each test, so rows and view names do not carry over.
  void SetUp() override {
    host.Put("kind1/Vediruvavor/Vediruvavor.lat");
    host.document = {true, false};
    host.AddView(1, "План");
    host.AddView(2, "Вид 2");
  }
  std::string Name(int view) { return host.views[view].name; }
  FakeHost host;
  vent::Dictionary dic;
};

TEST_F(ViewRecordsTest, AViewWithoutRecordGetsARowNamedAfterIt) {
  vent::ViewRecord record{};
  int state = 5;
  // The first read finds no row, adds one named after the view and reports kNoRow. The second read
  // finds that row and reports kNoSystem, since its kind is -1, and the count stays at 1.
  ASSERT_EQ(vent::ReadViewRecord(2, state, record, dic), 1);
  EXPECT_EQ(state, vent::kNoRow);
  EXPECT_STREQ(record.systemText, "Вид 2");
  // The unary plus passes gtest a plain value instead of a reference to the record's field.
  EXPECT_EQ(+record.systemKind, -1);
  EXPECT_EQ(+record.sheetRef, 77);
  EXPECT_EQ(host.attributes.RowCount(vent::kViewRecordsAttr), 1);
  ASSERT_EQ(vent::ReadViewRecord(2, state, record, dic), 1);
  EXPECT_EQ(state, vent::kNoSystem);
  EXPECT_EQ(host.attributes.RowCount(vent::kViewRecordsAttr), 1);
  EXPECT_EQ(vent::ReadViewRecord(9, state, record, dic), -1);  // no such view
}

TEST_F(ViewRecordsTest, WritingRenamesTheHostViewWithTheTitle) {
  vent::ViewRecord record{};
  std::strcpy(record.systemText, "В1");
  record.systemKind = 0;
  record.systemNumber = 1;
  record.baseView = 1;
  ASSERT_EQ(vent::WriteViewRecord(2, vent::kWithSystem, record, dic), 1);
  EXPECT_EQ(Name(2), "В1 - План");
  // Writing with kNoSystem also sets systemKind to -1 in the caller's record, so the title shrinks
  // to the system text. The kind has to be set again before the same record is written with a
  // system.
  ASSERT_EQ(vent::WriteViewRecord(2, vent::kNoSystem, record, dic), 1);
  EXPECT_EQ(+record.systemKind, -1);
  EXPECT_EQ(Name(2), "В1");

  record.systemKind = 0;
  ASSERT_EQ(vent::WriteViewRecord(1, vent::kWithSystem, record, dic), 1);
  // View 2 becomes a section of view 1. It was last written without a system, yet now reads back
  // as kWithSystem, like its base view, and the host view is renamed at once.
  vent::SetSectionRecord(2, 1, 30, 1.5, 1, 2, 4, dic);
  vent::ViewRecord section{};
  int state = 0;
  ASSERT_EQ(vent::ReadViewRecord(2, state, section, dic), 1);
  EXPECT_EQ(state, vent::kWithSystem);
  EXPECT_EQ(+section.sectionFlag, 1);
  EXPECT_EQ(+section.sectionValue, 4);
  EXPECT_EQ(Name(2), "В1 - Разрез: Угол 30.00, Коэф. 1.50");
  // A section of a section is a plan again.
  vent::SetSectionRecord(1, 2, 0, 1, 0, 0, 0, dic);
  ASSERT_EQ(vent::ReadViewRecord(1, state, section, dic), 1);
  EXPECT_EQ(+section.sectionFlag, 0);
}

TEST_F(ViewRecordsTest, TheKindOfAViewLeadsToItsBaseView) {
  // The view number is both input and output, so it is set again before each query. The -1 values
  // make it visible which results a call has filled in.
  int view = 2, flag = -1;
  double first = -1, second = -1;
  EXPECT_EQ(vent::GetViewKind(view, flag, first, second, dic), 0);
  EXPECT_EQ(view, 2);
  vent::ViewRecord plan{};
  plan.systemKind = 1;
  plan.baseView = 1;
  plan.firstValue = 3000;
  ASSERT_EQ(vent::WriteViewRecord(1, vent::kWithSystem, plan, dic), 1);
  view = 1;
  EXPECT_EQ(vent::GetViewKind(view, flag, first, second, dic), 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(first, 3000);
  vent::SetSectionRecord(2, 1, 30, 1.5, 0, 0, 0, dic);
  view = 2;
  // For a section the result is 2 and view changes from 2 to its base view 1, while first and
  // second receive the angle 30 and the coefficient 1.5.
  EXPECT_EQ(vent::GetViewKind(view, flag, first, second, dic), 2);
  EXPECT_EQ(view, 1);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(first, 30);
  EXPECT_EQ(second, 1.5);
}

TEST_F(ViewRecordsTest, ThePlaneOfAPlanViewMarksItsSystemsViewCurrent) {
  host.AddView(3, "Вид 3");
  host.AddView(4, "Вид 4");
  vent::ViewRecord record{};
  record.baseView = 1;
  record.systemKind = 0;
  record.systemNumber = 1;
  vent::WriteViewRecord(1, vent::kNoSystem, record, dic);  // the plane's base view shows no system
  record.systemKind = 0;
  record.systemNumber = 2;
  record.baseView = 1;
  vent::WriteViewRecord(3, vent::kWithSystem, record, dic);  // another system of the plane
  record.systemNumber = 1;
  vent::WriteViewRecord(2, vent::kWithSystem, record, dic);
  record.baseView = 3;
  vent::WriteViewRecord(4, vent::kWithSystem, record, dic);  // of another plane
  host.AddView(5, "Вид 5");                                  // without record
  host.current = 2;
  // View 2 is current and gets state 3. Views 1 and 3 share its base view 1 and get 1; view 4,
  // based on view 3, and view 5, without a record, get 2.
  vent::MarkViewsOfPlane(dic);
  EXPECT_EQ(+host.views[1].state, 1);
  EXPECT_EQ(+host.views[2].state, 3);
  EXPECT_EQ(+host.views[3].state, 1);
  EXPECT_EQ(+host.views[4].state, 2);
  EXPECT_EQ(+host.views[5].state, 2);
  EXPECT_EQ(host.current, 2);
}

TEST_F(ViewRecordsTest, RecordsOfOtherSheetsAreOtherRecords) {
  vent::ViewRecord record{};
  int state = 0;
  vent::ReadViewRecord(2, state, record, dic);
  // A row is matched by sheet as well as by view, so after the sheet changes the same view 2 is
  // not found and a second row is added.
  host.sheetRef = 78;
  vent::ReadViewRecord(2, state, record, dic);
  EXPECT_EQ(state, vent::kNoRow);
  EXPECT_EQ(host.attributes.RowCount(vent::kViewRecordsAttr), 2);
}

}  // namespace
