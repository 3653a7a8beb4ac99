// Every shipped tee, reducer, elliptic plug and steep bend row weighs what its own dimensions give
// in steel (7850 kg/m³), and of two rows that differ only in the wall the thicker weighs more.
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/loa_parser.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

constexpr double kSteel = 7.85e-6;  // kg/mm³

// Wall area times length for the run and the branch. L is half the run, and the branch counts only
// from the run's outside at D / 2 up to H, never below zero. With D 100, s 5, d 50, s2 4, L 80, H
// 90: 5 * 95 * 160 + 4 * 46 * 40 = 83360, about 2.06 kg.
double Tee(double D, double s, double d, double s2, double L, double H) {
  return kSteel * M_PI * (s * (D - s) * 2 * L + s2 * (d - s2) * std::max(H - D / 2, 0.0));
}
// The mean of the two end rings' areas, taken over the whole length.
double Reducer(double D1, double s1, double D2, double s2, double L) {
  return kSteel * M_PI * L * ((D1 - s1) * s1 + (D2 - s2) * s2) / 2;
}
double Plug(double D, double s, double h) {  // a 2:1 elliptic head and its straight flange
  // Dm is the mean diameter. The head is Dm / 4 deep plus half the wall, and what remains of h is
  // the straight flange, or nothing if h is smaller. With D 108, s 8 and h 40, Dm is 100 and the
  // flange 40 - 25 - 4 = 11.
  const double Dm = D - s;
  return kSteel * s * (1.38 * M_PI * Dm * Dm / 4 + M_PI * Dm * std::max(h - Dm / 4 - s / 2, 0.0));
}
// The ring's area times the arc of the centre line, so at equal sizes a 180 degree bend weighs
// twice a 90 degree one.
double Bend(double D, double s, double R, double degrees) {
  return kSteel * M_PI * (D - s) * s * R * degrees * M_PI / 180;
}

// The column counts from 0, while the failure message adds 1. The function gets the whole parsed
// row and picks its own dimensions.
struct MassColumn {
  int column;
  std::function<double(const std::vector<double>&)> mass;
};
struct Fitting {
  const char* file;
  int wall;               // the wall column, for the growth check
  std::vector<int> sizes;  // the columns of the size the wall is chosen for
  std::vector<MassColumn> masses;
};

using Row = std::vector<double>;
// The order of the bend angles differs between the files: 90, 60, 45 in 17375.loa, but 45, 60, 90,
// 180 in the two _01 files.
const Fitting kFittings[] = {
    {"17376.loa", 6, {0, 1, 2, 3, 4, 5}, {{11, [](const Row& v) { return Tee(v[2], v[6], v[3], v[6], v[4], v[5]); }}}},
    {"17376_01.loa", 4, {0, 1, 2, 3, 5, 7, 8}, {{10, [](const Row& v) { return Tee(v[2], v[4], v[5], v[6], v[7], v[8]); }}}},
    {"17378.loa", 5, {0, 1, 2, 3, 4}, {{10, [](const Row& v) { return Reducer(v[2], v[5], v[3], v[6], v[4]); }}}},
    {"17378_01.loa", 4, {0, 1, 2, 3, 5, 7}, {{8, [](const Row& v) { return Reducer(v[3], v[4], v[5], v[6], v[7]); }}}},
    {"17379.loa", 3, {0, 1}, {{7, [](const Row& v) { return Plug(v[1], v[3], v[2]); }}}},
    {"17379_01.loa", 3, {0, 1, 2}, {{5, [](const Row& v) { return Plug(v[2], v[3], v[4]); }}}},
    {"17375.loa", 5, {0, 1, 2},
     {{9, [](const Row& v) { return Bend(v[1], v[5], v[2], 90); }},
      {10, [](const Row& v) { return Bend(v[1], v[5], v[2], 60); }},
      {11, [](const Row& v) { return Bend(v[1], v[5], v[2], 45); }}}},
    {"17375_01.loa", 3, {0, 1, 2, 4},
     {{9, [](const Row& v) { return Bend(v[1], v[3], v[4], 45); }},
      {10, [](const Row& v) { return Bend(v[1], v[3], v[4], 60); }},
      {11, [](const Row& v) { return Bend(v[1], v[3], v[4], 90); }},
      {12, [](const Row& v) { return Bend(v[1], v[3], v[4], 180); }}}},
    {"30753_01.loa", 3, {0, 1, 2, 4},
     {{9, [](const Row& v) { return Bend(v[2], v[3], v[4], 45); }},
      {10, [](const Row& v) { return Bend(v[2], v[3], v[4], 60); }},
      {11, [](const Row& v) { return Bend(v[2], v[3], v[4], 90); }},
      {12, [](const Row& v) { return Bend(v[2], v[3], v[4], 180); }}}},
};

TEST(FittingMasses, EveryRowWeighsWhatItsDimensionsGive) {
  for (const Fitting& f : kFittings) {
    const std::string path = InstalledLibrary() + "/Load/" + f.file;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    tables::LoaError error;
    const auto table = tables::ParseLoa(bytes.str(), &error);
    ASSERT_TRUE(table) << path << ": " << error.Text();
    // An empty table would otherwise pass, as the loops below would check nothing.
    ASSERT_GT(table->RowCount(), 0u) << f.file;
    // The masses of rows alike but for the wall, by mass column, key and wall.
    std::map<std::pair<int, std::string>, std::map<double, double>> byWall;
    for (std::size_t r = 0; r < table->RowCount(); ++r) {
      Row v;
      std::vector<std::string> cells;
      for (std::size_t c = 0; c < table->CellCount(r); ++c) {
        cells.emplace_back(table->Cell(r, c));
        // atof turns text such as "-" into 0, so the cell's text is kept as well; only the text
        // can tell a missing mass from a zero one.
        v.push_back(std::atof(cells.back().c_str()));
      }
      for (const MassColumn& m : f.masses) {
        ASSERT_LT(static_cast<std::size_t>(m.column), cells.size()) << f.file << " line " << table->LineOf(r);
        if (cells[m.column] == "-") continue;  // no mass given
        const double expected = m.mass(v);
        // One percent alone is too tight for light parts: at 0.1 kg it is 0.001, so a fixed 0.005
        // is added. At 2 kg the sum allows 0.025.
        EXPECT_NEAR(v[m.column], expected, 0.005 + 0.01 * expected)
            << f.file << " line " << table->LineOf(r) << " column " << m.column + 1;
        std::string key;
        // The space after each cell keeps sizes like "1 12" and "11 2" from running into one key.
        for (int c : f.sizes) key += cells[c] + " ";
        byWall[{m.column, key}][v[f.wall]] = v[m.column];
      }
    }
    for (const auto& [what, masses] : byWall) {
      double lighter = 0;
      // The inner map is sorted by wall, so each mass is compared with that of the next thinner
      // wall. Equal masses pass.
      for (const auto& [wall, mass] : masses) {
        EXPECT_GE(mass, lighter) << f.file << " " << what.second << "wall " << wall;
        lighter = mass;
      }
    }
  }
}

}  // namespace
}  // namespace valvia::testing
