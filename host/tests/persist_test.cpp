/*
 * Checks that a Document survives being written as JSON and read back, in memory and through
 * files, and that damaged input or unwritable text is turned down. Two routes lead out:
 * DocumentText gives the finished text, DocumentToJson a json value, and DocumentFromJson takes
 * what either yields once parsed. Those functions report failure by throwing, while
 * SaveDocumentFile and LoadDocumentFile return a false result and fill an error string. Several
 * tests start from EveryKindDocument and address its objects by position, so reordering its
 * payloads moves what they look at.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "host/persist/document_json.h"
#include "host/persist/json_writer.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One object of every payload kind, with values that lose something under careless writing:
// doubles that need 17 digits, Cyrillic texts, symbols, bytes above 127.
Document EveryKindDocument() {
  Document doc;
  doc.ref = DocumentRef{7};
  doc.type = dt::kDocSheetStandard;
  doc.hidden = true;
  dt::ZeroRecord(doc.sheet);
  // Copies the 11 characters without a terminator; the zeroing just before supplies it, so that
  // call has to come first.
  std::memcpy(doc.sheet.styleLibrary, "graphic.lyt", 11);
  doc.sheet.styleNumber = 3;
  doc.sheet.format.standard = {3, 1, 1};
  doc.stamp = {{1, "Патрубок"}, {2, ""}, {6, "1:2,5"}, {110, "Иванов\nПетров"}};
  doc.stampFonts = {{110, "GOST type A (plotter)"}};
  doc.stampStyles = {{6, 2}, {110, 12}};
  doc.technicalDemand = TechnicalDemandData{ObjectRef{40}, {Line{{{"1. *Размеры для справок.", 0, 0}}, 4096}},
                                           {{Pt{410, 70}, Pt{230, 80}}}};
  doc.views = {View{ViewRef{1}, 0, 0, 0, 1, 0, 1, ""}, View{ViewRef{2}, 14, 100.25, 50.5, 1.0 / 3, 30, 1, "Развертка"}};
  doc.views[1].colour = 0x0080FF;  // only a coloured view stores its colour
  doc.currentView = ViewRef{2};

  // 0.1 + 0.2 is 0.30000000000000004, not 0.3, so a writer that rounds to 15 or 16 digits changes
  // the value and fails the equality checks.
  const Pt a{0.1 + 0.2, -1e-300};
  const Pt b{1.0 / 3, 123456789.123456789};
  Item diameter{"", dt::kSymbolDiameter, 3.5};
  // Order matters to the tests: position 0 is the segment, 1 the circle, 3 the ellipse, 7 the
  // text, 9 the dimension and 12 the macro. Insert a new kind at the end, or adjust the indices
  // used below and the owner number 113.
  std::vector<Payload> payloads = {
      SegmentData{a, b},
      CircleData{b, 2.0 / 3},
      ArcData{a, 5, 350, 10, -1},
      EllipseData{b, 20, 10, 15},
      CurveData{{a, b, Pt{5, 5}}, true, false},
      PointData{b},
      AuxLineData{a, 45},
      TextData{a, 90, 5, 0.8,
               {Line{{{"Текст", 0, 0}, diameter, {"", 0, 0, kStackOpen}, {"a", 0, 0}, {"", 0, 0, kStackLower},
                      {"b", 0, 0}, {"", 0, 0, kStackClose}}, 0},
                Line{}},
               20, 25},
      HatchData{1, 45, 3, 0.5, b,
                {BoundaryPiece{BoundaryPiece::kSegment, SegmentData{a, b}, {}, {}},
                 BoundaryPiece{BoundaryPiece::kArc, {}, ArcData{a, 1, 0, 90, 1}, {}},
                 BoundaryPiece{BoundaryPiece::kCircle, {}, {}, CircleData{b, 4}}}},
      DimensionData{DimKind::kAngular, a, b, Pt{1, 1}, 2, 0.5, -10, 30, 12, 0, 90, -1, 89.999999999999,
                    ArrowsData{2, 0, true, 1}, DimTextData{true, true, {{"5", 0, 0}}, {{"", 100, 0}}, {{"2 отв.", 0, 0}}}, 2.5},
      LeaderData{a, {b, Pt{3, 4}}, 2, -1, {Line{{{"S5", 0, 0}}, 0}}, {Line{{{"под", 0, 0}}, 0}}, {}},
      SignData{b, 180, 2, "25"},
      MacroData{{0, 1, 127, 128, 255}, "Rizizi\\Rizizi.dtw", "Отвод", 9, a, 12.5, 4},
      SpcObjectData{"graphic.lyt", 1, 25, 0, 142518653349.0,
                    {SpcColumn{5, "Наименование", {SpcItem{"Болт", true}, SpcItem{" М", false}}},
                     SpcColumn{4, "Marka", {SpcItem{"РС1", true}}, "Марка"}},  // a title and the sheet's heading
                    "0,348", {ObjectRef{113}}, {ObjectRef{112}}, 3},
      EllipseArcData{b, 20, 14, 360, 158, 22, -1},
      LevelMarkData{a, b, "+2.700"},
  };
  dt::reference ref = 100;
  for (auto& p : payloads) {
    Object o;
    // Incremented before use, so position i gets reference 101 + i: the segment is 101, the macro
    // at position 12 is 113 and the level mark at 15 is 116.
    o.ref = ObjectRef{++ref};
    o.type = static_cast<int>(p.index()) + 1;
    o.style = 3;
    o.view = ViewRef{2};
    // The segment (101) and the macro (113) stay without an owner, so both owned and unowned
    // objects go through the file.
    o.owner = ObjectRef{ref == 101 || ref == 113 ? 0 : 113};  // 113 owns the rest
    o.layer = -1;
    o.data = std::move(p);
    doc.objects.Append(std::move(o));
  }
  doc.curveStyles = {CurveStyle{1000, "ventilation.lcs", 5, "Изоляция", 0.35, {6, 1.5, 1, 1.5}}};
  // The explicit length 3 keeps the leading zero byte; built from the bare literal, the string
  // would end before it and be empty. The number 232089080430 does not fit in 32 bits, so a
  // narrower integer on the way would show.
  doc.attributes = {Attribute{AttributeRef{50}, 232089080430, ObjectRef{}, "sr_atr.lat", "пароль", {{"ссылка", ""}, {}}, {1, 77, 0, 0}, std::string("\0\1\377", 3)}};
  return doc;
}

class PersistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test processes running at the same time out of each other's
    // directory.
    dir_ = fs::temp_directory_path() / ("persist_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Binary mode writes the bytes unchanged, and the temporary stream closes at the end of the
  // statement, so the file is complete before a test loads it.
  void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

  fs::path dir_;
};

TEST_F(PersistTest, EveryKindRoundTripsThroughAFile) {
  const Document doc = EveryKindDocument();
  // Ties the sample to the variant: a kind added to Payload without an object here fails at once
  // instead of going untested.
  ASSERT_EQ(doc.objects.size(), std::variant_size_v<Payload>);
  const fs::path file = dir_ / "every.hdw";
  std::string error;
  ASSERT_TRUE(SaveDocumentFile(doc, file, &error)) << error;
  auto loaded = LoadDocumentFile(file, &error);
  ASSERT_TRUE(loaded) << error;
  // The loaded document carries the file's path and the original has none, so this equality has to
  // leave the path out.
  EXPECT_TRUE(*loaded == doc);
  EXPECT_EQ(loaded->path, file.string());
  // Repeats the comparison object by object so that a failure names the position that differs.
  for (std::size_t i = 0; i < doc.objects.size(); ++i) {
    EXPECT_TRUE(loaded->objects[i] == doc.objects[i]) << "object " << i;
  }
  // No temporary file is left beside the document.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  // Looks at the raw file as well: a writer and reader changed together would still round-trip
  // while no longer matching files already saved.
  const json j = json::parse(std::ifstream(file));
  EXPECT_EQ(j["format"], "drafton-document");
  EXPECT_EQ(j["version"], 1);
  // Two lowercase hex digits a byte: 0, 1, 127, 128, 255 become 00 01 7f 80 ff.
  EXPECT_EQ(j["objects"][12]["data"]["params"], "00017f80ff");
}

TEST_F(PersistTest, ALeaderKeepsItsFurtherTipsAndASingleLeaderNamesNone) {
  Document doc = EveryKindDocument();
  for (auto& o : doc.objects) {
    if (auto* l = std::get_if<LeaderData>(&o.data)) l->branches = {Pt{7, 8}, Pt{-1, 2.5}};
  }
  const fs::path file = dir_ / "tips.hdw";
  std::string error;
  ASSERT_TRUE(SaveDocumentFile(doc, file, &error)) << error;
  auto loaded = LoadDocumentFile(file, &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_TRUE(*loaded == doc);

  // Saves over the same file with the sample's own leader, which has no further tips; the member
  // is then left out, not written as an empty list.
  ASSERT_TRUE(SaveDocumentFile(EveryKindDocument(), file, &error)) << error;
  for (const auto& o : json::parse(std::ifstream(file))["objects"])
    if (o["kind"] == "leader") {
      EXPECT_FALSE(o["data"].contains("branches"));
    }
}

// The file is written straight from the model, laid out exactly as the JSON model dumps what it reads
// back: members in name order, one tab per level, numbers in their shortest exact form.
TEST_F(PersistTest, TheFileIsLaidOutAsTheJsonModelWritesIt) {
  Document doc = EveryKindDocument();
  // Cells 1, 2, 6, 10 and 110 must come out as 1, 10, 110, 2, 6, since names compare as text. The
  // value mixes characters that JSON escapes (quote, backslash, controls) with ones the dump
  // leaves alone (slash, 0x7f).
  doc.stamp[10] = "\"кавычки\" \\ \t\x01\x1f/\x7f";  // "10" sorts before "2"
  // NaN is unequal to itself, so this document cannot be checked by comparing values; the test
  // compares texts instead, and values only for the last object.
  doc.objects.Append(Object{ObjectRef{300}, 1, 1, ViewRef{}, ObjectRef{}, 0,
                            SegmentData{{NAN, -0.0}, {1e21, 5e-324}}});
  doc.layers = {Layer{LayerRef{1}, 3, "Слой", 1, 0x00FF00}};
  doc.groups = {Document::StoredGroup{GroupRef{4}, {ObjectRef{101}, ObjectRef{102}}, "Щит 1"},
                Document::StoredGroup{GroupRef{5}, {ObjectRef{101}}, ""}};
  doc.attributes.push_back(Attribute{AttributeRef{51}, 5, ObjectRef{101}, "a.lat", "", {}, {1, 2, 3, 0}, "", 2,
                                     {1, 8}, {{0xAB, 0xCD}}});
  std::vector<std::uint8_t> block(1065);
  // Multiplying by 7 modulo 256 runs through all byte values before repeating (i = 37 gives 259,
  // stored as 3), so a lost or shifted piece of the block shows.
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 7);
  doc.objects.Append(Object{ObjectRef{301}, 27, 1, ViewRef{}, ObjectRef{}, 0, MacroData{block, "lib.dtw", "", 1, {}, 0, 0}});
  const std::string text = DocumentText(doc);
  // The json type keeps members sorted by name, so parsing and dumping restores name order
  // whatever the writer did; equal texts therefore prove the order as well as the layout.
  EXPECT_EQ(json::parse(text).dump(1, '\t'), text);
  const Document back = DocumentFromJson(json::parse(text));
  EXPECT_EQ(DocumentText(back), text);
  EXPECT_TRUE(back.objects.back() == doc.objects.back()) << "a long byte block comes back whole";
  // Empty lists and objects are dumped on one line without inner breaks, a separate case for the
  // writer.
  EXPECT_EQ(DocumentText(Document{}), json::parse(DocumentText(Document{})).dump(1, '\t'));
}

TEST_F(PersistTest, TextsThatAreNotUtf8AreRefused) {
  // In turn: a byte UTF-8 never uses, an overlong zero, a surrogate, a code point above U+10FFFF,
  // a lead byte with nothing after it, and a three-byte sequence cut after two.
  for (const char* bad : {"\xFF", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xD0", "a\xE2\x82"}) {
    Document doc;
    doc.stamp[1] = bad;
    EXPECT_THROW(DocumentText(doc), persist::JsonWriteError) << bad;
  }
  Document doc;
  // Valid four-byte and two-byte sequences, so the check does not refuse too much.
  doc.stamp[1] = "\xF0\x9F\x98\x80 Ё";
  EXPECT_NO_THROW(DocumentText(doc));
}

TEST_F(PersistTest, SheetRecordComesBackByteForByte) {
  Document doc;
  doc.type = dt::kDocSheetUser;
  dt::ZeroRecord(doc.sheet);
  // A Cyrillic name filling the whole field (no terminating zero) and a user format.
  std::memset(doc.sheet.styleLibrary, '\xC0', sizeof doc.sheet.styleLibrary);
  doc.sheet.styleNumber = -5;
  doc.sheet.format.user = {1000.0 / 7, 297};
  const json j = DocumentToJson(doc);
  // Byte 0xC0 is the Cyrillic А of code page 1251 and takes two bytes in UTF-8, so the first four
  // bytes of the text are two letters.
  EXPECT_EQ(j["sheet"]["styleLibrary"].get<std::string>().substr(0, 4), "АА");
  EXPECT_TRUE(DocumentFromJson(j) == doc);

  // A fragment whose record still holds a user format keeps it too.
  doc.type = dt::kDocFragment;
  EXPECT_TRUE(DocumentFromJson(DocumentToJson(doc)) == doc);

  doc.type = dt::kDocSheetStandard;
  // Clears the unterminated name and the user format before the standard fields are set.
  dt::ZeroRecord(doc.sheet);
  doc.sheet.format.standard = {0, 2, 0};
  const json standard = DocumentToJson(doc);
  EXPECT_EQ(standard["sheet"]["standard"]["multiplicity"], 2);
  EXPECT_TRUE(DocumentFromJson(standard) == doc);
}

TEST_F(PersistTest, NonFiniteNumbersSurvive) {
  Document doc;
  doc.objects.Append(Object{ObjectRef{1}, 1, 1, ViewRef{}, ObjectRef{}, 0,
                               SegmentData{{std::numeric_limits<double>::infinity(), -0.0},
                                           {-std::numeric_limits<double>::infinity(), NAN}}});
  // Going through text is the point: dump() writes a non-finite number as null, so DocumentToJson
  // has to give these values another form that still tells them apart.
  const Document back = DocumentFromJson(json::parse(DocumentToJson(doc).dump()));
  const auto& s = std::get<SegmentData>(back.objects[0].data);
  EXPECT_EQ(s.a.x, std::numeric_limits<double>::infinity());
  // Minus zero equals zero in a comparison, so only the sign bit shows whether the minus was kept.
  EXPECT_TRUE(std::signbit(s.a.y));
  EXPECT_EQ(s.b.x, -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(s.b.y));
}

TEST_F(PersistTest, DamagedDocumentsAreRefusedWithTheirPlace) {
  const json good = DocumentToJson(EveryKindDocument());
  struct Case {
    const char* name;
    std::function<void(json&)> damage;
    const char* message;  // part of the error
  };
  // Each case spoils one place in the sample and names a piece of the expected error, often the
  // path to that place. Items[2] of the text's first line is its kStackOpen mark.
  const std::vector<Case> cases = {
      {"wrong version", [](json& j) { j["version"] = 2; }, "version 2"},
      {"version as text", [](json& j) { j["version"] = "1"; }, "version"},
      {"other format", [](json& j) { j["format"] = "something"; }, "not a drafton document"},
      {"missing field", [](json& j) { j["objects"][0]["data"].erase("b"); }, "objects[0].data.b: missing"},
      {"wrong type", [](json& j) { j["views"][1]["scale"] = "half"; }, "views[1].scale: expected a number"},
      {"unknown kind", [](json& j) { j["objects"][3]["kind"] = "spline"; }, "unknown object kind \"spline\""},
      {"bad point", [](json& j) { j["objects"][1]["data"]["c"] = json::array({1}); }, "objects[1].data.c"},
      {"int out of range", [](json& j) { j["ref"] = 1LL << 40; }, "ref: integer out of range"},
      {"fraction for int", [](json& j) { j["objects"][0]["style"] = 1.5; }, "objects[0].style"},
      {"bad cell", [](json& j) { j["stamp"]["x1"] = "a"; }, "not a cell number"},
      {"bad hex", [](json& j) { j["objects"][12]["data"]["params"] = "0g"; }, "not a hex digit"},
      {"unknown dimension", [](json& j) { j["objects"][9]["data"]["kind"] = "chain"; }, "dimension kind"},
      {"format byte", [](json& j) { j["sheet"]["standard"]["format"] = 300; }, "0 to 255"},
      {"two-level mark", [](json& j) { j["objects"][7]["data"]["lines"][0]["items"][2]["stack"] = 7; }, "unknown two-level mark"},
      {"not an object", [](json& j) { j = json::array(); }, "expected an object"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so damages do not add up and hide one another.
    json j = good;
    c.damage(j);
    try {
      DocumentFromJson(j);
      // Recorded without stopping, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

TEST_F(PersistTest, DamagedFilesGiveAnErrorNotAnException) {
  const fs::path file = dir_ / "doc.hdw";
  std::string error;
  ASSERT_TRUE(SaveDocumentFile(EveryKindDocument(), file, &error));
  std::string text;
  {
    // The inner scope closes the stream before the same file is overwritten below.
    std::ifstream in(file);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Half the text leaves the outermost object unclosed, so parsing must fail wherever the cut
  // falls.
  WriteFile(file, text.substr(0, text.size() / 2));
  EXPECT_FALSE(LoadDocumentFile(file, &error));
  EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;

  WriteFile(file, "");
  EXPECT_FALSE(LoadDocumentFile(file, &error));

  // A file that cannot be opened is told apart from one that cannot be parsed by its message.
  EXPECT_FALSE(LoadDocumentFile(dir_ / "missing.hdw", &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST_F(PersistTest, FailedSaveKeepsTheOldFile) {
  const fs::path file = dir_ / "doc.hdw";
  std::string error;
  ASSERT_TRUE(SaveDocumentFile(EveryKindDocument(), file, &error));
  const auto size = fs::file_size(file);

  // A text that is not UTF-8 cannot be written faithfully: the save is refused, the file stays.
  Document bad = EveryKindDocument();
  bad.stamp[1] = "\xFF\xFE";
  EXPECT_FALSE(SaveDocumentFile(bad, file, &error));
  EXPECT_FALSE(error.empty());
  // Had the failed save opened the document itself for writing, the file would have been cut short
  // and its size changed.
  EXPECT_EQ(fs::file_size(file), size);

  // Missing parent directories are not created; the save fails and says so.
  EXPECT_FALSE(SaveDocumentFile(EveryKindDocument(), dir_ / "no" / "such" / "dir.hdw", &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace host
