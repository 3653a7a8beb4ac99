#include <filesystem>

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "appbase/binding/dtobject_lib.h"
#include "appbase/binding/orvane_binding.h"
#include "dtobject/dtobject.h"
#include "appbase/files/catalog_objects.h"
#include "appbase/host/group_walker.h"
#include "appbase/host/macro_param.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "orvane/orvane.h"
#include "platform/module.h"

namespace appbase {
namespace {

std::string Dtobject() { return testing::InstalledRoot() + "/libs/plandir/dtobject.dtw"; }
std::string OrvaneBuild(const char* folder) { return testing::InstalledRoot() + "/outside/" + folder + "/orvane.dtw"; }

class OutsideTest : public testing::AppbaseTest {
 protected:
  void TearDown() override {
    SetDtobjectLib(nullptr);
    AppbaseTest::TearDown();
  }
  void CopyDtobjectBesideTheLibrary() const {
    std::filesystem::copy_file(Dtobject(), folder_ / "lib" / kDtobjectModule);
  }
};

TEST_F(OutsideTest, WithoutTheCatalogueLibraryEveryCallAnswersZero) {
  ASSERT_FALSE(platform::FindLoadedModule(kDtobjectModule).IsOpen());
  CDtobjectLib binding;
  EXPECT_FALSE(binding.IsBound());
  EXPECT_EQ(GetDtobjectNData(5), 0);
  EXPECT_EQ(SetDtobjectPlacement(5, 1, 2, 0, 1), 0);
  double level = 0;
  std::string text;
  dt::reference array = 0;
  EXPECT_EQ(CallDtobjectSetParamValue(5, 1, "x"), 0);
  EXPECT_EQ(CallDtobjectCreate(array, level, text), 0);
  CQvbRecord record;
  EXPECT_FALSE(record.ReadFromObject(5));
  EXPECT_EQ(record.Error(), CQvbRecord::kNotRead);
}

TEST_F(OutsideTest, ACallWithoutTheLibraryWideBindingLoadsTheLibraryForItselfAlone) {
  CopyDtobjectBesideTheLibrary();
  EXPECT_EQ(GetDtobjectNData(5), -1);  // the library answers: an element it does not know
  EXPECT_FALSE(platform::FindLoadedModule(kDtobjectModule).IsOpen());
}

TEST_F(OutsideTest, WhatWasHandedOverIsWhatTheLibraryAnswers) {
  ASSERT_TRUE(BindHost());
  CopyDtobjectBesideTheLibrary();
  CDtobjectLib binding;
  ASSERT_TRUE(binding.IsBound());
  EXPECT_TRUE(binding.Owns());
  SetDtobjectLib(&binding);
  std::string root;
  ASSERT_TRUE(GetHostRootDir(root));
  ASSERT_EQ(SetDtobjectObject(7, "Светильник", root + "libs\\plandir\\Object Library\\Lamps.lfr", 3, 1, 1, 2, 3, 4,
                              "a", "b", "c", 0, 1),
            1);
  EXPECT_EQ(GetDtobjectNData(7), 3);
  EXPECT_EQ(SetDtobjectPlacement(7, 10, 20, 90, 1), 1);
  const auto log = binding.Export("DtObjectLog") ? reinterpret_cast<dtobject::LogFn>(binding.Export("DtObjectLog"))()
                                                 : nullptr;
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->objects.at(7).libraryPath, "Lamps.lfr");
  EXPECT_EQ(log->objects.at(7).placement[2], 90);
  EXPECT_EQ(CallDtobjectSetParamValue(7, 5, "1500"), 1);
  ASSERT_EQ(log->objects.at(7).params.size(), 5u);
  EXPECT_EQ(log->objects.at(7).params[4], "1500");
  EXPECT_EQ(CallDtobjectSetParamValue(99, 1, "x"), 0);
  // Nobody chooses in the catalogue dialog: nothing is made.
  double level = 0;
  std::string chosen;
  dt::reference array = 0;
  EXPECT_EQ(CallDtobjectCreate(array, level, chosen), 0);
  EXPECT_EQ(array, 0);

  const char* values[] = {"ЛПО", "72", "1,5"};
  reinterpret_cast<dtobject::SetParamsFn>(binding.Export("DtObjectSetParams"))(7, values, 3);
  CQvbRecord record;
  record.AddCondition("ЛВО\nЛПО", 0, true);
  EXPECT_TRUE(record.ReadFromObject(7));
  EXPECT_EQ(record.Values().GetAt(2), "1,5");
  record.AddCondition("ЛВО\nЛСП", 0, true);
  EXPECT_FALSE(record.ReadFromObject(7));
  EXPECT_EQ(record.Error(), 0);
  EXPECT_EQ(record.Values().GetCount(), 0);
  record.AddCondition("x", 5, true);
  EXPECT_FALSE(record.ReadFromObject(7));
  EXPECT_EQ(record.Error(), CQvbRecord::kColumnBeyondValues);
}

// The points a group walker gathered go with an object as the walker's own host array; the library
// keeps their values, and an object handed over without an array keeps those it had.
TEST_F(OutsideTest, TheWalkersPointArrayIsHandedWithAnObject) {
  NewFragment();
  ASSERT_TRUE(AttachActiveDocument());
  CopyDtobjectBesideTheLibrary();
  CDtobjectLib binding;
  SetDtobjectLib(&binding);
  dt::Point(7, 8, 1);
  dt::Point(-1.5, 2, 1);
  CGroupWalker walker;
  walker.move = false;
  walker.Walk(GetDocument2D(), 0, kAnyObject);
  ASSERT_NE(walker.PointArray(), nullptr);
  ASSERT_EQ(SetDtobjectObject(9, "Светильник", "Lamps.lfr", 1, 10, 0, 0, 0, 0, "", "", "", 0, 0, nullptr, "",
                              walker.PointArray().get()),
            1);
  const auto log = reinterpret_cast<dtobject::LogFn>(binding.Export("DtObjectLog"))();
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->objects.at(9).points, (std::vector<double>{7, 8, -1.5, 2}));
  ASSERT_EQ(SetDtobjectObject(9, "Светильник", "Lamps.lfr", 1, 10, 0, 0, 0, 0, "", "", "", 0, 0), 1);
  EXPECT_EQ(log->objects.at(9).points.size(), 4u);
}

// A macro the catalogue library placed names it in its stored library text.
class NoFields final : public CMacroParam {
 public:
  void Exchange() override {}
};

TEST_F(OutsideTest, OnlyTheCatalogueLibrarysObjectsAreReadWhenAsked) {
  NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  CopyDtobjectBesideTheLibrary();
  CDtobjectLib binding;
  SetDtobjectLib(&binding);
  dt::Macro(0);
  dt::LineSeg(0, 0, 1, 1, 1);
  const dt::reference placed = dt::EndObj();
  dt::Macro(0);
  dt::LineSeg(0, 0, 1, 1, 1);
  const dt::reference own = dt::EndObj();
  NoFields block;
  ASSERT_TRUE(block.WriteToMacroDoc(placed, 1, "libs\\plandir\\DtObject.dtw", "Светильник", true, false, false));
  ASSERT_TRUE(block.WriteToMacroDoc(own, 1, "Dadezuvo\\Dadezuvo.dtw", "", true, false, false));
  ASSERT_EQ(SetDtobjectObject(placed, "Светильник", "Lamps.lfr", 1, 1, 0, 0, 0, 0, "", "", "", 0, 0), 1);
  ASSERT_EQ(SetDtobjectObject(own, "Своё", "Lamps.lfr", 1, 1, 0, 0, 0, 0, "", "", "", 0, 0), 1);
  const char* values[] = {"ЛПО"};
  const auto setParams = reinterpret_cast<dtobject::SetParamsFn>(binding.Export("DtObjectSetParams"));
  setParams(placed, values, 1);
  setParams(own, values, 1);
  CQvbRecord record;
  EXPECT_TRUE(record.ReadFromObject(placed, GetDocument2D(), true));
  EXPECT_EQ(record.ObjectName(), "Светильник");
  EXPECT_FALSE(record.ReadFromObject(own, GetDocument2D(), true));
  EXPECT_TRUE(record.ReadFromObject(own, GetDocument2D(), false));
}

TEST_F(OutsideTest, ALibraryTheHostHoldsIsBorrowedAndNeverFreed) {
  platform::Module hostCopy(Dtobject());
  ASSERT_TRUE(hostCopy);
  CDtobjectLib binding;
  ASSERT_TRUE(binding.IsBound());
  EXPECT_FALSE(binding.Owns());
  binding.Free();
  EXPECT_TRUE(platform::FindLoadedModule(kDtobjectModule).IsOpen());
}

TEST_F(OutsideTest, PathsUnderPlandirAreGivenRelativeToTheObjectLibrary) {
  ASSERT_TRUE(BindHost());
  std::string root;
  ASSERT_TRUE(GetHostRootDir(root));
  std::string inLibrary = root + "libs\\plandir\\Object Library\\Свет\\Lamps.LFR";
  MakeDtobjectRelativePath(inLibrary);
  EXPECT_EQ(inLibrary, "Свет\\Lamps.LFR");
  std::string besides = platform::ToUpperUtf8(root) + "Libs\\PlanDir\\Other\\Lamps.lfr";
  MakeDtobjectRelativePath(besides);
  EXPECT_EQ(besides, "..\\Other\\Lamps.lfr");
  std::string elsewhere = root + "libs\\Lamps.lfr";
  MakeDtobjectRelativePath(elsewhere);
  EXPECT_EQ(elsewhere, root + "libs\\Lamps.lfr");
  std::string relative = "Lamps.lfr";
  MakeDtobjectRelativePath(relative);
  EXPECT_EQ(relative, "Lamps.lfr");
}

TEST_F(OutsideTest, OrvaneIsCalledOnlyWhenTheHostHasItLoaded) {
  int flag1 = 0, flag2 = 0;
  EXPECT_FALSE(IsOrvaneLoaded());
  EXPECT_FALSE(CallOvGetLayerState("Слой 1", &flag1, &flag2));
  EXPECT_EQ(CallOvGetProjectPath(), "");
  EXPECT_EQ(CallOvRestoreLayers(), 0);
  {
    platform::Module partial(OrvaneBuild("OrvanePartial"));
    ASSERT_TRUE(partial);
    EXPECT_TRUE(IsOrvaneLoaded());
    EXPECT_EQ(CallOvGetProjectPath(), "");
  }
  platform::Module full(OrvaneBuild("Orvane"));
  ASSERT_TRUE(full);
  full.Function<orvane::SetProjectPathFn>("OrvaneSetProjectPath")("/projects/A");
  full.Function<orvane::SetAnswerFn>("OrvaneSetAnswer")("ovGetLayerState", 1);
  EXPECT_EQ(CallOvGetProjectPath(), "/projects/A");
  EXPECT_TRUE(CallOvGetLayerState("Слой 1", &flag1, &flag2));
  EXPECT_TRUE(CallOvActivateLayer("Слой 1") == false);
  full.Function<orvane::SetProjectPathFn>("OrvaneSetProjectPath")("");
  full.Function<orvane::SetAnswerFn>("OrvaneSetAnswer")("ovGetLayerState", 0);
}

TEST_F(OutsideTest, TheCatalogueCommandGetsItsFourTexts) {
  ASSERT_TRUE(BindHost());
  StartCatalogCommand("Светильники", "sys\\Dadezuvo.ini", "LAMP");
  platform::Module loaded = platform::FindLoadedModule(kDtobjectModule);
  ASSERT_TRUE(loaded) << loaded.Error();
  const auto logOf = loaded.Function<dtobject::LogFn>("DtObjectLog");
  ASSERT_NE(logOf, nullptr) << loaded.Error();
  const dtobject::Log* log = logOf();
  ASSERT_FALSE(log->handOvers.empty());
  EXPECT_EQ(log->handOvers.back().command, 101u);
  EXPECT_EQ(log->handOvers.back().texts,
            (std::vector<std::string>{"Светильники", "sys\\Dadezuvo.ini", "LAMP", "LAMP"}));
}

TEST(CatalogueReferences, SplitAndStrip) {
  CObjLibRecord record;
  std::string title, middle, last;
  SplitObjectRef("D:\\Cat\\Lamps.lfr|Потолочные|ЛПО|ЛПО 2x36", record, title, middle, last);
  EXPECT_EQ(record.texts[0], "D:\\Cat\\Lamps.lfr");
  EXPECT_EQ(middle, "|Потолочные|ЛПО|");
  EXPECT_EQ(last, "ЛПО 2x36");
  EXPECT_EQ(title, "Lamps.lfr");
  SplitObjectRef("ЛПО", record, title, middle, last);
  EXPECT_EQ(record.texts[0], "");
  EXPECT_EQ(last, "ЛПО");
  std::string name = "Светильники.LFR";
  StripLfrExt(name);
  EXPECT_EQ(name, "светильники");

  CQvbRecord fields;
  std::vector<std::string> twelve(12);
  twelve[11] = "a#b#c";
  fields.Values().CopyFrom(twelve);
  EXPECT_EQ(fields.GetField(1), "b");
  EXPECT_EQ(fields.GetField(5), "");
  EXPECT_EQ(fields.GetSubField("x#y", 0), "x");
  fields.Values().CopyFrom(std::vector<std::string>(11));
  EXPECT_EQ(fields.GetField(0), "");
  fields.AddConditionAt("B", 0, 2, 0, true);
  fields.Values().CopyFrom(std::vector<std::string>{"xxB"});
  EXPECT_TRUE(fields.Validate());
  fields.AddConditionAt("q", 0, 1, '#', true);
  fields.Values().CopyFrom(std::vector<std::string>{"p#q"});
  EXPECT_TRUE(fields.Validate());
}

}  // namespace
}  // namespace appbase
