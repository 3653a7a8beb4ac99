// The shell manholes OST 26-2005-83, 26-2006-83 and 26-2007-83 through drafton's session runs, at
// every variant, pressure and diameter their forms offer: each stud leaves two pitches of thread past
// each of its nuts, and the manhole 4051 draws its whole stack (shell, neck flange, ring gasket and
// cover) with the cover bored as its flange.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"
#include "manway/base/resource_ids.h"

namespace manway::shell_manholes_runs {
namespace {

using nlohmann::json;

constexpr double kNear = 1e-3;
// The manholes of the shells, kinds 6 to 8 (4049-4051).
constexpr double kPitches = 2;  // the thread a stud leaves past each nut
constexpr double kPlaced = 2000;  // one manhole every this many millimetres

std::string LoadFolder() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return std::string(root ? root : "") + "/libs/Manway/load/";
}

// The numbers of a table file after its comment.
std::vector<std::vector<double>> Rows(const std::string& file, std::size_t columns) {
  std::ifstream in(LoadFolder() + file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string all = text.str();
  all.erase(0, all.find("*/") + 2);
  std::istringstream numbers(all);
  std::vector<std::vector<double>> rows;
  std::vector<double> row(columns);
  while (numbers >> row[0]) {
    for (std::size_t k = 1; k < columns; ++k) numbers >> row[k];
    rows.push_back(row);
  }
  return rows;
}

std::string Text(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

struct Size {
  std::string variant, pressure, diameter;
};

// What the selection table offers, read as the form reads it: the variants its columns span, the
// pressures of the columns serving a variant, the diameters a column marks.
std::vector<Size> Offered(const std::string& file) {
  const auto rows = Rows(file, 5);
  std::vector<Size> sizes;
  if (rows.size() < 6) return sizes;
  std::vector<int> variants;
  for (std::size_t c = 2; c < 5; ++c)
    for (int v : {int(rows[0][c]), int(rows[1][c])})
      if (std::find(variants.begin(), variants.end(), v) == variants.end()) variants.push_back(v);
  std::sort(variants.begin(), variants.end());
  for (int v : variants) {
    std::vector<double> pressures;
    for (std::size_t c = 2; c < 5; ++c)
      if (rows[0][c] <= v && v <= rows[1][c] && std::find(pressures.begin(), pressures.end(), rows[4][c]) == pressures.end())
        pressures.push_back(rows[4][c]);
    for (double p : pressures) {
      std::size_t c = 2;
      while (!(rows[0][c] <= v && v <= rows[1][c] && rows[4][c] == p)) ++c;
      for (std::size_t r = 5; r < rows.size(); ++r)
        if (rows[r][c] != 0) sizes.push_back({std::to_string(v), Text(p), Text(rows[r][0] != 0 ? rows[r][0] : rows[r][1])});
    }
  }
  return sizes;
}

// The saved drawing's macros as a tree, each with the box of its lines (its own and its macros').
struct Box {
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  bool Empty() const { return x0 > x1; }
  void Add(double x, double y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
  void Add(const Box& b) {
    if (!b.Empty()) Add(b.x0, b.y0), Add(b.x1, b.y1);
  }
};

struct Drawing {
  std::map<long, std::vector<long>> macros;  // macro ref -> its macros
  std::map<long, Box> boxes;                 // macro ref -> its lines' box
  std::map<long, long> command;              // top-level macros' commands
  std::vector<std::tuple<double, double, double>> circles;  // centre x, y and diameter
};

Drawing Read(const std::filesystem::path& file) {
  Drawing d;
  const json doc = json::parse(libkit::testing::ReadBytes(file));
  std::map<long, Box> own;
  std::map<long, long> owner;
  for (const json& o : doc["objects"]) {
    const long parent = o["owner"];
    if (o["kind"] == "macro") {
      const long ref = o["ref"];
      d.macros[parent].push_back(ref);
      owner[ref] = parent;
      if (parent == 0) d.command[ref] = o["data"]["command"];
    } else if (o["kind"] == "segment") {
      own[parent].Add(o["data"]["a"][0], o["data"]["a"][1]);
      own[parent].Add(o["data"]["b"][0], o["data"]["b"][1]);
    } else if (o["kind"] == "circle") {
      d.circles.emplace_back(o["data"]["c"][0], o["data"]["c"][1], 2 * o["data"]["r"].get<double>());
    }
  }
  // Boxes grow from the innermost macros out.
  std::function<Box(long)> box = [&](long ref) {
    Box b = own[ref];
    for (long child : d.macros[ref]) b.Add(box(child));
    return d.boxes[ref] = b;
  };
  for (const auto& [ref, cmd] : d.command) box(ref);
  return d;
}

double CoarsePitch(double d) {
  static const std::map<double, double> pitches{{12, 1.75}, {16, 2}, {20, 2.5}, {24, 3}, {27, 3}, {30, 3.5}, {36, 4}, {42, 4.5}};
  const auto it = pitches.find(d);
  return it == pitches.end() ? 0 : it->second;
}

// A stud joint drawn along x: nut, washer, stud, washer, nut; the stud the longest. Its thread past
// the outermost element at each end, and its diameter.
struct Stud {
  double beyondLow = 0, beyondHigh = 0, d = 0;
};

std::vector<Stud> Studs(const Drawing& drawing, long manhole) {
  std::vector<Stud> studs;
  std::function<void(long)> walk = [&](long ref) {
    const auto it = drawing.macros.find(ref);
    if (it == drawing.macros.end()) return;
    std::vector<Box> parts;
    for (long child : it->second)
      if (!drawing.boxes.at(child).Empty()) parts.push_back(drawing.boxes.at(child));
    if (parts.size() == 5) {
      const auto stud = std::max_element(parts.begin(), parts.end(), [](const Box& a, const Box& b) {
        return a.x1 - a.x0 < b.x1 - b.x0;
      });
      double lo = std::numeric_limits<double>::max(), hi = -lo;
      for (const Box& b : parts)
        if (&b != &*stud) lo = std::min(lo, b.x0), hi = std::max(hi, b.x1);
      studs.push_back({lo - stud->x0, stud->x1 - hi, std::round(stud->y1 - stud->y0)});
    }
    for (long child : it->second) walk(child);
  };
  walk(manhole);
  return studs;
}

// The stud a neck flange's hole takes (the listed size below the hole) and the room its nut needs at
// the bolt circle: across corners or its washer, whichever is wider.
struct StudOfHole {
  double hole, thread, room;
};
constexpr StudOfHole kStuds[] = {{23, 20, 37}, {27, 24, 44}, {30, 27, 50}, {33, 30, 56}, {39, 36, 66}};

const StudOfHole* StudIn(double hole) {
  for (const StudOfHole& s : kStuds)
    if (s.hole == hole) return &s;
  return nullptr;
}

// Every row of the neck flanges' tables as the manholes' flange parts 1020 (variants 1 and 3) and
// 1021 draw them: the raised face, its chamfer's foot included, stays inside the bolt holes (the sealing surface 2 mm inside),
// and each nut with its washer seats on the plate's back clear of the neck and inside the rim.
TEST(NeckFlangeTables, EveryFaceClearsTheHolesAndEveryNutItsNeck) {
  int rows = 0;
  // 28759_3.loa, 0-based: 0 Py, 2 Dv, 3 D, 4 bolt circle, 6 raised face, 11 neck at the plate,
  // 12 plate, 13 height, 14 hole.
  for (const auto& r : Rows("28759_3.loa", 17)) {
    const std::string at = "1020 P " + Text(r[0]) + " Dv " + Text(r[2]);
    const double edge = r[4] / 2 - r[14] / 2;
    const StudOfHole* stud = StudIn(r[14]);
    ASSERT_TRUE(stud) << at << ": no stud for the hole " << r[14];
    for (int variant : {1, 3}) {
      const double surface = variant == 1 ? r[6] / 2 - 3 : r[6] / 2, foot = variant == 1 ? r[6] / 2 : r[6] / 2 + 3;
      EXPECT_LE(foot, edge) << at << " variant " << variant << ": the raised face runs into the holes";
      EXPECT_LE(surface, edge - 2) << at << " variant " << variant;
    }
    EXPECT_GE(r[4] / 2 - stud->room / 2, r[11] / 2) << at << ": the nut stands on the neck";
    EXPECT_LE(r[4] / 2 + stud->room / 2, r[3] / 2) << at << ": the nut overhangs the rim";
    ++rows;
  }
  // 28759_4.loa, 0-based: 0 Py, 1 Dv, 2 D, 3 bolt circle, 5 raised face, 6 neck's free end,
  // 8 plate, 9 height, 13 hole. The neck rises 1 in 3 from its free end to the plate's back and meets
  // it in a fillet of 7.
  for (const auto& r : Rows("28759_4.loa", 15)) {
    const std::string at = "1021 P " + Text(r[0]) + " Dv " + Text(r[1]);
    const double edge = r[3] / 2 - r[13] / 2, neck = r[6] / 2 + (r[9] - r[8]) / 3 + 7;
    const StudOfHole* stud = StudIn(r[13]);
    ASSERT_TRUE(stud) << at << ": no stud for the hole " << r[13];
    EXPECT_LE(r[5] / 2 + 3, edge) << at << ": the raised face runs into the holes";
    EXPECT_GE(r[3] / 2 - stud->room / 2, neck) << at << ": the nut stands on the neck";
    EXPECT_LE(r[3] / 2 + stud->room / 2, r[2] / 2) << at << ": the nut overhangs the rim";
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

class ShellManholesRuns : public libkit::testing::DamagedInputTest {
 protected:
  ShellManholesRuns() : DamagedInputTest("manway-shell-manholes") {}
  // Every offered size of the command placed in section, and when `top` also seen from above beside
  // it (at y = kPlaced).
  Drawing Place(int command, const char* form, const std::vector<Size>& sizes, bool top) {
    json commands = json::array(), input = json::array();
    for (std::size_t k = 0; k < sizes.size(); ++k) {
      for (const char* view : {"Разрез", "Сверху"}) {
        if (!top && std::string(view) == "Сверху") continue;
        commands.push_back(command);
        const double y = std::string(view) == "Сверху" ? kPlaced : 0;
        for (const json& step : json::array(
                 {{{"form", form}},
                  {{"edit", "paramGrid"}, {"row", 0}, {"value", sizes[k].variant}},
                  {{"edit", "paramGrid"}, {"row", 1}, {"value", sizes[k].pressure}},
                  {{"edit", "paramGrid"}, {"row", 2}, {"value", sizes[k].diameter}},
                  {{"edit", "paramGrid"}, {"row", 3}, {"value", view}},
                  {{"click", "btnOk"}},
                  {{"request", "placement"}, {"value", {{"pick", {kPlaced * k, y}}, {"angle", 0}}}},
                  {{"request", "placement"}, {"cancel", true}}}))
          input.push_back(step);
      }
    }
    const json script = {{"document", {{"new", "fragment"}}}, {"library", "Manway"}, {"commands", commands},
                         {"input", input}, {"save", "manholes.hfr"}};
    const auto run = libkit::testing::RunScriptJson(Out() / "manholes.json", script, Out());
    EXPECT_TRUE(run.ok) << run.error;
    return run.ok ? Read(Out() / "manholes.hfr") : Drawing{};
  }
  // The top-level manholes by where they stand: the index of the size, section or top view.
  static std::map<std::pair<long, bool>, long> ByPlace(const Drawing& d) {
    std::map<std::pair<long, bool>, long> at;
    for (const auto& [ref, cmd] : d.command) {
      const Box& b = d.boxes.at(ref);
      if (b.Empty()) continue;
      const double cy = (b.y0 + b.y1) / 2;
      const bool top = cy > kPlaced / 2;
      at[{std::lround(((top ? (b.x0 + b.x1) / 2 : b.x0) + kPlaced / 4) / kPlaced), top}] = ref;
    }
    return at;
  }
};

TEST_F(ShellManholesRuns, EveryStudLeavesTwoPitchesPastEachNut) {
  struct Kind {
    int command;
    const char *table, *form;
  };
  for (const Kind& kind : {Kind{cmd::kFirstAssembly + 5, "2005assm.loa", "Люк по ОСТ 2005"},
                           Kind{cmd::kFirstAssembly + 6, "2006assm.loa", "Люк по ОСТ 2006"},
                           Kind{cmd::kFirstAssembly + 7, "2007assm.loa", "Люк по ОСТ 2007"}}) {
    const std::vector<Size> sizes = Offered(kind.table);
    ASSERT_FALSE(sizes.empty()) << kind.table;
    const Drawing d = Place(kind.command, kind.form, sizes, false);
    const auto placed = ByPlace(d);
    for (std::size_t k = 0; k < sizes.size(); ++k) {
      const Size& s = sizes[k];
      SCOPED_TRACE(std::to_string(kind.command) + " variant " + s.variant + " P " + s.pressure + " D " + s.diameter);
      const auto it = placed.find({static_cast<long>(k), false});
      ASSERT_NE(it, placed.end());
      const std::vector<Stud> studs = Studs(d, it->second);
      ASSERT_FALSE(studs.empty()) << "no stud drawn";
      for (const Stud& stud : studs) {
        const double pitch = CoarsePitch(stud.d);
        ASSERT_GT(pitch, 0) << "M" << stud.d;
        EXPECT_GE(stud.beyondLow, kPitches * pitch - kNear) << "M" << stud.d;
        EXPECT_GE(stud.beyondHigh, kPitches * pitch - kNear) << "M" << stud.d;
      }
    }
  }
}

// 28759_4.loa, 0-based: 0 Py, 1 Dv, 2 D, 3 bolt circle, 4 ring groove, 5 raised face, 13 hole.
// _2008.loa: 0 execution, 1 Py, 3 Dy, 4 D, 5 bolt circle, 13 hole, 14 count. _2010_1.loa: 2 Dv, 3 wall.
TEST_F(ShellManholesRuns, TheManhole2007DrawsItsWholeStackAtEveryOfferedSize) {
  const std::vector<Size> sizes = Offered("2007assm.loa");
  ASSERT_FALSE(sizes.empty());
  const auto flanges = Rows("28759_4.loa", 15), covers = Rows("_2008.loa", 19), shells = Rows("_2010_1.loa", 11);
  const auto row = [](const std::vector<std::vector<double>>& rows, int pc, int dc, const Size& s, int exec = 0) {
    for (const auto& r : rows)
      if (Text(r[pc]) == s.pressure && Text(r[dc]) == s.diameter && (exec == 0 || r[0] == exec)) return &r;
    return static_cast<const std::vector<double>*>(nullptr);
  };
  const Drawing d = Place(cmd::kFirstAssembly + 7, "Люк по ОСТ 2007", sizes, true);
  const auto placed = ByPlace(d);
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    const Size& s = sizes[k];
    SCOPED_TRACE("variant " + s.variant + " P " + s.pressure + " D " + s.diameter);
    const auto* flange = row(flanges, 0, 1, s);
    const auto* cover = row(covers, 1, 3, s, 4);
    const auto* shell = row(shells, 0, 2, s);
    ASSERT_TRUE(flange && cover && shell) << "a part without a row of the size";
    // The cover is its flange's mate: outer diameter, bolt circle and holes.
    EXPECT_EQ((*cover)[4], (*flange)[2]);
    EXPECT_EQ((*cover)[5], (*flange)[3]);
    EXPECT_EQ((*cover)[13], (*flange)[13]);

    const auto section = placed.find({static_cast<long>(k), false}), top = placed.find({static_cast<long>(k), true});
    ASSERT_TRUE(section != placed.end() && top != placed.end());
    const double x = kPlaced * k, dv = std::stod(s.diameter);
    // In section: the shell of its wall from x = 0 to its length, the neck flange and the cover of
    // the flange's outer diameter, the ring between them on its groove's circle.
    bool shellDrawn = false, ringDrawn = false;
    int rims = 0;
    for (long part : d.macros.at(section->second)) {
      const Box& b = d.boxes.at(part);
      if (b.Empty()) continue;
      if (std::fabs(b.x0 - x) < kNear && std::fabs(b.y1 - (dv / 2 + (*shell)[3])) < kNear) shellDrawn = true;
      if (std::fabs(b.y1 - (*flange)[2] / 2) < kNear) ++rims;
      if (b.y1 > (*flange)[4] / 2 && b.y1 < (*flange)[5] / 2 && b.x1 - b.x0 < 30) ringDrawn = true;
    }
    EXPECT_TRUE(shellDrawn) << "no shell";
    EXPECT_EQ(rims, 2) << "the neck flange and the cover";
    EXPECT_TRUE(ringDrawn) << "no ring gasket";
    // Seen from above: the cover's holes, as many as it has, on the flange's bolt circle.
    double ox = 0, oy = 0;  // the centre: the cover's rim, drawn whole
    int rimsSeen = 0;
    for (const auto& [cx, cy, diameter] : d.circles)
      if (std::fabs(diameter - (*cover)[4]) < kNear && std::hypot(cx - x, cy - kPlaced) < dv / 2) ox = cx, oy = cy, ++rimsSeen;
    ASSERT_EQ(rimsSeen, 1) << "the cover's rim seen from above";
    int holes = 0;
    for (const auto& [cx, cy, diameter] : d.circles) {
      if (std::fabs(diameter - (*flange)[13]) > kNear || std::hypot(cx - ox, cy - oy) > (*flange)[2] / 2) continue;
      EXPECT_NEAR(std::hypot(cx - ox, cy - oy), (*flange)[3] / 2, kNear) << "a hole off the bolt circle";
      ++holes;
    }
    // The stud drawn over its hole (the one seen from above) hides that hole.
    EXPECT_EQ(holes + 1, (*cover)[14]) << "holes of the cover";
  }
}

}  // namespace
}  // namespace manway::shell_manholes_runs
