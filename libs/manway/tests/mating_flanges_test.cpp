// A manhole's cover is bolted to the flange (and gasket) under it: both must carry the same bolt
// circle, the same number of bolts and the same hole, for every variant, pressure and diameter the
// assembly's tables offer.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "manway/assembly/assm_lid.h"
#include "manway/assembly/host_point.h"
#include "manway/cover/lid.h"
#include "manway/part/thing.h"
#include "test_support.h"

namespace manway {
namespace {

using MatingFlangesTest = testing::ManwayTest;

// A count or hole of 0: the part's table does not give it.
struct BoltPattern {
  double circle = 0;
  int count = 0;
  double hole = 0;
};

// Where the parts that carry or are a bolted cover keep their pattern (table columns; -1 none).
struct PatternColumns {
  int id, version, circle, count, hole;
};
constexpr PatternColumns kPatterns[] = {
    {1012, 0, 4, 8, 7},   {1014, 0, 4, 7, 6},   {1015, 0, 4, -1, 12}, {1020, 0, 4, -1, 14},
    {1021, 0, 3, -1, 13}, {1023, 0, 3, 12, -1}, {1025, 1, 3, 10, -1}, {1025, 2, 3, 12, -1},
};

bool IsLid(const boltset::TabstractThing& thing) {
  const std::int32_t id = thing.Common().command;
  return id >= 4017 && id <= 4019;
}

// The pattern a part draws from its own row; none when it has no pattern or no row of its sizes.
std::optional<BoltPattern> PatternOf(const boltset::TabstractThing& thing) {
  const std::int32_t id = thing.Common().command;
  if (IsLid(thing)) {
    const auto& lid = static_cast<const TLid&>(thing);
    const auto listed = [](const std::vector<std::string>& list, double value) {
      return std::find(list.begin(), list.end(), ValueText(value)) != list.end();
    };
    // A cover that found no row of its diameter keeps sizes that are not its own.
    if (!listed(lid.DyList, lid.Part().Dy) || !listed(lid.PyList, lid.Part().Py))
      return std::nullopt;
    return BoltPattern{lid.Part().D1, lid.Part().n, lid.Part().d};
  }
  const auto* part = dynamic_cast<const TThing*>(&thing);
  if (part == nullptr) return std::nullopt;
  for (const PatternColumns& p : kPatterns) {
    if (p.id != id || (p.version != 0 && p.version != thing.Common().variant)) continue;
    const int row = part->SizeRow();
    if (row < 0) return std::nullopt;
    return BoltPattern{part->Cell(row, p.circle), p.count < 0 ? 0 : static_cast<int>(part->Cell(row, p.count)),
                       p.hole < 0 ? 0.0 : part->Cell(row, p.hole)};
  }
  return std::nullopt;
}

const boltset::THostPoint* LinkOf(const TAssmLid& assembly, const boltset::TabstractThing* child) {
  for (const auto& link : assembly.Links()) {
    if (link->Child == child) return link.get();
  }
  return nullptr;
}

// Every cover of the assembly against every part under it that has a bolt pattern: the number of
// covers found, and what disagrees written to `faults`.
int CompareCovers(const TAssmLid& assembly, std::ostringstream& faults) {
  int covers = 0;
  for (std::int32_t i = 0; i < assembly.GetCount(); ++i) {
    const boltset::TabstractThing* cover = assembly.GetThing(i);
    const std::int32_t id = cover->Common().command;
    if (!IsLid(*cover) && id != 1025) continue;
    ++covers;
    // A cover whose table lacks the assembly's pressure or diameter took another row's sizes.
    if (IsLid(*cover)) {
      const LidPart& p = static_cast<const TLid*>(cover)->Part();
      if (p.Py != assembly.Pressure() || p.Dy != assembly.Diameter()) continue;
    }
    const std::optional<BoltPattern> own = PatternOf(*cover);
    if (!own) continue;
    for (const boltset::THostPoint* link = LinkOf(assembly, cover); link != nullptr && link->Host != &assembly;
         link = LinkOf(assembly, link->Host)) {
      const std::optional<BoltPattern> under = PatternOf(*link->Host);
      if (!under) continue;
      const bool same = under->circle == own->circle && (under->count == 0 || under->count == own->count) &&
                        (under->hole == 0 || own->hole == 0 || under->hole == own->hole);
      if (same) continue;
      faults << "kind " << assembly.Kind() << " variant " << assembly.Variant() << " P " << assembly.Pressure()
             << " D " << assembly.Diameter() << ": cover " << id << " " << own->count << " x " << own->hole << " on "
             << own->circle << ", part " << link->Host->Common().command << " " << under->count << " x "
             << under->hole << " on " << under->circle << "\n";
    }
  }
  return covers;
}

TEST_F(MatingFlangesTest, EveryCoverMeetsTheBoltHolesOfThePartsUnderIt) {
  constexpr int kPressureRow = 1, kDiameterRow = 2;  // the own grid rows after the variant
  std::ostringstream faults;
  for (int command = 4044; command <= 4055; ++command) {
    auto assembly = CreateAssembly(command);
    const int kind = assembly->Kind();
    const bool bolted = kind >= 2 && kind <= 8;
    if (!bolted) {
      // The hinged manhole and the devices carry no bolted cover.
      EXPECT_EQ(CompareCovers(*assembly, faults), 0) << "kind " << kind;
      continue;
    }
    std::vector<std::string> variants, pressures, diameters;
    assembly->SelectionTable.ListVariants(variants);
    ASSERT_FALSE(variants.empty()) << "kind " << kind;
    for (const std::string& variant : variants) {
      assembly->SetGridValue(0, -1, variant);
      assembly->SelectionTable.ListPressures(assembly->Variant(), pressures);
      for (const std::string& pressure : pressures) {
        assembly->SetGridValue(kPressureRow, -1, pressure);
        assembly->SelectionTable.ListDiameters(assembly->Variant(), diameters, assembly->Pressure());
        for (const std::string& diameter : diameters) {
          assembly->SetGridValue(kDiameterRow, -1, diameter);
          EXPECT_EQ(CompareCovers(*assembly, faults), 1)
              << "kind " << kind << " variant " << variant << " P " << pressure << " D " << diameter;
        }
      }
    }
  }
  EXPECT_EQ(faults.str(), "");
}

// Every variant, pressure and diameter the selection table of a bolted manhole offers: the covers
// find the row of that size and every part with a table has its row, so no part is drawn with the
// sizes of another.
TEST_F(MatingFlangesTest, EveryOfferedSizeHasTheRowsOfItsParts) {
  constexpr int kPressureRow = 1, kDiameterRow = 2;
  const auto listed = [](const std::vector<std::string>& list, double value) {
    return std::find(list.begin(), list.end(), ValueText(value)) != list.end();
  };
  std::ostringstream faults;
  for (int command = 4045; command <= 4051; ++command) {
    auto assembly = CreateAssembly(command);
    std::vector<std::string> variants, pressures, diameters;
    assembly->SelectionTable.ListVariants(variants);
    for (const std::string& variant : variants) {
      assembly->SetGridValue(0, -1, variant);
      assembly->SelectionTable.ListPressures(assembly->Variant(), pressures);
      ASSERT_FALSE(pressures.empty()) << command << " variant " << variant;
      for (const std::string& pressure : pressures) {
        assembly->SetGridValue(kPressureRow, -1, pressure);
        assembly->SelectionTable.ListDiameters(assembly->Variant(), diameters, assembly->Pressure());
        ASSERT_FALSE(diameters.empty()) << command << " variant " << variant << " P " << pressure;
        for (const std::string& diameter : diameters) {
          assembly->SetGridValue(kDiameterRow, -1, diameter);
          const std::string size = std::to_string(command) + " variant " + variant + " P " + pressure + " D " + diameter;
          for (std::int32_t i = 0; i < assembly->GetCount(); ++i) {
            const boltset::TabstractThing* thing = assembly->GetThing(i);
            const std::int32_t id = thing->Common().command;
            if (IsLid(*thing)) {
              const auto& lid = static_cast<const TLid&>(*thing);
              if (!listed(lid.DyList, lid.Part().Dy) || !listed(lid.PyList, lid.Part().Py) ||
                  lid.Part().Py != assembly->Pressure())
                faults << size << ": cover " << id << " has no row of its size\n";
            } else if (const auto* part = dynamic_cast<const TThing*>(thing);
                       part != nullptr && !part->FRows.empty() && part->SizeRow() < 0) {
              faults << size << ": part " << id << " has no row of D " << part->Diameter() << " P "
                     << part->Pressure() << "\n";
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(faults.str(), "");
}

// The masses of the cover tables as their geometry gives them in steel: the flat covers as discs of
// their outer diameter and plate thickness (kind 2 with its 3 mm facing), the dished cover as that disc
// and a spherical dish of its radius, depth and wall, which counts the dish a little heavy.
TEST_F(MatingFlangesTest, EveryCoverRowWeighsWhatItsGeometryGives) {
  constexpr double kSteel = 7.85e-6;  // kg per cubic millimetre
  struct Table {
    const char* file;
    int kind;
  };
  for (const Table& t : {Table{"_2008.loa", 0}, Table{"_2009.loa", 1}, Table{"_2095.loa", 2}}) {
    std::ifstream in(testing::InstalledLibrary() + "/load/" + t.file);
    ASSERT_TRUE(in) << t.file;
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    all.erase(0, all.find("*/") + 2);  // the header comment
    std::istringstream numbers(all);
    std::vector<double> row(19);
    int rows = 0;
    while (numbers >> row[0]) {
      for (std::size_t k = 1; k < row.size(); ++k) numbers >> row[k];
      ++rows;
      const double D = row[4], b1 = row[11], R = row[15], a = row[16], h = row[17], mass = row[18];
      const double disc = M_PI / 4 * D * D * (t.kind == 2 ? b1 + 3 : b1) * kSteel;
      SCOPED_TRACE(std::string(t.file) + " execution " + ValueText(row[0]) + " P " + ValueText(row[1]) + " Dy " +
                   ValueText(row[3]));
      if (t.kind == 1) {
        const double estimate = disc + 2 * M_PI * R * a * h * kSteel;
        EXPECT_LT(mass, estimate);
        EXPECT_GT(mass, 0.99 * estimate);
      } else {
        EXPECT_NEAR(mass, disc, 0.051);  // kept to a tenth of a kilogram
      }
    }
    EXPECT_GT(rows, 0) << t.file;
  }
}

// The manhole 4045 as a user first places it: its cover sits on the 590 circle of 16 holes of the
// flange and gasket (OST 26-2002-83, 0.6 MPa, Dy 450) and its rim reaches past those holes.
TEST_F(MatingFlangesTest, TheFirstManhole2002CoverSitsOnItsFlangeHoles) {
  auto assembly = CreateAssembly(4045);
  assembly->SetGridValue(1, -1, "0.6");
  assembly->SetGridValue(2, -1, "450");
  ASSERT_EQ(assembly->GetThing(2)->Common().command, 4017);
  const auto* cover = static_cast<const TLid*>(assembly->GetThing(2));
  EXPECT_EQ(cover->Part().D1, 590.0);
  EXPECT_EQ(cover->Part().n, 16);
  EXPECT_EQ(cover->Part().d, 23.0);
  EXPECT_GE(cover->Part().D, cover->Part().D1 + cover->Part().d);
}

}  // namespace
}  // namespace manway
