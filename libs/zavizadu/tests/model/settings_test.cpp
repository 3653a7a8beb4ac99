/*
 * Writes small settings files, loads them through the shared configuration object and checks what
 * comes back and what is saved. A value can come from the file, from the default used when its key
 * is missing, or from memory, and the tests keep these three apart. Where values are held in
 * memory, DeleteCfg() drops the object so that the next Cfg() call has to read the file. The save
 * calls take a flag, and the file changes only when it is true.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "zavizadu/base/cfg_zavizadu.h"
#include "platform/paths.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class SettingsTest : public testing::ZavizaduTest {};

TEST_F(SettingsTest, FreshFileGivesFileDefaultsNotMadeValues) {
  // A default-constructed block and a load without stored keys differ on purpose in this check: 3
  // against 10 for dMinPersStep, 1 against 0 for nLineStyle.
  const DlgSetupParam made;
  EXPECT_EQ(made.dMinPersStep, 3.0);
  EXPECT_EQ(made.nLineStyle, 1);
  const DlgSetupParam& s = Cfg().LoadSetup();
  EXPECT_EQ(s.dMinPersStep, 10.0);
  EXPECT_EQ((std::vector<int>{s.nCreateSpc, s.nShowDim, s.nLineStyle, s.nShowForm, s.nShowLight, s.nUseDO,
                              s.nUseCopyObjEx}),
            (std::vector<int>{1, 1, 0, 1, 0, 0, 0}));
}

TEST_F(SettingsTest, SetupChecksClampFlagsAndRealsTakeTheDecimalComma) {
  struct Case {
    const char* key;
    const char* stored;
    double expected;
  };
  // Out-of-range values are not all treated alike: nLineStyle 5 falls to 0, the nShow flags become
  // 1, and nUseDO keeps its 3. Text that is no number reads as 0, not as the default, which for
  // nCreateSpc is 1.
  const Case cases[] = {
      {"nLineStyle", "5", 0}, {"nShowDim", "7", 1}, {"nShowForm", "-1", 1}, {"nShowLight", "2", 1},
      {"nUseDO", "3", 3},     {"dMinPersStep", "2,5", 2.5}, {"nCreateSpc", "abc", 0},
  };
  for (const auto& c : cases) {
    WriteIni(std::string("[DTA_DLG_SETUP]\n") + c.key + "=" + c.stored + "\n");
    // Without this, the next case could be answered from the values loaded for the previous one.
    DeleteCfg();
    const DlgSetupParam& s = Cfg().LoadSetup();
    const std::string key = c.key;
    const double got = key == "nLineStyle"     ? s.nLineStyle
                       : key == "nShowDim"     ? s.nShowDim
                       : key == "nShowForm"    ? s.nShowForm
                       : key == "nShowLight"   ? s.nShowLight
                       : key == "nUseDO"       ? s.nUseDO
                       : key == "dMinPersStep" ? s.dMinPersStep
                                               : s.nCreateSpc;
    EXPECT_EQ(got, c.expected) << c.key << "=" << c.stored;
  }
  // Written back with a point and one decimal.
  WriteIni("[DTA_DLG_SETUP]\ndMinPersStep=2,5\n");
  DeleteCfg();
  Cfg().LoadSetup();
  Cfg().SaveSetup(true);
  EXPECT_NE(IniText().find("dMinPersStep=2.5\n"), std::string::npos) << IniText();
}

TEST_F(SettingsTest, ListsComeFromTheFileOrTheirBuiltInValues) {
  // An empty list and a missing one both take the built-in values: lstStepArm is present but
  // empty, while lstWxHyf and lstHzf have no key at all.
  WriteIni("[DTA_ARM]\nlstStepArm=\nlstOutPutArm=45|90|\n[DTA_FORM]\nlstHz_set=1,5|2.5|\n");
  CArmLists& lists = Cfg().GetArmLists();
  EXPECT_EQ(lists.lstStepArm.values, BuiltInSteps());
  EXPECT_EQ(lists.lstStepArm.values.size(), 16u);
  EXPECT_EQ(lists.lstOutPutArm.values, (std::vector<std::int32_t>{45, 90}));
  EXPECT_EQ(lists.lstOutPutArm.text, "45\n90\n");
  // Read once: values the dialogs add stay.
  lists.lstOutPutArm.values.push_back(120);
  EXPECT_EQ(Cfg().GetArmLists().lstOutPutArm.values.size(), 3u);

  // Called once with the result unused: the second call must not append the file's entries again,
  // so lstHz_set still holds two.
  Cfg().GetFormLists();
  const CFormLists& form = Cfg().GetFormLists();
  EXPECT_EQ(form.lstHz_set, (std::vector<double>{1.5, 2.5}));
  EXPECT_EQ(form.lstWxHyf.size(), 16u);
  EXPECT_EQ(form.lstHzf.front(), 80);

  // The 120 added above lives in memory only. Saving with false leaves the file without it, and
  // saving with true writes it.
  Cfg().SaveArmLists(false);
  EXPECT_EQ(IniText().find("120"), std::string::npos);
  Cfg().SaveArmLists(true);
  EXPECT_NE(IniText().find("lstOutPutArm=45|90|120|"), std::string::npos) << IniText();
}

// A list keeps the bounds its single value has: an entry no dialog accepts is left out, and a list of
// none but such entries reads as the built-in one.
TEST_F(SettingsTest, ListsLeaveOutEntriesPastTheBoundsOfTheirSingleValues) {
  // The limits themselves are accepted: 20000 and 200000 stay, 20001 below zero and 200001 go. An
  // outlet may be negative, as -25 shows, but a step of 0 is dropped. 99999999999 does not fit
  // into 32 bits and is dropped too.
  WriteIni("[DTA_ARM]\nlstStepArm=2147483647|0|150|99999999999|\nlstOutPutArm=-20001|-25|20000|\n"
           "[DTA_FORM]\nlstWxHyf=200001|-1|\nlstHzf=300|200000|\n");
  const CArmLists& arm = Cfg().GetArmLists();
  EXPECT_EQ(arm.lstStepArm.values, (std::vector<std::int32_t>{150}));
  EXPECT_EQ(arm.lstStepArm.text, "150\n");
  EXPECT_EQ(arm.lstOutPutArm.values, (std::vector<std::int32_t>{-25, 20000}));
  const CFormLists& form = Cfg().GetFormLists();
  EXPECT_EQ(form.lstWxHyf.size(), 16u) << "the built-in sizes";
  EXPECT_EQ(form.lstHzf, (std::vector<std::int32_t>{300, 200000}));
}

TEST_F(SettingsTest, BarDefaultsKeepTheCyrillicClassByteExact) {
  const CArmParam& work = Cfg().GetArmWork();
  // Compared byte by byte because the Latin letter A looks the same but is the single byte 41, and
  // a class spelled with it would not be equal.
  EXPECT_EQ(work.strClass, "\xD0\x90-III");  // Cyrillic А, Latin -III
  EXPECT_EQ(work.nDiameter, 10);
  EXPECT_EQ(work.nStep, 100);
  EXPECT_EQ(work.nOutPut, 25);
  CArmParam other = work;
  other.strClass = "Вр-I";
  other.nDiameter = 4;
  Cfg().SaveArmOther(other, true);
  // Forces the values below to be read from the file that was just saved.
  DeleteCfg();
  EXPECT_EQ(Cfg().GetArmOther().strClass, "Вр-I");
  EXPECT_EQ(Cfg().GetArmOther().nDiameter, 4);
}

TEST_F(SettingsTest, SaveGridWithoutTheFileFlagLeavesTheFile) {
  WriteIni("[DTA_DLG_GRID]\nnWxf=1500\ndProtectArm=30\n");
  CGridParam grid;
  Cfg().LoadGrid(grid);
  EXPECT_EQ(grid.form.nWxf, 1500);
  EXPECT_EQ(grid.form.nHyf, 1000);
  EXPECT_EQ(grid.dProtectArm, 30);
  EXPECT_EQ(grid.arm1.nStep, 100);
  grid.form.nWxf = 2000;
  Cfg().SaveGrid(grid, false);
  CGridParam again;
  Cfg().LoadGrid(again);
  // The 2000 passed with the flag false has not reached the next load, which still gives the
  // file's 1500.
  EXPECT_EQ(again.form.nWxf, 1500);
  Cfg().SaveGrid(grid, true);
  Cfg().LoadGrid(again);
  EXPECT_EQ(again.form.nWxf, 2000);
}

// A size or step no dialog accepts (2^31-1 makes a mesh of millions of bars) reads as the key's default.
TEST_F(SettingsTest, SizesAndStepsBeyondWhatTheDialogsAcceptReadAsTheirDefaults) {
  WriteIni("[DTA_DLG_GRID]\nnWxf=2147483647\nnHyf=-5\nnHzf=200000\n[DTA_ARM]\nnStepArmWork=0\nnStepArmOther=20001\n");
  CGridParam grid;
  Cfg().LoadGrid(grid);
  EXPECT_EQ(grid.form.nWxf, 1000);
  EXPECT_EQ(grid.form.nHyf, 1000);
  // 200000 is the largest size accepted, so it is kept while its neighbours fall back to 1000.
  EXPECT_EQ(grid.form.nHzf, 200000);
  EXPECT_EQ(grid.arm1.nStep, 100);
  EXPECT_EQ(grid.arm2.nStep, 100);
}

TEST_F(SettingsTest, OpeningSideAndBindingKeys) {
  CAmbrasureParam opening;
  opening.nAddArmSide = 0;
  // Set to differ from nAddArmSide, to show which of the two is stored. The file receives 0, and
  // on loading both members take that one value.
  opening.nAddArmSideKept = 1;
  opening.nAddArmBinder = 1;
  Cfg().SaveAmbrasure(opening, true);
  const std::string text = IniText();
  EXPECT_NE(text.find("nAddArmSideToGrid=0"), std::string::npos);
  EXPECT_NE(text.find("nAddArmBinderToGrid=1"), std::string::npos);
  CAmbrasureParam read;
  Cfg().LoadAmbrasure(read);
  EXPECT_EQ(read.nAddArmSide, 0);
  EXPECT_EQ(read.nAddArmSideKept, 0);
  EXPECT_EQ(read.nAddArmBinder, 1);
  EXPECT_EQ(read.dProtectGrid, 10);
}

TEST_F(SettingsTest, DistributionBlockDefaultsAndFlagsAsOne) {
  const DistribParam& d = Cfg().LoadDistribParam();
  EXPECT_EQ((std::vector<int>{d.bDistByPoint, d.bDrawBothDir, d.bDrawEndObjInDir, d.nCountObjInOneDirFix,
                              d.bUseContur, d.bDrawInsideContur, d.bUseColoringContur, d.bDelBaseMacro, d.bLimCount}),
            (std::vector<int>{0, 0, 1, 5, 0, 1, 0, 1, 0}));
  EXPECT_EQ(d.dDistBeetwenObjX, 0.0);
  WriteIni("[DTA_DISTRIBUTION]\nbLimCount=7\ndDistBeetwenObjX=12,5\n");
  // No DeleteCfg() is needed here: this block is read from the file on each load. The 7 becomes 1,
  // as the member is a flag.
  EXPECT_EQ(Cfg().LoadDistribParam().bLimCount, 1);
  Cfg().SaveDistribParam(true);
  const std::string text = IniText();
  // Reals of this block are written with a point and two decimals, where dMinPersStep has one.
  EXPECT_NE(text.find("dDistBeetwenObjX=12.50"), std::string::npos) << text;
  EXPECT_NE(text.find("dDistBeetwenObjY=0.00"), std::string::npos);
  EXPECT_NE(text.find("bLimCount=1"), std::string::npos);
}

TEST_F(SettingsTest, ObjectLibrariesAreFilledOnlyWhenMissingOrEmpty) {
  // Both sections use the same key, one filled and one empty. The user's entry must survive while
  // the empty one receives the default library.
  WriteIni("[SHANK]\nDlgObjLibs=..\\my.lfr$\n[ZD]\nDlgObjLibs=\n");
  Cfg().CheckObjLibs();
  const std::string text = IniText();
  EXPECT_NE(text.find("DlgObjLibs=..\\my.lfr$\n"), std::string::npos) << text;
  EXPECT_NE(text.find("DlgObjLibs=..\\КЖ\\01 Армирование\\Закладные детали Серия 3.400-6_76.lfr$"), std::string::npos)
      << text;
}

TEST_F(SettingsTest, AttributeTypesAreFoundBesideTheLibraryNeverInTheCurrentFolder) {
  // A file of that name in the process's current folder is no candidate.
  const auto before = std::filesystem::current_path();
  std::filesystem::create_directories(folder_ / "cwd");
  // The current folder belongs to the whole process, so it is put back before the checks, which
  // would otherwise run in the stray folder.
  std::filesystem::current_path(folder_ / "cwd");
  std::ofstream(folder_ / "cwd" / "zavizadu.lat") << "# stray";
  Cfg();
  const std::string stray = GetLatPath();
  std::filesystem::current_path(before);
  EXPECT_NE(stray, "zavizadu.lat");
  EXPECT_FALSE(std::filesystem::exists(stray)) << stray;

  // Starts again with a new configuration object, so that the path is looked up with the libDir
  // set on the next line.
  DeleteCfg();
  app_.libDir = testing::InstalledRoot() + "/libs/Zavizadu/";
  Cfg();
  const std::string installed = GetLatPath();
  // The path found may need resolving before the file system can use it, hence ResolvePath.
  EXPECT_TRUE(std::filesystem::exists(platform::ResolvePath(installed))) << installed;
}

}  // namespace
}  // namespace zavizadu
