/*
 * Runs the pipeline from its free connection points up to whole commands driven through dialogs.
 * Low-level tests build a CPipeLine, register an element's points and look at what stays free;
 * others make a stored pipeline by hand, as a group of element macros with a record attribute, and
 * have it read back. The command tests queue a script with Steps and then call LibraryCommand or
 * ShowModal, which uses up the script, so the script has to come first. The active document, the
 * installed files and the current configuration are shared state that the tests set up for
 * themselves.
 */
#include <fstream>

#include "valvia/base/lib_files.h"
#include "valvia/base/number_text.h"
#include "valvia/forms/pipeline_dlg.h"
#include "valvia/frame/library_command.h"
#include "hostapi/attributes.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "valvia/pipe/pipe.h"
#include "valvia/pipeline/pipeline.h"
#include "test_support.h"
#include "ui/application.h"

namespace valvia::testing {
namespace {

using nlohmann::json;

// Builds one scripted answer, such as {"request": "cursor", "value": {"move": [100.9, 150.9]}}.
// The extra braces round kind make value an object; without them the JSON library would build an
// array.
json Cursor(const char* kind, double x, double y) { return {{"request", "cursor"}, {"value", {{kind, {x, y}}}}}; }
json CursorEsc() { return {{"request", "cursor"}, {"cancel", true}}; }
json LineForm(const char* name) { return {{"form", name}}; }
json LineClick(const char* name) { return {{"click", name}}; }
json Node(const char* text) { return {{"node", "pTreeViewMenu"}, {"text", text}}; }
constexpr const char* kPipe3262 = "Труба стальная водогазопроводная ГОСТ 3262-75";

// Besides a fresh sheet, the fixture offers two builders: a straight pipe inside a live pipeline,
// and a finished pipeline stored in the document as if by an earlier command.
class PipeLine : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // A straight pipe of the pipeline, 100 long.
  static CPipe& StraightPipe(CPipeLine& line) {
    // EXPECT and not ASSERT, since the fatal macros return without a value and so do not compile
    // in a function that returns one. The cast below relies on command 12 making a CPipe.
    EXPECT_EQ(line.AddElement(12), 1);
    auto& pipe = static_cast<CPipe&>(*line.Element());
    // This standard starts with part3 clear, so dropping the bend is enough to leave one straight.
    pipe.Rec().part2 = 0;
    pipe.Rec().l1 = 100;
    return pipe;
  }
  // A pipeline group with the seed, its elements placed at the given points and angles, and its
  // attribute.
  static dt::reference StoredPipeLine(std::initializer_list<std::array<double, 3>> placements, const char* name = "",
                                      int id = 77) {
    // The tiny segment is drawn while the group is open and so becomes its first object. Elements
    // are added later, which puts the first at index 1 and the second at index 2; tests below
    // index the group by that order.
    const dt::reference group = dt::NewGroup(0);
    dt::LineSeg(0, 0, 0.0001, 0, 0);
    dt::EndGroup();
    for (const auto& at : placements) {
      // A new pipeline for every placement gives a fresh pipe each time. What ties the macros
      // together is the group and its attribute, not this object.
      CPipeLine line;
      CPipe& pipe = StraightPipe(line);
      const dt::reference macro = pipe.Place(at[0], at[1], at[2]);
      EXPECT_NE(macro, 0);
      dt::AddObjGroup(group, macro);
      pipe.StoreInObject();
    }
    PipeLineRecord record = DefaultPipeLineRecord();
    CopyFixed(record.name, sizeof record.name, name);
    // The last two keys are 1 and the pipeline's id; the id comes back as Id() after ReadStored.
    EXPECT_NE(dt::CreateRecordAttr(group, static_cast<dt::attr_key>(kPipeLineAttrType), FindLibFile(kAttrFileName), 1,
                                   id, &record, sizeof record, AttrPassword()),
              0);
    return group;
  }
};

TEST_F(PipeLine, ConnectionPointsJoinFaceToFaceAndSnapStrictlyWithinOne) {
  CPipeLine line;
  StraightPipe(line);
  ASSERT_TRUE(line.RegisterDockPoints(0, 0, 0, false));
  ASSERT_EQ(line.Points().Count(), 2u);
  // The angles point out of the pipe: 180 at the start and 0 at the far end.
  EXPECT_EQ(line.Points()[0].angle, 180);
  EXPECT_NEAR(line.Points()[1].x, 100, 1e-9);
  EXPECT_EQ(line.Points()[1].angle, 0);
  EXPECT_EQ(line.Points()[1].id, line.Id());
  // The snap is measured along each axis, not as a distance: (100.9, 0.9) is about 1.27 from the
  // point at (100, 0) and is still found. The limit itself is excluded, so 101.0 is too far.
  EXPECT_NE(line.Points().FindNear(100.9, 0.9, kSnap), nullptr);
  EXPECT_EQ(line.Points().FindNear(101.0, 0, kSnap), nullptr);
  // A second pipe turned back from x 200 ends where the first ended: that point is no longer free.
  ASSERT_TRUE(line.RegisterDockPoints(200, 0, 180, false));
  // Two points and two more make four, and the pair meeting at x 100 is taken out, which leaves
  // the outer ends 0 and 200.
  ASSERT_EQ(line.Points().Count(), 2u);
  EXPECT_NEAR(line.Points()[0].x, 0, 1e-9);
  EXPECT_NEAR(line.Points()[1].x, 200, 1e-9);
  // Angles are added up without reduction: the turned pipe's outward 180 plus its placement of 180
  // is stored as 360.
  EXPECT_NEAR(line.Points()[1].angle, 360, 1e-9);
  // The points carry the element's sizes and the pipeline's pressure and tolerances.
  EXPECT_EQ(+line.Points()[1].params.p, 0.25f);
  EXPECT_EQ(+line.Points()[1].params.dn, static_cast<CPipe&>(*line.Element()).Rec().d);
}

TEST_F(PipeLine, AMirroredElementRegistersItsPointsMirrored) {
  for (bool mirrored : {false, true}) {
    CPipeLine line;
    CPipe& pipe = StraightPipe(line);
    pipe.Rec().part2 = 1;
    pipe.Rec().a = 90;
    pipe.Rec().l3 = 50;
    pipe.Rec().part3 = 1;
    // The result says whether the mirroring was accepted, not which way the pipe now faces, so it
    // is true for both values.
    ASSERT_EQ(pipe.SetTrend(mirrored), true);
    ASSERT_TRUE(line.RegisterDockPoints(10, 20, 0, false));
    ASSERT_EQ(line.Points().Count(), 2u);
    const double R = 4.0 * pipe.Rec().d;
    const DockPoint& end = line.Points()[1];
    EXPECT_NEAR(end.x, 10 + 100 + R, 1e-3);
    // The pipe runs 100 along x, then the bend adds R in both directions and the second straight
    // 50 more across. Mirroring changes the sign of the y part alone.
    EXPECT_NEAR(end.y, 20 + (mirrored ? 1 : -1) * (R + 50), 1e-3) << mirrored;
    // Brings the angle into 0 to 360 before comparing, so that -90 and 270 count as the same
    // direction.
    EXPECT_NEAR(std::fmod(end.angle + 360, 360), mirrored ? 90 : 270, 1e-9);
  }
}

TEST_F(PipeLine, EscBeforeAnyPlacementLeavesNoGroup) {
  // The script gets as far as choosing the pipe and then cancels its placement, the last moment at
  // which nothing has been drawn.
  Steps(json::array({LineForm("TPipeLineDlg"), LineClick("pButtonOk"), LineForm("TMenuDlg"), Node(kPipe3262),
                     {{"dblclick", "pTreeViewMenu"}}, {{"request", "placement"}, {"cancel", true}}}));
  LibraryCommand(cmd::kNewPipeLine);
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
  EXPECT_TRUE(host::inspect::ActiveDocument()->attributes.empty());
  EXPECT_FALSE(CommandRunning());
  EXPECT_EQ(CurrentPipeLine(), nullptr);
}

TEST_F(PipeLine, ASavedPipeLineIsReopenedAndContinued) {
  SetCurrentConfig(nullptr);
  // The pipe is picked at (40, 150) without a bend and with length 60, so its free end is at (100,
  // 150). Of the two moves, (101.0, 150) is exactly 1 away and must not snap, while (100.9, 150.9)
  // must; hence one change to code 4424.
  Steps(json::array({LineForm("TPipeLineDlg"), {{"type", "pEditName"}, {"text", "Т1"}}, LineClick("pButtonOk"),
                     LineForm("TMenuDlg"), Node(kPipe3262), {{"dblclick", "pTreeViewMenu"}},
                     {{"request", "placement"}, {"value", {{"pick", {40, 150}}}}}, LineForm("TPipeDlg"),
                     LineClick("pCheckBoxPart2"), {{"type", "pEditLength1"}, {"text", "60"}}, LineClick("pButtonOk"),
                     Cursor("move", 101.0, 150), Cursor("move", 100.9, 150.9), CursorEsc()}));
  LibraryCommand(cmd::kNewPipeLine);
  EXPECT_EQ(CountTraced("request changed: code 4424"), 1) << "0.9 away snaps, 1.0 away does not";
  const host::Document* doc = host::inspect::ActiveDocument();
  ASSERT_EQ(doc->attributes.size(), 1u);
  const int id = doc->attributes[0].keys[1];
  EXPECT_EQ(doc->attributes[0].keys[0], 1);
  EXPECT_GE(id, 1);
  EXPECT_LE(id, 32767);
  // Saving, closing and reopening makes the second command work from what the file holds.
  const auto file = folder_ / "pipeline.hdw";
  ASSERT_TRUE(dt::SaveDocument(doc->ref.value(), file.string()));
  dt::CloseDocument(doc->ref.value());
  ASSERT_NE(dt::OpenDocument(file.string(), false), 0);

  // The cursor at 100.5 is half a unit from the stored pipe's end, so the pick joins the new pipe
  // there, provided the free points were rebuilt from the group.
  Steps(json::array({LineForm("TRePipeLineDlg"), LineClick("pButtonOk"), LineForm("TMenuDlg"), Node(kPipe3262),
                     {{"dblclick", "pTreeViewMenu"}}, Cursor("move", 100.5, 150), Cursor("pick", 100.5, 150),
                     LineForm("TPipeDlg"), LineClick("pButtonOk"), CursorEsc()}));
  LibraryCommand(cmd::kContinuePipeLine);
  // Fetched again because the earlier pointer belonged to the document that was closed.
  doc = host::inspect::ActiveDocument();
  ASSERT_EQ(doc->attributes.size(), 1u) << "written again";
  EXPECT_EQ(doc->attributes[0].keys[1], id);
  PipeLineRecord record{};
  ASSERT_TRUE(dt::ReadRecordAttr(doc->attributes[0].ref.value(), &record, sizeof record));
  EXPECT_EQ(ReadFixed(record.name, sizeof record.name), "Т1");
  EXPECT_EQ(+record.params.dy, 50);
  const dt::reference group = dt::AttrOwner(doc->attributes[0].ref.value());
  EXPECT_EQ(dt::ObjectType(group), dt::GROUP_OBJ);
  EXPECT_EQ(CountObjects(dt::MACRO_OBJ, group), 2);
  // The same count as inside the group, so no macro is left outside it.
  EXPECT_EQ(Macros().size(), 2u) << "the markers go with the command";
}

TEST_F(PipeLine, APipeLineWithEveryEndJoinedIsNotContinued) {
  // The second pipe starts at 100 and runs back to 0, on top of the first. Both pairs of ends
  // coincide and cancel, leaving no free point.
  const dt::reference group = StoredPipeLine({{0, 0, 0}, {100, 0, 180}});
  CPipeLine line;
  EXPECT_FALSE(line.ContinuePipeLine(group));
  EXPECT_TRUE(Traced("Все точки соединения трубопровода исчерпаны"));
  EXPECT_EQ(CountObjects(dt::MACRO_OBJ, group), 2);
}

TEST_F(PipeLine, AnUnreadableElementIsReportedAndTheOthersStillGivePoints) {
  const dt::reference group = StoredPipeLine({{0, 0, 0}, {300, 0, 0}});
  // The second element's command names no element.
  const dt::reference second = dt::GroupObjects(group)[2];
  // The parameter block is written back as it was read; what changes is the command, now 4. At x
  // 300 the second pipe touches nothing, so the two points that remain are those of the first.
  std::vector<std::uint8_t> block(static_cast<std::size_t>(dt::GetMacroParamSize(second)));
  dt::GetMacroParam(second, block.data(), static_cast<int>(block.size()));
  ASSERT_TRUE(dt::SetMacroParam(second, block.data(), static_cast<int>(block.size()), "", "", 4));
  CPipeLine line;
  ASSERT_TRUE(line.ReadStored(group));
  EXPECT_EQ(CountTraced("Ошибка! Невозможно добавить элемент к трубопроводу"), 1);
  EXPECT_EQ(line.Points().Count(), 2u);
  EXPECT_EQ(line.Id(), 77);
}

TEST_F(PipeLine, MissingFilesStopThePipeLine) {
  const auto bare = folder_ / "bare";
  std::filesystem::create_directories(bare);
  // The folder is empty at first, so the check for Valvia.lat fails. The file is then copied in
  // and the command gets past that point, to stop at the missing table.
  SetLibraryDirForTests(bare.string());
  EXPECT_FALSE(CheckLatFile());
  EXPECT_TRUE(Traced("Ошибка! Невозможно открыть файл: Valvia.lat"));
  // With the attribute types but without the pipeline table no dialog opens.
  std::filesystem::copy_file(std::filesystem::path(InstalledLibrary()) / "Valvia.lat", bare / "Valvia.lat");
  SetCurrentConfig(nullptr);
  LibraryCommand(cmd::kNewPipeLine);
  EXPECT_FALSE(Traced("form TPipeLineDlg"));
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
}

TEST_F(PipeLine, TheListOfPipeLines) {
  const dt::reference named = StoredPipeLine({{0, 0, 0}}, "");
  // Only a seed: an empty pipeline goes while the list is made.
  const dt::reference empty = StoredPipeLine({}, "пустой");
  // The seed erased: the one element still makes it a pipeline.
  const dt::reference seedless = StoredPipeLine({{0, 100, 0}}, "без затравки");
  // front() is the seed, because it was drawn before the element was added.
  dt::DeleteObj(dt::GroupObjects(seedless).front());
  // A record of another size is not listed.
  const auto lat = folder_ / "other.lat";
  // The unnamed stream is closed at the end of the statement, so the file is complete when
  // CreateRecordAttr names it. Its record size of 100 matches the bytes array below.
  std::ofstream(lat) << "140902446828 1 \"Трубопровод\" \"Запись\" record:100\n";
  const dt::reference odd = dt::NewGroup(0);
  dt::LineSeg(0, 0, 1, 0, 1);
  dt::LineSeg(0, 0, 2, 0, 1);
  dt::EndGroup();
  std::uint8_t bytes[100] = {};
  ASSERT_NE(dt::CreateRecordAttr(odd, static_cast<dt::attr_key>(kPipeLineAttrType), lat.string(), 1, 5, bytes,
                                 sizeof bytes, ""),
            0);

  dt::reference result = 0;
  TRePipeLineDlg dialog(&ui::Application(), result);
  // The list is ready once the dialog is constructed, without ShowModal; the group with a lone
  // seed has been deleted by then.
  ASSERT_EQ(dialog.Listed(), 2);
  EXPECT_EQ(dialog.Groups()[0], named);
  EXPECT_EQ(dialog.Groups()[1], seedless);
  EXPECT_FALSE(dt::ExistObj(empty));
  EXPECT_TRUE(dt::ExistObj(odd));
  // Cell takes the column and then the row. Row 0 holds the headings, so Groups()[i] is shown in
  // row i + 1.
  const ui::TStringGrid& grid = *dialog.pListView;
  EXPECT_EQ(grid.Cell(0, 0), "Название трубопровода");
  EXPECT_EQ(grid.Cell(0, 1), "Без имени");
  EXPECT_EQ(grid.Cell(1, 1), "50");
  EXPECT_EQ(grid.Cell(2, 1), "Нет");
  EXPECT_EQ(grid.Cell(5, 1), "Нет");
  EXPECT_EQ(grid.Cell(7, 1), "Да");
  EXPECT_EQ(grid.Cell(9, 1), "1");
  EXPECT_EQ(grid.Cell(0, 2), "без затравки");
  EXPECT_TRUE(dialog.pButtonOk->Enabled()) << "row 1 is selected";
}

TEST_F(PipeLine, TheParameterDialog) {
  PipeLineRecord record = DefaultPipeLineRecord();
  // Above the limit for the default Dy 50, which is 50 / 2 = 25.
  record.params.sTolerance = 30;
  {
    Steps(json::array({LineForm("TPipeLineDlg"), {{"choose", "pComboBoxDuct"}, {"item", "80"}}, LineClick("pButtonCancel")}));
    TPipeLineDlg dialog(&ui::Application(), kRunIdle, record);
    dialog.ShowModal();
    EXPECT_EQ(+record.params.sTolerance, 25) << "cut to Dy / 2 when it opened";
    // The dialog edits the caller's record directly, and Cancel does not undo the choice of 80.
    // The blocks below go on with this record.
    EXPECT_EQ(+record.params.dy, 80);
    EXPECT_EQ(dialog.pEditDeltaS->MaxValue(), 40) << "Dy 80 raises only the limit";
    EXPECT_GT(dialog.pComboBoxPressure->Items().Count(), 1);
    EXPECT_FALSE(dialog.pEditDeltaDn->Enabled()) << "by Dy";
  }
  {
    Steps(json::array({LineForm("TPipeLineDlg"), LineClick("pButtonCancel")}));
    // In this run state the lists are filled but locked, so the values can be seen and not
    // changed.
    TPipeLineDlg dialog(&ui::Application(), kRunPoints, record);
    dialog.ShowModal();
    EXPECT_GT(dialog.pComboBoxDuct->Items().Count(), 1);
    EXPECT_FALSE(dialog.pComboBoxDuct->Enabled());
    EXPECT_FALSE(dialog.pComboBoxPressure->Enabled());
    EXPECT_FALSE(dialog.pRadioDn->Enabled()) << "the size kind not in use";
    EXPECT_TRUE(dialog.pRadioDuct->Enabled());
  }
  {
    Steps(json::array({LineForm("TPipeLineDlg"), LineClick("pButtonCancel")}));
    TPipeLineDlg dialog(&ui::Application(), kRunDock, record);
    dialog.ShowModal();
    // Here the list holds nothing but the record's own Dy, 80, carried over from the first block.
    EXPECT_EQ(dialog.pComboBoxDuct->Items().Count(), 1);
    EXPECT_EQ(dialog.pComboBoxDuct->Text(), "80");
  }
}

}  // namespace
}  // namespace valvia::testing
