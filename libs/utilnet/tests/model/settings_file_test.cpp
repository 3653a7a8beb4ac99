// Utilnet.cfg: the built-in tree when there is none, a read of a written tree, and what a damaged or
// missing file, a missing line-style library and a path too long for the host's record do.

#include <gtest/gtest.h>

#include <filesystem>

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Puts CLibParam through Load and Save against the file at CfgPath(), then loads a second, fresh
// object to see what really reached the disk. Trees are compared as whole values, so a member lost
// in writing or reading shows up without being named. Library files and the line-style library are
// put in place or removed before Load, because the result depends on what it finds on disk.
// Refused loads are recognised by the traced message text as well as by the return value.
class SettingsFile : public testing::UtilnetTest {};

// Returns a reference into the given tree, so it holds only as long as the section and system
// vectors are not resized. The first match in section order wins. An unknown name throws, which
// ends the test as failed instead of returning something unusable.
const CSystemProp& SystemNamed(const CLibParam& root, const std::string& name) {
  for (const auto& part : root.parts) {
    for (const auto& system : part.systems) {
      if (system.common.name == name) return system;
    }
  }
  throw std::runtime_error("no system " + name);
}

TEST_F(SettingsFile, NoFileWritesTheBuiltInTreeAtOnce) {
  CLibParam root;
  ASSERT_TRUE(root.Load());
  EXPECT_TRUE(std::filesystem::exists(CfgPath()));
  EXPECT_FALSE(Traced("message"));
  ASSERT_EQ(root.parts.size(), 5u);
  std::size_t systems = 0;
  for (const auto& part : root.parts) systems += part.systems.size();
  // The sum runs over the five sections, so a system listed under the wrong section would not show
  // here, but a lost or doubled one would.
  EXPECT_EQ(systems, 41u);
  EXPECT_EQ(root.parts[0].common.name, "Технология (ТХ)");
  EXPECT_EQ(root.CurrentSystem()->common.name, "Т5 - Трубопровод горячей воды (технологический), подающий");

  const CSystemProp& t0 = SystemNamed(root, "Т0 - Теплопровод (общее назначение)");
  EXPECT_EQ(t0.common.orderNumber, 100);
  EXPECT_EQ(t0.common.prefix, "Т0.");
  EXPECT_EQ(t0.layers.segmentLayer, CLayerProp(200, 150, "Т0-трубы"));
  EXPECT_EQ(t0.layers.elementLayer, CLayerProp(201, 0, "ОВ(отопление)-элементы"));
  EXPECT_EQ(t0.layers.annotationLayer, CLayerProp(202, 0, "ОВ(отопление)-оформление"));
  EXPECT_EQ(t0.styles.dismantled, CDisplayStyle(304, 302, 316));
  EXPECT_EQ(t0.displayMode, kGeneratricesWithAxis);
  for (const auto& part : root.parts) {
    for (const auto& system : part.systems) {
      // One system differs in its third style number: Т8 expects 315, the others 310. The name is
      // compared in full, so renaming Т8 in the built-in tree makes this line expect 310 for it.
      const int single = system.common.name == "Т8 - Конденсатопровод" ? 315 : 310;
      EXPECT_EQ(system.styles.designed, CDisplayStyle(300, 301, single)) << system.common.name;
    }
  }
  // The comparison covers the order too. Order matters to users of the list: the style tests take
  // entry 1 as the section's style, which is 703 here.
  EXPECT_EQ(root.parts[4].common.specStyles,
            (std::vector<CSpecStyle>{{700, "0 Спецификация оборудования (ГОСТ 21.101-97 Ф7)"},
                                     {703, "5 Спецификация ГСВ. ГОСТ 21.101-97 Ф7"},
                                     {713, "6 Спецификация оборудования, изделий и материалов, ГСВ. ГОСТ 21.110-95 Ф1"}}));

  // What was written reads back as the same tree.
  CLibParam again;
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.parts, root.parts);
  EXPECT_EQ(again.libProp, root.libProp);
}

TEST_F(SettingsFile, LibrariesAreListedWhenTheirFilesExist) {
  // There is no settings file yet, so Load makes the built-in tree and lists the library files it
  // can find at that moment. Both files therefore have to exist before it.
  Touch(ElementFolder() / "02 Трубопроводная арматура" / "Задвижки.lfr");
  Touch(ElementFolder() / "03 Оборудование" / "Фильтры.lfr");
  CLibParam root;
  ASSERT_TRUE(root.Load());
  for (std::size_t i = 0; i < root.parts.size(); ++i) {
    const CPartLibs& libs = root.parts[i].libs;
    EXPECT_EQ(libs.lists[2], (std::vector<std::string>{"\\02 Трубопроводная арматура\\Задвижки.lfr"})) << i;
    // The filters are listed in sections 0 to 3; the gas section, index 4, has no such entry even
    // though the file exists.
    EXPECT_EQ(libs.lists[0].size(), i < 4 ? 1u : 0u) << i;
    EXPECT_EQ(libs.lists[1].size(), 1u) << i;  // the pipes come with the library
    // The bends and gaskets come with the library too, where a section lists them by that name.
    for (const auto& part : libs.lists[3]) EXPECT_EQ(part, "\\04 Детали трубопроводов\\Отводы ГОСТ 17375-2001.lfr") << i;
    for (const auto& other : libs.lists[4]) EXPECT_EQ(other, "\\05 Прочие элементы\\Прокладки ГОСТ 15180-86.lfr") << i;
    EXPECT_LE(libs.lists[3].size(), 1u) << i;
    EXPECT_LE(libs.lists[4].size(), 1u) << i;
  }
}

TEST_F(SettingsFile, TheGasSectionSpellsThreeNamesWithoutTheBlank) {
  // All names on disk are spelled with the blank. The gas section misses two of these six, leaving
  // 4, and also the gasket file below, leaving 0: together the three names of the test's title.
  for (const char* name : {"Заглушки ГОСТ 17379-2001.lfr", "Отводы ГОСТ 17375-2001.lfr", "Отводы ГОСТ 22793-83.lfr",
                           "Переходы ГОСТ 22826-83.lfr", "Переходы ГОСТ 17378-2001.lfr", "Тройники ГОСТ 17376-2001.lfr"})
    Touch(ElementFolder() / "04 Детали трубопроводов" / name);
  Touch(ElementFolder() / "05 Прочие элементы" / "Прокладки ГОСТ 15180-86.lfr");
  CLibParam root;
  ASSERT_TRUE(root.Load());
  EXPECT_EQ(root.parts[0].libs.lists[3].size(), 6u);
  EXPECT_EQ(root.parts[0].libs.lists[4].size(), 1u);
  EXPECT_EQ(root.parts[4].libs.lists[3].size(), 4u);
  EXPECT_TRUE(root.parts[4].libs.lists[4].empty());
}

TEST_F(SettingsFile, AWrittenTreeReadsBackMemberForMember) {
  CLibParam root;
  ASSERT_TRUE(root.Load());
  // This system becomes the current one further down through curPart 1 and curSystem 2, so
  // CurrentSystem() of the reloaded tree must lead back to it.
  CSystemProp& system = root.parts[1].systems[2];
  CQvbParam param;
  param.value = 57.0;
  param.propRef = "DN";
  param.markG = 3;
  system.GetParamMap(kSegmentKind).params["DN1"] = param;
  system.GetParamMap(kSegmentKind).libPath = "\\01 Трубы\\Трубы ГОСТ 10704-91.lfr|Труба 5701";
  CSpcColArr columns;
  // Quotes inside a text, like the bar and backslashes in the path above, have to come through the
  // file unchanged.
  columns.texts = {"A0", "\"шт.\""};
  columns.fixedSection = true;
  columns.sectionNumber = 4;
  system.GetSpcMap(kFittingKind).bySpecStyle[711] = columns;
  system.styles.text1 = "Задвижка";
  system.styles.riserDiameter = 12;
  system.displayMode = kSingleLine;
  root.libProp.curPart = 1;
  root.libProp.floorLevel = -150.5;
  root.segPanelProp.value2 = 9;
  root.parts[1].curSystem = 2;
  root.Save();

  CLibParam again;
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.libProp, root.libProp);
  EXPECT_EQ(again.segPanelProp, root.segPanelProp);
  EXPECT_EQ(again.CurrentSystem()->styles.riserDiameter, 5.0);  // not stored
  // The reloaded tree has the default 5 here, not the 12 set before saving. Levelling this one
  // member lets the comparison of the whole tree cover all the others.
  system.styles.riserDiameter = 5.0;
  EXPECT_EQ(again.parts, root.parts);
}

TEST_F(SettingsFile, ACutOrEmptyFileGivesTheBuiltInTreeAndStaysUntilTheNextSave) {
  CLibParam written;
  ASSERT_TRUE(written.Load());
  // Marks the saved tree as different from the built-in one. An empty comment after loading the
  // cut file then proves that the sections read before the cut were dropped too.
  written.parts[2].systems[0].common.comment = "изменено";
  written.Save();
  const auto full = ReadBytes(CfgPath());
  // Cut inside the third section, and empty.
  for (const std::size_t size : {full.size() * 3 / 5, std::size_t{0}}) {
    const std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
    WriteBytes(CfgPath(), cut);
    CLibParam root;
    ASSERT_TRUE(root.Load());
    EXPECT_FALSE(Traced("message"));
    EXPECT_EQ(root.parts.size(), 5u);
    EXPECT_EQ(root.parts[2].systems[0].common.comment, "");
    // Load must leave the damaged bytes alone, so that the user's data is not lost just by
    // starting up.
    EXPECT_EQ(ReadBytes(CfgPath()), cut);
    // The next save keeps the damaged file beside the new one.
    root.Save();
    // In the second round a .bad file from the first round already exists; it has to be replaced
    // by the empty one.
    EXPECT_EQ(ReadBytes(CfgPath() + ".bad"), cut);
    EXPECT_NE(ReadBytes(CfgPath()), cut);
  }
}

TEST_F(SettingsFile, AMissingLineStyleLibraryStopsEveryLoadAndTheFileIsReadAgain) {
  std::filesystem::remove(LibraryFolder() / "Utilnet.lcs");
  CLibParam root;
  EXPECT_FALSE(root.Load());
  EXPECT_EQ(CountTraced("Невозможно открыть файл стилей линий"), 1);
  // Another program changes the file between two attempts: the second reads it again.
  CLibParam other;
  // This load fails as well, for the same missing library, so its result is not asserted. Its
  // message counts, though: one from root, one from here and one from root's second attempt make
  // the 3 below.
  other.Load();
  other.parts.resize(1);
  other.Save();
  EXPECT_FALSE(root.Load());
  // One section instead of five shows that the settings were read anew, although the load as a
  // whole still fails.
  EXPECT_EQ(root.parts.size(), 1u);
  EXPECT_EQ(CountTraced("Невозможно открыть файл стилей линий"), 3);
}

TEST_F(SettingsFile, ALineStylePathTooLongForTheRecordIsRefusedNotCut) {
  // 240 characters stay below the usual limit of 255 for a single name, while the full path with
  // the folder and file name grows beyond the record.
  const std::filesystem::path deep = folder_ / std::string(240, 'd');
  std::filesystem::create_directories(deep);
  // The library really exists at the long path, so the refusal can come from the length and not
  // from a missing file.
  std::filesystem::copy(LibraryFolder(), deep, std::filesystem::copy_options::recursive);
  libkit::SetLibraryDirForTests(deep.string() + "/");
  CLibParam root;
  EXPECT_FALSE(root.Load());
  EXPECT_TRUE(Traced("Невозможно открыть файл стилей линий"));
  // The record stays empty. A shortened path could name a different file.
  EXPECT_EQ(root.lineStyleLib.library[0], '\0');
}

TEST_F(SettingsFile, CurrentIndexesAreBroughtIntoRange) {
  CLibParam root;
  ASSERT_TRUE(root.Load());
  root.libProp.curPart = 9;
  root.parts[4].curSystem = -1;
  root.parts[0].curSystem = 40;
  root.Save();
  CLibParam again;
  ASSERT_TRUE(again.Load());
  // Too large an index goes to the last entry and a negative one to the first: 9 becomes 4 of five
  // sections, -1 becomes 0, and 40 becomes 3 in a section of four systems.
  EXPECT_EQ(again.libProp.curPart, 4);
  EXPECT_EQ(again.parts[4].curSystem, 0);
  EXPECT_EQ(again.parts[0].curSystem, 3);
  // Without sections no index is valid, so callers of CurrentSystem() have to expect null.
  again.parts.clear();
  again.ClampCurrent();
  EXPECT_EQ(again.CurrentSystem(), nullptr);
}

}  // namespace
}  // namespace utilnet
