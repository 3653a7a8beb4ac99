// The shipped flange, gasket and valve tables walked row by row: one set of connecting dimensions
// for a pressure and bore wherever a table carries them, sealing faces that mate, gaskets that
// sit in the faces they are made for.
#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tables/loa_parser.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

using Key = std::pair<double, double>;  // pressure, nominal bore

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A table's rows as texts (quotes taken off) and numbers (0 for a text cell).
struct Rows {
  std::vector<std::vector<std::string>> text;
  std::vector<std::vector<double>> num;
};

Rows Parse(const std::string& bytes, const std::string& name) {
  tables::LoaError error;
  const auto table = tables::ParseLoa(bytes, &error);
  EXPECT_TRUE(table) << name << ": " << error.Text();
  Rows rows;
  if (!table) return rows;
  for (std::size_t r = 0; r < table->RowCount(); ++r) {
    std::vector<std::string> cells;
    std::vector<double> numbers;
    for (std::size_t c = 0; c < table->CellCount(r); ++c) {
      cells.emplace_back(table->Cell(r, c));
      std::string number = cells.back();
      for (char& ch : number)
        if (ch == ',') ch = '.';
      numbers.push_back(std::atof(number.c_str()));
    }
    rows.text.push_back(std::move(cells));
    rows.num.push_back(std::move(numbers));
  }
  return rows;
}

Rows Table(const std::string& file) {
  const std::string path = InstalledLibrary() + "/Load/" + file;
  const std::string bytes = ReadFile(path);
  EXPECT_FALSE(bytes.empty()) << path;
  return Parse(bytes, file);
}

// The data lines of a catalogue section: the lines that begin with the section's id.
Rows CatalogueRows(const std::string& file, const std::string& id) {
  std::istringstream in(ReadFile(std::getenv("DRAFTON_ROOT") + std::string("/libs/Utilnet/DB/") + file));
  std::string line, data;
  while (std::getline(in, line))
    if (line.rfind("\"" + id + "\"", 0) == 0) data += line + "\n";
  EXPECT_FALSE(data.empty()) << file;
  return Parse(data, file);
}

struct Connection {
  double D, D1, d, n;
  std::string from;
};

std::string Describe(const Key& k) {
  std::ostringstream s;
  s << "P " << k.first << " Dy " << k.second;
  return s.str();
}

// Every table that carries a flange's connecting dimensions gives the same set for one pressure
// and bore: the standard's rows, the gate valve's, the check valve's (its outer diameter) and the
// switching device's.
TEST(FlangeTables, OneSetOfConnectingDimensionsForAPressureAndBore) {
  std::map<Key, Connection> seen;
  auto agree = [&](const Key& k, Connection c) {
    auto [it, fresh] = seen.emplace(k, c);
    if (fresh) return;
    const Connection& first = it->second;
    EXPECT_EQ(first.D, c.D) << Describe(k) << ": D of " << c.from << " against " << first.from;
    if (c.D1 > 0 && first.D1 > 0) {
      EXPECT_EQ(first.D1, c.D1) << Describe(k) << ": D1 of " << c.from << " against " << first.from;
      EXPECT_EQ(first.d, c.d) << Describe(k) << ": d of " << c.from << " against " << first.from;
      EXPECT_EQ(first.n, c.n) << Describe(k) << ": n of " << c.from << " against " << first.from;
    }
    if (first.D1 == 0) it->second = c;
  };
  std::set<Key> standard;
  for (const auto& r : Table("12815.loa").num) {
    ASSERT_EQ(r.size(), 37u);
    const Key k{r[0], r[1]};
    EXPECT_TRUE(standard.insert(k).second) << "12815 " << Describe(k) << " twice";
    EXPECT_EQ(r[13], r[14]) << "12815 " << Describe(k) << ": the hole diameter is one for both size rows";
    EXPECT_EQ(r[15], r[16]) << "12815 " << Describe(k) << ": the hole count is one for both size rows";
    agree(k, {r[2], r[3], r[13], r[15], "12815"});
  }
  for (const auto& r : Table("ZKL.loa").num) agree({r[0], r[1]}, {r[3], r[4], r[10], r[11], "ZKL"});
  for (const auto& r : Table("PU.loa").num) agree({r[2], r[1]}, {r[11], r[7], r[13], r[12], "PU"});
  for (const auto& r : Table("KOP.loa").num) agree({r[1], r[2]}, {r[5], 0, 0, 0, "KOP"});
  // Each flange type's rows stand on a row of the standard.
  for (const char* file : {"12820.loa", "12821.loa", "12822.loa"})
    for (const auto& r : Table(file).num)
      EXPECT_TRUE(standard.count({r[0], r[1]})) << file << " " << Describe({r[0], r[1]}) << " has no 12815 row";
}

// The holes clear the raised face and the rim; the raised face of the valve's end is the flange's.
TEST(FlangeTables, HolesStandBetweenTheRaisedFaceAndTheRim) {
  std::map<Key, double> raisedFace;
  for (const auto& r : Table("12815.loa").num) {
    const Key k{r[0], r[1]};
    const double D = r[2], D1 = r[3], D2 = r[4], d = r[13], n = r[15];
    EXPECT_LT(D1 + d, D - 4) << Describe(k) << ": the holes break through the rim";
    EXPECT_LT(D2, D1 - d) << Describe(k) << ": the raised face runs into the holes";
    EXPECT_EQ(std::fmod(n, 4), 0) << Describe(k);
    EXPECT_GT(D1 * M_PI / n, d + 8) << Describe(k) << ": no room for the nuts between the holes";
    raisedFace[k] = D2;
  }
  for (const auto& r : Table("ZKL.loa").num) {
    const auto it = raisedFace.find({r[0], r[1]});
    if (it != raisedFace.end()) EXPECT_EQ(r[5], it->second) << "ZKL " << Describe(it->first);
  }
  // The switching device's ends: a raised face, or a projection and recess, of the standard.
  std::map<Key, std::vector<double>> standard;
  for (const auto& r : Table("12815.loa").num) standard[{r[0], r[1]}] = r;
  for (const auto& r : Table("PU.loa").num) {
    const auto it = standard.find({r[2], r[1]});
    if (it == standard.end()) continue;
    if (r[8] > 0) EXPECT_EQ(r[8], it->second[4]) << "PU " << Describe(it->first) << ": raised face";
    if (r[9] > 0) EXPECT_EQ(r[9], it->second[7]) << "PU " << Describe(it->first) << ": projection";
    if (r[10] > 0) EXPECT_EQ(r[10], it->second[11]) << "PU " << Describe(it->first) << ": recess";
  }
}

// Columns of the standard's row, 0-based: D3, D4, D5, D6 of a size row (0 or 1).
double D3(const std::vector<double>& r, int row) { return r[5 + row]; }
double D4(const std::vector<double>& r, int row) { return r[7 + row]; }
double D5(const std::vector<double>& r, int row) { return r[9 + row]; }
double D6(const std::vector<double>& r, int row) { return r[11 + row]; }

// The projection goes into a recess wider than itself, the tongue into a wider groove, by the
// standard's clearance; both stay inside the raised face and outside every flange's bore.
TEST(FlangeTables, SealingFacesMateWithTheirPair) {
  std::map<Key, double> widestBore;
  for (const auto& [file, column] : {std::pair{"12820.loa", 3}, {"12821.loa", 2}, {"12822.loa", 3}})
    for (const auto& r : Table(file).num) {
      double& bore = widestBore[{r[0], r[1]}];
      bore = std::max(bore, r[column]);
    }
  int withFaces = 0;
  for (const auto& r : Table("12815.loa").num) {
    const Key k{r[0], r[1]};
    if (std::fabs(r[5]) < 0.0001) continue;
    ++withFaces;
    for (int row : {0, 1}) {
      const std::string at = Describe(k) + " row " + std::to_string(row + 1);
      EXPECT_GE(D6(r, row) - D4(r, row), 0.5) << at << ": the recess is no wider than the projection";
      EXPECT_LE(D6(r, row) - D4(r, row), 2) << at;
      EXPECT_GE(D3(r, row) - D5(r, row), 0.5) << at << ": the groove's inner wall stands in the tongue";
      EXPECT_LE(D3(r, row) - D5(r, row), 2) << at;
      EXPECT_LT(D3(r, row), D4(r, row)) << at;
      EXPECT_LT(D6(r, row), r[4]) << at << ": the recess cuts the raised face's edge";
      EXPECT_GT(D5(r, row), widestBore[k]) << at << ": the groove opens into the bore";
      EXPECT_GT(r[18 + row], r[20 + row]) << at << ": the projection is no higher than the recess is deep";
      EXPECT_GT(r[20 + row], 0) << at;
    }
    // Executions 8 and 9: the narrow tongue inside the ring of execution 4, the groove of
    // execution 9 on the same columns; the projection stands higher than the groove is deep.
    for (int row : {0, 1}) {
      EXPECT_GE(r[25 + row], D3(r, row)) << Describe(k);
      EXPECT_LE(r[27 + row], D4(r, row)) << Describe(k);
      EXPECT_LT(r[25 + row], r[27 + row]) << Describe(k);
    }
    EXPECT_GT(r[29], r[30]) << Describe(k);
    if (r[32] > 0) {  // oval-gasket groove inside its raised face, lens seat outside the bore
      EXPECT_LT(r[32] + r[35], r[33]) << Describe(k);
      EXPECT_GT(r[31], widestBore[k]) << Describe(k);
    }
  }
  EXPECT_GT(withFaces, 0);
}

// Each gasket fits the sealing face it is made for at every pressure of its row, and weighs
// what its ring of its material weighs.
TEST(FlangeTables, GasketsSitInTheirFaces) {
  std::map<double, std::vector<std::vector<double>>> byBore;
  for (const auto& r : Table("12815.loa").num) byBore[r[1]].push_back(r);
  int checked = 0;
  for (const auto& g : Table("15180.loa").num) {
    const double dy = g[0], pMin = g[1], pMax = g[2], D = g[3], d = g[4], m = g[5], s = g[6];
    const int type = static_cast<int>(g[7]);
    std::ostringstream at;
    at << "15180 Dy " << dy << " " << pMin << ".." << pMax << " type " << type;
    EXPECT_LT(d, D) << at.str();
    for (const auto& f : byBore[dy]) {
      if (f[0] < pMin || f[0] > pMax) continue;
      const bool faces = std::fabs(f[5]) > 0.0001;
      ++checked;
      switch (type) {
        case 1:  // on the raised face, inside the bolts
          EXPECT_LE(D, f[3] - f[13]) << at.str() << " at P " << f[0];
          EXPECT_GE(D, f[4]) << at.str() << " at P " << f[0];
          break;
        case 2:  // in the recess, covering the projection
          if (!faces) break;
          EXPECT_LE(D, D6(f, 0)) << at.str() << " at P " << f[0];
          EXPECT_GE(D, D4(f, 0)) << at.str() << " at P " << f[0];
          break;
        case 3:
        case 6:  // in the groove, covering the tongue
          if (!faces) break;
          EXPECT_LE(D, D6(f, 0)) << at.str() << " at P " << f[0];
          EXPECT_GE(d, D5(f, 0)) << at.str() << " at P " << f[0];
          EXPECT_GE(D, D4(f, 0)) << at.str() << " at P " << f[0];
          EXPECT_LE(d, D3(f, 0)) << at.str() << " at P " << f[0];
          break;
        default:  // in the groove of execution 9
          if (!faces) break;
          EXPECT_LE(D, f[27]) << at.str() << " at P " << f[0];
          EXPECT_GE(d, f[25]) << at.str() << " at P " << f[0];
      }
    }
    if (type == 5) EXPECT_GE(D - d, 2 * s) << at.str() << ": no room for the rounded section";
    // Mass of 1000 rings, kg, from the ring's volume: paronite, fluoroplastic, rubber.
    const double density = type <= 3 ? 1.8 : type <= 5 ? 2.2 : 1.3;
    const double expected = M_PI / 4 * (D * D - d * d) * s * density / 1000;
    EXPECT_NEAR(m, expected, 0.05 * expected + 0.05) << at.str();
  }
  EXPECT_GT(checked, 0);
}

// The engineering-systems catalogue's gaskets and gate valves are the ones these tables give: a
// gasket "А" for 1.6 MPa fills the raised face up to the bolts (D1 - d of that pressure's set), as
// thick and heavy as 15180's; a gate valve is as long and as heavy as the 1.6 MPa valve of its bore.
TEST(FlangeTables, TheCatalogueAgreesWithTheTables) {
  std::map<double, double> insideBolts, gasketA16, gasketThickness, gasketMass;  // by bore
  for (const auto& r : Table("12815.loa").num)
    if (r[0] == 1.6) insideBolts[r[1]] = r[3] - r[13];
  for (const auto& r : Table("ZKL.loa").num)
    if (r[0] == 1.6) insideBolts[r[1]] = r[4] - r[10];
  for (const auto& g : Table("15180.loa").num)
    if (g[7] == 1 && g[1] <= 1.6 && 1.6 <= g[2]) {
      gasketA16[g[0]] = g[3];
      gasketThickness[g[0]] = g[6];
      gasketMass[g[0]] = g[5] / 1000;
    }
  const auto gaskets = CatalogueRows("05 Прочие элементы/Прокладки ГОСТ 15180-86/Прокладки ГОСТ 15180-86.qvb", "0501");
  for (std::size_t i = 0; i < gaskets.num.size(); ++i) {
    const std::string& choice = gaskets.text[i][8];  // "А-50"
    const double dy = std::atof(choice.substr(choice.find('-') + 1).c_str());
    ASSERT_TRUE(insideBolts.count(dy)) << choice;
    EXPECT_EQ(gaskets.num[i][5], insideBolts[dy]) << choice << ": outer diameter";
    if (!gasketA16.count(dy)) continue;
    EXPECT_EQ(gaskets.num[i][5], gasketA16[dy]) << choice << ": against 15180";
    EXPECT_EQ(gaskets.num[i][7], gasketThickness[dy]) << choice << ": thickness";
    EXPECT_NEAR(gaskets.num[i][16], gasketMass[dy], 0.0006) << choice << ": mass";
  }
  std::map<double, std::pair<double, double>> valveOf;  // gate valve for 1.6 MPa by bore: length, mass
  for (const auto& r : Table("ZKL.loa").num)
    if (r[0] == 1.6) valveOf[r[1]] = {r[2], r[13]};
  const auto valves = CatalogueRows("02 Трубопроводная арматура/Задвижки/Задвижки.qvb", "0201");
  double lighter = 0;
  for (const auto& r : valves.num) {
    EXPECT_GT(r[16], lighter) << "gate valve Dy " << r[5] << " weighs more than the bore before it";
    lighter = r[16];
    if (!valveOf.count(r[5])) continue;
    EXPECT_EQ(r[7], valveOf[r[5]].first) << "gate valve Dy " << r[5];
    EXPECT_EQ(r[16], valveOf[r[5]].second) << "gate valve Dy " << r[5] << ": mass";
  }
}

// --- the flange types' masses

constexpr double kFlangeSteel = 7.85e-6;  // kg/mm³

double AnnulusVolume(double outer, double inner, double t) { return M_PI / 4 * (outer * outer - inner * inner) * t; }
double FrustumVolume(double r1, double r2, double l) { return M_PI * l / 3 * (r1 * r1 + r1 * r2 + r2 * r2); }

// One row of the standard (columns counted from 1) and the faces it draws.
struct StandardRow {
  std::vector<double> r;
  double c(int column) const { return r[column - 1]; }
  bool Offers(int e) const {
    if (e == 6 || e == 7) return std::fabs(c(32)) >= 1e-4;
    return e <= 1 || std::fabs(c(6)) >= 1e-4;
  }
  // The disc: outer diameter less the bore and the bolt holes.
  double Disc(double bore, double t) const { return AnnulusVolume(c(3), bore, t) - c(16) * M_PI / 4 * c(14) * c(14) * t; }
  double Raised(double bore, double Dc) const {
    const double h = c(18);
    return AnnulusVolume(Dc, bore, h) + h * h / 2 * 2 * M_PI * (Dc / 2 + h / 3);  // with its 45° chamfer
  }
  // What the sealing face adds in front of the disc; a recess, a groove or a lens seat takes away.
  // A loose flange's ring steps every face by h.
  double Face(int e, double bore, bool ring = false) const {
    const double D2 = c(5), D3 = c(6), D4 = c(8), D5 = c(10), D6 = c(12), h1 = c(19), h2 = c(21);
    switch (e) {
      case 1: return Raised(bore, D2);
      case 2: return AnnulusVolume(D4, bore, ring ? c(18) : h1);
      case 3: return Raised(bore, D2) - AnnulusVolume(D6, bore, h2);
      case 4: return AnnulusVolume(D4, D3, h1);
      case 5: return Raised(bore, D2) - AnnulusVolume(D6, D5, h2);
      case 6: {
        const double R7 = c(32) / 2, R0 = bore / 2, depth = (R7 - R0) * std::tan(20 * M_PI / 180);
        return Raised(bore, D2) - (R7 - R0) * depth / 2 * 2 * M_PI * (R7 + 2 * R0) / 3;
      }
      default: {  // 7: the oval gasket's groove in the raised face of D9
        const double D8 = c(33), h3 = c(35), b2 = c(36), rr = c(37);
        const double groove = (b2 + 2 * rr) / 2 * (h3 - rr) + M_PI * rr * rr / 2;
        return Raised(bore, c(34)) - groove * M_PI * D8;
      }
    }
  }
};

// The weld neck as drawn: the hub falling 5:12 from Dm to Dn, the neck, the 30° bevel to the root
// face 1 mm over the bore at h4 - b behind the back face, less the bore.
double HubVolume(double d1, double b, double h4, double Dm, double Dn) {
  const double xe = h4 - b, R0 = d1 / 2, p2 = (Dm - Dn) / 2 * 12 / 5;
  const double p1 = xe - (Dn / 2 - R0 - 1) * std::tan(30 * M_PI / 180);
  return FrustumVolume(Dm / 2, Dn / 2, p2) + M_PI * Dn * Dn / 4 * (p1 - p2) + FrustumVolume(Dn / 2, R0 + 1, xe - p1) -
         M_PI * R0 * R0 * xe;
}

struct FlangeTypeTable {
  const char* file;
  std::vector<int> thickness;    // 0-based columns
  std::vector<int> executions;   // of the mass columns, in order
  int firstMass;
  std::function<double(const std::vector<double>&, const StandardRow&, int)> volume;
};

// Every row weighs, per execution, what its drawn dimensions give in steel: its disc with the
// connecting dimensions and face of the standard at its pressure and bore, its own bore and
// thickness, the weld neck's hub, the loose flange's ring. An execution the size does not offer
// has no mass. Thicknesses grow with the pressure series, and a thicker or larger flange weighs
// more.
TEST(FlangeTables, EveryTypeRowWeighsWhatItsDimensionsGive) {
  std::map<Key, StandardRow> standard;
  for (const auto& r : Table("12815.loa").num) standard[{r[0], r[1]}] = {r};
  const FlangeTypeTable tables[] = {
      {"12820.loa", {4}, {1, 2, 3}, 5,
       [](const std::vector<double>& r, const StandardRow& s, int e) { return s.Disc(r[3], r[4]) + s.Face(e, r[3]); }},
      {"12821.loa", {3}, {1, 2, 3, 4, 5, 7, 6}, 7,
       [](const std::vector<double>& r, const StandardRow& s, int e) {
         return s.Disc(r[2], r[3]) + s.Face(e, r[2]) + HubVolume(r[2], r[3], r[4], r[5], r[6]);
       }},
      {"12822.loa", {5, 6}, {0, 1, 2, 3}, 8,  // 0: the ring alone, of execution 1
       [](const std::vector<double>& r, const StandardRow& s, int e) {
         const double bore = r[3], b = r[5], b1 = r[6], c = r[7], h = s.c(18);
         const int face = e == 0 ? 1 : e;
         const double outer = face == 2 ? s.c(8) : s.c(5) + 2 * h;
         const double ring = AnnulusVolume(outer, bore, b1 - h) + s.Face(face, bore, true);
         const double loose = s.Disc(bore, b) - c * c / 2 * 2 * M_PI * (bore / 2 + c / 3);
         return e == 0 ? ring : loose + ring;
       }},
  };
  for (const FlangeTypeTable& t : tables) {
    // rows of one bore and pipe, by pressure
    std::map<std::pair<double, double>, std::vector<std::vector<double>>> series;
    for (const auto& r : Table(t.file).num) {
      ASSERT_EQ(r.size(), 14u) << t.file;
      const auto it = standard.find({r[0], r[1]});
      ASSERT_NE(it, standard.end()) << t.file << " " << Describe({r[0], r[1]});
      const StandardRow& s = it->second;
      for (std::size_t i = 0; i < t.executions.size(); ++i) {
        const int e = t.executions[i];
        const double mass = r[t.firstMass + i];
        std::ostringstream where;
        where << t.file << " " << Describe({r[0], r[1]}) << " pipe " << r[2] << " execution " << e;
        if (!s.Offers(e)) {
          EXPECT_EQ(mass, 0) << where.str() << ": the size has no such execution";
          continue;
        }
        const double drawn = kFlangeSteel * t.volume(r, s, e);
        EXPECT_NEAR(mass, drawn, 0.02 * drawn + 0.005) << where.str();
      }
      series[{r[1], r[2]}].push_back(r);
    }
    for (auto& [bore, rows] : series) {
      std::sort(rows.begin(), rows.end());
      if (rows.size() < 2) continue;  // a variant of one pressure
      const auto& low = rows.front();
      const auto& high = rows.back();
      for (int b : t.thickness)
        EXPECT_GT(high[b], low[b]) << t.file << " Dy " << bore.first << ": column " << b + 1 << " does not grow with P";
      for (std::size_t k = 1; k < rows.size(); ++k) {
        const auto &a = rows[k - 1], &b = rows[k];
        const StandardRow &sa = standard[{a[0], a[1]}], &sb = standard[{b[0], b[1]}];
        for (int c : t.thickness)
          EXPECT_GE(b[c], a[c]) << t.file << " Dy " << bore.first << ": column " << c + 1 << " thinner at P " << b[0];
        if (sb.c(3) < sa.c(3)) continue;
        for (std::size_t i = 0; i < t.executions.size(); ++i) {
          if (a[t.firstMass + i] == 0 || b[t.firstMass + i] == 0) continue;
          EXPECT_GT(b[t.firstMass + i], a[t.firstMass + i])
              << t.file << " Dy " << bore.first << " P " << b[0] << " execution " << t.executions[i]
              << ": a thicker or larger flange weighs less";
        }
      }
    }
  }
}

// The loose flange and its ring thicken from one pressure to the next as the flat welded flange of
// the same bore does: none of the series is held thinner than the others.
TEST(FlangeTables, TheLooseFlangeThickensWithPressureAsTheFlatOneDoes) {
  // By pressure, bore and pipe: a bore may have flat flanges for two pipes.
  using Size = std::pair<double, double>;
  std::map<std::pair<double, Size>, double> flat;
  std::map<Size, double> flatLowest, looseLowest, ringLowest;
  for (const auto& r : Table("12820.loa").num) {
    flat[{r[0], {r[1], r[2]}}] = r[4];
    flatLowest.emplace(Size{r[1], r[2]}, r[4]);
  }
  int compared = 0;
  for (const auto& r : Table("12822.loa").num) {
    const Size size{r[1], r[2]};
    looseLowest.emplace(size, r[5]);
    ringLowest.emplace(size, r[6]);
    const auto it = flat.find({r[0], size});
    if (it == flat.end()) continue;
    ++compared;
    const double rise = it->second - flatLowest[size];
    EXPECT_EQ(r[5] - looseLowest[size], rise) << Describe({r[0], r[1]}) << ": the loose flange's b";
    EXPECT_EQ(r[6] - ringLowest[size], rise) << Describe({r[0], r[1]}) << ": the ring's b1";
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace valvia::testing
