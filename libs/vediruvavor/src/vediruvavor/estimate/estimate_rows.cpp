/*
 * Turns element records into estimate rows: a group, a text key, a quantity and a price passed to
 * EstimateList::Accumulate. ElementRows builds the keys for air terminals, dampers, inserts and
 * silencers itself and hands other types to DuctRows, which picks a developed length for each
 * fitting. From there DuctRow has DuctSectionText produce the key and the area, and AddDuctRow
 * adds them to the list. FanRows is a separate entry, since a fan needs FanFacts besides its
 * record. Nothing is kept between calls; lengths come in millimetres and duct quantities go out in
 * square metres.
 */
#include "vediruvavor/estimate/estimate_rows.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "vediruvavor/base/format_amount.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "libkit/plane_geometry.h"

namespace vent::estimate {
namespace {

constexpr double kRoundBelow = 0.1;  // a size B below this is a round section
// Density and thickness must both exceed this before the sheet thickness is printed; it stands in
// for a comparison with exact zero.
constexpr double kSheetGiven = 0.001;
// Four decimals are part of the result: a longer pi would shift bend lengths and round areas and
// could change the third decimal of a quantity.
constexpr double kTwoPi = 6.2832;
constexpr double kPi = 3.1416;
constexpr const char* kNoValue = "0,00";

// Dictionary ids.
constexpr int kSheetThickness = 600;
// The first id of a run of texts: the record's code or the fan's purpose index is added to it, so
// the dictionary must keep each run consecutive and in code order.
constexpr int kFirstDamperDrive = 1606;
constexpr int kFirstFireDamperDrive = 2610;
constexpr int kFirstPurpose = 1850;

// An inclusive upper bound with its text. Tables must ascend, because ClassOf stops at the first
// bound that fits.
struct Limit {
  double upTo;
  const char* text;
};

constexpr std::array<Limit, 7> kDiameters = {{{160, "до 160 мм,"},
                                              {315, "от 160 мм до 315 мм,"},
                                              {500, "от 315 мм до 500 мм,"},
                                              {630, "от 500 мм до 630 мм,"},
                                              {900, "от 630 мм до 900 мм,"},
                                              {1400, "от 900 мм до 1400 мм,"},
                                              {1600, "от 1400 мм до 1600 мм,"}}};
constexpr const char* kDiameterAbove = "свыше 1600 мм,";
constexpr std::array<Limit, 9> kPerimeters = {{{520, "до 520 мм,"},
                                               {1000, "от 520 мм до 1000 мм,"},
                                               {1800, "от 1000 мм до 1800 мм,"},
                                               {2000, "от 1800 мм до 2000 мм,"},
                                               {3600, "от 2000 мм до 3600 мм,"},
                                               {4500, "от 3600 мм до 4500 мм,"},
                                               {5200, "от 4500 мм до 5200 мм,"},
                                               {6000, "от 5200 мм до 6000 мм,"},
                                               {7200, "от 6000 мм до 7200 мм,"}}};
constexpr const char* kPerimeterAbove = "свыше 7200 мм,";
// The bounds are millimetres although the texts speak of metres; HeightText adds the unit.
constexpr std::array<Limit, 4> kHeights = {{{3000, "до 3"}, {5000, "от 3 до 5"}, {8000, "от 5 до 8"}, {10000, "от 8 до 10"}}};
constexpr const char* kHeightAbove = "свыше 10";
constexpr std::array<double, 8> kMassClasses = {0.05, 0.12, 0.4, 0.6, 1.1, 2.5, 3.5, 6.5};

// A value equal to a bound stays in the lower class: diameter 160 gives "до 160 мм," and 161 gives
// "от 160 мм до 315 мм,". A value past the last bound gets `above`.
template <std::size_t N>
const char* ClassOf(const std::array<Limit, N>& limits, double value, const char* above) {
  for (const Limit& l : limits) {
    if (value <= l.upTo) return l.text;
  }
  return above;
}

const CElemConn& Conn(const CElemData& p, int c) { return c == 1 ? p.conn1 : c == 2 ? p.conn2 : p.conn3; }

std::string Mark(const CElemData& p) { return platform::GetFixedCp1251(p.text1, sizeof p.text1); }

std::string Price(const CElemData& p) { return FormatAmount(p.rowP); }

// A duct or fitting row: its group by the first connection's section and the material.
void AddDuctRow(EstimateList& list, const CElemData& p, const std::string& key, double area) {
  const int material = p.materialIndex;
  // The first connection decides the group even for a row built from connection 2, so both rows of
  // a tee or transition land in the same group.
  const int group = DuctGroup(material, p.conn1.height >= kRoundBelow);
  // Rounding comes before the summing, so a total equals the sum of the rounded parts: two pieces
  // of 1.2344 count as 2.468, not 2.469.
  const double quantity = std::round(area * 1000.0) / 1000.0;  // the row's "%.3f"
  list.Accumulate(group, key, quantity, false, kNoValue, HasMaterialPrefix(group) ? MaterialPrefix(material) : "");
}

void DuctRow(EstimateList& list, const CElemData& p, bool circular, int connection, double z1, double z2,
             double length, const RowContext& context) {
  double area = 0;
  // DuctSectionText also fills `area`, so it has to run as its own statement; inside the
  // AddDuctRow call the argument order would be unspecified and the area might be read while still
  // 0.
  const std::string text = DuctSectionText(circular, p, connection, z1, z2, length, context, area);
  AddDuctRow(list, p, context.maker + text, area);
}

void DuctRows(EstimateList& list, int type, const CElemData& p, const RowContext& context) {
  const double L = p.length, R = p.dimension2;
  const double A = p.conn1.width, B = p.conn1.height;
  const double z1 = p.conn1.z, z2 = p.conn2.z, z3 = p.conn3.z;
  switch (type) {
    case types::kRectDuct:
    case types::kRectCutIn:
      DuctRow(list, p, false, 1, z1, z2, L, context);
      return;
    case types::kSBend:
      // The offset piece is measured along its slope: L = 400 and R = 300 give 500.
      DuctRow(list, p, false, 1, z1, z2, std::sqrt(L * L + R * R), context);
      return;
    case types::kRectBend90:
      // A quarter circle along the axis, whose radius is R plus half the larger side: 400 x 200
      // with R = 100 gives 300 * 6.2832 / 4 = 471.24.
      DuctRow(list, p, false, 1, z1, z2, (std::max(A, B) / 2 + R) * kTwoPi / 4, context);
      return;
    case types::kRectBend45:
      DuctRow(list, p, false, 1, z1, z2, (std::max(A, B) / 2 + R) * kTwoPi / 8, context);
      return;
    case types::kRectTee:
      DuctRow(list, p, false, 1, z1, z3,
              libkit::Distance3D(p.conn1.x, p.conn1.y, p.conn1.z, p.conn2.x, p.conn2.y, p.conn2.z), context);
      DuctRow(list, p, false, 2, p.axisZ, z2, libkit::Distance3D(p.axisX, p.axisY, p.axisZ, p.conn2.x, p.conn2.y, p.conn2.z),
              context);
      return;
    case types::kRectTransition:
    case types::kCirRectTransition:
      // The piece is cut in the middle and each half takes the section of its own end, so the two
      // areas add up to the mean girth times L. Both halves get the same z1 and z2 and so the same
      // height class.
      DuctRow(list, p, false, 1, z1, z2, L / 2, context);
      DuctRow(list, p, false, 2, z1, z2, L / 2, context);
      return;
    case types::kRoundDuct:
    case types::kRoundCutIn:
      DuctRow(list, p, true, 1, z1, z2, L, context);
      return;
    case types::kRoundBend90:
      // The section is round, so A is the diameter: R = 150 and A = 200 give a radius of 250 and a
      // length of 392.7.
      DuctRow(list, p, true, 1, z1, z2, (R + A / 2) * kTwoPi / 4, context);
      return;
    case types::kRoundBend45:
      DuctRow(list, p, true, 1, z1, z2, (R + A / 2) * kTwoPi / 8, context);
      return;
    case types::kRoundTee:
      DuctRow(list, p, true, 1, z1, z3, L, context);
      // The branch is a row of its own with the section of connection 2 and R as its length; its
      // height runs from the axis point to the branch end.
      DuctRow(list, p, true, 2, p.axisZ, z2, R, context);
      return;
    case types::kCirCirTransition:
      DuctRow(list, p, true, 1, z1, z2, L / 2, context);
      DuctRow(list, p, true, 2, z1, z2, L / 2, context);
      return;
    // ElementRows passes on whatever it doesn't know, so an unlisted type must end here without a
    // row.
    default:
      return;
  }
}

// ", Диаметр=250мм" or ", Периметр=1600мм" of the first connection.
std::string SizeText(const CElemData& p) {
  const double A = p.conn1.width, B = p.conn1.height;
  if (B < kRoundBelow) return platform::Sprintf(", Диаметр=%.0fмм", A + B);
  return platform::Sprintf(", Периметр=%.0fмм", 2 * (A + B));
}

std::string FanKind(int type) {
  switch (type) {
    case types::kRadialFan:
      return "Радиальный";
    case types::kAxialFan:
      return "Осевой";
    case types::kRoofFan:
      return "Крышный";
    case types::kDuctFan:
      return "Канальный прямоугольного сечения";
    // Every type not named above reads as a round duct fan, so callers must pass fan types only.
    default:
      return "Канальный круглого сечения";
  }
}

}  // namespace

std::string MakerText(const std::string& makerName) { return "Изготовитель=" + makerName + ", "; }

double MassCategory(double kilograms) {
  const double tonnes = kilograms * 0.001;
  for (double c : kMassClasses) {
    if (tonnes <= c) return c;
  }
  // The sign carries "above the last class": 300 kg gives 0.4, while 7000 kg gives -6.5, which
  // FanRows prints as "свыше 6.500".
  return -kMassClasses.back();
}

std::string HeightText(double floorLevel, double z1, double z2, bool relative) {
  double h = std::max(z1, z2);
  if (relative) h -= floorLevel;
  // Rounding to whole millimetres keeps small fractions from crossing a bound. With z1 = 5200, z2
  // = 5600 and a floor at 2000 the height is 3600, class "от 3 до 5".
  h = std::trunc(h + 0.5);
  return std::string("Высота установки= ") + ClassOf(kHeights, h, kHeightAbove) + " метров";
}

std::string DuctSectionText(bool circular, const CElemData& p, int connection, double z1, double z2,
                            double length, const RowContext& context, double& area) {
  const CElemConn& c = Conn(p, connection);
  const double A = c.width, B = c.height;
  std::string text;
  double girth = 0;
  if (circular) {
    text = std::string("Диаметр ") + ClassOf(kDiameters, std::round(A), kDiameterAbove);
    girth = A * kPi * 0.001;
  } else {
    // The class uses the perimeter rounded to a millimetre, the girth the unrounded one. A 500 x
    // 300 section 1250 long falls in "от 1000 мм до 1800 мм," and has 1.6 m * 1.25 m = 2 square
    // metres.
    text = std::string("Периметр ") + ClassOf(kPerimeters, std::round(2 * A + 2 * B), kPerimeterAbove);
    girth = (2 * A + 2 * B) * 0.001;
  }
  area = girth * length * 0.001;
  text += " Материал=";
  // Without a lookup function or a known material the key keeps a bare "Материал=". context.text
  // has no such test and must be set, since calling an empty std::function throws.
  if (const auto name = context.materialName ? context.materialName(p.materialIndex) : std::nullopt) {
    const double density = p.density, thickness = p.thickness;
    // The thickness becomes part of the key, so sheets of 0.50 and 0.70 give different keys.
    if (density > kSheetGiven && thickness > kSheetGiven) {
      text += platform::Sprintf("%s, %s=%.2f, ", *name, context.text(kSheetThickness), thickness);
    } else {
      text += *name + ", ";
    }
  }
  return text + HeightText(context.floorLevel, z1, z2, true);
}

void FanRows(EstimateList& list, int type, const CElemData& p, const FanFacts& fan, const RowContext& context) {
  std::string key = context.maker + "Вентилятор=" + FanKind(type);
  if (fan.version) key += ", Конструктивное исполнение=" + std::to_string(*fan.version);
  // The record's massPerMetre is taken here as the fan's mass in kilograms.
  const double mass = MassCategory(p.massPerMetre);
  // The sign of the class picks the word and std::fabs drops it from the number. The fan's level
  // is used as it stands, not above the floor.
  key += ", Исполнение по назначению=" + context.text(kFirstPurpose + fan.purpose) +
         platform::Sprintf(", Масса, категория= %s %.3f, ", mass > 0 ? "до" : "свыше", std::fabs(mass)) +
         HeightText(context.floorLevel, fan.level, fan.level, false);
  list.Accumulate(kFans, key, 1, true, Price(p));
  // Isolators form a second row whose quantity is their count, with kNoValue as the price; a fan
  // without them adds only its own row.
  if (fan.isolators > 0) {
    list.Accumulate(kIsolators, context.maker + "Тип=" + fan.isolatorType, fan.isolators, true, kNoValue);
  }
}

void ElementRows(EstimateList& list, int type, const CElemData& p, const RowContext& context) {
  const std::string typeKey = context.maker + "Тип=" + Mark(p);
  const std::string relativeHeight = HeightText(context.floorLevel, p.conn1.z, p.conn2.z, true);
  const bool rectangular = p.conn1.height > kRoundBelow;
  switch (type) {
    case types::kDiffuser:
    case types::kChamber:
    case types::kGrille:
      list.Accumulate(type == types::kGrille ? kGrilles : kDiffusers, typeKey + ", " + relativeHeight, 1, true,
                      Price(p));
      return;
    case types::kRectDamper:
    case types::kRoundDamper:
    case types::kRectFireDamper:
    case types::kRoundFireDamper: {
      int code = p.variant;
      // Round damper codes from 10 up share the drive texts of the codes ten lower: 12 becomes 2
      // and reads id 1608. Fire dampers keep their code.
      if (type == types::kRoundDamper && code >= 10) code -= 10;
      const int first =
          type == types::kRectDamper || type == types::kRoundDamper ? kFirstDamperDrive : kFirstFireDamperDrive;
      list.Accumulate(kDampers,
                      typeKey + ", Сечение=" + (rectangular ? "прямоугольное, " : "круглое, ") + "Привод=" +
                          context.text(first + code) + SizeText(p),
                      1, true, Price(p));
      return;
    }
    case types::kFlexRect:
    case types::kFlexRound:
      list.Accumulate(kInserts,
                      typeKey + ", " + platform::Sprintf("Номер вентилятора=%.2f, ", p.variant * 0.01) + relativeHeight,
                      1, true, Price(p));
      return;
    case types::kRectSilencer:
    case types::kRoundSilencer:
      list.Accumulate(kSilencers,
                      typeKey + ", Сечение=" + (rectangular ? "прямоугольное" : "круглое") + SizeText(p) + ", " +
                          relativeHeight,
                      1, true, Price(p));
      return;
    default:
      DuctRows(list, type, p, context);
      return;
  }
}

}  // namespace vent::estimate
