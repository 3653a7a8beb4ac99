// The shipped vessel-flange and manhole tables walked row by row: a manhole's cover flange is the
// mate of its neck flange, and the manhole's bolts are those the flanges are bored for.
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/loa_parser.h"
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

// The tongue flange and the groove flange of one pressure and bore bolt together hole for hole.
TEST(VesselFlangeTables, TheGrooveFlangeIsTheTongueFlangesMate) {
  const auto flanges = Table("13620.loa");
  int pairs = 0;
  for (const Row& tongue : flanges) {
    if (tongue.text[0] != "13.621-73") continue;
    const Row* groove = NextClass(flanges, "13.622-73", tongue.num[2], tongue.num[1]);
    ASSERT_TRUE(groove) << At(tongue) << " has no groove flange";
    EXPECT_EQ(groove->num[1], tongue.num[1]) << At(tongue) << ": the mate is of another pressure";
    for (int c : {3, 4, 8, 11, 12, 13})
      EXPECT_EQ(groove->num[c], tongue.num[c]) << At(tongue) << " column " << c + 1;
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

}  // namespace
}  // namespace ziru
