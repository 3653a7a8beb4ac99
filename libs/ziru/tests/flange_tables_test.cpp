// The shipped vessel-flange and manhole tables walked row by row: a manhole's cover flange is the
// mate of its neck flange, its tongue enters the neck flange's groove, the manhole's bolts are those
// the flanges are bored for and reach through both flanges and their nuts, its hinge arms sit on the
// flanges' backs, and every flange weighs what is drawn of it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/loa_parser.h"
#include "ziru/flanges/flng_vess.h"
#include "ziru/manholes/hatch13616.h"
#include "test_support.h"

namespace ziru {
namespace {

struct Row {
  std::vector<std::string> text;
  std::vector<double> num;
};

std::vector<Row> Table(const std::string& file) {
  const std::string path = testing::InstalledLibrary() + "/Load/" + file;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  tables::LoaError error;
  const auto table = tables::ParseLoa(bytes.str(), &error);
  EXPECT_TRUE(table) << path << ": " << error.Text();
  std::vector<Row> rows;
  if (!table) return rows;
  for (std::size_t r = 0; r < table->RowCount(); ++r) {
    Row row;
    for (std::size_t c = 0; c < table->CellCount(r); ++c) {
      row.text.emplace_back(table->Cell(r, c));
      row.num.push_back(std::atof(row.text.back().c_str()));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// 13620.loa, 0-based: 0 standard, 1 Py, 2 Dy, 3 D1, 4 D2, 5 D3, 6 D4, 7 a, 8 b, 9 S, 10 h,
// 11 d, 12 db, 13 n, 14 mass.
const Row* NextClass(const std::vector<Row>& flanges, const std::string& standard, double dy, double py) {
  for (const Row& r : flanges)  // the lookup's rule: the first row in file order at or above Py
    if (r.text[0] == standard && r.num[2] == dy && r.num[1] >= py) return &r;
  return nullptr;
}

std::string At(const Row& r) { return r.text[0] + " Py " + r.text[1] + " Dy " + r.text[2]; }

TEST(VesselFlangeTables, EveryFlangeRowFitsItsBolts) {
  std::map<std::pair<std::string, double>, double> holes;  // standard and Py: holes of the last bore
  for (const Row& r : Table("13620.loa")) {
    ASSERT_EQ(r.num.size(), 15u) << At(r);
    const double D1 = r.num[3], D2 = r.num[4], d = r.num[11], db = r.num[12], n = r.num[13];
    EXPECT_LT(D2 + d, D1) << At(r) << ": the holes break through the rim";
    EXPECT_GE(d - db, 2) << At(r) << ": no clearance for the bolt";
    EXPECT_LE(d - db, 4) << At(r);
    EXPECT_EQ(std::fmod(n, 4), 0) << At(r);
    EXPECT_GT(D2 * M_PI / n, 2 * db) << At(r) << ": no room for the nuts";
    double& fewer = holes[{r.text[0], r.num[1]}];
    EXPECT_GE(n, fewer) << At(r) << ": fewer holes than the smaller bore";
    fewer = n;
  }
}

// The groove flange (13.621-73) and the tongue flange (13.622-73) of one pressure and bore bolt
// together hole for hole.
TEST(VesselFlangeTables, TheTongueFlangeIsTheGrooveFlangesMate) {
  const auto flanges = Table("13620.loa");
  int pairs = 0;
  for (const Row& groove : flanges) {
    if (groove.text[0] != "13.621-73") continue;
    const Row* tongue = NextClass(flanges, "13.622-73", groove.num[2], groove.num[1]);
    ASSERT_TRUE(tongue) << At(groove) << " has no tongue flange";
    EXPECT_EQ(tongue->num[1], groove.num[1]) << At(groove) << ": the mate is of another pressure";
    for (int c : {3, 4, 8, 11, 12, 13})
      EXPECT_EQ(tongue->num[c], groove.num[c]) << At(groove) << " column " << c + 1;
    ++pairs;
  }
  EXPECT_GT(pairs, 0);
}

// 13616.loa, 0-based: 0 standard, 2 Dy, 3 Py, 11 bolt d, 17 bolt count.
TEST(VesselFlangeTables, EveryManholeBoltsItsCoverToItsNeck) {
  const auto flanges = Table("13620.loa");
  int rows = 0;
  for (const Row& m : Table("13616.loa")) {
    const bool tongued = m.text[0] != "13616";
    const std::string what = m.text[0] + " Dy " + m.text[2] + " Py " + m.text[3];
    const Row* neck = NextClass(flanges, tongued ? "13.621-73" : "13.620-73", m.num[2], m.num[3]);
    const Row* cover = NextClass(flanges, tongued ? "13.622-73" : "13.620-73", m.num[2], m.num[3]);
    ASSERT_TRUE(neck && cover) << what;
    EXPECT_EQ(cover->num[1], neck->num[1]) << what << ": cover and neck of different pressures";
    for (int c : {3, 4, 11, 12, 13}) EXPECT_EQ(cover->num[c], neck->num[c]) << what << " column " << c + 1;
    EXPECT_EQ(m.num[11], neck->num[12]) << what << ": bolt against the flanges' bolt";
    EXPECT_EQ(m.num[17], neck->num[13]) << what << ": bolts against the flanges' holes";
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

// The sealing-face features as the library draws them in section (upper half): a groove is two
// walls from the face with a bottom joining them; a tongue is two walls from its tip with the
// flange's front leaving each wall outwards, nothing between them.
struct Drawn {
  double inner = 0, outer = 0, depth = 0;  // radii of the walls; the groove's depth, the tongue's height
  bool found = false;
};

bool Eq(double a, double b) { return std::fabs(a - b) < 1e-6; }

struct FaceLines {
  std::vector<std::pair<double, double>> walls;          // (radius, far end), from the face x = 0
  std::vector<std::tuple<double, double, double>> ups;   // (x, lower y, upper y) of lines across x
};

FaceLines Lines(const testing::RecordingCanvas& c, double bore) {
  FaceLines f;
  for (const auto& i : c.items) {
    if (i.kind != "line" || i.style != kStyleMain) continue;
    const Pt a = i.points[0], b = i.points[1];
    if (Eq(a.y, b.y) && a.y > bore + 0.5 && Eq(std::min(a.x, b.x), 0) && std::max(a.x, b.x) > 0)
      f.walls.emplace_back(a.y, std::max(a.x, b.x));
    if (Eq(a.x, b.x) && a.x > 0) f.ups.emplace_back(a.x, std::min(a.y, b.y), std::max(a.y, b.y));
  }
  std::sort(f.walls.begin(), f.walls.end());
  return f;
}

Drawn Groove(const FaceLines& f) {
  for (const auto& [x, lo, hi] : f.ups)
    for (const auto& [y1, x1] : f.walls)
      for (const auto& [y2, x2] : f.walls)
        if (y1 < y2 && Eq(x1, x) && Eq(x2, x) && Eq(lo, y1) && Eq(hi, y2)) return {y1, y2, x, true};
  return {};
}

Drawn Tongue(const FaceLines& f) {
  for (std::size_t k = 0; k + 1 < f.walls.size(); ++k) {
    const auto [y1, x1] = f.walls[k];
    const auto [y2, x2] = f.walls[k + 1];
    if (!Eq(x1, x2)) continue;
    bool below = false, above = false, between = false;
    for (const auto& [x, lo, hi] : f.ups) {
      if (!Eq(x, x1)) continue;
      below |= Eq(hi, y1) && lo < y1;
      above |= Eq(lo, y2) && hi > y2;
      between |= lo < y2 - 1e-6 && hi > y1 + 1e-6 && !(Eq(hi, y1) || Eq(lo, y2));
    }
    if (below && above && !between) return {y1, y2, x1, true};
  }
  return {};
}

class FlangeFaces : public testing::HostTest {
 protected:
  // The flange of a standard as a manhole takes it (part mode, the next pressure class), drawn in
  // section.
  static Drawn Face(const char* standard, double py, double dy, bool groove) {
    CFlngVess f(kFlangeKind13620);
    f.SetPartMode(true);
    EXPECT_TRUE(f.OpenTables());
    FlngRow13620 r = f.Row13620();
    std::memset(r.gost, 0, sizeof r.gost);
    std::memcpy(r.gost, standard, std::strlen(standard));
    r.pressure = static_cast<float>(py);
    r.dDuct = static_cast<float>(dy);
    f.SetRow13620(r);
    EXPECT_TRUE(f.LookupFlange(false)) << standard << " Py " << py << " Dy " << dy;
    f.SetAnnotate(false);
    f.SetAxis(false);
    testing::RecordingCanvas c;
    f.Draw(c, 1);
    f.CloseTables();
    const FaceLines lines = Lines(c, dy / 2);
    return groove ? Groove(lines) : Tongue(lines);
  }
};

constexpr double kFit = 1.0;     // the groove's walls stand this far outside the tongue's, each side
constexpr double kGasket = 3.0;  // the gasket between the faces: raised faces, or tongue and groove bottom

// Every tongue of 13.622-73 enters the groove of the 13.621-73 flange of its pressure and bore, clear
// of both walls; the groove stays inside its raised face and outside the bore.
TEST_F(FlangeFaces, EveryTongueFitsTheGrooveOfItsMate) {
  int pairs = 0;
  for (const Row& t : Table("13620.loa")) {
    if (t.text[0] != "13.622-73") continue;
    const double py = t.num[1], dy = t.num[2];
    const Drawn tongue = Face("13.622-73", py, dy, false), groove = Face("13.621-73", py, dy, true);
    ASSERT_TRUE(tongue.found && groove.found) << At(t) << ": no tongue or no groove drawn";
    EXPECT_NEAR(tongue.inner - groove.inner, kFit, 0.5) << At(t) << ": the tongue's inner wall against the groove's";
    EXPECT_NEAR(groove.outer - tongue.outer, kFit, 0.5) << At(t) << ": the tongue's outer wall against the groove's";
    EXPECT_GT(groove.inner, dy / 2) << At(t) << ": the groove opens into the bore";
    ++pairs;
  }
  EXPECT_EQ(pairs, 18);
}

// A GOST 28759 flange of one execution, looked up as the dialog does, drawn in section.
testing::RecordingCanvas Section28759(float gost, int perform, double py, double dy, FlngRow28759* found) {
  CFlngVess f(kFlangeKind28759);
  EXPECT_TRUE(f.OpenTables());
  FlngRow28759 r = f.Row28759();
  r.gost = gost;
  r.perform = static_cast<std::int16_t>(perform);
  r.pressure = static_cast<float>(py);
  r.dDuct = static_cast<float>(dy);
  f.SetRow28759(r);
  EXPECT_TRUE(f.LookupFlange(false)) << gost << " execution " << perform << " Py " << py << " Dy " << dy;
  *found = f.Row28759();
  f.SetAxis(false);
  testing::RecordingCanvas c;
  f.Draw(c, 1);
  f.CloseTables();
  return c;
}

FaceLines Drawn28759(float gost, int perform, double py, double dy, FlngRow28759* found) {
  return Lines(Section28759(gost, perform, py, dy, found), dy / 2);
}

// A recess (its wall from the face down to a step across the whole bore) and a projection (its wall
// from the face out to the plate's front, nothing inside it but the bore).
Drawn Recess(const FaceLines& f) {
  for (const auto& [y, x] : f.walls)
    for (const auto& [ux, lo, hi] : f.ups)
      if (Eq(ux, x) && Eq(lo, -y) && Eq(hi, y)) return {0, y, x, true};
  return {};
}

Drawn Projection(const FaceLines& f) {
  if (f.walls.size() != 1) return {};
  const auto [y, x] = f.walls.front();
  for (const auto& [ux, lo, hi] : f.ups)
    if (Eq(ux, x) && Eq(lo, y) && hi > y) return {0, y, x, true};
  return {};
}

// GOST 28759.2 pairs its groove (execution 2) with its tongue (3), 28759.3 its recess (1) with its
// projection (2) and its groove (3) with its tongue (4). At every pressure and bore the male face
// enters its mate 1 mm clear of each wall, stands higher than the female is deep, and both stay
// outside the bore and inside the bolt holes.
TEST_F(FlangeFaces, EveryGost28759FaceFitsItsMate) {
  struct Pair {
    const char* standard;
    float gost;
    int female, male;
    bool grooved;
  };
  int pairs = 0;
  for (const Pair& p : {Pair{"28759.2", 28759.2f, 2, 3, true}, Pair{"28759.3", 28759.3f, 3, 4, true},
                        Pair{"28759.3", 28759.3f, 1, 2, false}}) {
    for (const Row& t : Table("GST28759.loa")) {
      if (t.text[0] != p.standard) continue;
      const double py = t.num[2], dy = t.num[3];
      const std::string at = std::string(p.standard) + " executions " + std::to_string(p.female) + "/" +
                             std::to_string(p.male) + " Py " + t.text[2] + " Dy " + t.text[3];
      FlngRow28759 fr{}, mr{};
      const FaceLines female = Drawn28759(p.gost, p.female, py, dy, &fr);
      const FaceLines male = Drawn28759(p.gost, p.male, py, dy, &mr);
      const Drawn hole = p.grooved ? Groove(female) : Recess(female);
      const Drawn peg = p.grooved ? Tongue(male) : Projection(male);
      ASSERT_TRUE(hole.found && peg.found) << at << ": no groove or no tongue drawn";
      EXPECT_EQ(mr.D1, fr.D1) << at;
      EXPECT_EQ(mr.D2, fr.D2) << at;
      EXPECT_EQ(mr.n, fr.n) << at;
      EXPECT_NEAR(hole.outer - peg.outer, kFit, 0.5) << at << ": the outer walls";
      if (p.grooved) {
        EXPECT_NEAR(peg.inner - hole.inner, kFit, 0.5) << at << ": the inner walls";
        EXPECT_GT(hole.inner, dy / 2) << at << ": the groove opens into the bore";
      }
      EXPECT_GT(peg.depth, hole.depth) << at << ": the faces meet before the gasket is pressed";
      EXPECT_LT(hole.outer, (fr.D2 - fr.d) / 2) << at << ": the groove runs into the bolt holes";
      EXPECT_LT(peg.outer, (mr.D2 - mr.d) / 2) << at << ": the tongue runs into the bolt holes";
      ++pairs;
    }
  }
  EXPECT_EQ(pairs, 28 + 35 + 35);
}

// Nuts and washers of the flanges' bolts (GOST 5915, GOST 11371), by thread: across flats and the
// washer's outer diameter.
struct NutSize {
  double thread, flats, washer;
};
constexpr NutSize kNuts[] = {{16, 24, 30}, {20, 30, 37}, {24, 36, 44}, {27, 41, 50}, {30, 46, 56}, {36, 55, 66}};

// What a nut needs at the bolt circle: its across-corners or its washer, whichever is wider.
double NutRoom(double thread) {
  for (const NutSize& n : kNuts)
    if (n.thread == thread) return std::max(n.flats / std::cos(M_PI / 6), n.washer);
  return 0;
}

// The drawn section of a flange, upper half: the plate's rim from its front to its back, the face
// standing before the plate, the bolt hole's inner edge and where the back's seat for the nuts begins.
struct DrawnFlange {
  double front = 1e9, back = -1e9;  // x of the rim
  double face = 0;                  // the face's largest radius before the plate (its chamfer's foot)
  double surface = 0;               // the sealing surface's largest radius, at x = 0
  double holeEdge = 0;              // the hole's line nearest the axis
  double seat = 0;                  // the back face's inner end, where the neck leaves it
};

DrawnFlange Measure(const testing::RecordingCanvas& c, const FlngRow28759& r) {
  DrawnFlange d;
  const double rim = r.D1 / 2.0, edge = (r.D2 - r.d) / 2.0;
  std::vector<std::pair<Pt, Pt>> lines;
  for (const auto& i : c.items)
    if (i.kind == "line" && i.style == kStyleMain) lines.emplace_back(i.points[0], i.points[1]);
  for (const auto& [a, b] : lines)
    if (Eq(a.y, rim) && Eq(b.y, rim)) d.front = std::min({d.front, a.x, b.x}), d.back = std::max({d.back, a.x, b.x});
  for (const auto& [a, b] : lines) {
    if (std::max(a.x, b.x) <= d.front + 1e-6 && std::min(a.x, b.x) < d.front - 1e-6)
      d.face = std::max({d.face, a.y, b.y});
    for (const Pt& p : {a, b})
      if (Eq(p.x, 0)) d.surface = std::max(d.surface, p.y);
    if (Eq(a.y, edge) && Eq(b.y, edge) && Eq(std::max(a.x, b.x), d.back)) d.holeEdge = edge;
    // The back face runs from the rim down to the neck (a flat flange's back runs to the axis: the
    // shell passing through it is the obstacle).
    if (Eq(a.x, d.back) && Eq(b.x, d.back) && (Eq(a.y, rim) || Eq(b.y, rim)))
      d.seat = std::max(d.seat, std::max(0.0, Eq(a.y, rim) ? b.y : a.y));
  }
  return d;
}

// Every row of every standard and execution: the face, its chamfer's foot included, stays inside the
// bolt holes (the sealing surface at least 2 mm inside), the nut with its washer seats on the back
// between the neck (a flat flange: the shell through it) and the rim, and neighbouring nuts clear
// each other.
TEST_F(FlangeFaces, EveryGost28759FaceClearsTheBoltHolesAndTheNutsSeat) {
  struct Standard {
    const char* name;
    float gost;
    int executions;
  };
  int drawn = 0;
  for (const Standard& s : {Standard{"28759.2", 28759.2f, 3}, Standard{"28759.3", 28759.3f, 4},
                            Standard{"28759.4", 28759.4f, 1}}) {
    for (const Row& t : Table("GST28759.loa")) {
      if (t.text[0] != s.name) continue;
      for (int e = 1; e <= s.executions; ++e) {
        const std::string at = std::string(s.name) + " execution " + std::to_string(e) + " Py " + t.text[2] +
                               " Dy " + t.text[3];
        FlngRow28759 r{};
        const testing::RecordingCanvas c = Section28759(s.gost, e, t.num[2], t.num[3], &r);
        ASSERT_EQ(r.pressure, static_cast<float>(t.num[2])) << at;
        const DrawnFlange d = Measure(c, r);
        ASSERT_LT(d.front, d.back) << at << ": no rim drawn";
        ASSERT_GT(d.holeEdge, 0) << at << ": no bolt hole drawn";
        ASSERT_GT(d.face, r.dDuct / 2) << at << ": no face drawn";
        EXPECT_LE(d.face, d.holeEdge + 1e-6) << at << ": the raised face runs into the bolt holes";
        EXPECT_LE(d.surface, d.holeEdge - 2) << at << ": the sealing surface reaches the bolt holes";
        const double room = NutRoom(r.db), obstacle = s.gost == 28759.2f ? r.dDuct / 2 + r.R : d.seat;
        ASSERT_GT(room, 0) << at << ": no nut of M" << r.db;
        EXPECT_GE(r.D2 / 2 - room / 2, obstacle) << at << ": the nut stands on the neck";
        EXPECT_GE(M_PI * r.D2 / r.n, room) << at << ": neighbouring nuts overlap";
        ++drawn;
      }
    }
  }
  EXPECT_EQ(drawn, 28 * 3 + 35 * 4 + 28);
}

// Every sealing face stands inside the bolt holes, and a groove inside its raised face.
TEST(VesselFlangeTables, EveryFaceStandsInsideTheBoltHoles) {
  for (const Row& r : Table("13620.loa")) {
    const double D2 = r.num[4], D3 = r.num[5], D4 = r.num[6], d = r.num[11];
    const std::string& g = r.text[0];
    const double edge = g == "13.620-73" ? D3 / 2 + 3  // the raised face's chamfer meets the plate
                        : g == "13.621-73" ? D4 / 2
                        : g == "13.622-73" ? D3 / 2
                                           : 0;
    EXPECT_LT(edge, (D2 - d) / 2) << At(r) << ": the face runs into the bolt holes";
    if (g == "13.621-73") EXPECT_GE(D4 / 2 - D3 / 2, 2) << At(r) << ": the groove cuts the raised face's edge";
  }
}

// 13616.loa, 0-based: 5 height, 8 neck length, 10 cover rise over the joint. The neck flange's face
// stands at the neck length, the cover flange's (a tongue's tip) at the joint.
TEST_F(FlangeFaces, EveryManholeCoverMeetsItsNeck) {
  int rows = 0;
  for (const Row& m : Table("13616.loa")) {
    const std::string what = m.text[0] + " Dy " + m.text[2] + " Py " + m.text[3];
    const double neck = m.num[8], joint = m.num[5] - m.num[10];
    if (m.text[0] == "13616") {
      EXPECT_NEAR(joint - neck, kGasket, 1e-6) << what << ": the raised faces stand apart";
    } else {
      const Drawn groove = Face("13.621-73", m.num[3], m.num[2], true);
      const Drawn tongue = Face("13.622-73", m.num[3], m.num[2], false);
      ASSERT_TRUE(groove.found && tongue.found) << what;
      EXPECT_LT(joint, neck) << what << ": the tongue stops short of the groove";
      EXPECT_NEAR(joint - (neck - groove.depth), kGasket, 1e-6) << what << ": the gasket under the tongue";
      EXPECT_GT(joint + tongue.depth, neck) << what << ": the faces meet before the tongue presses the gasket";
      EXPECT_GT(tongue.inner, groove.inner) << what;
      EXPECT_LT(tongue.outer, groove.outer) << what;
    }
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

// A manhole of every 13616.loa row as drawn in its main view: the right-hand bolt of the front half,
// the nuts (or the head) that clamp it, and the hinge arms on the right.
struct Span {
  double lo = 1e9, hi = -1e9;
  void Take(double a, double b) { lo = std::min({lo, a, b}), hi = std::max({hi, a, b}); }
  bool Empty() const { return lo > hi; }
};

struct DrawnManhole {
  Span boltThread;         // the thin thread lines of the bolt: its ends
  Span lowerNut, upperNut;  // the across-corners sides of the neck-side nut and the cover-side nut or head
  std::vector<Span> arms;   // the arms' outer ends, across the flange backs' normal
};

DrawnManhole DrawManhole(const Hatch13616& m) {
  testing::RecordingCanvas c;
  m.Draw(c, 0);
  const HatchRecord& r = m.r;
  const double D = m.NeckFlange()->Row13620().D1, D1 = m.NeckFlange()->Row13620().D2;
  const double xb = D1 / 2 * std::cos(Hatch13616::FrontBoltAngles(r.boltCount).front() * M_PI / 180);
  const double joint = double(r.height) - r.coverRise, xa = D / 2 - r.armLength;
  DrawnManhole d;
  for (const auto& i : c.items) {
    if (i.kind != "line") continue;
    const Pt a = i.points[0], b = i.points[1];
    if (!Eq(a.x, b.x)) continue;
    if (i.style == kStyleThin && std::fabs(a.x - xb) < r.boltD / 2.0) d.boltThread.Take(a.y, b.y);
    if (i.style == kStyleMain && std::fabs(a.x - (xb + r.nutE / 2.0)) < 1e-6)
      (std::max(a.y, b.y) <= joint ? d.lowerNut : d.upperNut).Take(a.y, b.y);
    if (i.style == kStyleMain && std::fabs(a.x - xa) < 0.01 && Eq(std::fabs(a.y - b.y), r.armLow)) {
      Span s;
      s.Take(a.y, b.y);
      d.arms.push_back(s);
    }
  }
  return d;
}

// The shortest length of the bolt and stud series that leaves this much beyond the nuts.
constexpr double kSeries[] = {50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 125, 130,
                              140, 150, 160, 170, 180, 190, 200, 220, 240, 260, 280, 300};
constexpr double kEndPitches = 2;  // the thread beyond each nut, in pitches

TEST_F(FlangeFaces, EveryManholeBoltReachesThroughItsNutsAndTheHingeArmsSitOnTheFlanges) {
  int rows = 0;
  for (const Row& row : Table("13616.loa")) {
    const std::string what = row.text[0] + " Dy " + row.text[2] + " Py " + row.text[3];
    Hatch13616 m(kGost13616);
    ASSERT_TRUE(m.OpenTables());
    m.r.Gost = static_cast<std::int16_t>(row.num[0]);
    m.r.Dy = static_cast<float>(row.num[2]);
    m.r.Py = static_cast<float>(row.num[3]);
    m.LookupRowByNumber(true);
    m.SetAxis(false);
    const HatchRecord& r = m.r;
    ASSERT_TRUE(r.Gost == row.num[0] && r.Dy == row.num[2] && r.Py == static_cast<float>(row.num[3])) << what;
    const bool stud = r.Gost == kGost13618;
    const double tongue = r.Gost == kGost13616 ? 0 : Face("13.622-73", r.Py, r.Dy, false).depth;
    const double neckBack = double(r.neckLength) - m.NeckFlange()->Row13620().b;
    const double coverBack = double(r.height) - r.coverRise + tongue + m.CoverFlange()->Row13620().b;
    const double nut = 1.44 * r.headK, beyond = kEndPitches * r.pitch;
    const DrawnManhole d = DrawManhole(m);
    m.CloseTables();
    ASSERT_FALSE(d.boltThread.Empty() || d.lowerNut.Empty() || d.upperNut.Empty()) << what;

    // The nuts (the head) seat on the flanges' backs; the drawn bolt is as long as its length.
    EXPECT_NEAR(d.lowerNut.hi, neckBack, 1e-3) << what;
    EXPECT_NEAR(d.upperNut.lo, coverBack, 1e-3) << what;
    EXPECT_NEAR(d.lowerNut.hi - d.lowerNut.lo, nut, 1e-3) << what;
    const double top = stud ? d.boltThread.hi : d.upperNut.lo;
    EXPECT_NEAR(top - d.boltThread.lo, r.boltLength, 1e-3) << what << ": the drawn bolt against its length";
    // It passes through the clamp and the nuts with a thread end beyond each.
    const double clamp = coverBack - neckBack, need = clamp + (stud ? 2 * (nut + beyond) : nut + beyond);
    EXPECT_GE(d.lowerNut.lo - d.boltThread.lo, beyond - 1e-3) << what << ": no thread beyond the nut";
    if (stud) EXPECT_GE(d.boltThread.hi - d.upperNut.hi, beyond - 1e-3) << what << ": no thread beyond the nut";
    EXPECT_GE(r.boltLength, need - 1e-3) << what;
    const double* shortest = std::find_if(std::begin(kSeries), std::end(kSeries), [&](double l) { return l >= need; });
    ASSERT_NE(shortest, std::end(kSeries)) << what;
    EXPECT_EQ(r.boltLength, *shortest) << what << ": not the series length that fits";

    // One arm rises from each flange's back: the cover's up, the neck's down.
    ASSERT_EQ(d.arms.size(), 2u) << what;
    const Span& lower = d.arms[0].lo < d.arms[1].lo ? d.arms[0] : d.arms[1];
    const Span& upper = d.arms[0].lo < d.arms[1].lo ? d.arms[1] : d.arms[0];
    EXPECT_NEAR(upper.lo, coverBack, 1e-3) << what << ": the cover's arm off its flange";
    EXPECT_NEAR(lower.hi, neckBack, 1e-3) << what << ": the neck's arm off its flange";
    ++rows;
  }
  EXPECT_EQ(rows, 9);
}

// A flange weighs its section as drawn, turned about the axis, in steel: the plate less the bolt
// holes and the shell's seat of the neck wall and length, with the raised face (chamfered at 45
// degrees to the plate), the raised face less its groove, the tongue, or the bore's round.
double DrawnMass(const Row& r) {
  const std::string& g = r.text[0];
  const double rb = r.num[2] / 2, D1 = r.num[3], D3 = r.num[5], D4 = r.num[6], a = r.num[7], b = r.num[8];
  const double S = r.num[9], h = r.num[10], d = r.num[11], n = r.num[13];
  const double f1 = g == "13.622-73" ? 6 : 0, f2 = g == "13.622-73" ? 6 : g == "13.556-73" ? 0 : 3;
  const double plate = f1 + b - f2;
  auto ring = [](double ro, double ri) { return M_PI * (ro * ro - ri * ri); };
  double v = ring(D1 / 2, rb) * plate - n * M_PI * d * d / 4 * plate - ring(rb + S, rb) * h;
  if (g == "13.620-73") {
    const double q = D3 / 2;
    v += M_PI * f2 * (q * q + q * (q + f2) + (q + f2) * (q + f2)) / 3 - M_PI * rb * rb * f2;
  } else if (g == "13.621-73") {
    v += ring(D4 / 2, rb) * f2 - ring(D3 / 2, D3 / 2 - a) * 5;
  } else if (g == "13.622-73") {
    v += ring(D3 / 2, D3 / 2 - a) * f1;
  } else {
    const double R = 5, centroid = R * (10 - 3 * M_PI) / (12 - 3 * M_PI);
    v -= 2 * M_PI * (rb + centroid) * (1 - M_PI / 4) * R * R;
  }
  return v * 7850e-9;
}

TEST(VesselFlangeTables, EveryFlangeWeighsWhatIsDrawn) {
  for (const Row& r : Table("13620.loa")) EXPECT_NEAR(r.num[14], DrawnMass(r), 0.006) << At(r);
}

}  // namespace
}  // namespace ziru
