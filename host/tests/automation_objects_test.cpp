#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/inspect.h"
#include "hostapi/attributes.h"
#include "hostapi/automation.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/layers.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;
using namespace dt::automation;

class AutomationObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("automation-objects-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "sys");
    platform::SetFolder(platform::kSysFolder, (folder_ / "sys").string());
    host::inspect::Reset();
  }
  void TearDown() override {
    platform::SetFolder(platform::kSysFolder, "");
    platform::SetFolder(platform::kLibsFolder, "");
    host::inspect::Reset();
    fs::remove_all(folder_);
  }
  static dt::reference NewSheet() {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.format.standard = {3, 1, 1};
    return dt::CreateDocument(r);
  }
  fs::path folder_;
  std::shared_ptr<IDraftonRoot> root_ = CreateDraftonObject();
};

TEST_F(AutomationObjects, ParameterStructuresKeepTheirPropertiesAndTheValueArrayCopies) {
  EXPECT_EQ(root_->NewParamStruct(76), nullptr);
  const auto user = root_->NewParamStruct(param::kUserParams);
  const auto variant = root_->NewParamStruct(param::kVariant);
  ASSERT_TRUE(user && variant);
  const auto values = user->Values();
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(variant->Values(), nullptr);

  EXPECT_FALSE(variant->SetProperty(5, std::string("no such property")));
  EXPECT_FALSE(variant->SetProperty(2, 3.5));  // a text property takes no number
  ASSERT_TRUE(variant->SetProperty(2, std::string("первый")));
  EXPECT_TRUE(values->Add(-1, *variant));
  variant->SetProperty(2, std::string("второй"));
  EXPECT_TRUE(values->Add(-1, *variant));
  EXPECT_TRUE(values->Add(0, *variant));
  EXPECT_FALSE(values->Add(7, *variant));
  ASSERT_EQ(values->Count(), 3);
  EXPECT_EQ(std::get<std::string>(values->Item(1)->Property(2)), "первый");  // a copy, not the item itself
  EXPECT_EQ(values->Item(3), nullptr);
  values->Clear();
  EXPECT_EQ(values->Count(), 0);

  const auto view = root_->NewParamStruct(param::kView);
  EXPECT_TRUE(view->SetProperty(4, std::int32_t{2}));  // an integer given to a real
  EXPECT_DOUBLE_EQ(std::get<double>(view->Property(4)), 2.0);
  view->Init();
  EXPECT_DOUBLE_EQ(std::get<double>(view->Property(4)), 1.0);
}

TEST_F(AutomationObjects, LibrariesLoadOnceByPathAndUnknownHandlesRunNothing) {
  EXPECT_EQ(root_->LoadLibrary((folder_ / "none.dtw").string()), 0);
  const std::string demolib = platform::FullPath(platform::kLibsFolder, "Demolib\\Demolib.dtw");
  const std::int32_t handle = root_->LoadLibrary(demolib);
  ASSERT_NE(handle, 0);
  EXPECT_EQ(root_->LoadLibrary(demolib), handle);
  const auto user = root_->NewParamStruct(param::kUserParams);
  EXPECT_FALSE(root_->RunLibraryCommand(handle + 1000, 101, *user));
}

TEST_F(AutomationObjects, AFolderOfTheLibrariesIsTheRunsCopyAndFilesStayWhereInstalled) {
  fs::create_directories(folder_ / "libs" / "Cat" / "sys");
  std::ofstream(folder_ / "libs" / "Cat" / "sys" / "a.ini") << "x";
  std::ofstream(folder_ / "libs" / "Cat" / "lib.dtw") << "x";
  platform::SetFolder(platform::kLibsFolder, (folder_ / "libs").string());
  EXPECT_EQ(root_->FullPathInFolder("Cat\\lib.dtw", 1), (folder_ / "libs" / "Cat" / "lib.dtw").string());
  const std::string copy = root_->FullPathInFolder("cat", 1);
  EXPECT_EQ(copy, (folder_ / "sys" / "libs" / "cat").string());
  EXPECT_TRUE(fs::exists(fs::path(copy) / "sys" / "a.ini"));
  std::ofstream(fs::path(copy) / "sys" / "a.ini") << "changed";
  EXPECT_EQ(root_->FullPathInFolder("cat", 1), copy);  // made once, kept
  std::ifstream installed(folder_ / "libs" / "Cat" / "sys" / "a.ini");
  std::string text;
  installed >> text;
  EXPECT_EQ(text, "x");
}

TEST_F(AutomationObjects, AttributesByKeysKeepRawRowsAndLayersSurviveAFile) {
  std::ofstream(folder_ / "sys" / "t.lat") << "120176724577 1 \"Идентификатор\" \"Значение\"\n";
  NewSheet();
  const dt::reference line = dt::LineSeg(0, 0, 1, 0, 1);
  dt::AttrInfoRecord info{};
  info.keys[0] = 1;
  info.keys[1] = 10;
  const std::string lat = (folder_ / "sys" / "t.lat").string();
  EXPECT_EQ(dt::CreateAttrFromRecord(line, info, 5.0, lat), 0);  // no such type
  const dt::reference attribute = dt::CreateAttrFromRecord(line, info, 120176724577.0, lat);
  ASSERT_NE(attribute, 0);
  const double value = 12.5;
  EXPECT_EQ(dt::WriteAttrRow(attribute, 0, 0, &value, sizeof value, ""), 1);
  EXPECT_EQ(dt::WriteAttrRow(attribute, 0, 0, &value, sizeof value, "secret"), 0);

  const auto find = [&](dt::AttrKeys keys) {
    const dt::reference it = dt::CreateAttrIteratorByKeys(line, keys, 120176724577.0);
    const dt::reference found = dt::MoveAttrIterator(it, dt::kFirstObject);
    dt::DeleteAttrIterator(it);
    return found;
  };
  EXPECT_EQ(find({{0, 0, 0, 0}}), attribute);
  EXPECT_EQ(find({{1, 10, 0, 0}}), attribute);
  EXPECT_EQ(find({{2, 0, 0, 0}}), 0);

  dt::CreateLayer(3, "Оси", 2);
  const std::string file = (folder_ / "layers.hdw").string();
  ASSERT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file));
  host::inspect::Reset();
  ASSERT_NE(dt::OpenDocument(file, false), 0);
  const auto* doc = host::inspect::ActiveDocument();
  ASSERT_EQ(doc->layers.size(), 1u);
  EXPECT_EQ(doc->layers[0].name, "Оси");
  EXPECT_EQ(doc->layers[0].number, 3);
  ASSERT_EQ(doc->attributes.size(), 1u);
  double back = 0;
  EXPECT_TRUE(dt::ReadAttrRow(doc->attributes[0].ref.value(), 0, 0, &back, sizeof back));
  EXPECT_DOUBLE_EQ(back, 12.5);
  EXPECT_EQ(doc->attributes[0].keys[1], 10);
}

}  // namespace

namespace {

TEST_F(AutomationObjects, CrossingsCurvesAndLentLineStylesOfTheDocument) {
  NewSheet();
  const auto doc = root_->ActiveDocument2D();
  const auto math = root_->Mathematic2D();
  ASSERT_TRUE(doc && math);
  const dt::reference segment = doc->DrawLine(0, 0, 100, 0, 1);
  const dt::reference line = doc->DrawInfiniteLine(50, 50, 90);
  const dt::reference circle = doc->DrawCircle(50, 0, 10, 1);
  const auto points = root_->NewArray(kPointArray);
  EXPECT_EQ(math->ObjectCrossings(line, segment, *points), 1);
  EXPECT_EQ(math->ObjectCrossings(segment, circle, *points), 2);
  ASSERT_EQ(points->Count(), 3);
  const auto p = root_->NewParamStruct(param::kPoint);
  ASSERT_TRUE(points->Read(0, *p));
  EXPECT_DOUBLE_EQ(std::get<double>(p->Property(1)), 50);
  EXPECT_DOUBLE_EQ(std::get<double>(p->Property(2)), 0);
  double x = -1, y = -1;
  EXPECT_EQ(math->IsCurve(segment, x, y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(math->IsCurve(line, x, y), 1);
  doc->BeginMacro(0);
  doc->DrawLine(0, 0, 1, 1, 1);
  const dt::reference macro = doc->EndText();
  EXPECT_EQ(math->IsCurve(macro, x, y), 0);
  EXPECT_TRUE(doc->DeleteObject(line));

  // A line style a library lends: refused while the file is missing, a number of 1000 on once it is there.
  const auto descriptor = root_->NewParamStruct(param::kCurveStyleDescriptor);
  ASSERT_TRUE(descriptor);
  descriptor->Init();
  descriptor->SetProperty(1, root_->AttributeTypeFolder(0) + "\\Lines.lcs");
  descriptor->SetProperty(2, std::int32_t{100});
  descriptor->SetProperty(3, std::int32_t{1});
  EXPECT_NE(doc->CheckCurveStyle(1, *descriptor, 1), 0);
  EXPECT_EQ(doc->AttachCurveStyle(1, *descriptor, 1), 0);
  std::ofstream(folder_ / "sys" / "Lines.lcs") << R"({"styles": [{"number": 100, "name": "a", "dashes": [3, 1]}]})";
  EXPECT_EQ(doc->CheckCurveStyle(1, *descriptor, 1), 0);
  const int number = doc->AttachCurveStyle(1, *descriptor, 1);
  EXPECT_GE(number, 1000);
  EXPECT_EQ(doc->AttachCurveStyle(1, *descriptor, 1), number);
}

}  // namespace
