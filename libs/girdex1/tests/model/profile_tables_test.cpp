// The shipped profile tables: every row's mass per metre is its area's steel (7.85 g/cm3), and its
// area is the one its sizes give, so the metal takeoff and the stability check weigh what is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The rows of a table file: numbers after the comments are taken out.
std::vector<std::vector<double>> Rows(const std::string& file) {
  std::ifstream in(std::string(GIRDEX1_DATA_DIR) + "/" + file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (std::size_t at; (at = text.find("/*")) != std::string::npos;) {
    const std::size_t end = text.find("*/", at);
    text.erase(at, end == std::string::npos ? std::string::npos : end + 2 - at);
  }
  std::vector<std::vector<double>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (const std::size_t c = line.find("//"); c != std::string::npos) line.erase(c);
    std::istringstream words(line);
    std::vector<double> row;
    for (double v; words >> v;) row.push_back(v);
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

constexpr double kSteel = 0.785;        // kg/m per cm2 of section
constexpr double kMassRounding = 0.01;  // the standards' masses are rounded
constexpr double kAreaRounding = 0.015; // their areas too, and the sloped flanges of the beams
constexpr double kCorner = 1 - std::numbers::pi / 4;

struct Table {
  const char* file;
  std::size_t areaColumn, massColumn;
  double (*area)(const std::vector<double>&);  // cm2 from the row's sizes
};

// gost B b d R r: a rolled angle, its fillet added and its two flange tips rounded.
double RolledAngle(const std::vector<double>& r) {
  return (r[3] * (r[1] + r[2] - r[3]) + kCorner * (r[4] * r[4] - 2 * r[5] * r[5])) / 100;
}
// gost t B b s r: a bent angle (one bend) or channel (two) of inner radius r.
double Bent(const std::vector<double>& r) {
  const double s = r[4], ri = r[5], bend = std::numbers::pi / 4 * ((ri + s) * (ri + s) - ri * ri);
  if (r[0] == 8278) return (s * (r[2] + 2 * r[3] - 4 * (ri + s)) + 2 * bend) / 100;
  return (s * (r[2] + r[3] - 2 * (ri + s)) + bend) / 100;
}
// gost type h b s t R r: web and flanges, four fillets and tips on an I-beam, two on a channel.
double Rolled(const std::vector<double>& r) {
  const double corners = (r[0] == 8239 ? 4 : 2) * kCorner * (r[6] * r[6] - r[7] * r[7]);
  return (r[2] * r[4] + 2 * r[5] * (r[3] - r[4]) + corners) / 100;
}

TEST(ProfileTables, EveryRowWeighsItsAreaAndHasTheAreaItsSizesGive) {
  const Table tables[] = {{"8510.loa", 6, 9, RolledAngle}, {"19772.loa", 6, 9, Bent}, {"8239.loa", 8, 11, Rolled}};
  for (const Table& t : tables) {
    const std::vector<std::vector<double>> rows = Rows(t.file);
    EXPECT_GT(rows.size(), 10u) << t.file;
    for (const std::vector<double>& row : rows) {
      ASSERT_GT(row.size(), t.massColumn) << t.file;
      std::ostringstream name;
      for (std::size_t i = 0; i < t.areaColumn; ++i) name << row[i] << ' ';
      SCOPED_TRACE(std::string(t.file) + ": " + name.str());
      const double area = row[t.areaColumn], mass = row[t.massColumn];
      EXPECT_NEAR(mass / (kSteel * area), 1, kMassRounding) << mass << " kg/m for " << area << " cm2";
      EXPECT_NEAR(area / t.area(row), 1, kAreaRounding) << area << " cm2 for " << t.area(row);
    }
  }
}

}  // namespace
