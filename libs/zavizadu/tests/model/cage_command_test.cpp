// Command 102 as the installed library runs it: the cage is inserted as a macro storing its record.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "zavizadu/base/commands.h"
#include "zavizadu/base/element_records.h"
#include "host/inspect.h"
#include "host/macro_editing.h"
#include "host/testing/library_run.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;

// Runs the cage command through the loaded library with scripted dialog input, then reads the
// result back from the host's document, the stored record, the settings text or the driver's
// trace.
class CageCommandTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because folder_ is used straight after it. The copy has no
    // overwrite option, so it fails if graphic.lyt is already in that folder.
    ZavizaduTest::SetUp();
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.lyt", folder_ / "graphic.lyt");
    NewFragment();
    library_ = host::testing::Library::Load("Zavizadu");
    ASSERT_TRUE(library_);
  }
  void Run(const char* steps) {
    ui::TheDriver().Load(json::parse(steps));
    library_->Run(kCmdCage);
    // No step may be left over: a remaining one means the dialog closed or went another way before
    // the script ended.
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
  std::vector<dt::reference> Cages() const {
    std::vector<dt::reference> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      // Cages are recognised by the command number stored in the macro, so other macros in the
      // document are passed over.
      if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == static_cast<int>(kCmdCage))
        out.push_back(o.ref.value());
    }
    return out;
  }
  // The name and quantity of each specification object naming the cage.
  static std::multiset<std::pair<std::string, std::string>> SpecOf(dt::reference cage) {
    // A multiset keeps repeated name and quantity pairs and ignores the order of objects, so two
    // cages can be compared directly.
    std::multiset<std::pair<std::string, std::string>> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* spc = std::get_if<host::SpcObjectData>(&o.data);
      // The geometry must be exactly this one cage; an object that refers to anything more is not
      // counted.
      if (!spc || spc->geometry != std::vector<host::ObjectRef>{host::ObjectRef(cage)}) continue;
      std::string name, quantity;
      for (const auto& c : spc->columns) {
        // An empty column has no first item to read. Column type 5 supplies the name and type 6
        // the quantity.
        if (c.items.empty()) continue;
        if (c.type == 5) name = c.items[0].text;
        if (c.type == 6) quantity = c.items[0].text;
      }
      out.emplace(name, quantity);
    }
    return out;
  }
  static std::size_t SpecObjects() {
    std::size_t n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += std::holds_alternative<host::SpcObjectData>(o.data);
    return n;
  }
  // Held for the whole test, since both Run and the callbacks passed to EditMacro call into it.
  std::unique_ptr<host::testing::Library> library_;
};

TEST_F(CageCommandTest, AnEditedCageCarriesTheSpecificationOfItsNewDrawingOnly) {
  // The same input serves the edit and the later new cage, so any difference in their
  // specifications comes from editing itself.
  constexpr const char* kThreePieces = R"([{"form": "Создание арматурного каркаса"}, {"choose": "#8047/#9039", "item": "3"},
      {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"}])";
  Run(R"([{"form": "Создание арматурного каркаса"}, {"click": "#9002"},
      {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"}])");
  ASSERT_EQ(Cages().size(), 1u);
  ui::TheDriver().Load(json::parse(kThreePieces));
  // The command runs inside the host's edit of the existing macro, not through Run, which is why
  // the steps are loaded and the pending count checked by hand.
  host::EditMacro(Cages()[0], [&] { library_->Run(kCmdCage); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  ASSERT_EQ(Cages().size(), 1u);
  const auto edited = SpecOf(Cages()[0]);
  EXPECT_FALSE(edited.empty());
  // Every specification object in the document must belong to the edited cage; one left from the
  // first drawing would make the total larger than its own set.
  EXPECT_EQ(SpecObjects(), edited.size()) << "no specification object is left of the old cage";

  // A cage of three pieces made anew has the same specification.
  Run(kThreePieces);
  // The new cage comes second in document order, after the edited one.
  ASSERT_EQ(Cages().size(), 2u);
  EXPECT_EQ(SpecOf(Cages()[1]), edited);
}

TEST_F(CageCommandTest, ThreePiecesWithOneTypedLengthAreStoredWithTheCage) {
  Run(R"([{"form": "Создание арматурного каркаса"}, {"choose": "#8047/#9039", "item": "3"},
      {"cell": "#8047/#8046", "row": 11, "col": 2, "text": "400"},
      {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"}])");
  const auto cages = Cages();
  ASSERT_EQ(cages.size(), 1u);
  // ReadSkeleton is called from the test itself and not by the library, so the test first binds
  // the host and attaches to the active document.
  ASSERT_TRUE(appbase::BindHost());
  ASSERT_TRUE(appbase::AttachActiveDocument());
  CSkeletonParam stored;
  ASSERT_TRUE(ReadSkeleton(stored, cages[0]));
  ASSERT_EQ(stored.nCountPiece, 3);
  ASSERT_EQ(stored.pieces.size(), 3u);
  // The formwork's 1000 less covers 25 and outlets 10: 930, of which the first piece takes 400.
  EXPECT_EQ(stored.pieces[0].nStored, 400);
  // The other two pieces share 930 - 400 = 530; only their sum is checked, not how it is split
  // between them.
  EXPECT_EQ(stored.pieces[1].nStored + stored.pieces[2].nStored, 530);
  // The class travels in the catalogue text.
  EXPECT_NE(stored.strArmAText.find("\nА-III\n"), std::string::npos) << stored.strArmAText;
  // Placing the cage also saves the piece count as a default, which the edit below must not
  // change.
  EXPECT_NE(IniText().find("nCountPiece=3"), std::string::npos);

  // An edit closed after a change leaves the defaults as they were.
  ui::TheDriver().Load(json::parse(R"([{"form": "Создание арматурного каркаса"},
      {"choose": "#8047/#9039", "item": "1"}, {"click": "#2"}])"));
  // The script picks one piece but closes the form without the click on #9002 that places a cage
  // elsewhere, so the saved count stays at 3 and the cage remains.
  host::EditMacro(cages[0], [&] { library_->Run(kCmdCage); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_NE(IniText().find("nCountPiece=3"), std::string::npos);
  EXPECT_EQ(Cages().size(), 1u);
}

TEST_F(CageCommandTest, ANinthCharacterOfAPieceLengthIsDropped) {
  // The leading zeros make the limit visible: all nine characters would read as 400, the first
  // eight read as 40.
  Run(R"([{"form": "Создание арматурного каркаса"}, {"choose": "#8047/#9039", "item": "2"},
      {"cell": "#8047/#8046", "row": 11, "col": 2, "text": "000000400"},
      {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"}])");
  const auto cages = Cages();
  ASSERT_EQ(cages.size(), 1u);
  ASSERT_TRUE(appbase::BindHost());
  ASSERT_TRUE(appbase::AttachActiveDocument());
  CSkeletonParam stored;
  ASSERT_TRUE(ReadSkeleton(stored, cages[0]));
  ASSERT_EQ(stored.pieces.size(), 2u);
  EXPECT_EQ(stored.pieces[0].nStored, 40) << "\"00000040\": eight characters kept";
  // The second piece takes what is left of the 930 available: 930 - 40 = 890.
  EXPECT_EQ(stored.pieces[1].nStored, 890);
}

TEST_F(CageCommandTest, AFormworkShorterThanItsOutletsAndPiecesGetsOutletsOfATenth) {
  // 100 is less than 50 + 50 + 3 x 3: both outlet cells show a tenth of the length.
  Run(R"([{"form": "Создание арматурного каркаса"}, {"choose": "#8047/#9039", "item": "3"},
      {"cell": "#8047/#8046", "row": 8, "col": 2, "text": "50"},
      {"cell": "#8047/#8046", "row": 9, "col": 2, "text": "50"},
      {"type": "#9027/#9038", "text": "100"}, {"click": "#8037/#8055"},
      {"cell": "#8047/#8046", "row": 8, "col": 2}, {"cell": "#8047/#8046", "row": 9, "col": 2},
      {"click": "#2"}])");
  // Each cell read "10" twice: the default before it was typed over, and a tenth of 100 at the end.
  EXPECT_EQ(CountTraced("cell #8047/#8046 8,2 \"10\""), 2);
  EXPECT_EQ(CountTraced("cell #8047/#8046 9,2 \"10\""), 2);
  EXPECT_EQ(CountTraced("cell #8047/#8046 8,2 \"50\""), 0) << "the typed 50 does not stay";
}

}  // namespace
}  // namespace zavizadu
