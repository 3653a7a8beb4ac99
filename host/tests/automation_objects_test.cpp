#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "host/inspect.h"
#include "hostapi/attributes.h"
#include "hostapi/automation.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/layers.h"
#include "hostapi/macro_parts.h"
#include "hostapi/objects.h"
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
  EXPECT_EQ(root_->NewParamStruct(999), nullptr);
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

// Document calls 56, 57 and 19: a hatch and a colour fill round their boundaries, kept in the file.
TEST_F(AutomationObjects, HatchesAndColourFillsCloseInTurnAndSurviveTheFile) {
  NewSheet();
  const auto doc = root_->ActiveDocument2D();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->EndText(), 0);  // nothing begun
  const auto triangle = [&] {
    doc->DrawLine(0, 0, 10, 0, 2);
    doc->DrawLine(10, 0, 10, 10, 2);
    doc->DrawLine(10, 10, 0, 0, 2);
  };
  ASSERT_TRUE(doc->BeginMacro(0));
  ASSERT_TRUE(doc->BeginColourFill(0x0000FF));
  triangle();
  const dt::reference fill = doc->EndText();
  ASSERT_TRUE(doc->BeginHatch(3, 30, 2.5, 0, 0, 0));
  triangle();
  const dt::reference hatch = doc->EndText();
  const dt::reference macro = doc->EndText();
  ASSERT_NE(fill, 0);
  ASSERT_NE(hatch, 0);
  ASSERT_NE(macro, 0);
  EXPECT_EQ(doc->EndText(), 0);
  EXPECT_FALSE(doc->BeginColourFill(-1));

  const std::string file = (folder_ / "fills.hdw").string();
  ASSERT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file));
  host::inspect::Reset();
  ASSERT_NE(dt::OpenDocument(file, false), 0);
  std::vector<host::HatchData> read;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (const auto* h = std::get_if<host::HatchData>(&o.data)) read.push_back(*h);
  }
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].fill, 0x0000FF);
  EXPECT_EQ(read[0].boundary.size(), 3u);
  EXPECT_EQ(read[1].fill, -1);
  EXPECT_EQ(read[1].style, 3);
  EXPECT_DOUBLE_EQ(read[1].step, 2.5);
}

}  // namespace

namespace {

// Document calls 93 and 20: the current layer takes the objects made after it was chosen.
TEST_F(AutomationObjects, TheCurrentLayerTakesTheNewObjectsAndIsKeptInTheFile) {
  NewSheet();
  const auto doc = root_->ActiveDocument2D();
  constexpr int kLayerObjects = 5;
  EXPECT_EQ(doc->CurrentLayer(kLayerObjects), 0);  // layer 0 has no layer object yet
  const dt::reference walls = dt::CreateLayer(4, "Стены", 0);
  EXPECT_FALSE(doc->SetCurrentLayer(-1));
  ASSERT_TRUE(doc->SetCurrentLayer(4));
  EXPECT_EQ(doc->CurrentLayer(kLayerObjects), walls);
  EXPECT_EQ(doc->LayerNumber(doc->CurrentLayer(kLayerObjects)), 4);
  const dt::reference line = doc->DrawLine(0, 0, 10, 0, 1);
  EXPECT_EQ(doc->LayerNumber(line), 4);
  ASSERT_TRUE(doc->SetCurrentLayer(0));
  EXPECT_EQ(doc->LayerNumber(doc->DrawLine(0, 0, 10, 0, 1)), 0);

  doc->SetCurrentLayer(4);
  const std::string file = (folder_ / "layer.hdw").string();
  ASSERT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file));
  host::inspect::Reset();
  ASSERT_NE(dt::OpenDocument(file, false), 0);
  EXPECT_EQ(host::inspect::ActiveDocument()->currentLayer, 4);
}

}  // namespace

namespace {

// A phantom's operation 2: the parameters of the kind it has.
TEST_F(AutomationObjects, APhantomHandsOutTheParametersOfItsKind) {
  const auto phantom = root_->NewParamStruct(param::kPhantom);
  ASSERT_NE(phantom, nullptr);
  phantom->Init();
  phantom->SetProperty(1, std::int32_t{1});
  const auto whole = phantom->PhantomParams();
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->Type(), param::kPhantomWholeParams);
  EXPECT_EQ(whole->Property(3), PropertyValue{1.0});  // scale
  EXPECT_TRUE(whole->SetProperty(5, std::int32_t{42}));
  EXPECT_EQ(phantom->PhantomParams(), whole);  // the same while the kind stays
  EXPECT_EQ(phantom->Clone()->PhantomParams()->Property(5), PropertyValue{std::int32_t{42}});
  phantom->SetProperty(1, std::int32_t{6});
  EXPECT_EQ(phantom->PhantomParams()->Type(), param::kPhantomGroupParams);
  EXPECT_EQ(root_->NewParamStruct(param::kPoint)->PhantomParams(), nullptr);
}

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

TEST_F(AutomationObjects, APointAgainstAnOutlineAndTheOffsetContourOfARecord) {
  NewSheet();
  const auto doc = root_->ActiveDocument2D();
  ASSERT_TRUE(doc);
  ASSERT_TRUE(doc->BeginGroup(0));
  doc->DrawLine(0, 0, 100, 0, 1);
  doc->DrawLine(100, 0, 100, 50, 1);
  doc->DrawLine(100, 50, 0, 50, 1);
  doc->DrawLine(0, 50, 0, 0, 1);
  const dt::reference square = doc->EndGroup();
  EXPECT_EQ(doc->PointInOutline(square, 50, 25, 10.0), 3);
  EXPECT_EQ(doc->PointInOutline(square, 100, 25, 10.0), 2);
  EXPECT_EQ(doc->PointInOutline(square, 150, 25, 10.0), 0);
  EXPECT_EQ(doc->PointInOutline(0, 50, 25, 10.0), 0);

  const auto offset = root_->NewParamStruct(param::kOffsetCurve);
  ASSERT_TRUE(offset);
  offset->Init();
  const dt::reference polyline = doc->DrawRectangle(*[&] {
    auto r = root_->NewParamStruct(param::kRectangle);
    r->Init();
    r->SetProperty(4, 50.0);
    r->SetProperty(5, 100.0);
    return r;
  }(), 0);
  offset->SetProperty(1, polyline);
  offset->SetProperty(2, 0);
  offset->SetProperty(5, 5.0);
  offset->SetProperty(6, 5.0);
  offset->SetProperty(7, 3);
  const dt::reference inner = doc->OffsetCurveByRecord(*offset);
  ASSERT_NE(inner, 0);
  EXPECT_EQ(doc->ObjectType(inner), kContourObjectType);
  const auto box = root_->NewParamStruct(param::kBox);
  ASSERT_TRUE(doc->ReadBox(inner, *box));
  // The rectangle runs counter-clockwise: its left side is inside.
  EXPECT_NEAR(std::get<double>(box->Property(1)), 5, 1e-6);
  EXPECT_NEAR(std::get<double>(box->Property(4)), 45, 1e-6);
  // Four separate segments run as one closed outline, counter-clockwise whatever their order.
  offset->SetProperty(1, square);
  const dt::reference chained = doc->OffsetCurveByRecord(*offset);
  ASSERT_NE(chained, 0);
  ASSERT_TRUE(doc->ReadBox(chained, *box));
  EXPECT_NEAR(std::get<double>(box->Property(1)), 5, 1e-6);
  EXPECT_NEAR(std::get<double>(box->Property(3)), 95, 1e-6);
  offset->SetProperty(5, 0.0);
  EXPECT_EQ(doc->OffsetCurveByRecord(*offset), 0);
}

TEST_F(AutomationObjects, ARectangleReadsBackUntilACutChangesItAndTheBufferPastesAgainWithMacroParts) {
  NewSheet();
  const auto doc = root_->ActiveDocument2D();
  ASSERT_TRUE(doc);
  const auto rectangle = root_->NewParamStruct(param::kRectangle);
  rectangle->Init();
  rectangle->SetProperty(1, 10.0);
  rectangle->SetProperty(2, 20.0);
  rectangle->SetProperty(3, 90.0);
  rectangle->SetProperty(4, 30.0);
  rectangle->SetProperty(5, 40.0);
  rectangle->SetProperty(6, std::int32_t{2});
  const auto draw = [&] {
    doc->BeginGroup(1);
    doc->DrawRectangle(*rectangle, 0);
    return doc->EndGroup();
  };
  const dt::reference drawn = draw();
  ASSERT_NE(drawn, 0);
  const auto iterator = root_->NewIterator();
  ASSERT_TRUE(iterator->Prepare(0, drawn));
  const dt::reference made = iterator->Step("F");
  ASSERT_EQ(doc->ObjectType(made), 35);
  const auto read = root_->NewParamStruct(param::kRectangle);
  ASSERT_TRUE(doc->ReadParams(made, *read, -1));
  EXPECT_NEAR(std::get<double>(read->Property(1)), 10, 1e-9);
  EXPECT_NEAR(std::get<double>(read->Property(2)), 20, 1e-9);
  EXPECT_NEAR(std::get<double>(read->Property(3)), 90, 1e-9);
  EXPECT_NEAR(std::get<double>(read->Property(4)), 30, 1e-9);
  EXPECT_NEAR(std::get<double>(read->Property(5)), 40, 1e-9);
  EXPECT_EQ(std::get<std::int32_t>(read->Property(6)), 2);

  // A square round part of it: what the cut leaves is no rectangle; one far off leaves it whole.
  const auto square = [&](double x) {
    doc->BeginGroup(0);
    doc->DrawLine(x, 0, x + 30, 0, 1);
    doc->DrawLine(x + 30, 0, x + 30, 100, 1);
    doc->DrawLine(x + 30, 100, x, 100, 1);
    doc->DrawLine(x, 100, x, 0, 1);
    return doc->EndGroup();
  };
  const auto kinds = [&](dt::reference group) {
    std::vector<int> found;
    const auto iterator = root_->NewIterator();
    iterator->Prepare(0, group);
    for (dt::reference r = iterator->Step("F"); r != 0; r = iterator->Step("N")) found.push_back(doc->ObjectType(r));
    return found;
  };
  ASSERT_TRUE(doc->ClearRegion(drawn, square(500), 1));
  EXPECT_EQ(kinds(drawn), std::vector<int>{35});
  const dt::reference cut = draw();
  ASSERT_TRUE(doc->ClearRegion(cut, square(-20), 1));
  const std::vector<int> left = kinds(cut);
  ASSERT_FALSE(left.empty());
  EXPECT_EQ(std::count(left.begin(), left.end(), 35), 0);

  // One group put on the buffer is pasted as often as asked, until another replaces it.
  EXPECT_TRUE(doc->CopyToBuffer(drawn, 1));
  const dt::reference first = doc->PasteBuffer(), second = doc->PasteBuffer();
  EXPECT_NE(first, 0);
  EXPECT_NE(second, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(kinds(second), std::vector<int>{35});
  EXPECT_TRUE(doc->CopyToBuffer(cut, 1));
  EXPECT_EQ(kinds(doc->PasteBuffer()), left);

  // A pasted macro's parts wait in the temporary group with it and are walked there.
  doc->BeginGroup(0);
  doc->BeginMacro(0);
  doc->DrawLine(0, 0, 10, 0, 1);
  doc->DrawCircle(0, 0, 5, 1);
  doc->EndText();
  const dt::reference carrier = doc->EndGroup();
  ASSERT_TRUE(doc->CopyToBuffer(carrier, 1));
  const std::vector<int> pasted = kinds(doc->PasteBuffer());
  ASSERT_EQ(pasted, std::vector<int>{dt::MACRO_OBJ});
  const auto walk = root_->NewIterator();
  const dt::reference waiting = doc->PasteBuffer();
  ASSERT_TRUE(walk->Prepare(0, waiting));
  const dt::reference macro = walk->Step("F");
  EXPECT_EQ(kinds(macro), (std::vector<int>{dt::LINESEG_OBJ, dt::CIRCLE_OBJ}));
}

TEST_F(AutomationObjects, ObjectsTransformedByTheLocalSystemMirroredAndCopied) {
  NewSheet();
  const auto doc = root_->ActiveDocument2D();
  ASSERT_TRUE(doc);
  const auto box = root_->NewParamStruct(param::kBox);
  const auto extent = [&](dt::reference object) {
    EXPECT_TRUE(doc->ReadBox(object, *box));
    return std::array<double, 4>{std::get<double>(box->Property(1)), std::get<double>(box->Property(2)),
                                 std::get<double>(box->Property(3)), std::get<double>(box->Property(4))};
  };
  ASSERT_TRUE(doc->BeginGroup(0));
  doc->DrawLine(10, 20, 110, 20, 1);
  doc->DrawLine(110, 20, 110, 70, 1);
  const dt::reference group = doc->EndGroup();
  // As if drawn in a system at (10, 20) stretched along x by 1.5: x1 10 becomes 10 + 15, y 20 becomes 40.
  ASSERT_TRUE(doc->PushLocalSystem(10, 20, 0, 1.5, 1.0));
  EXPECT_TRUE(doc->TransformObject(group));
  doc->PopLocalSystem();
  auto e = extent(group);
  EXPECT_NEAR(e[0], 25, 1e-9);
  EXPECT_NEAR(e[2], 175, 1e-9);
  EXPECT_NEAR(e[3], 90, 1e-9);
  EXPECT_FALSE(doc->TransformObject(0));
  // Mirrored in the line y = 0.
  EXPECT_EQ(doc->MirrorGroup(group, 0, 0, 100, 0), group);
  e = extent(group);
  EXPECT_NEAR(e[1], -90, 1e-9);
  EXPECT_NEAR(e[3], -40, 1e-9);
  EXPECT_EQ(doc->MirrorGroup(group, 5, 5, 5, 5), 0);
  // A copy moved along x.
  const dt::reference line = doc->DrawLine(0, 0, 10, 0, 1);
  const dt::reference copy = doc->CopyObject(line, 0, 0, 0, 100, 0);
  ASSERT_NE(copy, 0);
  EXPECT_NE(copy, line);
  EXPECT_NEAR(extent(copy)[0], 100, 1e-9);
  EXPECT_EQ(doc->CopyObject(0, 0, 0, 0, 1, 1), 0);
}

}  // namespace

namespace {

TEST_F(AutomationObjects, ALeaderOfSeveralBranchesKeepsEveryTipAndReadsBackWhole) {
  NewSheet();
  const auto doc = root_->ActiveDocument2D();
  const auto leader = root_->NewParamStruct(param::kLeaderText);
  const auto point = root_->NewParamStruct(param::kPoint);
  ASSERT_TRUE(doc && leader && point);
  leader->Init();
  leader->SetProperty(1, 50.0);
  leader->SetProperty(2, 40.0);
  leader->SetProperty(3, std::int32_t{2});
  for (const auto& [x, y] : {std::pair{10.0, 5.0}, std::pair{30.0, 5.0}, std::pair{60.0, 5.0}}) {
    point->SetProperty(1, x);
    point->SetProperty(2, y);
    leader->Array(13)->Add(-1, *point);
  }
  const dt::reference made = doc->DrawLeaderText(*leader);
  ASSERT_NE(made, 0);
  const auto* object = host::inspect::FindObject(made);
  ASSERT_NE(object, nullptr);
  const auto& data = std::get<host::LeaderData>(object->data);
  EXPECT_DOUBLE_EQ(data.origin.x, 10);
  ASSERT_EQ(data.branches.size(), 2u);
  EXPECT_DOUBLE_EQ(data.branches[1].x, 60);

  const auto back = root_->NewParamStruct(param::kLeaderText);
  ASSERT_TRUE(doc->ReadParams(made, *back, 0));
  ASSERT_EQ(back->Array(13)->Count(), 3);
  EXPECT_DOUBLE_EQ(std::get<double>(back->Array(13)->Item(2)->Property(1)), 60);
}

}  // namespace

namespace {

// The document's 13: an item (31) with its font (30, taken by the item's 6) is a line of the text; a
// line (29) puts its items on the running line, whose two-level groups (the item font's 5: 1 opens,
// 2 goes lower, 3 closes; style bits leave a literal) stay in the line as its marks.
TEST_F(AutomationObjects, TextItemsAreLinesAndALinesItemsStackTheirLevels) {
  NewSheet();
  const auto doc = root_->ActiveDocument2D();
  const auto placement = root_->NewParamStruct(param::kTextPlacement);
  const auto font = root_->NewParamStruct(param::kTextFont);
  const auto item = root_->NewParamStruct(param::kTextLineItem);
  const auto line = root_->NewParamStruct(param::kLeaderLine);
  ASSERT_TRUE(placement && font && item && line);
  EXPECT_FALSE(font->AddItem(*item));  // only an item takes a font
  font->SetProperty(1, std::string("GOST type A"));
  font->SetProperty(2, 5.0);
  font->SetProperty(3, 0.8);
  font->SetProperty(5, std::int32_t{2624});
  ASSERT_TRUE(item->AddItem(*font));
  EXPECT_EQ(item->Part(5)->Property(1), PropertyValue{std::string("GOST type A")});
  item->SetProperty(2, std::string("first"));

  // The font's 8 sets a flag at a time; other structures have none.
  EXPECT_FALSE(item->SetFlag(param::kItemUnderlined, true));
  ASSERT_TRUE(font->SetFlag(param::kItemLineFlag, true));
  EXPECT_EQ(font->Property(5), PropertyValue{std::int32_t{2624 | param::kItemLineFlag}});
  ASSERT_TRUE(font->SetFlag(param::kItemLineFlag, false));
  EXPECT_EQ(font->Property(5), PropertyValue{std::int32_t{2624}});
  const auto piece = [&](int kind, const std::string& text) {
    const auto p = root_->NewParamStruct(param::kTextLineItem);
    p->Part(5)->SetProperty(5, std::int32_t{kind});
    p->SetProperty(2, text);
    line->Array(param::kLeaderLineItems)->Add(-1, *p);
  };
  ASSERT_TRUE(doc->BeginText(*placement));
  ASSERT_TRUE(doc->AddTextLine(*item));
  piece(2624, "x");  // style bits only: a literal
  piece(1, "");
  piece(0, "a");
  piece(2, "");
  piece(0, "b");
  piece(3, "");
  piece(0, "y");
  piece(3, "");  // closes nothing
  piece(1, "");  // left open: closed with the line
  piece(0, "z");
  ASSERT_TRUE(doc->AddTextLine(*line));
  EXPECT_FALSE(doc->AddTextLine(*font));
  const dt::reference made = doc->EndText();
  ASSERT_NE(made, 0);

  const auto& objects = host::inspect::ActiveDocument()->objects;
  const auto* text = std::get_if<host::TextData>(&objects.back().data);
  ASSERT_TRUE(text);
  std::vector<std::string> rows;
  for (const host::Line& l : text->lines) {
    rows.emplace_back();
    for (const host::Item& i : l.items) rows.back() += i.stack == host::kStackOpen ? "[" : i.stack == host::kStackLower ? "/" : i.stack == host::kStackClose ? "]" : i.text;
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"first", "x[a/b]y[z]"}));
  EXPECT_EQ(text->height, 5.0);
  EXPECT_EQ(text->widthFactor, 0.8);

  // Its initialising call gives the item a fresh font.
  item->Init();
  EXPECT_EQ(item->Part(5)->Property(2), PropertyValue{0.0});
}

// Parts handed on, deleted or gone with their macro leave every list they were in, and the parts that
// stay keep their order.
TEST_F(AutomationObjects, BreakingUpAMacroHandsItsPartsOnInOrderAndDeletingPartsKeepsTheRest) {
  using Refs = std::vector<dt::reference>;
  NewSheet();
  const auto doc = root_->ActiveDocument2D();
  ASSERT_TRUE(doc);
  const auto line = [](double y) { return dt::LineSeg(0, y, 10, y, 1); };
  ASSERT_TRUE(dt::Macro(0));
  const dt::reference l1 = line(1), l2 = line(2);
  ASSERT_TRUE(dt::Macro(0));
  const dt::reference l3 = line(3), l4 = line(4);
  const dt::reference inner = dt::EndObj();
  const dt::reference l5 = line(5);
  const dt::reference outer = dt::EndObj();
  ASSERT_EQ(dt::MacroParts(outer), (Refs{l1, l2, inner, l5}));

  // The inner macro's parts join the outer one after its own; the inner macro goes.
  ASSERT_TRUE(doc->BreakUp(inner));
  EXPECT_FALSE(dt::ExistObj(inner));
  EXPECT_EQ(dt::MacroParts(outer), (Refs{l1, l2, l5, l3, l4}));
  EXPECT_EQ(host::inspect::FindObject(l3)->owner.value(), outer);

  EXPECT_TRUE(dt::DeleteObj(l2));
  EXPECT_TRUE(dt::DeleteObj(l3));
  EXPECT_EQ(dt::MacroParts(outer), (Refs{l1, l5, l4}));

  // Broken up at the top, its parts stand alone and outlive it.
  ASSERT_TRUE(doc->BreakUp(outer));
  EXPECT_FALSE(dt::ExistObj(outer));
  for (const dt::reference part : {l1, l5, l4}) {
    ASSERT_TRUE(dt::ExistObj(part));
    EXPECT_FALSE(host::inspect::FindObject(part)->owner);
  }

  // A preview redrawn: a temporary group with a macro of many parts deleted whole, then one with a
  // part deleted on its own first.
  for (const bool partFirst : {false, true}) {
    dt::NewGroup(1);
    ASSERT_TRUE(dt::Macro(0));
    Refs parts;
    for (int i = 0; i < 300; ++i) parts.push_back(line(i));
    const dt::reference macro = dt::EndObj();
    const dt::reference group = dt::EndGroup();
    if (partFirst) {
      ASSERT_TRUE(dt::DeleteObj(parts[7]));
      parts.erase(parts.begin() + 7);
      EXPECT_EQ(dt::MacroParts(macro), parts);
    }
    ASSERT_TRUE(dt::DeleteGroup(group));
    EXPECT_FALSE(dt::ExistObj(macro));
    EXPECT_TRUE(std::none_of(parts.begin(), parts.end(), dt::ExistObj));
  }
  for (const dt::reference part : {l1, l5, l4}) EXPECT_TRUE(dt::ExistObj(part));
}

}  // namespace
