// The tube plate's flange table walked row by row: the plate is clamped between the shell flanges
// of its size, so its outline and holes are those of the vessel library's flanges of the same
// standard, pressure and bore.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/loa_parser.h"

namespace sheetgrid {
namespace {

std::vector<std::vector<std::string>> Table(const std::string& relative) {
  const char* root = std::getenv("DRAFTON_ROOT");
  const std::string path = std::string(root ? root : "") + "/libs/" + relative;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  tables::LoaError error;
  const auto table = tables::ParseLoa(bytes.str(), &error);
  EXPECT_TRUE(table) << path << ": " << error.Text();
  std::vector<std::vector<std::string>> rows;
  for (std::size_t r = 0; table && r < table->RowCount(); ++r) {
    rows.emplace_back();
    for (std::size_t c = 0; c < table->CellCount(r); ++c) rows.back().emplace_back(table->Cell(r, c));
  }
  return rows;
}

double Num(const std::string& cell) { return std::atof(cell.c_str()); }

// 28759_3.loa, 0-based: 1 execution, 2 Py, 3 Dy, 4 D1, 5 D2, 6 D3 projection, 7 D4 recess,
// 8 Dn, 9 s, 10 b, 11 H, 14 thread, 15 d, 16 mass, 17 count.
TEST(PlateFlangeTable, EveryRowIsTheVesselFlangeOfItsSize) {
  std::map<std::pair<double, double>, std::vector<std::string>> vessel;  // 28759.3 by Py and Dy
  for (const auto& r : Table("Ziru/Load/GST28759.loa"))
    if (r[0] == "28759.3") vessel[{Num(r[2]), Num(r[3])}] = r;
  ASSERT_FALSE(vessel.empty());
  std::map<std::pair<double, double>, double> holesBelow;  // execution and Py: holes of the last bore
  int shared = 0;
  for (const auto& r : Table("Sheetgrid/Load/28759_3.loa")) {
    ASSERT_EQ(r.size(), 18u);
    const std::string at = "execution " + r[1] + " Py " + r[2] + " Dy " + r[3];
    const double dy = Num(r[3]), D1 = Num(r[4]), D2 = Num(r[5]), D3 = Num(r[6]), D4 = Num(r[7]);
    const double Dn = Num(r[8]), s = Num(r[9]), b = Num(r[10]), H = Num(r[11]), d = Num(r[15]);
    const double n = Num(r[17]), bolt = Num(r[14].substr(1));
    EXPECT_LT(D2 + d, D1) << at << ": the holes break through the rim";
    EXPECT_LT(D4, D2 - d) << at << ": the face runs into the holes";
    EXPECT_EQ(D4 - D3, 2) << at << ": the projection stands 1 mm inside the recess's wall";
    EXPECT_EQ(Dn, dy + 2 * s) << at;
    EXPECT_GT(H, b) << at;
    EXPECT_GE(d - bolt, 2) << at;
    EXPECT_EQ(std::fmod(n, 4), 0) << at;
    EXPECT_GT(D2 * M_PI / n, 2 * bolt) << at << ": no room for the nuts";
    double& fewer = holesBelow[{Num(r[1]), Num(r[2])}];
    EXPECT_GE(n, fewer) << at << ": fewer holes than the smaller bore";
    fewer = n;
    // Plate and neck of steel, kg: within a fifth of what the dimensions give (the neck taken
    // straight, without its hub).
    const double volume = M_PI / 4 * (D1 * D1 - Dn * Dn) * b - n * M_PI / 4 * d * d * b +
                          M_PI / 4 * (Dn * Dn - dy * dy) * (H - b);
    EXPECT_NEAR(Num(r[16]), volume * 7.85e-6, 0.2 * volume * 7.85e-6) << at;
    const auto it = vessel.find({Num(r[2]), dy});
    if (it == vessel.end()) continue;
    ++shared;
    const auto& v = it->second;  // 4 D1, 5 D2, 8 D6, 12 D5, 13 b, 14 H, 15 d, 16 db, 17 n, 18 mass
    EXPECT_EQ(D1, Num(v[4])) << at;
    EXPECT_EQ(D2, Num(v[5])) << at;
    EXPECT_EQ(D3, Num(v[12])) << at << ": projection";
    EXPECT_EQ(D4, Num(v[6])) << at << ": recess";
    EXPECT_EQ(Dn, Num(v[8])) << at;
    EXPECT_EQ(b, Num(v[13])) << at;
    EXPECT_EQ(H, Num(v[14])) << at;
    EXPECT_EQ(d, Num(v[15])) << at;
    EXPECT_EQ(bolt, Num(v[16])) << at;
    EXPECT_EQ(n, Num(v[17])) << at;
    EXPECT_EQ(Num(r[16]), Num(v[18])) << at;
  }
  EXPECT_GT(shared, 0);
}

}  // namespace
}  // namespace sheetgrid
