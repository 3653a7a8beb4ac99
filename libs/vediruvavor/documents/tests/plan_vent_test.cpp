// Command 106: the elements on a vertical plane of a plan go into a section view and back.
#include <algorithm>
#include <memory>
#include <vector>

#include "vediruvavor/base/doc_kind.h"
#include "vediruvavor/equipment/duct_fans.h"
#include "documents_fixture.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/elements/element.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "vediruvavor/documents/plan_vent.h"

namespace {

// Holds a plan view at level 3000 and the section command in the frame's keeping. BuildSectionView
// works both ways: from the plan it moves elements into a section view, and from that section view
// it offers to bring them back.
class PlanVentTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // A model sheet: its document-kind row says so.
    vent::DocKindRow row{};
    row.kind = 0;
    ASSERT_TRUE(vent::CreateDocKindAttr(dt::ActiveDocument(), vent::Frame::Instance().Dic()));
    vent::DocKindAttr(row, false, vent::Frame::Instance().Dic());
    SystemView(1, 0, 1, 3000);
    auto command = std::make_unique<vent::CPlanVent>(vent::Frame::Instance());
    // Taken before the move hands the object to the frame.
    plan_ = command.get();
    vent::Frame::Instance().Adopt(std::move(command));
  }
  // The state is dropped, so a caller gets field values only and can't tell from them whether a
  // row was found.
  static vent::ViewRecord Record(int view) {
    vent::ViewRecord r{};
    int state = vent::kNoRow;
    vent::ReadViewRecord(view, state, r, vent::Frame::Instance().Dic());
    return r;
  }
  static vent::CElemData Params(dt::reference object) {
    vent::CElemData r = vent::EmptyElemData();
    vent::ElementParamsOfObject(vent::VentObjectType(object), object, r, 1);
    return r;
  }
  // Picks the duct at (x, y) and looks from the side of (x, y + side).
  void PickAndLook(double x, double y, double side) {
    // Three cursor answers: a pick on the element, a move to the viewing side, and a pick there to
    // confirm it. The y of the last two is y + side, so the sign of side sets the direction of
    // view.
    const std::string script = "[{\"request\": \"cursor\", \"value\": {\"pick\": [" + std::to_string(x) + ", " +
                               std::to_string(y) + "]}}, {\"request\": \"cursor\", \"value\": {\"move\": [" +
                               std::to_string(x) + ", " + std::to_string(y + side) +
                               "]}}, {\"request\": \"cursor\", \"value\": {\"pick\": [" + std::to_string(x) + ", " +
                               std::to_string(y + side) + "]}}]";
    Steps(script.c_str());
  }
  // Added to failed assertions, since the command reports its reasons through trace lines.
  std::string Trace() const {
    std::string all;
    for (const auto& line : trace_) all += "\n" + line;
    return all;
  }
  vent::CPlanVent* plan_ = nullptr;
};

TEST_F(PlanVentTest, ARunGoesIntoASectionViewAndASecondRunReusesIt) {
  Duct(500, 300, 1000, 0, 100, 3000);
  Duct(400, 200, 800, 2000, 100, 3000);  // on the same plane further on
  Duct(400, 200, 800, 0, 900, 3000);     // off the plane
  // The duct is 500 wide about y = 100, so its edge lies at 350. Adding -650 gives -300, on the
  // far side of the plane.
  PickAndLook(500, 350, -650);  // on the duct's outline, looking from -y
  ASSERT_EQ(plan_->BuildSectionView(), 1) << Failure() << Trace();
  EXPECT_EQ(Failure(), "");
  EXPECT_EQ(vent::docs::MacrosOfView(1).size(), 1u);  // only the duct off the plane stays
  const auto section = vent::docs::MacrosOfView(2);
  ASSERT_EQ(section.size(), 2u);
  const vent::ViewRecord record = Record(2);
  EXPECT_EQ(record.sectionFlag, 1);
  EXPECT_EQ(record.baseView, 1);
  EXPECT_DOUBLE_EQ(record.firstValue, 180);  // an element angle of 0
  // The plane's offset, here the y = 100 on which the picked ducts lie.
  EXPECT_NEAR(record.secondValue, 100, 1e-9);
  EXPECT_EQ(record.sectionValue, 1);
  EXPECT_EQ(vent::Host().CurrentView(), 2);
  const vent::CElemData moved = Params(section[0]);
  EXPECT_NEAR(moved.conn1.y, 3000, 1e-6);  // the height is the section's y
  EXPECT_NEAR(std::min(moved.conn1.x, moved.conn2.x), 0, 1e-6);  // along the plane, seen from -y
  EXPECT_NEAR(std::max(moved.conn1.x, moved.conn2.x), 1000, 1e-6);

  // The first run leaves the section view current; another run from there would ask about going
  // back.
  vent::Host().SetCurrentView(1);
  Duct(500, 300, 600, 4000, 100, 3000);
  PickAndLook(4300, 350, -650);
  ASSERT_EQ(plan_->BuildSectionView(), 1) << Failure() << Trace();
  // The third duct lies on the same plane and is seen from the same side, so it joins the two
  // already in view 2 and no view 3 appears.
  EXPECT_EQ(vent::docs::MacrosOfView(2).size(), 3u);
  EXPECT_EQ(dt::ViewByNumber(3), 0);
}

TEST_F(PlanVentTest, AFanKeepsItsCatalogueRowInTheSectionView) {
  // The fan's sizes beyond the block live in its stored row: the section rebuilds it from its object.
  vent::equip::CVentCnl2 fan;
  fan.row.N_Vent = 2, fan.row.L = 400, fan.row.L1 = 40, fan.row.L2 = 60, fan.row.L3 = 60, fan.row.L4 = 40;
  fan.row.d = 200, fan.row.D = 320, fan.row.A = 360;
  // The row has to be filled before this call, and the position and geometry set before the fan is
  // placed.
  fan.ApplyRow();
  fan.data.anchor = 1;
  fan.data.x = 0, fan.data.y = 100, fan.data.z = 3000;
  fan.UpdateGeometry(-1);
  ASSERT_NE(fan.PlaceFinal(0, 100, 0), 0);
  PickAndLook(0, 100, -650);
  ASSERT_EQ(plan_->BuildSectionView(), 1) << Failure() << Trace();
  EXPECT_EQ(Failure(), "");
  const auto section = vent::docs::MacrosOfView(2);
  ASSERT_EQ(section.size(), 1u);
  vent::equip::CVentCnl2 moved;
  // The buffer is sized by the fan's own BlockSize, and the read must return exactly that many
  // bytes before ReadBlock interprets them.
  std::vector<std::uint8_t> block(static_cast<std::size_t>(moved.BlockSize()), 0);
  ASSERT_EQ(dt::GetMacroParam(section[0], block.data(), moved.BlockSize()), moved.BlockSize());
  moved.ReadBlock(block);
  EXPECT_FLOAT_EQ(moved.row.D, 320);
  EXPECT_FLOAT_EQ(moved.row.L2, 60);
}

TEST_F(PlanVentTest, ReturningMovesEverythingBackAndDeletesTheSectionView) {
  Duct(500, 300, 1000, 0, 100, 3000);
  // 350 + 200 = 550 stays on the +y side of the plane at 100, so the direction value turns from 1
  // to -1.
  PickAndLook(500, 350, 200);  // looking from +y
  ASSERT_EQ(plan_->BuildSectionView(), 1) << Failure() << Trace();
  EXPECT_EQ(Record(2).sectionValue, -1);
  EXPECT_DOUBLE_EQ(Record(2).firstValue, 0);  // half a turn on from 180, within one turn
  // The section view is current after the first run, so the same command now asks whether to
  // return.
  Steps(R"([{"message": true, "button": "Yes", "text": "Вернуться на горизонтальную плоскость?"}])");
  ASSERT_EQ(plan_->BuildSectionView(), 1) << Failure() << Trace();
  EXPECT_EQ(Failure(), "");
  // Once its only element has gone back, the section view is removed.
  EXPECT_EQ(dt::ViewByNumber(2), 0);
  const auto back = vent::docs::MacrosOfView(1);
  ASSERT_EQ(back.size(), 1u);
  const vent::CElemData r = Params(back[0]);
  // The section's y becomes the height again, and the plane's offset becomes the plan's y. All the
  // coordinates must match the duct as first drawn.
  EXPECT_NEAR(r.conn1.z, 3000, 1e-6);
  EXPECT_NEAR(r.conn1.y, 100, 1e-6);
  EXPECT_NEAR(std::min(r.conn1.x, r.conn2.x), 0, 1e-6);
  EXPECT_NEAR(std::max(r.conn1.x, r.conn2.x), 1000, 1e-6);
}

TEST_F(PlanVentTest, EmptySpaceIsRefusedAndEscapeChangesNothing) {
  Duct(500, 300, 1000, 0, 100, 3000);
  // A pick on empty space brings a message and the request again. The next pick hits the duct's
  // edge; the first cancel then answers the request for the viewing side, and the second ends the
  // command.
  Steps(R"([{"request": "cursor", "value": {"pick": [5000, 5000]}},
            {"message": true, "button": "OK", "text": "Элемент системы вентиляции не найден!"},
            {"request": "cursor", "value": {"pick": [500, 350]}},
            {"request": "cursor", "cancel": true},
            {"request": "cursor", "cancel": true}])");
  EXPECT_EQ(plan_->BuildSectionView(), 0);
  EXPECT_EQ(Failure(), "");
  // The duct was picked before the escape, yet it must still be in the plan, with no section view
  // created.
  EXPECT_EQ(vent::docs::MacrosOfView(1).size(), 1u);
  EXPECT_EQ(dt::ViewByNumber(2), 0);
}

}  // namespace
