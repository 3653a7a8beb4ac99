// Command 2 as the installed library runs it with its panel, the catalogue library's dialog and the
// cursor process.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "host/macro_editing.h"
#include "host/testing/library_run.h"
#include "hostapi/specification.h"
#include "utilnet/items/segment_par.h"
#include "platform/module.h"
#include "platform/host_executable.h"
#include "ui/driver.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Runs command 2 of the installed library from start to finish, with scripted panel, dialog and
// cursor steps in place of a user. Run makes a sheet, loads the library, plays the steps and
// returns the parameter blocks of the segments found in the document. The tests judge the command
// by those stored blocks and by the trace. This fragment opens most scripts: it clicks the type
// button and answers the catalogue dialog with a pipe. It has no brackets of its own, so each test
// adds them around it.
constexpr const char* kCmdChoosePipe =
    R"({"panel": 9101, "click": true}, {"request": "dtobject", "value": "Трубы ГОСТ 10704-91.lfr|Труба01"})";

class SegmentCommand : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    UseInstalledHost();
  }
  void TearDown() override {
    platform::SetHostExecutablePath("");
    UtilnetTest::TearDown();
  }
  // Runs command 2 with the steps; the segment blocks stored, in creation order.
  std::vector<CSegmentPar> Run(const std::string& steps) {
    // Each run draws on its own sheet, so the objects collected below come from this run and not
    // from an earlier one.
    NewSheet();
    const auto library = host::testing::Library::Load(InstalledRoot() + "/libs/Utilnet/Utilnet.dtw");
    // The function returns a value, so the fatal ASSERT macros cannot be used in it. The failure
    // is recorded here and the next line leaves by hand.
    EXPECT_TRUE(library);
    if (!library) return {};
    ui::TheDriver().Load(nlohmann::json::parse(steps));
    library->Run(2);
    std::vector<CSegmentPar> stored;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      // The pointer is null for objects that are not macros. Those, and macros of other commands,
      // are skipped, so only segments are returned.
      const auto* m = std::get_if<host::MacroData>(&o.data);
      if (!m || m->command != 2) continue;
      EXPECT_EQ(m->title, "Проектирование инженерных систем");
      CSegmentPar block;
      EXPECT_TRUE(block.Load(m->params));
      stored.push_back(block);
    }
    return stored;
  }
  // Joins the trace into one text that is printed when a check fails, which shows how far the
  // command got in its script.
  std::string Trace() const {
    std::string all;
    for (const auto& line : trace_) all += line + "\n";
    return all;
  }
};

// First of the file: the loaded library keeps its settings for the process, and a choice made by a
// later test would be remembered.
TEST_F(SegmentCommand, WithoutAnElementThePromptAsksForOneAndOkWaits) {
  // The script lacks the choice of a pipe. The two picks and the OK therefore store nothing, and
  // the cancel is what ends the command.
  const auto stored = Run(R"([{"request": "cursor", "value": {"pick": [100, 100]}},
                              {"request": "cursor", "value": {"pick": [1100, 100]}},
                              {"panel": "ok"}, {"panel": "cancel"}])");
  EXPECT_TRUE(stored.empty());
  EXPECT_TRUE(Traced("Задайте марку элемента")) << Trace();
}

TEST_F(SegmentCommand, TwoClicksAndOkStoreOnePieceOfTheChosenPipe) {
  const auto stored = Run(std::string("[") + kCmdChoosePipe +
                          R"(, {"request": "cursor", "value": {"pick": [100, 100]}},
                              {"request": "cursor", "value": {"pick": [1100, 100]}},
                              {"panel": "ok"}, {"panel": "cancel"}])");
  ASSERT_EQ(stored.size(), 1u) << Trace();
  ASSERT_EQ(stored[0].pieces.size(), 1u);
  EXPECT_DOUBLE_EQ(stored[0].pieces[0].planLength, 1000);
  // The name and the diameter both come from the chosen catalogue item: 57 is the first number of
  // the name.
  EXPECT_EQ(stored[0].displayName, "57х3,5");
  EXPECT_DOUBLE_EQ(stored[0].diameter, 57);
  EXPECT_TRUE(stored[0].specMap.bySpecStyle.contains(700));
}

TEST_F(SegmentCommand, SamePointTwiceThenALengthMakesARiser) {
  // The third pick repeats the second, so the new piece has no length in plan and is taken as a
  // riser. Its height comes from the panel, 3000, and the OK then stores it as the second piece.
  const auto stored = Run(std::string("[") + kCmdChoosePipe +
                          R"(, {"request": "cursor", "value": {"pick": [100, 100]}},
                              {"request": "cursor", "value": {"pick": [1100, 100]}},
                              {"request": "cursor", "value": {"pick": [1100, 100]}},
                              {"panel": 9254, "value": 3000},
                              {"request": "cursor", "value": {"move": [1100, 100]}},
                              {"panel": "ok"}, {"panel": "cancel"}])");
  ASSERT_EQ(stored.size(), 1u) << Trace();
  ASSERT_EQ(stored[0].pieces.size(), 2u) << Trace();
  const CElementLine& riser = stored[0].pieces[1];
  EXPECT_TRUE(riser.IsVertical());
  EXPECT_DOUBLE_EQ(riser.end.z - riser.start.z, 3000);
}

TEST_F(SegmentCommand, OrthoSnapsToTheVerticalThroughTheStart) {
  // The second pick lies 10 to the right of the start and 20 above it. The vertical distance is
  // the larger, so x is pulled back to 100 and y stays 120.
  const auto stored = Run(std::string("[") + kCmdChoosePipe +
                          R"(, {"hostkey": "ortho", "down": true},
                              {"request": "cursor", "value": {"pick": [100, 100]}},
                              {"request": "cursor", "value": {"pick": [110, 120]}},
                              {"panel": "ok"}, {"panel": "cancel"}])");
  ASSERT_EQ(stored.size(), 1u) << Trace();
  ASSERT_EQ(stored[0].pieces.size(), 1u);
  EXPECT_TRUE(stored[0].pieces[0].end.pos == coord(100, 120));
}

TEST_F(SegmentCommand, EscDiscardsTheUnfinishedSegmentAndOnANewOneEndsTheCommand) {
  // One piece drawn, Esc: it goes and the next segment starts; after its OK an Esc with nothing begun
  // ends the command (no panel step left for it).
  const auto stored = Run(std::string("[") + kCmdChoosePipe +
                          R"(, {"request": "cursor", "value": {"pick": [10, 10]}},
                              {"request": "cursor", "value": {"pick": [50, 10]}},
                              {"request": "cursor", "cancel": true},
                              {"request": "cursor", "value": {"pick": [10, 30]}},
                              {"request": "cursor", "value": {"pick": [60, 30]}},
                              {"panel": "ok"}, {"request": "cursor", "cancel": true}])");
  ASSERT_EQ(stored.size(), 1u) << Trace();
  ASSERT_EQ(stored[0].pieces.size(), 1u);
  // The start at (10, 30) shows that the piece begun at (10, 10) is gone. The length is 60 - 10 =
  // 50.
  EXPECT_TRUE(stored[0].pieces[0].start.pos == coord(10, 30));
  EXPECT_DOUBLE_EQ(stored[0].pieces[0].planLength, 50);
}

TEST_F(SegmentCommand, AnEditedSegmentIsDrawnAgainInPlaceOfTheEditedOne) {
  // OK unchanged and OK after a change: each time one communication stays, the new macro, and the
  // specification object of the edited one follows it. Esc ends the edit and leaves the macro.
  struct Case {
    const char* name;
    const char* steps;
    bool manualLength;
    // Whether the macro's reference must differ after the edit. It does after any OK, even with
    // nothing changed, and stays the same after Esc.
    bool replaced;
  };
  for (const Case& c : {Case{"unchanged", R"([{"panel": "ok"}])", false, true},
                        Case{"changed", R"([{"panel": 9315, "value": 1}, {"panel": 9316, "value": 5}, {"panel": "ok"}])",
                             true, true},
                        Case{"Esc", R"([{"request": "cursor", "cancel": true}])", false, false}}) {
    SCOPED_TRACE(c.name);
    // Three picks give two pieces, the number expected again after each edit.
    ASSERT_EQ(Run(std::string("[") + kCmdChoosePipe +
                  R"(, {"request": "cursor", "value": {"pick": [60, 120]}},
                      {"request": "cursor", "value": {"pick": [200, 120]}},
                      {"request": "cursor", "value": {"pick": [200, 200]}}, {"panel": "ok"}, {"panel": "cancel"}])")
                  .size(),
              1u);
    const auto before = host::LibraryMacros();
    ASSERT_EQ(before.size(), 1u);
    const std::string styles =
        InstalledRoot() + "/libs/Utilnet/Utilnet.lyt";
    ASSERT_TRUE(dt::SpcObjectCreate(styles, 700, 0, 0, 0, 0));
    // The geometry is attached between the create and end calls, while the specification object is
    // still open. The end call returns the reference that is looked up after the edit.
    ASSERT_TRUE(dt::SpcIncludeReference(before[0], dt::kSpcGeometry));
    const dt::reference spc = dt::SpcObjectEnd();
    ASSERT_NE(spc, 0);

    // The library loaded inside Run was local to that function, so it is loaded again for the
    // edit.
    const auto library = host::testing::Library::Load(InstalledRoot() + "/libs/Utilnet/Utilnet.dtw");
    ASSERT_TRUE(library);
    ui::TheDriver().Load(nlohmann::json::parse(c.steps));
    // The command runs inside the callback, while the host treats the macro as the one being
    // edited. Called outside it, command 2 would draw a new segment.
    host::EditMacro(before[0], [&] { library->Run(2); });

    const auto after = host::LibraryMacros();
    ASSERT_EQ(after.size(), 1u) << Trace();
    EXPECT_EQ(after[0] != before[0], c.replaced);
    // The same specification object must be found through whichever macro remains. For a replaced
    // macro this means the link was moved to the new reference.
    EXPECT_EQ(dt::GetSpcObjForGeom(styles, 700, after[0], 1, 1), spc);
    const host::Object* replacement = host::inspect::FindObject(after[0]);
    ASSERT_TRUE(replacement);
    // The block is read from the macro that is left, so the two pieces and the manual length flag
    // are checked as stored. Only the script that changes the two panel fields sets the flag.
    CSegmentPar block;
    ASSERT_TRUE(block.Load(std::get<host::MacroData>(replacement->data).params));
    EXPECT_EQ(block.pieces.size(), 2u);
    EXPECT_EQ(block.manualSpecLength, c.manualLength);
  }
}

TEST_F(SegmentCommand, TheUsersCatalogueSettingsComeBack) {
  const std::filesystem::path ini = Settings() / "libs" / "plandir" / "Sys" / "dtobject.ini";
  // An output stream does not create missing folders, so they are made first.
  std::filesystem::create_directories(ini.parent_path());
  std::ofstream(ini) << "[ObjectDlg]\r\nDlgObjLibs=mine$\r\n";
  // Both streams are temporaries that close at the end of their statement, so the files are
  // complete before the command starts.
  std::ofstream(ini.string() + ".temp") << "older";  // a choice that never ended left the user's file
  Run(std::string("[") + kCmdChoosePipe + R"(, {"panel": "cancel"}])");
  std::ifstream in(ini);
  std::stringstream s;
  s << in.rdbuf();
  // The file holding "older" has taken the place of the one with "mine$", and the temporary name
  // is gone. A leftover copy thus wins over the current file.
  EXPECT_EQ(s.str(), "older");
  EXPECT_FALSE(std::filesystem::exists(ini.string() + ".temp"));
}

}  // namespace
}  // namespace utilnet
