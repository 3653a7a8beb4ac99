/*
 * Runs the library through its entry function with command numbers and checks what each run leaves
 * behind: the settings file, the messages, the current element, the current layer and the drawn
 * axes. Most tests look at the one application object behind GetVoreApp(), whose settings live on
 * from run to run until Reset() stands in for a new load. A run needs an active sheet, so tests
 * call NewSheet or BindToSheet first. Where a command opens a dialog, its script is loaded into
 * ui::TheDriver() before the run, because the run itself consumes it.
 */
#include "roda/frame/entry.h"

#include <filesystem>
#include <fstream>

#include "roda/app/ex_object.h"
#include "roda/app/settings_file.h"
#include "roda/axes/coord_axe.h"
#include "host/testing/library_run.h"
#include "hostapi/documents.h"
#include "hostapi/layers.h"
#include "platform/files.h"
#include "roda_test_support.h"
#include "ui/driver.h"

namespace roda {
namespace {

using EntryTest = testing::RodaTest;

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  platform::ReadFile(path, bytes);
  return bytes;
}

// The pair (1, 0) alone gets an id here; changing either argument gives -1.
TEST(ToolBarTest, OnlyTheMainBarWithoutFlagsIsAnswered) {
  EXPECT_EQ(ToolBarId(1, 0), 1251);
  EXPECT_EQ(ToolBarId(0, 0), -1);
  EXPECT_EQ(ToolBarId(1, 1), -1);
}

TEST_F(EntryTest, ACommandWithoutAnElementRunsNothingButWritesTheSettings) {
  NewSheet();
  RunLibraryEntry(18);
  const std::string path = GetVoreApp().context.settings.SettingsPath();
  // The run fills in the folder. While it is empty no file has been located, so the path and byte
  // checks below would have nothing to stand on.
  ASSERT_FALSE(GetVoreApp().context.settings.folder.empty());
  // The run's copy of the library's folder, never the installation.
  EXPECT_EQ(path.rfind(Settings().string(), 0), 0u) << path << " " << Settings().string();
  // WriteSettings gives the serialized form of the settings in memory, so equal bytes mean that
  // the run saved its current state.
  EXPECT_EQ(FileBytes(path), WriteSettings(GetVoreApp().context.settings));
  EXPECT_EQ(GetVoreApp().CurrentElement(), nullptr);
}

TEST_F(EntryTest, WithoutASheetEveryCommandIsRefusedAndNothingIsWritten) {
  RunLibraryEntry(17);
  EXPECT_EQ(Messages("Документ не активизирован или не является листом"), 1);
  // The refusal comes before the settings are located, which is why the folder is still empty. A
  // run that loaded them first would fail here.
  EXPECT_TRUE(GetVoreApp().context.settings.folder.empty());
  // A specification is no drawing either.
  dt::DocumentRecord r;
  // The record is zeroed before the type is set; in the other order the type would be wiped.
  dt::ZeroRecord(r);
  r.type = dt::kDocSpecification;
  dt::CreateDocument(r);
  RunLibraryEntry(18);
  // Messages counts over the whole test, so the second refusal raises the count from 1 to 2.
  EXPECT_EQ(Messages("Документ не активизирован или не является листом"), 2);
  EXPECT_EQ(GetVoreApp().context.entryCount, 0);
}

// Hatch code k is the host's material hatch k: the names stand in the same order.
TEST_F(EntryTest, TheDefaultHatchNamesAreTheMaterialsInHatchCodeOrder) {
  NewSheet();
  RunLibraryEntry(18);
  const LibrarySettings& app = GetVoreApp().context.settings;
  // Vectors compare position by position, so a swapped pair fails even though every name is
  // present.
  EXPECT_EQ(app.defaultHatchNames,
            (std::vector<std::string>{"Металл", "Неметалл", "Дерево", "Камень естественный", "Керамика", "Бетон",
                                      "Стекло", "Жидкость", "Естественный грунт", "Насыпной грунт",
                                      "Камень искусственный", "Железобетон", "Напряженный железобетон",
                                      "Дерево в прод. сечении", "Песок", "Пустая", "Заливка цветом"}));
}

TEST_F(EntryTest, SettingsWrittenByOneRunAreReadBackByTheNext) {
  NewSheet();
  RunLibraryEntry(18);
  // This reference is used again after Reset(), so the test relies on Reset() refilling the same
  // settings object rather than replacing it.
  LibrarySettings& app = GetVoreApp().context.settings;
  const std::string path = app.SettingsPath();
  app.axeDefaults.label = "Ж";
  app.axeDefaults.value = 1234.5;
  app.meshDefaults.markerBreak = 12;
  app.wallDefaults.styleName = "Кирпич 510";
  app.poleDefaults.mark = "К7";
  app.slotDefaults.glazing = 3;
  app.doorDefaults.threshold = 2;
  app.ladderDefaults.view = 1;
  app.hatchNames[3] = "Мой камень";
  app.rebuildSettings.stairView = 3;
  app.rebuildAfterPlacing = 0;
  app.roomDialogX = 321;
  app.roomDialogY = 45;
  app.rebuildAfterHotPoints = 1;
  app.rebuildAfterWallEditing = 1;
  // The settings are already loaded, so this run saves the edits above and doesn't read the old
  // file over them.
  RunLibraryEntry(0);
  const std::vector<std::uint8_t> written = FileBytes(path);

  // A new load of the library.
  GetVoreApp().Reset();
  // After the reset this run reads the file and then writes it again. The byte comparison at the
  // end shows that reading and writing once more changes nothing in the file.
  RunLibraryEntry(0);
  EXPECT_EQ(app.axeDefaults.label, "Ж");
  EXPECT_EQ(app.axeDefaults.value, 1234.5);
  EXPECT_EQ(app.meshDefaults.markerBreak, 12);
  EXPECT_EQ(app.wallDefaults.styleName, "Кирпич 510");
  EXPECT_EQ(app.poleDefaults.mark, "К7");
  EXPECT_EQ(app.slotDefaults.glazing, 3);
  EXPECT_EQ(app.doorDefaults.threshold, 2);
  EXPECT_EQ(app.ladderDefaults.view, 1);
  EXPECT_EQ(app.hatchNames[3], "Мой камень");
  EXPECT_EQ(app.rebuildSettings.stairView, 3);
  EXPECT_EQ(app.rebuildAfterPlacing, 0);
  EXPECT_EQ(app.roomDialogX, 321);
  EXPECT_EQ(app.roomDialogY, 45);
  EXPECT_EQ(app.rebuildAfterHotPoints, 1);
  EXPECT_EQ(app.rebuildAfterWallEditing, 1);
  EXPECT_EQ(FileBytes(path), written);
}

TEST_F(EntryTest, AFileCutInTheMiddleKeepsTheDefaultsForTheRestAndIsRewrittenWhole) {
  NewSheet();
  LibrarySettings& app = GetVoreApp().context.settings;
  // The first run loads the settings and sets the folder; edits made before it could be replaced
  // by the load, and SettingsPath() would lack its folder.
  RunLibraryEntry(0);
  app.axeDefaults.label = "Ю";
  app.rebuildAfterWallEditing = 1;
  std::vector<std::uint8_t> bytes = WriteSettings(app);
  const std::string path = app.SettingsPath();
  // Cut inside the wall defaults: axis and grid are read, the rest keep the defaults.
  libkit::ArchiveWriter head;
  // Serializing the two leading groups measures where the third begins, so the cut follows their
  // current size. Ten bytes more end the file inside item 3, counted from 1: axis, grid, wall.
  app.axeDefaults.Serialize(head);
  app.meshDefaults.Serialize(head);
  bytes.resize(head.Data().size() + 10);
  ASSERT_TRUE(platform::WriteFileAtomic(path, bytes));

  GetVoreApp().Reset();
  // One run does both halves: it reads what the cut file still holds, then writes a full file with
  // defaults in the missing places.
  RunLibraryEntry(0);
  EXPECT_EQ(app.axeDefaults.label, "Ю");
  // The flag was 1 when the bytes were made, but its place lies behind the cut, so the default 0
  // returns.
  EXPECT_EQ(app.rebuildAfterWallEditing, 0);
  EXPECT_EQ(app.wallDefaults.value, 5000.0);
  EXPECT_TRUE(Traced("the settings file ends inside item 3"));
  EXPECT_EQ(FileBytes(path), WriteSettings(app));
}

// Every cut of a whole file reads the items before the cut and no byte past it.
TEST(SettingsFileTest, EveryCutKeepsTheItemsFromTheCutOn) {
  LibrarySettings written;
  // The long name spreads one item over at least 300 bytes, so many of the cuts fall in the middle
  // of an item.
  written.hatchNames = {"Металл", std::string(300, 'x')};
  written.axeDefaults.label = "Г";
  written.rebuildAfterWallEditing = 1;
  const std::vector<std::uint8_t> whole = WriteSettings(written);
  int previous = 0;
  // The bound is inclusive: cut 0 reads an empty file, and the last cut reads the whole one, which
  // must give kSettingsItems.
  for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
    LibrarySettings read;
    // The copy holds exactly cut bytes, so a read past the cut is also a read past the end of the
    // vector.
    const int items = ReadSettings(read, std::vector<std::uint8_t>(whole.begin(), whole.begin() + cut));
    // One more byte can complete an item but never lose one, so the count may not fall as the cut
    // moves on.
    EXPECT_GE(items, previous);
    previous = items;
    // The label belongs to item 1 and the flag below to the last item. At cut 0 the count is 0 and
    // the label is the default "A"; the flag turns 1 once every item has been read.
    EXPECT_EQ(read.axeDefaults.label, items >= 1 ? "Г" : "A") << cut;
    EXPECT_EQ(read.rebuildAfterWallEditing, items == kSettingsItems ? 1 : 0) << cut;
  }
  EXPECT_EQ(previous, kSettingsItems);
}

TEST_F(EntryTest, AReadOnlySettingsFileIsReportedAfterTheCommandAndKept) {
  NewSheet();
  RunLibraryEntry(0);
  const std::string path = GetVoreApp().context.settings.SettingsPath();
  const std::vector<std::uint8_t> before = FileBytes(path);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  // The changed value makes the settings differ from the file. Without it the bytes would match
  // afterwards even if the write had gone through.
  GetVoreApp().context.settings.rebuildAfterPlacing = 0;
  RunLibraryEntry(0);
  // Permissions are restored before the checks, so the file isn't left read-only whichever of them
  // fails.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  EXPECT_EQ(Messages("Ошибка записи. У файлов с расширением .vore отключите свойство"), 1);
  EXPECT_EQ(FileBytes(path), before);
  // The failed write doesn't undo the setting in memory; the session goes on with 0.
  EXPECT_EQ(GetVoreApp().context.settings.rebuildAfterPlacing, 0);
}

TEST_F(EntryTest, TheSettingsCommandEditsTheThreeFlags) {
  NewSheet();
  // Button 1 is OK and button 2 is Cancel, as in the Windows dialog ids. The two clicks before OK
  // flip the placing flag to 0 and the wall editing flag to 1; the hot points flag isn't clicked.
  ui::TheDriver().Load(nlohmann::json::parse(
      R"([{"form": "CDialogSettings"}, {"click": "#1244"}, {"click": "#1247"}, {"click": "#1"}])"));
  RunLibraryEntry(17);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(GetVoreApp().context.settings.rebuildAfterPlacing, 0);
  EXPECT_EQ(GetVoreApp().context.settings.rebuildAfterHotPoints, 0);
  EXPECT_EQ(GetVoreApp().context.settings.rebuildAfterWallEditing, 1);

  // The click would turn the placing flag on again, but Cancel drops it, so both memory and file
  // must still hold 0.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogSettings"}, {"click": "#1244"}, {"click": "#2"}])"));
  RunLibraryEntry(17);
  EXPECT_EQ(GetVoreApp().context.settings.rebuildAfterPlacing, 0);
  // The file holds the flag cleared.
  LibrarySettings read;
  ReadSettings(read, FileBytes(GetVoreApp().context.settings.SettingsPath()));
  EXPECT_EQ(read.rebuildAfterPlacing, 0);
}

TEST_F(EntryTest, ABrowserCommandFreesTheLastElement) {
  BindToSheet();
  // The context owns the element through a unique_ptr. CursorCallback answers 1 while it is there;
  // after command 1 has freed it, both callbacks must cope with a null element and answer 0.
  GetVoreApp().context.currentElement = std::make_unique<CCoordAxe>(testing::LibraryContext());
  double x = 0, y = 0;
  EXPECT_EQ(CursorCallback(0, &x, &y, nullptr, nullptr, 1), 1);
  RunLibraryEntry(1);
  EXPECT_EQ(GetVoreApp().CurrentElement(), nullptr);
  EXPECT_EQ(CursorCallback(0, &x, &y, nullptr, nullptr, 1), 0);
  EXPECT_EQ(StrainCallback(-1, &x, &y, nullptr, nullptr, 0), 0);
}

TEST_F(EntryTest, EveryCommandLeavesTheCurrentLayerAsItFoundIt) {
  BindToSheet();
  dt::CreateLayer(4, "Стены", 0);
  auto& doc = appbase::GetDocument2D();
  // The layer has to be current before the run, since the check is that the command ends on the
  // layer it started from.
  ASSERT_TRUE(doc->SetCurrentLayer(4));
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogSettings"}, {"click": "#2"}])"));
  RunLibraryEntry(17);
  EXPECT_EQ(doc->LayerNumber(doc->CurrentLayer(5)), 4);
}

// The installed library, run as the host runs it: each entry binds the drawing active at it, whatever
// the entry before bound. A fragment made active after a command in a sheet is refused with nothing drawn
// in it, and the sheet active again takes the next command.
TEST_F(EntryTest, EachEntryBindsTheDrawingActiveAtIt) {
  const auto library = host::testing::Library::Load(testing::InstalledRoot() + "/libs/Roda/Roda.dtw");
  // Loads the script and then runs the command: one pick at (x, 50) places an axis, and the
  // cancelled second request ends the placing. std::to_string turns 100 into 100.000000, which is
  // still a valid JSON number.
  const auto placeAxis = [&](double x) {
    ui::TheDriver().Load(nlohmann::json::parse(R"([
        {"form": "CDialogKoordAxe"}, {"choose": "#1066", "item": "Создать по точке и длине"}, {"click": "#1"},
        {"request": "cursor", "value": {"pick": [)" + std::to_string(x) + R"(, 50]}},
        {"request": "cursor", "cancel": true}])"));
    library->Run(kCmdAxis);
  };
  const dt::reference sheet = NewSheet();
  placeAxis(100);
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  ASSERT_NE(dt::CreateDocument(r), 0);
  // No script is loaded for this run, as the refusal has to come before the dialog opens.
  library->Run(kCmdAxis);
  EXPECT_EQ(Messages("Документ не активизирован или не является листом"), 1);
  EXPECT_TRUE(All<host::MacroData>().empty());
  ASSERT_TRUE(dt::SetActiveDocument(sheet));
  placeAxis(300);
  const std::vector<host::MacroData> axes = All<host::MacroData>();
  // Both axes are found in the sheet, at 100 and 300, so the command after the switch back drew
  // where the first one did.
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].placement.x, 100);
  EXPECT_EQ(axes[1].placement.x, 300);
  EXPECT_EQ(Messages("Документ не активизирован или не является листом"), 1);
}

TEST_F(EntryTest, TheExternalObjectOwnsItsElementAndAnswersOne) {
  BindToSheet();
  // Command 1 has no external object and gives null; the axis command gives one.
  EXPECT_EQ(CreateEXObject(GetVoreApp().context, 1), nullptr);
  dt::ILibExternalObject* object = CreateEXObject(GetVoreApp().context, kCmdAxis);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(static_cast<CEXApp*>(object)->Element()->mode, kModeExternal);
  void* same = nullptr;
  // A successful QueryInterface adds a reference, so the object now has two. The refused interface
  // below adds none, which leaves exactly two Release calls: the first answers 1, the second 0.
  // After that the pointer must not be used.
  ASSERT_EQ(object->QueryInterface(dt::kIidLibExternalObject, &same), dt::com::S_OK);
  EXPECT_EQ(same, object);
  EXPECT_NE(object->QueryInterface(dt::kIidLibHPObject, &same), dt::com::S_OK);
  EXPECT_EQ(object->SelectionChanged(), 1);
  EXPECT_EQ(object->Edited9(), 1);
  EXPECT_EQ(object->Release(), 1u);
  EXPECT_EQ(object->Release(), 0u);
}

}  // namespace
}  // namespace roda
