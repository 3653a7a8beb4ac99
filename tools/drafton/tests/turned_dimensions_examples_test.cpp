#include <gtest/gtest.h>
#include <zlib.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "example_runs.h"
#include "host/render/render.h"

// A vessel head placed at 0, 90, 180, 270 and 30 degrees: each of its linear dimensions is drawn along
// the head's turn (across it for the upright ones) over the length its text gives, in the picture the
// layout makes and in the PNG, SVG and PDF the run wrote from it.

namespace {

constexpr const char* kExample = "ziru-21-head-turned-dimensions";
constexpr double kMmToPt = 72 / 25.4;

struct P {
  double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, double k) { return {a.x * k, a.y * k}; }
double DotOf(P a, P b) { return a.x * b.x + a.y * b.y; }
double CrossOf(P a, P b) { return a.x * b.y - a.y * b.x; }
double LengthOf(P a) { return std::hypot(a.x, a.y); }

struct Piece {
  P a, b;
};

// Whether a straight piece runs along the dimension line from d1 to d2 and covers it.
bool Covers(const Piece& s, P d1, P d2, double tolerance) {
  const P u = (d2 - d1) * (1 / LengthOf(d2 - d1));
  if (std::fabs(CrossOf(s.a - d1, u)) > tolerance || std::fabs(CrossOf(s.b - d1, u)) > tolerance) return false;
  const double ta = DotOf(s.a - d1, u), tb = DotOf(s.b - d1, u), length = LengthOf(d2 - d1);
  return std::min(ta, tb) <= tolerance && std::max(ta, tb) >= length - tolerance;
}

bool AnyCovers(const std::vector<Piece>& pieces, P d1, P d2, double tolerance) {
  for (const Piece& s : pieces)
    if (Covers(s, d1, d2, tolerance)) return true;
  return false;
}

// The straight pieces of path data given as letters and numbers (SVG "M x y L x y", PDF "x y m x y l"),
// each command with its count of numbers; the end point is a command's last two numbers.
std::vector<Piece> PiecesOf(const std::vector<std::string>& tokens, bool postfix, const std::map<std::string, int>& sizes,
                            const std::string& move, const std::string& line, P (*toMm)(P)) {
  std::vector<Piece> pieces;
  std::vector<double> numbers;
  std::string command;
  P at;
  const auto apply = [&](const std::string& op, const std::vector<double>& args) {
    if (args.size() < 2) return;
    const P end = toMm({args[args.size() - 2], args.back()});
    if (op == line) pieces.push_back({at, end});
    at = end;
  };
  for (const std::string& t : tokens) {
    const bool number = !t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-' || t[0] == '.');
    if (number) {
      numbers.push_back(std::stod(t));
      if (!postfix && sizes.count(command) && sizes.at(command) > 0 &&
          static_cast<int>(numbers.size()) == sizes.at(command)) {
        apply(command, numbers);
        numbers.clear();
        if (command == move) command = line;  // further pairs after a move are lines
      }
      continue;
    }
    if (postfix) {
      if (sizes.count(t) && static_cast<int>(numbers.size()) >= sizes.at(t))
        apply(t, {numbers.end() - sizes.at(t), numbers.end()});
      numbers.clear();
    } else {
      command = t;
      numbers.clear();
    }
  }
  return pieces;
}

std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  const std::regex token(R"([A-Za-z*]+|-?[0-9]*\.?[0-9]+(?:e-?[0-9]+)?)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
    tokens.push_back(it->str());
  return tokens;
}

// The straight pieces of the SVG's paths, in sheet millimetres (the file's own, turned upright by one
// transform of the whole drawing).
std::vector<Piece> SvgPieces(const std::filesystem::path& path) {
  const std::string svg = drafton_examples::FileText(path);
  std::vector<Piece> all;
  const std::regex data(R"re( d="([^"]*)")re");
  const std::map<std::string, int> sizes{{"M", 2}, {"L", 2}, {"A", 7}, {"C", 6}, {"Z", 0}};
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), data); it != std::sregex_iterator(); ++it) {
    const auto pieces = PiecesOf(Tokens((*it)[1].str()), false, sizes, "M", "L", [](P p) { return p; });
    all.insert(all.end(), pieces.begin(), pieces.end());
  }
  return all;
}

double gPageHeight = 0;  // mm, for the PDF's coordinates

// The straight pieces of the PDF's content streams, in sheet millimetres: the page's points, measured
// down from its top edge.
std::vector<Piece> PdfPieces(const std::filesystem::path& path) {
  const std::string pdf = drafton_examples::FileText(path);
  std::vector<Piece> all;
  const std::map<std::string, int> sizes{{"m", 2}, {"l", 2}, {"c", 6}, {"re", 4}};
  for (std::size_t at = pdf.find("stream\n"); at != std::string::npos; at = pdf.find("stream\n", at + 1)) {
    const std::size_t begin = at + 7, end = pdf.find("endstream", begin);
    if (end == std::string::npos) break;
    std::string out(1 << 22, '\0');
    uLongf size = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(pdf.data() + begin),
                   end - begin) != Z_OK)
      continue;
    out.resize(size);
    const auto pieces = PiecesOf(Tokens(out), true, sizes, "m", "l",
                                 [](P p) { return P{p.x / kMmToPt, gPageHeight + p.y / kMmToPt}; });
    all.insert(all.end(), pieces.begin(), pieces.end());
  }
  return all;
}

// How dark the PNG is about a point of the sheet: the darkest pixel within one pixel of it (0 black).
struct Png {
  cairo_surface_t* surface = nullptr;
  double pixelsPerMm = 0, pageHeight = 0;
  int Darkest(P p) const {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int cx = static_cast<int>(std::floor(p.x * pixelsPerMm));
    const int cy = static_cast<int>(std::floor((pageHeight - p.y) * pixelsPerMm));
    int darkest = 255;
    for (int y = std::max(0, cy - 1); y <= std::min(h - 1, cy + 1); ++y)
      for (int x = std::max(0, cx - 1); x <= std::min(w - 1, cx + 1); ++x)
        darkest = std::min<int>(darkest, data[y * stride + x * 4 + 1]);  // green of BGRA
    return darkest;
  }
};

// The number a dimension's text shows ("ø500,0" is 500).
double ShownNumber(const std::string& text) {
  static const std::regex number(R"([0-9]+(?:,[0-9]+)?)");
  std::smatch m;
  if (!std::regex_search(text, m, number)) return NAN;
  std::string s = m.str();
  std::replace(s.begin(), s.end(), ',', '.');
  return std::stod(s);
}

TEST(TurnedDimensions, RunAlongTheTurnOverTheLengthTheirTextsGive) {
  const std::optional<host::Document> doc = drafton_examples::SavedByName(kExample);
  ASSERT_TRUE(doc);
  const std::filesystem::path run = std::filesystem::path(EXAMPLE_RUNS_DIR) / (std::string("example.") + kExample);
  const host::render::DisplayList list = host::render::BuildDisplayList(*doc, {});
  gPageHeight = list.y1;
  const std::vector<Piece> svg = SvgPieces(run / (std::string(kExample) + ".svg"));
  const std::vector<Piece> pdf = PdfPieces(run / (std::string(kExample) + ".pdf"));
  ASSERT_FALSE(svg.empty());
  ASSERT_FALSE(pdf.empty());
  Png png;
  png.surface = cairo_image_surface_create_from_png((run / (std::string(kExample) + ".png")).c_str());
  ASSERT_EQ(cairo_surface_status(png.surface), CAIRO_STATUS_SUCCESS);
  png.pixelsPerMm = cairo_image_surface_get_width(png.surface) / (list.x1 - list.x0);
  png.pageHeight = list.y1;

  std::set<long> angles;
  int checked = 0;
  for (const host::Object& o : doc->objects) {
    const auto* d = std::get_if<host::DimensionData>(&o.data);
    if (!d || d->kind != host::DimKind::kLinear || d->orientation == 2) continue;
    ++checked;
    angles.insert(std::lround(std::fmod(std::fmod(d->angle, 360) + 360, 360)));
    const double turn = (d->angle + (d->orientation == 1 ? 90 : 0)) * M_PI / 180;
    const P u{std::cos(turn), std::sin(turn)}, p1{d->p1.x, d->p1.y}, p2{d->p2.x, d->p2.y};
    const P d1 = p1 + P{d->dx, d->dy}, d2 = d1 + u * DotOf(p2 - p1, u);
    const std::string what = "dimension " + std::to_string(o.ref.value()) + " at " + std::to_string(d->angle);

    std::vector<Piece> laid;
    std::string text;
    double textAngle = NAN;
    for (const auto& item : list.items) {
      if (item.object != o.ref.value()) continue;
      if (const auto* s = std::get_if<host::render::Stroke>(&item.shape)) {
        for (std::size_t i = 1; i < s->path.ops.size(); ++i)
          if (s->path.ops[i].kind == host::render::PathOp::kLine)
            laid.push_back({{s->path.ops[i - 1].p.x, s->path.ops[i - 1].p.y}, {s->path.ops[i].p.x, s->path.ops[i].p.y}});
      } else if (const auto* t = std::get_if<host::render::TextRun>(&item.shape)) {
        text += t->text;
        textAngle = t->angle;
      }
    }
    EXPECT_NEAR(LengthOf(d2 - d1), ShownNumber(text), 1e-6) << what << ": the text reads \"" << text << "\"";
    EXPECT_NEAR(std::fabs(std::sin((textAngle * M_PI / 180) - turn)), 0, 1e-9) << what << ": the text runs along it";
    EXPECT_TRUE(AnyCovers(laid, d1, d2, 1e-9)) << what << ": no dimension line in the layout";
    EXPECT_TRUE(AnyCovers(svg, d1, d2, 0.002)) << what << ": no dimension line in the SVG";
    EXPECT_TRUE(AnyCovers(pdf, d1, d2, 0.002)) << what << ": no dimension line in the PDF";
    for (const double along : {0.25, 0.75})
      EXPECT_LT(png.Darkest(d1 + (d2 - d1) * along), 160) << what << ": the PNG is blank " << along << " along it";
  }
  cairo_surface_destroy(png.surface);
  EXPECT_EQ(angles, (std::set<long>{0, 30, 90, 180, 270}));
  EXPECT_EQ(checked, 5 * 4) << "four linear dimensions a head";
}

// One drawn at angle 0 is drawn as a dimension always was: along x (across it, along y).
TEST(TurnedDimensions, UnturnedOnesMeasureAlongTheSheetsAxes) {
  const std::optional<host::Document> doc = drafton_examples::SavedByName(kExample);
  ASSERT_TRUE(doc);
  const host::render::DisplayList list = host::render::BuildDisplayList(*doc, {});
  for (const host::Object& o : doc->objects) {
    const auto* d = std::get_if<host::DimensionData>(&o.data);
    if (!d || d->kind != host::DimKind::kLinear || d->angle != 0) continue;
    const bool along = d->orientation == 0;
    const double value = along ? std::fabs(d->p2.x - d->p1.x) : std::fabs(d->p2.y - d->p1.y);
    EXPECT_EQ(d->value, value);
    bool exact = false;
    for (const auto& item : list.items) {
      const auto* s = std::get_if<host::render::Stroke>(&item.shape);
      if (item.object != o.ref.value() || !s || s->path.ops.size() != 2) continue;
      const host::Pt a = s->path.ops[0].p, b = s->path.ops[1].p;
      const double x1 = d->p1.x + d->dx, y1 = d->p1.y + d->dy;
      if (along ? a.y == y1 && b.y == y1 && std::fabs(b.x - a.x) >= value : a.x == x1 && b.x == x1 && std::fabs(b.y - a.y) >= value)
        exact = true;
    }
    EXPECT_TRUE(exact) << "dimension " << o.ref.value() << ": its line lies exactly at the offset";
  }
}

}  // namespace
