/*
 * Drives the specification calls on a lone standard sheet and compares what the API answers with
 * what the host holds. Work on a specification object runs between SpcObjectCreate or
 * SpcObjectEdit and SpcObjectEnd, and what is included or dropped in between applies to the object
 * then open. Changes made through handles are read back through further calls, through
 * host::inspect or from the document's text. The leader test builds nested arrays, turns them into
 * an object and then links that to a specification object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/inspect.h"
#include "host/testing/document_options.h"
#include "hostapi/api2d.h"
#include "hostapi/arrays.h"
#include "hostapi/callouts.h"
#include "hostapi/spc_document.h"
#include "host/persist/document_json.h"
#include "ui/driver.h"

// A document's specification permission and style, the column of a type, and position leaders made
// from their byte record.

namespace {

// DRAFTON_ROOT has to be set: getenv gives null for an unset variable, and no std::string may be
// built from null.
std::string HostStyles() { return std::string(std::getenv("DRAFTON_ROOT")) + "/sys/graphic.lyt"; }

class SpcDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    ui::TheDriver().Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.format.standard = {3, 1, 1};
    document_ = dt::CreateDocument(r);
    ASSERT_NE(document_, 0);
  }
  void TearDown() override { ui::TheDriver().Reset(); }

  // A branches array of one point array holding p.
  static dt::reference Branch(double x, double y, dt::reference* points) {
    *points = dt::CreateArray(dt::kCalloutPointArray, sizeof(dt::MathPoint));
    const dt::MathPoint p{x, y};
    dt::AddArrayItem(*points, -1, &p, sizeof p);
    const dt::reference branches = dt::CreateArray(dt::kCalloutBranchArray, sizeof(std::int32_t));
    // The outer array holds 4-byte handles of point arrays, not points, so the handle goes through
    // a variable of just that size.
    const std::int32_t handle = *points;
    dt::AddArrayItem(branches, -1, &handle, sizeof handle);
    return branches;
  }

  dt::reference document_ = 0;
};

TEST_F(SpcDocument, PermissionIsGivenAndWithdrawnUnlessTheSpecificationIsLocked) {
  EXPECT_FALSE(dt::SpcEditPermitted());
  EXPECT_TRUE(dt::PermitSpcEdit(1));
  EXPECT_TRUE(dt::SpcEditPermitted());
  EXPECT_TRUE(dt::PermitSpcEdit(0));
  EXPECT_FALSE(dt::SpcEditPermitted());
  // Permission is off at this point, so the refused call below also has to leave it off.
  host::testing::SetSpecificationLocked(document_, true);
  EXPECT_FALSE(dt::PermitSpcEdit(1));
  EXPECT_FALSE(dt::SpcEditPermitted());
  EXPECT_TRUE(dt::PermitSpcEdit(0)) << "withdrawing is always possible";
}

TEST_F(SpcDocument, TheStyleRecordAndTheLockAreKeptWithTheDocument) {
  dt::DocSpcStyleRecord record{};
  ASSERT_TRUE(dt::GetDocSpcStyle(-1, record));
  EXPECT_EQ(record.number, 0);
  ASSERT_TRUE(dt::SetDocSpcStyle(document_, 700, "Спецификация"));
  host::testing::SetSpecificationLocked(document_, true);
  ASSERT_TRUE(dt::GetDocSpcStyle(document_, record));
  EXPECT_EQ(record.number, 700);
  // The name went in as UTF-8, two bytes a letter, and comes out of the record with one: 12 bytes
  // for 12 letters.
  EXPECT_STREQ(record.name, "\xD1\xEF\xE5\xF6\xE8\xF4\xE8\xEA\xE0\xF6\xE8\xFF") << "Windows-1251";
  EXPECT_FALSE(dt::GetDocSpcStyle(document_ + 1000, record));

  std::string error;
  // The written text alone has to carry style, name and lock, as the checks read the parsed copy
  // and not the live document.
  const auto text = host::DocumentText(*host::inspect::ActiveDocument());
  const auto back = host::ParseDocumentText(text, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->spcStyle, 700);
  EXPECT_EQ(back->spcStyleName, "Спецификация");
  EXPECT_TRUE(back->spcLocked);
}

TEST_F(SpcDocument, AColumnOfATypeIsFoundByItsPlaceAndGeometryCanBeDropped) {
  const dt::reference part = dt::LineSeg(0, 0, 10, 0, 1);
  ASSERT_TRUE(dt::SpcObjectCreate(HostStyles(), 2, 1, 0, 0, 0));
  ASSERT_TRUE(dt::SpcIncludeReference(part, dt::kSpcGeometry));
  const dt::reference spc = dt::SpcObjectEnd();
  // Columns are counted from one and 0 means none, which is also the answer for a handle that is a
  // plain segment, as part is below.
  EXPECT_EQ(dt::SpcColumnOfType(spc, 6, 0), 3);
  EXPECT_EQ(dt::SpcColumnOfType(spc, 3, 1), 1);
  EXPECT_EQ(dt::SpcColumnOfType(spc, 8, 1), 0);
  EXPECT_EQ(dt::SpcColumnOfType(part, 6, 0), 0);
  EXPECT_EQ(dt::GetSpcObjForGeom(HostStyles(), 2, part, 1, 1), spc);

  EXPECT_FALSE(dt::SpcDropGeometry()) << "nothing open";
  ASSERT_TRUE(dt::SpcObjectEdit(spc));
  EXPECT_TRUE(dt::SpcDropGeometry());
  EXPECT_EQ(dt::SpcObjectEnd(), spc);
  EXPECT_EQ(dt::GetSpcObjForGeom(HostStyles(), 2, part, 1, 1), 0);
}

TEST_F(SpcDocument, APositionLeaderRecordMakesALeaderThatShowsItsObjectsNumber) {
  dt::reference points = 0;
  dt::PosLeaderRecord record{};
  record.x = 30;
  record.y = 40;
  record.dot = 1;
  record.reserved19 = -1;
  record.texts = dt::CreateArray(dt::kPosLeaderTextArray, 4);
  // The branch point (10, 20) becomes the leader's origin, while the record's own x and y, (30,
  // 40), become its one further point.
  record.branches = Branch(10, 20, &points);
  const dt::reference leader = dt::PosLeaderFromRecord(record);
  ASSERT_NE(leader, 0);
  EXPECT_EQ(dt::ObjectType(leader), dt::POSLEADER_OBJ);
  const auto& data = std::get<host::LeaderData>(host::inspect::FindObject(leader)->data);
  EXPECT_DOUBLE_EQ(data.origin.x, 10);
  EXPECT_DOUBLE_EQ(data.origin.y, 20);
  ASSERT_EQ(data.points.size(), 1u);
  EXPECT_DOUBLE_EQ(data.points[0].x, 30);
  EXPECT_EQ(data.shelfDirection, 1);

  ASSERT_TRUE(dt::SpcObjectCreate(HostStyles(), 2, 1, 0, 0, 0));
  ASSERT_TRUE(dt::SpcIncludeReference(leader, dt::kSpcLeader));
  dt::SpcObjectEnd();
  const auto& labelled = std::get<host::LeaderData>(host::inspect::FindObject(leader)->data);
  // This is the first object of its style in the document, so its position is 1, and that number
  // is the one text put on the shelf.
  ASSERT_EQ(labelled.onShelf.size(), 1u);
  EXPECT_EQ(labelled.onShelf[0].items.at(0).text, "1");

  // No branch point: nothing is made.
  record.branches = dt::CreateArray(dt::kCalloutBranchArray, sizeof(std::int32_t));
  EXPECT_EQ(dt::PosLeaderFromRecord(record), 0);
}

}  // namespace
