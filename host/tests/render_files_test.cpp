// The picture files themselves: the PNG writer's bytes and the SVG writer's elements.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "host/render/png_file.h"
#include "host/render/render.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own and removes it afterwards. The process number in the name
// keeps test programs running at the same time out of each other's files.
class PictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("render_files_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }

  // Read in binary, so PNG bytes arrive unchanged. A file that cannot be opened gives an empty
  // string, which then fails the caller's checks.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
};

// The stride counts bytes, so the row is found before the cast to pixels. The top byte of an RGB24
// pixel is unused and may differ between two surfaces, so it is masked off.
std::uint32_t PixelAt(cairo_surface_t* s, int x, int y) {
  const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                           y * cairo_image_surface_get_stride(s));
  return row[x] & 0xFFFFFF;
}

// The rows are deflated in pieces on threads: the file is the same however many there are.
TEST_F(PictureFileTest, PngBytesDoNotDependOnTheThreads) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 900, 1700);
  cairo_t* cr = cairo_create(image);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  // The arcs all go into one path, so each is joined to the one before by a line. 6.3 is slightly
  // more than a full turn, and the radii run from 5 to 772, past the image's edges.
  for (int k = 0; k < 60; ++k) cairo_arc(cr, 450, 850, 5 + 13 * k, 0, 6.3);
  cairo_stroke(cr);
  cairo_destroy(cr);
  std::string bytes[3];
  int i = 0;
  for (const int threads : {1, 3, 8}) {
    const std::string path = Path(("t" + std::to_string(threads) + ".png").c_str());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::string error;
    EXPECT_TRUE(render::WritePng(image, file, path, &error, threads)) << error;
    // The writer is handed an open file, and closing it stays with the test. It must happen before
    // Read, or bytes still in the stream's buffer would be missing.
    std::fclose(file);
    bytes[i++] = Read(path);
  }
  EXPECT_GT(bytes[0].size(), 1000u);
  // One thread is the measure for 3 and 8. The size check above rules out three files that are
  // equal because they are empty.
  EXPECT_EQ(bytes[0], bytes[1]);
  EXPECT_EQ(bytes[0], bytes[2]);
  cairo_surface_destroy(image);
}

// Every pixel back as written, for an image large and varied enough to take several data chunks, and
// for the smallest one.
TEST_F(PictureFileTest, PngHoldsEveryPixel) {
  for (auto [w, h] : {std::pair{701, 523}, std::pair{1, 1}}) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    // Cairo asks for a flush before its pixels are changed directly and for the dirty mark
    // afterwards; without them it may work from an older state of the image.
    cairo_surface_flush(image);
    // A fixed start makes the noise the same in every run, so a failure can be repeated. The
    // unsigned multiplication wraps by definition.
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image) +
                                                   y * cairo_image_surface_get_stride(image));
      for (int x = 0; x < w; ++x) {
        seed = seed * 1664525u + 1013904223u;
        // The shift leaves the unused top byte at zero; the white diagonals put runs of equal
        // pixels among the noise.
        row[x] = (x + y) % 7 == 0 ? 0xFFFFFF : seed >> 8;  // noise, so the data does not shrink
      }
    }
    cairo_surface_mark_dirty(image);
    std::string error;
    ASSERT_TRUE(render::WritePng(image, Path("p.png"), &error)) << error;
    // The file is read by cairo's own reader, so a mistake in the writer cannot be cancelled out
    // by the same mistake in reading.
    cairo_surface_t* back = cairo_image_surface_create_from_png(Path("p.png").c_str());
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS) << w;
    ASSERT_EQ(cairo_image_surface_get_width(back), w);
    ASSERT_EQ(cairo_image_surface_get_height(back), h);
    int differ = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) differ += PixelAt(image, x, y) != PixelAt(back, x, y);
    EXPECT_EQ(differ, 0) << w << "x" << h;
    cairo_surface_destroy(back);
    cairo_surface_destroy(image);
  }
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
  std::string error;
  // The folder "no" was never made: the writer must return false with a message and not create it.
  EXPECT_FALSE(render::WritePng(image, (dir_ / "no" / "p.png").string(), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  cairo_surface_destroy(image);
}

// The smallest document the tests render: one fragment with one view, to which each test adds its
// objects.
Document Fragment() {
  Document doc;
  doc.ref = DocumentRef{1};
  doc.type = dt::kDocFragment;
  doc.views.push_back(View{ViewRef{2}, 0, 0, 0, 1, 0, 1, ""});
  return doc;
}

// References count up from 100 with the number of objects, so they stay unique as long as objects
// are only appended, and clear of the document's 1 and the view's 2.
void AddToSheet(Document& doc, Payload data, int style = 1) {
  Object o;
  o.ref = ObjectRef{static_cast<dt::reference>(100 + doc.objects.size())};
  o.style = style;
  o.data = std::move(data);
  doc.objects.Append(std::move(o));
}

// Arcs are written as arcs in sheet millimetres (y up inside the page's flip), in pieces of at most
// half a turn, starting where cairo would start them.
TEST_F(PictureFileTest, SvgWritesArcsAsArcs) {
  struct Case {
    ArcData arc;
    const char* data;
  };
  // The sweep flag follows the direction: 1 for a positive turn, 0 for the second arc, which runs
  // from 90 back to 0. From 270 to 90 is half a turn, written as two quarters by way of (7.5, 5).
  // The full circle goes in three pieces of 120 degrees, through 4 cos 120 = -2 and 4 sin 120 =
  // 3.464.
  const Case cases[] = {
      {{{0, 0}, 10, 0, 90, 1}, "M 10 0 A 10 10 0 0 1 0 10"},
      {{{0, 0}, 10, 90, 0, -1}, "M 0 10 A 10 10 0 0 0 10 0"},
      {{{5, 5}, 2.5, 270, 90, 1}, "M 5 2.5 A 2.5 2.5 0 0 1 7.5 5 A 2.5 2.5 0 0 1 5 7.5"},
      {{{0, 0}, 4, 0, 360, 1}, "M 4 0 A 4 4 0 0 1 -2 3.464 A 4 4 0 0 1 -2 -3.464 A 4 4 0 0 1 4 0"},
  };
  for (const auto& c : cases) {
    Document doc = Fragment();
    AddToSheet(doc, c.arc);
    std::string error;
    ASSERT_TRUE(RenderDocument(doc, Path("a.svg"), &error)) << error;
    const std::string svg = Read(Path("a.svg"));
    // The search text includes the closing quote, so a path with further pieces after the expected
    // ones does not match.
    EXPECT_NE(svg.find(std::string("d=\"") + c.data + " \""), std::string::npos) << c.data << "\n" << svg;
  }
}

// Shapes of one pen share a path element; texts are uses of glyph outlines the file defines; the
// boundary of a hatch clips even-odd, so its holes stay clear.
TEST_F(PictureFileTest, SvgGathersShapesAndKeepsTextsAndHoles) {
  Document doc = Fragment();
  // Fifty separate level lines, 2 apart and with no shared ends, so each needs its own move in the
  // path data.
  for (int i = 0; i < 50; ++i) AddToSheet(doc, SegmentData{{0, i * 2.0}, {40, i * 2.0}});
  TextData text;
  text.p = {0, -10};
  text.lines = {Line{{{"Вал Ø20", 0, 0}}, 0}};
  AddToSheet(doc, text);
  HatchData hatch;
  // The four sides of a square from (50, 0) to (90, 40), each starting where the last one ended.
  // The circle of radius 10 about its middle is the hole.
  for (auto [a, b] : {std::pair<Pt, Pt>{{50, 0}, {90, 0}}, {{90, 0}, {90, 40}}, {{90, 40}, {50, 40}}, {{50, 40}, {50, 0}}}) {
    BoundaryPiece piece;
    piece.segment = {a, b};
    hatch.boundary.push_back(piece);
  }
  BoundaryPiece hole;
  hole.kind = BoundaryPiece::kCircle;
  hole.circle = {{70, 20}, 10};
  hatch.boundary.push_back(hole);
  AddToSheet(doc, hatch, 2);
  std::string error;
  ASSERT_TRUE(RenderDocument(doc, Path("d.svg"), &error)) << error;
  const std::string svg = Read(Path("d.svg"));

  const std::regex mainStroke("<path fill=\"none\" stroke=\"#000000\" stroke-width=\"0.5\" d=\"([^\"]*)\"");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(svg, m, mainStroke));
  const std::string data = m[1];
  // One M for each segment, and just one path element with this pen: the fifty lines were
  // gathered, not written one by one.
  EXPECT_EQ(std::count(data.begin(), data.end(), 'M'), 50);
  EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), mainStroke), std::sregex_iterator()), 1);

  // Sets, because a glyph may be used many times and should count once. Equal sets mean that every
  // use has its outline and that no outline is defined without being used.
  std::set<std::string> used, defined;
  const std::regex use("xlink:href=\"#(g[0-9]+)\""), def("<path id=\"(g[0-9]+)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), use); it != std::sregex_iterator(); ++it) used.insert((*it)[1]);
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), def); it != std::sregex_iterator(); ++it) defined.insert((*it)[1]);
  EXPECT_EQ(used.size(), 6u);  // В а л Ø 2 0, the blank has no outline
  EXPECT_EQ(used, defined);

  // The clip path starts at the square's first corner, and the even-odd rule leaves out the circle
  // whichever way it runs.
  EXPECT_NE(svg.find("<clipPath id=\"c1\"><path clip-rule=\"evenodd\" d=\"M 50 0 "), std::string::npos) << svg;
  EXPECT_NE(svg.find("<g clip-path=\"url(#c1)\">"), std::string::npos);
}

TEST_F(PictureFileTest, SvgRefusesAFolderThatIsNotThere) {
  std::string error;
  // The document itself is one that can be rendered, so the failure comes from the path alone.
  EXPECT_FALSE(RenderDocument(Fragment(), (dir_ / "no" / "x.svg").string(), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
}  // namespace host
