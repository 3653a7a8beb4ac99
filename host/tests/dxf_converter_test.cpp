// The host's DXF converter module: a saved drawing in, a DXF file out, read back with dxflib.
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "hostapi/dxf_converter.h"
#include "host/persist/document_json.h"
#include "platform/module.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Receives dxflib's callbacks while a file is read and keeps what they report. Entity handlers
// also count the linetype through Note. Vertices are not counted, so a polyline adds one however
// many points it has.
struct DxfContents : DL_CreationAdapter {
  std::vector<DL_LineData> lines;
  std::vector<DL_CircleData> circles;
  std::vector<DL_ArcData> arcs;
  std::vector<std::string> texts;
  std::vector<DL_VertexData> vertices;
  int polylines = 0;
  std::map<std::string, int> linetypes;  // entity linetypes
  std::vector<std::string> layers;
  // Uses the attributes dxflib sets on the adapter before it calls the entity's handler, so it
  // must be called from within a handler.
  void Note() { ++linetypes[attributes.getLinetype()]; }
  void addLine(const DL_LineData& d) override { lines.push_back(d), Note(); }
  void addCircle(const DL_CircleData& d) override { circles.push_back(d), Note(); }
  void addArc(const DL_ArcData& d) override { arcs.push_back(d), Note(); }
  void addText(const DL_TextData& d) override { texts.push_back(d.text), Note(); }
  void addPolyline(const DL_PolylineData&) override { ++polylines, Note(); }
  void addVertex(const DL_VertexData& d) override { vertices.push_back(d); }
  void addLayer(const DL_LayerData& d) override { layers.push_back(d.name); }
};

Object Made(int type, int style, Payload data) {
  // Starts above 1 and 2, which SavedDrawing gives to its document and view. The counter is static
  // and runs on from call to call, so no two objects made here share a reference.
  static dt::reference next = 10;
  Object o;
  o.ref = ObjectRef{next++};
  o.type = type;
  o.style = style;
  o.data = std::move(data);
  return o;
}

class DxfConverter : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dxf_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A CNC drawing: axis, outline, a hole, an arc, a polyline and a text.
  std::string SavedDrawing() {
    Document doc;
    doc.ref = DocumentRef{1};
    doc.type = dt::kDocSheetStandard;
    dt::ZeroRecord(doc.sheet);
    doc.sheet.format.standard = {4, 1, 0};
    doc.views = {View{ViewRef{2}, 0, 0, 0, 1, 0, 1, ""}};
    // Must name a view in the list above.
    doc.currentView = ViewRef{2};
    doc.objects.Append(Made(dt::LINESEG_OBJ, 3, SegmentData{{-5, 0}, {1005, 0}}));
    doc.objects.Append(Made(dt::LINESEG_OBJ, 1, SegmentData{{0, 43}, {1000, 43}}));
    doc.objects.Append(Made(dt::CIRCLE_OBJ, 1, CircleData{{70, 20}, 10.5}));
    // Radius 5, from 90 to 0 degrees, with -1 for clockwise. DXF arcs run counter-clockwise, so
    // the same quarter circle must come out as 0 to 90.
    doc.objects.Append(Made(dt::ARC_OBJ, 4, ArcData{{0, 0}, 5, 90, 0, -1}));
    doc.objects.Append(Made(dt::POLYLINE_OBJ, 1, CurveData{{{0, 0}, {10, 0}, {10, 10}}, false, false}));
    TextData text;
    text.p = {1, 2};
    text.lines = {Line{{{"РС1", 0, 0}}, 0}};
    doc.objects.Append(Made(dt::TEXT_OBJ, 1, text));
    const std::string path = (dir_ / "РС1.hdw").string();
    std::string error;
    // A fatal ASSERT needs a function returning void, so a failed save is only recorded here and
    // the path is returned all the same.
    EXPECT_TRUE(SaveDocumentFile(doc, path, &error)) << error;
    return path;
  }

  fs::path dir_;
};

// UTF-8 (up to three bytes a character) as UTF-16.
std::u16string Utf16(const std::string& s) {
  std::u16string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length, and the input must be well-formed UTF-8. For example,
    // Cyrillic U+0420 is the bytes D0 A0: D0 & 1F = 10 hex, shifted by six bits is 400, and the
    // low six bits of A0 add 20, giving 420. Three bytes reach at most U+FFFF, so one UTF-16 unit
    // is enough for each character.
    const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : 3;
    char32_t code = len == 1 ? c : c & (len == 2 ? 0x1F : 0x0F);
    for (int k = 1; k < len; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(len);
    out += static_cast<char16_t>(code);
  }
  return out;
}

// Converts through the module's table as a client does; answers the status.
std::int32_t Convert(const std::string& source, const std::string& target) {
  platform::Module module(DRAFTON_DXF_MODULE);
  EXPECT_TRUE(module.IsOpen()) << module.Error();
  const auto get = module.Function<dt::GetConverterFn>(dt::kDxfConverterExport);
  dt::IDraftonConverter* converter = get != nullptr ? get() : nullptr;
  if (converter == nullptr) return -1;
  // The table holds untyped entries, so each index must be paired with the function type that
  // belongs to it; a mismatch would compile and fail only in the call.
  const auto convert = reinterpret_cast<dt::ConverterConvertFn>(converter->table[dt::kConverterConvert]);
  const auto release = reinterpret_cast<dt::ConverterReleaseFn>(converter->table[dt::kConverterRelease]);
  // Starts at a value that none of the tests expect, so a converter that leaves the status unset
  // is noticed.
  std::int32_t status = -1;
  // The temporary UTF-16 strings live until the end of this statement, which covers the whole
  // call.
  const std::int32_t result = convert(converter, Utf16(source).c_str(), Utf16(target).c_str(), 0, 0, &status);
  EXPECT_EQ(result, status);
  // Released while the module is still open, since the release function is reached through the
  // module's table.
  release(converter);
  return status;
}

TEST_F(DxfConverter, ASavedDrawingBecomesDxfOfItsSegmentsCirclesArcsPolylinesAndTexts) {
  const std::string target = (dir_ / "РС1.dxf").string();
  ASSERT_EQ(Convert(SavedDrawing(), target), 0);
  DxfContents got;
  DL_Dxf reader;
  ASSERT_TRUE(reader.in(target, &got));
  ASSERT_EQ(got.lines.size(), 2u);
  EXPECT_DOUBLE_EQ(got.lines[0].x2, 1005);
  ASSERT_EQ(got.circles.size(), 1u);
  EXPECT_DOUBLE_EQ(got.circles[0].radius, 10.5);
  ASSERT_EQ(got.arcs.size(), 1u);
  EXPECT_DOUBLE_EQ(got.arcs[0].angle1, 0);  // a clockwise arc turned counter-clockwise
  EXPECT_DOUBLE_EQ(got.arcs[0].angle2, 90);
  EXPECT_EQ(got.polylines, 1);
  EXPECT_EQ(got.vertices.size(), 3u);
  EXPECT_EQ(got.texts, std::vector<std::string>{"РС1"});
  // Styles become linetypes on one layer: axis CENTER, hidden HIDDEN, the rest CONTINUOUS.
  EXPECT_EQ(got.linetypes["CENTER"], 1);
  EXPECT_EQ(got.linetypes["HIDDEN"], 1);
  // The outline segment, circle, polyline and text have style 1; the axis has style 3 and the arc
  // style 4, which account for the other two linetypes.
  EXPECT_EQ(got.linetypes["CONTINUOUS"], 4);
  EXPECT_EQ(got.layers, std::vector<std::string>{"0"});
}

// An independent reader (ezdxf, in its audit mode) has nothing to repair in what the module writes,
// and reads millimetres.
TEST_F(DxfConverter, AnIndependentReadersAuditFindsNothingToRepair) {
  const std::string target = (dir_ / "РС1.dxf").string();
  ASSERT_EQ(Convert(SavedDrawing(), target), 0);
  // The pipe carries standard output only, so errors are folded into it to appear in the failure
  // message. The quotes keep the target path a single shell argument.
  const std::string command =
      std::string(DRAFTON_SYSTEM_PYTHON) + " " + DRAFTON_DXF_AUDIT + " '" + target + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr) << command;
  std::string said;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) said += buffer;
  // Takes the exit status of the audit; anything but 0 fails the test and shows the collected
  // output.
  EXPECT_EQ(::pclose(pipe), 0) << command << "\n" << said;
}

TEST_F(DxfConverter, AnUnreadableDrawingOrAMissingFolderWritesNothing) {
  const std::string bad = (dir_ / "bad.hdw").string();
  std::ofstream(bad) << "{ not a drawing";
  // Status 1 stands for a source that cannot be read, status 2 below for a target that cannot be
  // written.
  EXPECT_EQ(Convert(bad, (dir_ / "bad.dxf").string()), 1);
  EXPECT_EQ(Convert(SavedDrawing(), (dir_ / "missing" / "x.dxf").string()), 2);
  int others = 0;
  // Counts every entry except the drawings themselves. A partial output, a temporary file or a
  // newly created "missing" folder would each raise the count.
  for (const auto& e : fs::directory_iterator(dir_)) others += e.path().extension() != ".hdw";
  EXPECT_EQ(others, 0);
}

}  // namespace
}  // namespace host
