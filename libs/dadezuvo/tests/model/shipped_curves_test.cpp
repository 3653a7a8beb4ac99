// The shipped luminous intensity data: each luminaire's curve, as the point method evaluates it, passes
// through its tabulated values, emits the luminaire's flux and peaks where its curve letter says; and
// the point method agrees with the utilization-factor method for a plain room.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dadezuvo/catalog/lamp_type_data.h"
#include "dadezuvo/group/arrangement.h"
#include "dadezuvo/group/group_count.h"
#include "platform/codepage.h"
#include "dadezuvo/pointcalc/point_input.h"
#include "dadezuvo/pointcalc/point_method.h"
#include "dadezuvo/tables/lighting_tables.h"
#include "dadezuvo/tables/use_factor.h"

namespace dadezuvo {
namespace {

const std::string kCurveTables = std::string(DADEZUVO_DATA) + "/Sys/Dadezuvo.prm";
const std::string kCurveLamps = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Светильники/светильники.qvb";

// The luminaire rows of the shipped database: every line of quoted values.
std::vector<CLampTypeData> CurveLamps() {
  std::ifstream in(kCurveLamps, std::ios::binary);
  std::vector<CLampTypeData> lamps;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] != '"') continue;
    CatalogRecord record;
    std::istringstream values(platform::FromCp1251(line));
    std::string value;
    while (values >> std::quoted(value)) record.push_back(value);
    CLampTypeData lamp;
    if (record.size() == static_cast<std::size_t>(kLampColumns) && RecordToLamp(record, lamp)) lamps.push_back(lamp);
  }
  return lamps;
}

struct ShippedCurve {
  SphereMatrix matrix{};
  int step = 2;
  const CLampTypeData* lamp = nullptr;
  // The angles the table covers from the downward vertical: the half sphere, or the whole for М and С.
  double Span() const { return step == 1 ? 180 : 90; }
  double At(double degrees) const {
    return EvalIntensity(matrix, step, std::cos(degrees * std::numbers::pi / 180), lamp->transverse);
  }
};

double CurveFlux(const ShippedCurve& curve) {
  constexpr int kSteps = 18000;
  const double span = curve.Span() * std::numbers::pi / 180;
  double flux = 0;
  for (int i = 0; i < kSteps; ++i) {
    const double theta = (i + 0.5) * span / kSteps;
    flux += curve.At(theta * 180 / std::numbers::pi) * std::sin(theta) * span / kSteps;
  }
  return 2 * std::numbers::pi * flux;
}

TEST(ShippedCurvesTest, EveryLuminaireHasItsNadirIntensityItsFluxAndItsPeakWhereItsLetterSays) {
  SphereMatrix half{}, full{};
  ASSERT_TRUE(LoadSphereMatrices(kCurveTables, half, full));
  const auto lamps = CurveLamps();
  ASSERT_EQ(lamps.size(), 12u);
  struct Zone {
    const char* letter;
    double from, to;
  } const zones[] = {{"К", 0, 15}, {"Г", 0, 30}, {"Д", 0, 35}, {"Л", 35, 55}, {"Ш", 55, 85}, {"С", 70, 90}, {"М", 0, 180}};
  for (const CLampTypeData& lamp : lamps) {
    SCOPED_TRACE(lamp.name + " " + lamp.curveType);
    const bool fullSphere = UsesFullSphere(lamp.curveType);
    const ShippedCurve curve{fullSphere ? full : half, fullSphere ? 1 : 2, &lamp};
    const double angleStep = curve.Span() / 6;
    // The table holds the curve's own values at its angles, the nadir one the catalogue's I(0); both
    // planes meet at the nadir.
    for (int i = 0; i < kSphereTerms; ++i)
      EXPECT_NEAR(curve.At(i * angleStep), lamp.transverse[static_cast<std::size_t>(i)], 0.01) << i;
    EXPECT_EQ(lamp.longitudinal[0], lamp.transverse[0]);
    EXPECT_NEAR(CurveFlux(curve), 1000 * lamp.efficiency[0], 10.0) << "1000 lm times the efficiency";
    double peak = 0, greatest = -1, smallest = 1e300;
    for (double a = 0; a <= curve.Span(); a += 0.5) {
      const double value = curve.At(a);
      EXPECT_GE(value, -0.01) << a;
      if (value > greatest) greatest = value, peak = a;
      smallest = std::min(smallest, value);
    }
    // Between its angles the curve keeps near what the table shows.
    const auto tabulated = *std::max_element(lamp.transverse.begin(), lamp.transverse.end());
    EXPECT_LE(greatest, 1.2 * tabulated);
    for (std::int32_t value : lamp.longitudinal) {
      EXPECT_GE(value, 0);
      EXPECT_LE(value, tabulated);
    }
    const Zone* zone = nullptr;
    for (const Zone& z : zones)
      if (lamp.curveType.rfind(z.letter, 0) == 0) zone = &z;
    ASSERT_NE(zone, nullptr);
    EXPECT_GE(peak, zone->from);
    EXPECT_LE(peak, zone->to);
    if (std::string(zone->letter) == "М") {
      EXPECT_LE(greatest / smallest, 1.3);
    }
  }
}

// A 6 x 4 x 3 m office lit to 300 lx by the utilization-factor method (the group of the examples): the
// point method's average on the working surface lies within 25 % of that method's illuminance.
TEST(ShippedCurvesTest, ThePointMethodAgreesWithTheUtilizationFactorMethod) {
  LightingTables tables;
  ASSERT_TRUE(tables.Load(kCurveTables));
  SphereMatrix half{}, full{};
  ASSERT_TRUE(LoadSphereMatrices(kCurveTables, half, full));
  const auto lamps = CurveLamps();
  ASSERT_FALSE(lamps.empty());
  CLampTypeData lamp = lamps.front();
  ASSERT_EQ(lamp.name, "ЛПО 01-2х36");
  const double a = 6000, b = 4000, h = 3000, hw = 850, kz = 1.5, z = 1.1;
  const Reflectances reflect{0.7, 0.5, 0.3};
  lamp.mountingHeight = h;
  const UseFactorResult eta = CalcUseFactor(tables.useFactors, a, b, h, hw, lamp.curveType, reflect, false);
  ASSERT_EQ(eta.code, kGroupOk);
  CLampCalc calc;
  calc.flux = lamp.Flux();
  calc.reserve = kz;
  calc.area = a * b / 1e6;
  calc.ratioZ = z;
  calc.useFactor = eta.eta;
  const int n = RequiredLampCount(300, calc);
  LayoutRules rules;
  rules.oneRow = false;
  const LayoutResult layout = LayoutLuminaires(n, lamp.sizes[0], lamp.sizes[1], {0, 0, 0, a, b}, rules);
  RateLampCount(calc, layout.Placed(), lamp.power);

  PointMethodInput input;
  input.room = {a, b, h, hw, kz, reflect};
  input.halfSphere = half;
  input.fullSphere = full;
  input.useFactors = &tables.useFactors;
  for (int i = 0; i < layout.perLength; ++i)
    for (int j = 0; j < layout.acrossWidth; ++j) {
      const double x = layout.x + (layout.perLength > 1 ? i * layout.lengthDistance / (layout.perLength - 1) : 0);
      const double y = layout.y + (layout.acrossWidth > 1 ? j * layout.widthDistance / (layout.acrossWidth - 1) : 0);
      input.lamps.push_back({"1", 0, x, y, &lamp});
    }
  const PointMethodResult result = RunPointMethod(input);
  ASSERT_EQ(result.code, kPointOk);
  const double average = result.surfaces[surface::kWork].eAvg;
  EXPECT_NEAR(average / calc.illuminance, 1.0, 0.25) << average << " lx against " << calc.illuminance << " lx";
}

}  // namespace
}  // namespace dadezuvo

namespace dadezuvo {
namespace {

// The rooms of the group example (6 x 4 x 3 m, working surface 0.85 m, Kz 1.5) lit by six ЛПО 01-2х36
// in two rows of three, as the group placed them.
PointMethodInput OfficeInput(const CLampTypeData& lamp, const LightingTables& tables, const SphereMatrix& half,
                             const SphereMatrix& full, const Reflectances& reflect) {
  PointMethodInput input;
  input.room = {6000, 4000, 3000, 850, 1.5, reflect};
  input.halfSphere = half;
  input.fullSphere = full;
  input.useFactors = &tables.useFactors;
  for (double x : {1000.0, 3000.0, 5000.0})
    for (double y : {1000.0, 3000.0}) input.lamps.push_back({"1", 0, x, y, &lamp});
  return input;
}

// Every ceiling, wall and floor reflectance a person may give (0.1 to 0.9) gives a working-surface
// result: the light grows with each reflectance, and at the tabulated sets it is the table's.
TEST(ShippedCurvesTest, EveryReflectanceGivesTheWorkingSurfaceItsLight) {
  LightingTables tables;
  ASSERT_TRUE(tables.Load(kCurveTables));
  SphereMatrix half{}, full{};
  ASSERT_TRUE(LoadSphereMatrices(kCurveTables, half, full));
  const auto lamps = CurveLamps();
  ASSERT_FALSE(lamps.empty());
  CLampTypeData lamp = lamps.front();
  lamp.mountingHeight = 3000;
  const auto average = [&](const Reflectances& r) {
    const PointMethodResult result = RunPointMethod(OfficeInput(lamp, tables, half, full, r));
    EXPECT_EQ(result.code, kPointOk);
    return result.surfaces[surface::kWork].eAvg;
  };
  const double direct = average({0, 0, 0});
  constexpr double kLevels[] = {0.1, 0.3, 0.5, 0.7, 0.9};
  for (double c : kLevels)
    for (double w : kLevels) {
      double below = 0;
      for (double f : kLevels) {
        const double e = average({c, w, f});
        EXPECT_GE(e, direct) << c << " / " << w << " / " << f;
        EXPECT_GE(e, below - 1e-9) << c << " / " << w << " / " << f;
        below = e;
        if (c > 0.2) {
          const double darkerCeiling = average({c - 0.2, w, f});
          EXPECT_GE(e, darkerCeiling - 1e-9) << c << " / " << w << " / " << f;
        }
        if (w > 0.2) EXPECT_GE(e, average({c, w - 0.2, f}) - 1e-9) << c << " / " << w << " / " << f;
      }
    }
  // The table's own sets keep their factors: 0.7 / 0.5 / 0.3 lights the room as the example does.
  EXPECT_NEAR(average({0.7, 0.5, 0.3}) / direct, 0.38 / 0.26, 1e-9);
  EXPECT_NEAR(average({0.5, 0.3, 0.1}) / direct, 0.34 / 0.26, 1e-9);
  EXPECT_NEAR(average({0.8, 0.8, 0.3}) / direct, 0.42 / 0.26, 1e-9);
}

// One luminaire at the room's middle, worked by hand: under it the curve's 0 degree value (300 cd per
// 1000 lm), 15 degrees aside its 15 degree value (283 cd), each E = I·cos³/h² · F·η_lamp / (Kz·1000)
// · η/η0 with h = 3.0 − 0.85 m, F = 2 x 3350 lm, η_lamp = 0.70, Kz = 1.5 and, for a 6 x 4 m room of
// index 1.1 (the row of i = 1), η/η0 = 0.38 / 0.26 at 0.7 / 0.5 / 0.3, 0.42 / 0.26 at 0.8 / 0.8 / 0.3.
TEST(ShippedCurvesTest, ThePointMethodGivesTheHandCalculation) {
  LightingTables tables;
  ASSERT_TRUE(tables.Load(kCurveTables));
  SphereMatrix half{}, full{};
  ASSERT_TRUE(LoadSphereMatrices(kCurveTables, half, full));
  CLampTypeData lamp = CurveLamps().front();
  ASSERT_EQ(lamp.name, "ЛПО 01-2х36");
  lamp.mountingHeight = 3000;
  const double h = 2.15, aside = 2150 * std::tan(15 * std::numbers::pi / 180);
  for (const auto& [reflect, ratio] : {std::pair{Reflectances{0.7, 0.5, 0.3}, 0.38 / 0.26},
                                       std::pair{Reflectances{0.8, 0.8, 0.3}, 0.42 / 0.26}}) {
    PointMethodInput input = OfficeInput(lamp, tables, half, full, reflect);
    // Ten grid steps along the length: the point next to the middle one lies 15 degrees aside.
    input.room.a = 10 * aside;
    input.lamps = {{"1", 0, input.room.a / 2, 2000, &lamp}};
    const PointMethodResult result = RunPointMethod(input);
    ASSERT_EQ(result.code, kPointOk);
    const auto& rows = result.surfaces[surface::kWork].rows;
    const double perLux = 6700 * 0.70 / (1.5 * 1000) * ratio;
    const double c = std::cos(15 * std::numbers::pi / 180);
    EXPECT_NEAR(rows[5][4], 300 / (h * h) * perLux, 0.01);
    EXPECT_NEAR(rows[6][4], 283 * c * c * c / (h * h) * perLux, 0.01);
  }
}

}  // namespace
}  // namespace dadezuvo
