/*
 * Follows a ventilation system from the model to its scheme and on to the marks placed there.
 * Views with ducts are prepared, Adopt hands the active document to doc_, and BuildSystemScheme
 * writes a new document that becomes the active one. Its macros carry the element record as
 * parameters, and the marking tests build such macros by hand to pick them. The remaining tests
 * cover callout names, the turn from section to plan and the flow marks of plan ducts.
 */
#include "vediruvavor/documents/system_scheme.h"

#include "vediruvavor/documents/callout_texts.h"
#include "vediruvavor/base/doc_kind.h"
#include "documents_fixture.h"
#include "vediruvavor/elements/element.h"
#include "platform/codepage.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/documents/scheme_items.h"
#include "vediruvavor/documents/section_geometry.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/documents/flow_marks.h"
#include "vediruvavor/documents/scheme_marking.h"

namespace {

class SystemSchemeTest : public InstalledTypesFixture {
 protected:
  // The record a scheme object carries.
  static vent::CElemData StoredRecord(const host::Object& o) {
    vent::CElemData r = vent::EmptyElemData();
    const auto& m = std::get<host::MacroData>(o.data);
    EXPECT_EQ(m.params.size(), sizeof r);
    // Copies no more than the smaller of the two sizes, so a record of another length fails the
    // check above without running past either buffer.
    std::memcpy(&r, m.params.data(), std::min(m.params.size(), sizeof r));
    return r;
  }
  // Macros nested in another object have an owner and are skipped, so one scheme element counts
  // once.
  static std::vector<const host::Object*> Macros(const host::Document& d) {
    std::vector<const host::Object*> out;
    for (const auto& o : d.objects)
      if (o.type == dt::MACRO_OBJ && !o.owner) out.push_back(&o);
    return out;
  }
};

TEST_F(SystemSchemeTest, SupplySystemSchemeIsSavedUnderItsNameWithItsDuctsDrawnOnTheirAxes) {
  SystemView(1, 1, 3);
  const dt::reference duct = Duct(500, 300, 2000, 0, 0, 3000);
  vent::CElemData model = vent::EmptyElemData();
  // Read while the model is still active; the build below switches to the scheme.
  vent::ElementParamsOfObject(1, duct, model, 1);
  SystemView(2, 0, 1);
  Duct(400, 200, 1000);  // another system's duct stays out
  Adopt();

  ASSERT_TRUE(vent::BuildSystemScheme(*doc_, System(1, 3), vent::cmd::kAxonScheme));
  const std::string file = Project("Аксонометрическая_схема_системы_П3.hdw");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  const host::Document* scheme = host::inspect::ActiveDocument();
  ASSERT_NE(scheme->ref.value(), model_);
  const auto macros = Macros(*scheme);
  ASSERT_EQ(macros.size(), 1u);
  const vent::CElemData r = StoredRecord(*macros[0]);
  // The duct is 300 high and is drawn half of that lower: 3000 - 150 if the model holds 3000.
  EXPECT_DOUBLE_EQ(r.conn1.z, model.conn1.z - 150);
  EXPECT_DOUBLE_EQ(r.conn2.z, model.conn2.z - 150);
  // The macro's command number holds the element type, 1 for a duct.
  EXPECT_EQ(std::get<host::MacroData>(macros[0]->data).command, 1);
  // The scheme records how it was moved onto its sheet.
  bool kindRow = false;
  for (const auto& a : scheme->attributes)
    if (!a.data.empty() && a.data[0].size() == sizeof(vent::DocKindRow)) {
      vent::DocKindRow row{};
      std::memcpy(&row, a.data[0].data(), sizeof row);
      kindRow = kindRow || row.kind == vent::kScheme;
    }
  EXPECT_TRUE(kindRow);
}

TEST_F(SystemSchemeTest, ASystemWithoutElementsMakesNoDocument) {
  SystemView(1, 1, 3);
  Adopt();
  // Taken after Adopt, so the comparison below sees just what the build itself opens.
  const std::size_t open = host::inspect::OpenDocuments().size();
  EXPECT_FALSE(vent::BuildSystemScheme(*doc_, System(1, 3), vent::cmd::kAxonScheme));
  EXPECT_EQ(host::inspect::OpenDocuments().size(), open);
  EXPECT_FALSE(std::filesystem::exists(Project("Аксонометрическая_схема_системы_П3.hdw")));
  EXPECT_TRUE(Traced("Система вентиляции не построена!"));
}

TEST_F(SystemSchemeTest, MarkedDuctsGetTheirCalloutsOnTheScheme) {
  SystemView(1, 0, 2);
  Duct(400, 250, 1000);
  Duct(400, 250, 1000, 1000);
  // The marks are set on the model's view before the build, which takes them over as leaders.
  doc_->SetAirFlowMarks(dt::ViewByNumber(1), 1, false);
  Adopt();
  ASSERT_TRUE(vent::BuildSystemScheme(*doc_, System(0, 2), vent::cmd::kAxonScheme));
  int leaders = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) leaders += o.type == dt::LEADER_OBJ ? 1 : 0;
  // Both ducts have the same section, yet each gets its own leader.
  EXPECT_EQ(leaders, 2);
}

TEST_F(SystemSchemeTest, TheMarkingProcessEndsOnTheOneItemOfItsMenu) {
  SystemView(1, 0, 2);
  Duct(400, 250, 1000);
  Adopt();
  ASSERT_TRUE(vent::BuildSystemScheme(*doc_, System(0, 2), vent::cmd::kAxonScheme));
  Adopt();  // the next command runs on the scheme
  // Each command starts its own process. The scripted answer chooses menu item 0, and the process
  // has to use it up and return processState to 0, or the next round would start inside the old
  // one.
  for (const int command : {vent::cmd::kMarkLevels, vent::cmd::kMarkElements}) {
    // Emptied so that the prompt found below belongs to this command and not to the previous one.
    trace_.clear();
    Steps(R"([{"request": "cursor", "value": {"menu": 0}}])");
    EXPECT_TRUE(doc_->MarkScheme(command));
    EXPECT_EQ(Failure(), "") << command;
    EXPECT_EQ(ui::TheDriver().Pending(), 0) << "the menu's command ended the process";
    EXPECT_EQ(doc_->processState, 0);
    EXPECT_TRUE(Traced("Укажите элемент на аксонометрической схеме"));
  }
}

// First answers true the first time a name is seen. The names are Windows-1251 bytes in fixed
// buffers, so ignoring case has to work for Cyrillic letters in that code page too.
TEST(CalloutNamesTest, ANameGetsOneCalloutWhateverItsLetterCase) {
  vent::CalloutNames names;
  char a[32] = {}, b[32] = {}, c[32] = {};
  platform::PutFixedCp1251(a, sizeof a, "Клапан КВР-1");
  platform::PutFixedCp1251(b, sizeof b, "клапан квр-1");
  platform::PutFixedCp1251(c, sizeof c, "Решетка АМР");
  EXPECT_TRUE(names.First(a, sizeof a));
  EXPECT_FALSE(names.First(b, sizeof b));
  EXPECT_TRUE(names.First(c, sizeof c));
}

TEST(SectionToPlanTest, ASectionElementIsTurnedIntoThePlan) {
  double x = 100, y = 3000, z = 0;  // in a section view y is the height
  // For 120 degrees seen from side 1 the section's x is reversed. The height 3000 moves to z, and
  // x = 100 gives (-100 * cos 120, -100 * sin 120), about (50, -86.6).
  vent::ToPlan(120, vent::SectionXReversed(120, 1), x, y, z);
  // y and z change places, x is negated, then the plan turns by the angle.
  EXPECT_DOUBLE_EQ(z, 3000);
  EXPECT_NEAR(x, -100 * dt::CosD(120), 1e-9);
  EXPECT_NEAR(y, -100 * dt::SinD(120), 1e-9);
}

class SchemeMarkingTest : public DocumentsFixture {
 protected:
  // A scheme object as the scheme stores it: a line and the element's record.
  static dt::reference SchemeObject(int type, const vent::CElemData& r) {
    // Drawing calls between Macro and EndObj go into one object. The record can be attached only
    // afterwards, as SetMacroParam needs the reference that EndObj returns.
    dt::Macro(0);
    dt::LineSeg(r.conn1.x, r.conn1.z, r.conn2.x, r.conn2.z, 1);
    const dt::reference o = dt::EndObj();
    dt::SetMacroParam(o, &r, sizeof r, vent::kLibraryFile, "", type, vent::kMacroWriteFlag);
    return o;
  }
  static int Count(int type) {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.type == type ? 1 : 0;
    return n;
  }
};

// The three objects lie thousands of units apart, so a pick can meet one of them at most. The
// picks use x and z: the riser at (0, 1500) and the damper at (10200, 0) are the middles of their
// lines.
TEST_F(SchemeMarkingTest, RisersAndDampersTakeNoHeightMarkAndBendsNoDesignation) {
  vent::CElemData riser = vent::EmptyElemData();
  riser.conn1 = {500, 300, 0, 0, 0, 0, 0};
  riser.conn2 = {500, 300, 0, 0, 3000, 0, 0};
  SchemeObject(1, riser);
  vent::CElemData bend = vent::EmptyElemData();
  // SchemeObject joins conn1 and conn2 directly, so this bend is a slanting line from (5000, 0) to
  // (6000, 1000) and is picked at its middle, (5500, 500).
  bend.conn1 = {400, 200, 5000, 0, 0, 0, 0};
  bend.conn2 = {400, 200, 6000, 0, 1000, 0, 0};
  bend.conn3 = {400, 200, 6000, 0, 0, 0, 0};
  SchemeObject(2, bend);
  vent::CElemData damper = vent::EmptyElemData();
  damper.conn1 = {400, 200, 10000, 0, 0, 0, 0};
  damper.conn2 = {400, 200, 10400, 0, 0, 0, 0};
  SchemeObject(11, damper);

  std::int16_t state = vent::kMarkHeights;
  // The marking keeps a pointer to state, so the assignment further down changes the mode of this
  // same object; state has to outlive it.
  vent::SchemeMarking marking{&state, {0.01}, {}};
  // A refused mark still answers 1, which keeps the process running for the next pick.
  EXPECT_EQ(marking.OnSchemeMarkPick(dt::kCommandPick, 0, 1500, 0), 1);
  EXPECT_TRUE(Traced("Простановка высотной отметки не осуществляется!"));
  EXPECT_EQ(marking.OnSchemeMarkPick(dt::kCommandPick, 10200, 0, 0), 1);
  EXPECT_EQ(Count(dt::LEVEL_MARK_OBJ), 0);
  marking.OnSchemeMarkPick(dt::kCommandPick, 5500, 500, 0);
  EXPECT_EQ(Count(dt::LEVEL_MARK_OBJ), 1);  // a bend takes a height mark

  state = vent::kMarkDesignations;
  trace_.clear();
  marking.OnSchemeMarkPick(dt::kCommandPick, 5500, 500, 0);
  EXPECT_TRUE(Traced("Простановка обозначения не осуществляется!"));
  marking.OnSchemeMarkPick(dt::kCommandPick, 0, 1500, 0);
  EXPECT_EQ(Count(dt::LEADER_OBJ), 1);  // the riser takes its designation

  // Moves go on, the menu's item ends the process, empty space is passed over.
  EXPECT_EQ(marking.OnSchemeMarkPick(0, 0, 0, 1), 1);
  EXPECT_EQ(marking.OnSchemeMarkPick(dt::kCommandPick, 90000, 90000, 0), 1);
  // Differs from the move above in the last argument alone: 1 means a move, 0 here ends the
  // process.
  EXPECT_EQ(marking.OnSchemeMarkPick(0, 0, 0, 0), 0);
}

TEST_F(SchemeMarkingTest, TwoPicksOnAPlanDuctSwitchItsFlowMarkOnAndOffAndMenuCommandsEndWithTheirMode) {
  SystemView(1, 0, 1);
  Duct(400, 200, 1000);
  // Finds the duct anew and reads its stored record on each call, so the checks see what the pick
  // saved in the document.
  auto flowMark = [] {
    const auto it = dt::CreateIterator(dt::MACRO_OBJ, 0);
    const dt::reference duct = dt::MoveIterator(it, dt::kFirstObject);
    dt::DeleteIterator(it);
    vent::CElemData d = vent::EmptyElemData();
    vent::ElementParamsOfObject(1, duct, d, 1);
    return d.optionFlag;
  };
  std::int16_t state = 0;
  EXPECT_EQ(vent::OnFlowMarkPick(state, 1, dt::kCommandPick, 500, 200, 0), 1);
  EXPECT_EQ(flowMark(), 1);
  // The same point again: the pick reverses the stored flag instead of setting it.
  EXPECT_EQ(vent::OnFlowMarkPick(state, 1, dt::kCommandPick, 500, 200, 0), 1);
  EXPECT_EQ(flowMark(), 0);
  EXPECT_EQ(vent::OnFlowMarkPick(state, 1, 0, 0, 0, 1), 0);  // a move answers 0
  // Commands 2, 3 and 4 end the process with 0 and leave their mode in state, where the caller
  // finds it. Command 2 gives mode 1, so the two numbers aren't interchangeable.
  for (const auto& [command, mode] : {std::pair{2, 1}, std::pair{3, 3}, std::pair{4, 4}}) {
    EXPECT_EQ(vent::OnFlowMarkPick(state, 1, command, 0, 0, 0), 0);
    EXPECT_EQ(state, mode);
  }
  // Command 1 is no exit: it answers 1 and the process goes on.
  EXPECT_EQ(vent::OnFlowMarkPick(state, 1, 1, 0, 0, 0), 1);
}

}  // namespace
