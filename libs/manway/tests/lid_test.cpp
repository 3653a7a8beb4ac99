/*
 * Follows a cover from its table row to its stored macro. The earlier tests work in memory:
 * execution, pressure and diameter pick a row, and sizes, hot points and the answers given to an
 * assembly come from it. Later tests store the cover and reopen it through EditMacro, inside which
 * CreateLid takes up the stored block, or run whole commands against a script. A macro must be
 * drawn, given its parameters and stored before it can be edited, and a script must be loaded
 * before the command that uses it up.
 */
#include "manway/cover/lid.h"

#include <cmath>
#include <cstring>

#include "manway/base/resource_ids.h"
#include "manway/frame/run_command.h"
#include "host/macro_editing.h"
#include "hostapi/objects.h"
#include "manway/part/thing.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using LidTest = ManwayTest;

TEST_F(LidTest, ANewCoverTakesTheFirstRowOfItsFirstExecution) {
  // Set before any cover is made, because makeSpc is expected to be 1 in the new cover already.
  config_.flags = boltset::CSPC;
  for (std::int16_t kind : {kLidKind2008, kLidKind2009, kLidKind2095}) {
    const auto cover = CreateLid(kind);
    EXPECT_EQ(cover->View(), boltset::kViewSection);
    EXPECT_EQ(cover->Execution(), 1);
    EXPECT_EQ(cover->Part().Kind, kind);
    EXPECT_EQ(cover->Part().reserved, 4);
    EXPECT_EQ(cover->HatchAngle(), 45.0);
    EXPECT_EQ(cover->HatchStep(), 15.0);
    EXPECT_FALSE(cover->AxisFlag());
    EXPECT_EQ(cover->Common().makeSpc, 1);
    ASSERT_FALSE(cover->DyList.empty());
    // The lists hold texts, so the number goes through ValueText first; a whole value has no
    // decimals there, "1" and not "1.0".
    EXPECT_EQ(ValueText(cover->Part().Dy), cover->DyList.front());
    ASSERT_FALSE(cover->PyList.empty());
    EXPECT_EQ(ValueText(cover->Part().Py), cover->PyList.front());
    EXPECT_GE(cover->Part().n, 1);
    EXPECT_GT(cover->Part().D, cover->Part().D1);
    EXPECT_EQ(cover->GetParamSize(), 240);
  }
  const auto flat = CreateLid(kLidKind2008);
  EXPECT_EQ(flat->DyList, (std::vector<std::string>{"450", "500", "600", "800"}));
  EXPECT_EQ(flat->PyList, (std::vector<std::string>{"0.6", "1", "1.6"}));
}

TEST_F(LidTest, APressureSurvivesADiameterThatListsIt) {
  const auto cover = CreateLid(kLidKind2008);
  cover->SetPressure(1.6);
  EXPECT_TRUE(cover->SetDiameter(600));
  EXPECT_EQ(cover->Part().Py, 1.6);
  EXPECT_EQ(cover->Part().D, 820);
  cover->SetPressure(1.6);
  // 1.6 is not listed here, and the cover goes to the first pressure in the list, 0.6, not to 1.0,
  // which is nearer.
  cover->SetDiameter(800);  // listed only up to 1.0
  EXPECT_EQ(cover->Part().Py, 0.6);
  EXPECT_EQ(cover->Part().D, 975);
}

TEST_F(LidTest, TheDiameterHotPointSnapsToAListedDiameter) {
  const auto cover = CreateLid(kLidKind2008);
  // The argument is a diameter, twice the radius of the dragged point: 452 is 2 away from 450 and
  // snaps to it.
  EXPECT_EQ(cover->SetNearestDiameter(2 * 226), -1);
  EXPECT_EQ(cover->Part().Dy, 450);
  // 474 lies 24 from 450 and 26 from 500, both beyond the reach of 20, so the answer is 0 and the
  // diameter stays.
  EXPECT_EQ(cover->SetNearestDiameter(2 * 237), 0);  // nothing within 20
  EXPECT_EQ(cover->Part().Dy, 450);
  const char* text = nullptr;
  EXPECT_EQ(cover->GetHotPointText(0, text), -1);
  EXPECT_STREQ(text, "Крышка I-450.00-0.60 ОСТ 26-2008-83");
  const auto other = CreateLid(kLidKind2095);
  other->GetHotPointText(0, text);
  EXPECT_NE(std::strstr(text, "ОСТ 26-2095-83"), nullptr);
  boltset::HotPointRecord record;
  EXPECT_EQ(cover->GetHotPoint(record, 2), -1);
  // The point sits at the radius, 450 / 2.
  EXPECT_EQ(record.y, 225);
  EXPECT_EQ(record.cursor, ids::kCursorDiameter);
  EXPECT_EQ(cover->GetHotPoint(record, 3), 0);
}

TEST_F(LidTest, HeightsByKindAndExecution) {
  const auto cover = CreateLid(kLidKind2095);
  cover->SetExecution(3);
  cover->Recalc();
  // The screw cover's third execution stands 9 higher than b1; the fourth has no height and
  // answers 0.
  EXPECT_EQ(cover->GetHeight(), cover->Part().b1 + 9);
  cover->SetExecution(4);
  EXPECT_EQ(cover->GetHeight(), 0);
}

TEST_F(LidTest, AssembliesAskWhereHandlesAndFastenersGo) {
  const auto cover = CreateLid(kLidKind2008);
  // The second value starts at 5, so the 0 expected below shows that the call wrote it.
  std::int32_t child = 0, second = 5;
  EXPECT_TRUE(cover->GetChildType(2, 0, 7, 0, child, second));
  EXPECT_EQ(child, cmd::kStudJoint);
  EXPECT_EQ(second, 0);
  // Only the third argument differs from the call before: 7 asks for studs, 2 for bolts.
  EXPECT_TRUE(cover->GetChildType(2, 0, 2, 0, child, second));
  EXPECT_EQ(child, cmd::kBoltJoint);
  EXPECT_TRUE(cover->GetChildType(1, 0, 2, 0, child, second));
  EXPECT_EQ(child, 1013);
  EXPECT_FALSE(cover->GetChildType(3, 0, 2, 0, child, second));

  // Assembly kind 4 has no handle offset: both handles sit on the axis.
  double x = -1, y = -1, angle = -1;
  bool front = true;
  cover->SetView(boltset::kViewMain);
  cover->GetHostPointPlace(4, 0, x, y, angle, front);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(x, cover->Part().b2);
  EXPECT_FALSE(front);
  cover->GetHostPointPlace(2, 1, x, y, angle, front);
  EXPECT_EQ(y, 190);  // Dу 450 in assembly kind 2
  cover->SetView(boltset::kViewSection);
  cover->GetHostPointPlace(2, 2, x, y, angle, front);
  EXPECT_TRUE(front);
  EXPECT_EQ(angle, 180);
  EXPECT_EQ(y, cover->Part().D1 / 2);
  // The face view turns the fasteners' point by half a pitch; without holes it does not turn.
  cover->SetView(boltset::kViewTop);
  // Half a pitch is again 180 / n, and with n at 0 the angle must come out as 0 without that
  // division.
  cover->GetHostPointPlace(2, 2, x, y, angle, front);
  EXPECT_EQ(angle, 180.0 / cover->Part().n);
  cover->Part().n = 0;
  cover->GetHostPointPlace(2, 2, x, y, angle, front);
  EXPECT_EQ(angle, 0);
  EXPECT_EQ(x, 0);

  // The outputs without a meaning for fasteners start at 1, and their sum of 0 further down shows
  // that they were cleared.
  double d = 0, further = 1, pressure = 0, fourth = 1, fifth = 1, sixth = 1;
  std::int32_t count = 0;
  // The hole count was set to 0 by hand above; the row is taken again so that the count compared
  // below is a real one.
  cover->Recalc();
  cover->Common().pressure = 0.6;
  cover->GetHostPointParams(2, 2, d, further, pressure, fourth, fifth, sixth, count);
  EXPECT_EQ(d, cover->Part().d);
  EXPECT_EQ(count, cover->Part().n);
  EXPECT_EQ(pressure, 0.6);
  EXPECT_EQ(further + fourth + fifth + sixth, 0);

  // Assemblies choose the execution.
  cover->AdaptToHost(8, 1);
  EXPECT_EQ(cover->Execution(), 4);
  cover->AdaptToHost(4, 1);
  EXPECT_EQ(cover->Execution(), 4);
}

TEST_F(LidTest, TheDishedAndTheScrewCoversPlaceTheirPartsOnTheirOwnFaces) {
  const auto dished = CreateLid(kLidKind2009);  // Dу 450, execution 1
  const LidPart& p = dished->Part();
  // Moved off the origin so that the expected x values show whether the cover's own place is
  // added.
  dished->Common().x = 10;
  dished->SetView(boltset::kViewSide);
  double x = 0, y = 0, angle = 0;
  bool front = false;
  // Assembly kind 3, Dу 450: the handles 190 off the axis, on the dish's face.
  const double h1 = 10 + p.a - p.R + std::sqrt(p.R * p.R - 186.0 * 186.0);
  dished->GetHostPointPlace(3, 1, x, y, angle, front);
  EXPECT_TRUE(front);
  EXPECT_NEAR(x, h1, 1e-9);
  EXPECT_EQ(y, 0);
  dished->GetHostPointPlace(3, 0, x, y, angle, front);
  EXPECT_FALSE(front);
  dished->GetHostPointPlace(3, 2, x, y, angle, front);
  EXPECT_EQ(x, 10 + p.b1);
  EXPECT_EQ(y, p.D1 / 2);
  EXPECT_EQ(angle, 180);

  const auto screwed = CreateLid(kLidKind2095);
  screwed->SetExecution(3);
  screwed->Recalc();
  screwed->SetView(boltset::kViewMain);
  screwed->GetHostPointPlace(5, 0, x, y, angle, front);
  // The same b1 + 9 that GetHeight gives for this execution: the handle stands on the outer face.
  EXPECT_EQ(x, screwed->Part().b1 + 9);
  EXPECT_EQ(y, -160);  // Dу 400 in assembly kind 5
  EXPECT_EQ(angle, 0);
  // View 14 is not listed: the place stays as it was.
  screwed->SetView(boltset::kViewAlong);
  // Marks that no listed view would give here, to show that neither coordinate is written.
  x = y = -1;
  screwed->GetHostPointPlace(5, 0, x, y, angle, front);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
}

TEST_F(LidTest, AStoredCoverComesBackWithItsKindAndPlace) {
  const auto cover = CreateLid(kLidKind2009);
  cover->SetExecution(2);
  cover->Recalc();
  dt::reference group = 0;
  cover->Draw(group);
  cover->StoreParams();
  dt::StoreTmpGroup(group);
  // The macro is moved after the block was stored, so the x of 100 and the angle of 30 read below
  // can only come from the macro's placement.
  dt::SetMacroPlacement(cover->MacroHandle, 100, 50, 30);
  std::string library, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(cover->MacroHandle, library, title, command));
  EXPECT_NE(library.find("Manway.dtw"), std::string::npos);
  EXPECT_EQ(command, cmd::kCover2009);
  host::EditMacro(cover->MacroHandle, [] {
    // Asks for another kind on purpose: inside an edit the stored block decides, and the argument
    // counts only when no block fits.
    const auto back = CreateLid(kLidKind2008);
    EXPECT_EQ(back->Part().Kind, kLidKind2009);
    EXPECT_EQ(back->Execution(), 2);
    EXPECT_EQ(back->Common().x, 100);
    EXPECT_EQ(back->Common().angle, 30);
  });
  // A block of another length: a new cover of the kind asked for.
  const std::uint8_t shortBlock[100] = {};
  dt::SetMacroParam(host::LibraryMacros().at(0), shortBlock, sizeof shortBlock, "Manway.dtw", "", cmd::kCover2009);
  host::EditMacro(host::LibraryMacros().at(0), [] {
    const auto fresh = CreateLid(kLidKind2095);
    EXPECT_EQ(fresh->Part().Kind, kLidKind2095);
    EXPECT_EQ(fresh->Execution(), 1);
  });
}

TEST_F(LidTest, HotPointsTurnTheCoverAndChangeItsDiameter) {
  const auto cover = CreateLid(kLidKind2008);
  dt::reference group = 0;
  cover->Draw(group);
  cover->StoreParams();
  dt::StoreTmpGroup(group);
  // Outside an edit nothing moves.
  EXPECT_EQ(cover->HotPointMoved(0, 5, 1), -1);
  EXPECT_EQ(cover->Angle(), 0);
  struct Turn {
    double x, y, angle;
  };
  // Opposite directions count as one line through the centre: (-5, 0) turns by 0, not 180, and
  // (-5, -5) by 45, not 225. (0, 5) covers x = 0, where y / x has no value.
  for (const Turn& t : {Turn{0, 5, 90}, Turn{-5, 0, 0}, Turn{-5, -5, 45}}) {
    host::EditMacro(host::LibraryMacros().at(0), [&] {
      const auto edited = CreateLid(kLidKind2008);
      // Compared with the angle before the move, because the three edits work on the same macro
      // and may find it already turned.
      const double before = edited->Angle();
      EXPECT_EQ(edited->HotPointMoved(t.x, t.y, 1), -1);
      EXPECT_NEAR(edited->Angle() - before, t.angle, 1e-9) << t.x << " " << t.y;
    });
  }
  host::EditMacro(host::LibraryMacros().at(0), [&] {
    const auto edited = CreateLid(kLidKind2008);
    EXPECT_EQ(edited->HotPointMoved(0, 251, 2), -1);  // 502: the nearest listed is 500
    EXPECT_EQ(edited->Part().Dy, 500);
    EXPECT_EQ(edited->Part().D, 690);
  });
  // The handles are fetched again after the edit, since the new cover has taken the place of the
  // old macro.
  const auto macros = host::LibraryMacros();
  ASSERT_EQ(macros.size(), 1u) << "the resized cover replaces the old one";
  LidBlock stored{};
  ASSERT_EQ(dt::GetMacroParam(macros[0], &stored, sizeof stored), static_cast<int>(sizeof stored));
  EXPECT_EQ(stored.part.Dy, 500);
}

TEST_F(LidTest, ATableWithoutTheFirstExecutionIsRefused) {
  // The only row belongs to execution 2, while a new cover starts on execution 1. The command must
  // therefore stop with a message that names the table, before the dialog opens and without
  // placing anything.
  const std::string lib = OwnLibrary({{"_2008.loa", "2 0.6 0 450 595 550 460 0 0 0 0 30 22 23 20 0 0 0 60\n"}});
  std::filesystem::copy_file(testing::InstalledLibrary() + "/Boltset.dtw", lib + "/Boltset.dtw");
  RunCommand(cmd::kCover2008);
  EXPECT_TRUE(Traced("Не найден файл базы данных"));
  EXPECT_TRUE(Traced("_2008.loa"));
  EXPECT_FALSE(Traced("Крышки ОСТ 26-2008-83"));
  EXPECT_TRUE(host::LibraryMacros().empty());
}

TEST_F(LidTest, TheCoverCommandPlacesAnEditableCover) {
  // The answers are used in order: the dialog's button, one pick, then a cancel that ends the
  // repeated placement, which leaves exactly one macro.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"form": "Крышки ОСТ 26-2008-83"},
    {"click": "btnOk"},
    {"request": "placement", "value": {"pick": [100, 100], "angle": 0}},
    {"request": "placement", "cancel": true}])"));
  RunCommand(cmd::kCover2008);
  EXPECT_FALSE(Traced("Ошибка"));
  const auto macros = host::LibraryMacros();
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_EQ(dt::GetMacroParamSize(macros[0]), 240);
  std::string library, title;
  int command = 0;
  dt::GetMacroLibrary(macros[0], library, title, command);
  EXPECT_EQ(command, cmd::kCover2008);
  // The config in use during the command must not stay current after it.
  EXPECT_EQ(boltset::CurrentConfig(), nullptr);

  // Only the low 16 bits name the command.
  trace_.clear();
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "Крышки ОСТ 26-2095-83"}, {"click": "btnCancel"}])"));
  RunCommand(0x10000u + cmd::kCover2095);
  // An empty script proves that the dialog did open; after its cancel the macro count is still
  // one.
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(host::LibraryMacros().size(), 1u);
}

TEST_F(LidTest, TheCoverPlacementOffersMenu9999) {
  // "Разрез" (15) from the placement's menu turns the phantom into a section before the pick.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"form": "Крышки ОСТ 26-2008-83"},
    {"click": "btnOk"},
    {"request": "placement", "value": {"menu": 15}},
    {"request": "placement", "value": {"pick": [100, 100], "angle": 0}},
    {"request": "placement", "cancel": true}])"));
  RunCommand(cmd::kCover2008);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  const auto macros = host::LibraryMacros();
  ASSERT_EQ(macros.size(), 1u);
  LidBlock stored{};
  ASSERT_EQ(dt::GetMacroParam(macros[0], &stored, sizeof stored), static_cast<int>(sizeof stored));
  EXPECT_EQ(stored.common.view, boltset::kViewSection);
}

TEST_F(LidTest, APlacedCoverGetsItsSpecificationObject) {
  // The files must lie in the folder before the config is loaded and the attribute types are
  // checked.
  for (const char* name : {"graphic.lyt", "ost.lat", "spc.lat"})
    std::filesystem::copy_file(testing::Root() + "/sys/" + name, folder_ / "sys" / name,
                               std::filesystem::copy_options::overwrite_existing);
  config_.Load();
  config_.CheckAttrTypes();
  // Added after Load, so that what Load reads cannot undo it.
  config_.flags |= boltset::CSPC;
  boltset::BindAutomation();
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"click": "btnOk"},
    {"request": "placement", "value": {"pick": [100, 100], "angle": 0}},
    {"request": "specification", "value": {}},
    {"request": "cursor", "value": {"menu": 3}},
    {"request": "placement", "cancel": true}])"));
  const auto cover = CreateLid(kLidKind2008);
  cover->Insert();
  boltset::ReleaseAutomation();
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  int found = 0;
  // Searches the whole document and not only the new cover, so a second specification object with
  // this name would fail the test as well as a missing one.
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.type != dt::SPECIFICATION_OBJ) continue;
    const auto& spc = std::get<host::SpcObjectData>(o.data);
    for (const auto& column : spc.columns) {
      if (column.type == 5 && !column.items.empty() && column.items[0].text == "Крышка") ++found;
    }
  }
  EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace manway
