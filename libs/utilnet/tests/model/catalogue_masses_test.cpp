// The shipped catalogues weigh what their rows' dimensions give in steel (7850 kg/m³): a pipe per
// metre of its wall, a bend its tube over its arc (R times the angle), as the fittings library's
// bend tables do; a specification object takes the row's mass as it stands.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

constexpr double kSteel = 7.85e-6;  // kg/mm³

// A catalogue's data rows (those starting with the section's id), cells as texts, quotes taken off.
std::vector<std::vector<std::string>> DataRows(const std::filesystem::path& file, const std::string& id) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("\"" + id + "\"", 0) != 0) continue;
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == ' ' || line[i] == '\r') {
        ++i;
      } else if (line[i] == '"') {
        const std::size_t end = line.find('"', i + 1);
        cells.push_back(platform::FromCp1251(line.substr(i + 1, end - i - 1)));
        i = end + 1;
      } else {
        const std::size_t end = std::min(line.find_first_of(" \r", i), line.size());
        cells.push_back(line.substr(i, end - i));
        i = end;
      }
    }
    rows.push_back(cells);
  }
  return rows;
}

double Number(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return std::atof(text.c_str());
}

// "57х3,5" (the Cyrillic х) as outer diameter and wall.
std::pair<double, double> PipeSize(const std::string& text) {
  const std::size_t x = text.find("х");
  return {Number(text.substr(0, x)), Number(text.substr(x + std::string("х").size()))};
}

double TubeMassPerMm(double outer, double wall) { return kSteel * std::numbers::pi * (outer - wall) * wall; }

class CatalogueMasses : public testing::UtilnetTest {};

TEST_F(CatalogueMasses, EveryBendWeighsItsTubeOverItsArc) {
  const auto rows = DataRows(ElementFolder() / "04 Детали трубопроводов" / "Отводы ГОСТ 17375-2001" /
                                 "Отводы ГОСТ 17375-2001.qvb",
                             "0401");
  ASSERT_FALSE(rows.empty());
  for (const auto& r : rows) {
    ASSERT_GE(r.size(), 21u);
    const std::string& choice = r[8];  // "90-159х4,5"
    SCOPED_TRACE(choice);
    const double angle = Number(choice.substr(0, choice.find('-')));
    const auto [outer, wall] = PipeSize(choice.substr(choice.find('-') + 1));
    EXPECT_EQ(outer, Number(r[19])) << "the outer diameter column";
    const double radius = Number(r[20]);
    const double mass = TubeMassPerMm(outer, wall) * radius * angle * std::numbers::pi / 180;
    EXPECT_NEAR(Number(r[16]), mass, 0.005 + 0.005 * mass);
  }
}

TEST_F(CatalogueMasses, EveryPipeWeighsItsWallPerMetre) {
  const auto rows = DataRows(ElementFolder() / "01 Трубы" / "Трубы ГОСТ 10704-91" / "Трубы ГОСТ 10704-91.qvb", "0101");
  ASSERT_FALSE(rows.empty());
  for (const auto& r : rows) {
    ASSERT_GE(r.size(), 19u);
    SCOPED_TRACE(r[8]);
    const auto [outer, wall] = PipeSize(r[8]);
    const double perMetre = TubeMassPerMm(outer, wall) * 1000;
    EXPECT_NEAR(Number(r[18]), perMetre, 0.005 + 0.001 * perMetre);
  }
}

}  // namespace
}  // namespace utilnet
