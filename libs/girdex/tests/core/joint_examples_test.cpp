// The joint examples as a detailer meets them: every member's detail dimensions its holes where the
// sheet and the CNC file have them; the spider's hardware list counts the bolts it holds; every joint
// kind on its drawing turned, the spider's also on lines drawn the other way or mirrored, cuts and
// holes its members alike; hole symbols stand upright on the details of a turned drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "example_runs.h"
#include "session_runs.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;

const char* const kJointExamples[] = {"girdex-joint-simple",       "girdex-joint-butt",       "girdex-joint-spider",
                                      "girdex-joint-cross",        "girdex-joint-cross-flanges",
                                      "girdex-joint-cross-polyline", "girdex-joint-gusset",   "girdex-joint-buttgusset",
                                      "girdex-joint-shoe"};

bool Near(Place a, Place b, double slack) { return std::fabs(a.x - b.x) <= slack && std::fabs(a.y - b.y) <= slack; }

// The hole chain of a member's detail: the horizontal dimensions between hole symbols and the view's
// ends on its axis, left to right, and the overall length under it.
struct DetailChain {
  std::vector<double> texts;
  double overall = -1;
};
DetailChain ChainOf(const nlohmann::json& doc) {
  std::vector<Place> symbols;
  for (const nlohmann::json& o : doc["objects"])
    if (o["kind"] == "circle") symbols.push_back({o["data"]["c"][0].get<double>(), o["data"]["c"][1].get<double>()});
  struct Dim {
    Place a, b;
    std::string text;
  };
  std::vector<Dim> dims;
  double right = 0;
  for (const nlohmann::json& o : doc["objects"]) {
    const nlohmann::json& d = o["data"];
    if (o["kind"] != "dimension" || d["kind"] != "linear" || d["orientation"] != 0 || d["text"]["items"].empty()) continue;
    dims.push_back({{d["p1"][0].get<double>(), d["p1"][1].get<double>()},
                    {d["p2"][0].get<double>(), d["p2"][1].get<double>()},
                    d["text"]["items"][0]["text"].get<std::string>()});
    right = std::max({right, dims.back().a.x, dims.back().b.x});
  }
  DetailChain chain;
  std::vector<std::pair<double, double>> links;  // left x, text
  for (const Dim& d : dims) {
    const auto onChain = [&](Place p) {
      if (std::fabs(p.y) < 1e-6 && (std::fabs(p.x) < 1e-6 || std::fabs(p.x - right) < 1e-6)) return true;
      return std::any_of(symbols.begin(), symbols.end(), [&](Place s) { return Near(s, p, 1e-6); });
    };
    if (onChain(d.a) && onChain(d.b))
      links.emplace_back(std::min(d.a.x, d.b.x), std::stod(d.text));
    else if (std::fabs(d.a.x) < 1e-6 && std::fabs(d.b.x - right) < 1e-6 && std::fabs(d.a.y - d.b.y) < 1e-6)
      chain.overall = std::stod(d.text);
  }
  std::sort(links.begin(), links.end());
  for (const auto& l : links) chain.texts.push_back(l.second);
  return chain;
}

// Positions of a CNC file's holes along the member, in order.
std::vector<double> CncHoles(const std::string& dxf) {
  std::vector<double> xs;
  for (const DxfShape& s : DxfShapes(dxf))
    if (s.circle) xs.push_back(s.x1);
  std::sort(xs.begin(), xs.end());
  return xs;
}

// The chain's hole positions from one end: the running sums of its texts but the last.
std::vector<double> RunningFrom(const std::vector<double>& texts) {
  std::vector<double> at;
  double sum = 0;
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) at.push_back(sum += texts[i]);
  return at;
}

bool Matches(const std::vector<double>& a, const std::vector<double>& b, double slack) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i] - b[i]) > slack) return false;
  return true;
}

// Distances between neighbouring holes of a member on the sheet, in their order along it.
std::vector<double> SheetSteps(std::vector<Place> holes) {
  if (holes.size() < 2) return {};
  const Place a = holes.front();
  Place far = a;
  for (const Place& h : holes)
    if (std::hypot(h.x - a.x, h.y - a.y) > std::hypot(far.x - a.x, far.y - a.y)) far = h;
  const double len = std::hypot(far.x - a.x, far.y - a.y), ux = (far.x - a.x) / len, uy = (far.y - a.y) / len;
  std::vector<double> along;
  for (const Place& h : holes) along.push_back((h.x - a.x) * ux + (h.y - a.y) * uy);
  std::sort(along.begin(), along.end());
  std::vector<double> steps;
  for (std::size_t i = 1; i < along.size(); ++i) steps.push_back(along[i] - along[i - 1]);
  return steps;
}

TEST_F(ExampleRuns, EveryMembersDetailDimensionsItsHolesWhereTheSheetAndTheCncFileHaveThem) {
  for (const char* example : kJointExamples) {
    SCOPED_TRACE(example);
    const auto run = Run("chain", example, {}, kCncAndDetails, CncAndDetailsInput());
    ASSERT_TRUE(run.ok) << run.error;
    // The sheet's members, by the steps between their holes.
    std::vector<std::vector<double>> sheetSteps;
    for (const SavedMember& m : SavedMembers(ReadJson(folder / "out.hdw"))) sheetSteps.push_back(SheetSteps(m.holes));
    int members = 0, straight = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.path().extension() != ".dxf") continue;
      const std::string marking = e.path().stem().string();
      const fs::path detail = folder / (marking + ".hdw");
      if (!fs::exists(detail)) continue;  // a joint's plate
      SCOPED_TRACE(marking);
      ++members;
      const std::vector<double> cnc = CncHoles(FileText(e.path().filename().string()));
      const DetailChain chain = ChainOf(ReadJson(detail));
      if (chain.overall < 0) continue;  // a bent member: its segments are dimensioned one by one
      ++straight;
      if (cnc.empty()) {
        EXPECT_TRUE(chain.texts.empty());
        continue;
      }
      // One link more than holes, adding up to the overall length.
      ASSERT_EQ(chain.texts.size(), cnc.size() + 1);
      double sum = 0;
      for (double t : chain.texts) sum += t;
      EXPECT_DOUBLE_EQ(sum, chain.overall);
      // From the end the view starts at, every hole where the CNC file has it (texts are whole mm).
      std::vector<double> fromRight = chain.texts;
      std::reverse(fromRight.begin(), fromRight.end());
      EXPECT_TRUE(Matches(RunningFrom(chain.texts), cnc, 1.0) || Matches(RunningFrom(fromRight), cnc, 1.0))
          << ::testing::PrintToString(chain.texts) << " against " << ::testing::PrintToString(cnc);
      // And the sheet has a member holed so.
      std::vector<double> steps;
      for (std::size_t i = 1; i < cnc.size(); ++i) steps.push_back(cnc[i] - cnc[i - 1]);
      EXPECT_TRUE(std::any_of(sheetSteps.begin(), sheetSteps.end(),
                              [&](const std::vector<double>& s) { return Matches(s, steps, 0.01); }));
    }
    EXPECT_GT(members, 0);
    EXPECT_GT(straight, 0);
  }
}

// The bent member Р31 of the cross joint on a polyline (20, 100)-(320, 100)-(520, 200) has its hole
// at the joint, 180 along its first segment, past the segment's middle: its CNC file, drawn from the
// member's first end, cuts it 180 from there.
TEST_F(ExampleRuns, ABentMembersCncHolesStandWhereTheyAreAlongTheirSegment) {
  const auto run = Run("bent", "girdex-joint-cross-polyline", {}, nlohmann::json::array({57}),
                       nlohmann::json::parse(R"([{"form": "Подготовка данных для ЧПУ", "check": "#403", "value": true},
                                                 {"click": "#1"}])"));
  ASSERT_TRUE(run.ok) << run.error;
  int holes = 0;
  for (const DxfShape& s : DxfShapes(FileText("Р31.dxf")))
    if (s.circle) {
      ++holes;
      EXPECT_NEAR(std::hypot(s.x1, s.y1), 180, 1e-6);
    }
  EXPECT_EQ(holes, 1);
}

// The spider's 10 holes (2 in the chord at the plate, 2 in each end member) take 10 bolts, as the
// joint stores them: 4 for each pair and 2 for the chord.
TEST_F(ExampleRuns, TheSpidersHardwareListCountsABoltForEveryHole) {
  const auto run = Run("bolts", "girdex-joint-spider", {}, nlohmann::json::parse(R"([{"save": "node.hdw"}, 53])"),
                       nlohmann::json::array());
  ASSERT_TRUE(run.ok) << run.error;
  std::size_t holes = 0;
  const nlohmann::json doc = ReadJson(folder / "node.hdw");
  for (const SavedMember& m : SavedMembers(doc)) holes += m.holes.size();
  EXPECT_EQ(holes, 10u);
  std::int32_t stored = 0;
  for (const nlohmann::json& o : doc["objects"])
    if (o["kind"] == "macro" && o["data"]["command"] == 11) {
      const std::string hex = o["data"]["params"];
      std::vector<unsigned char> bytes;
      for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
      for (std::size_t at : {103 + 186, 103 + 190, 103 + 194}) {
        std::int32_t v = 0;
        ASSERT_LE(at + sizeof v, bytes.size());
        std::memcpy(&v, bytes.data() + at, sizeof v);
        stored += v;
      }
    }
  EXPECT_EQ(stored, 10);
  fs::path list;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".hsp") list = e.path();
  ASSERT_FALSE(list.empty());
  const dt::reference spec = dt::OpenDocument(list.string(), true);
  ASSERT_NE(spec, 0);
  dt::SetActiveDocument(spec);
  // The bolt row: its designation, then its count.
  bool bolts = false;
  for (const std::vector<std::string>& row : ListRows()) {
    if (row.size() < 5 || row[0] != "М16х40") continue;
    bolts = true;
    EXPECT_EQ(row[4], "10");
  }
  EXPECT_TRUE(bolts);
}

// Across the chord's line, in the chord's frame: the chord's two edges and the near ends of the end
// members above and below it.
struct SpiderGaps {
  double above = 0, below = 0;
};
SpiderGaps GapsOf(const std::vector<SavedMember>& members, const Turn& turn) {
  // The chord runs along y = 210 of the shipped drawing, the joint at (300, 210).
  const auto across = [&](Place p) { return turn.Back(p).y - 210; };
  double low = 1e9, high = -1e9;
  for (const Place& p : members.front().outline) {
    low = std::min(low, across(p));
    high = std::max(high, across(p));
  }
  SpiderGaps g{1e9, 1e9};
  for (std::size_t i = 1; i < members.size(); ++i) {
    double lo = 1e9, hi = -1e9;
    for (const Place& p : members[i].outline) {
      lo = std::min(lo, across(p));
      hi = std::max(hi, across(p));
    }
    if (hi > 60) g.above = std::min(g.above, lo - high);
    else g.below = std::min(g.below, low - hi);
  }
  return g;
}

TEST_F(ExampleRuns, TheSpiderStandsItsEndMembersTheGapClearOfTheChordHoweverTheChordWasDrawn) {
  // The chord is the drawing's first line.
  const Turn turns[] = {Turn{},        Turn::Reversed({0}), Turn::Reversed({}),     Turn::By(180),
                        Turn::By(250), Turn::By(30),        Turn::By(0, true), Turn::By(90, true)};
  for (const Turn& t : turns) {
    SCOPED_TRACE(::testing::Message() << "turned " << t.angle << (t.mirror ? ", mirrored" : "")
                                      << (t.reverse ? (t.only.empty() ? ", every line reversed" : ", chord reversed") : ""));
    const auto run = Run("gaps", "girdex-joint-spider", t, nlohmann::json::array(), nlohmann::json::array());
    ASSERT_TRUE(run.ok) << run.error;
    const std::vector<SavedMember> members = SavedMembers(ReadJson(folder / "out.hdw"));
    ASSERT_EQ(members.size(), 5u);
    const SpiderGaps g = GapsOf(members, t);
    // The joint's point is stored in single precision.
    EXPECT_NEAR(g.above, 15, 1e-3) << g.below;
    EXPECT_NEAR(g.below, 15, 1e-3) << g.above;
  }
}

// Every kind on its drawing turned: its members cut and holed as on the drawing as shipped, turned
// with it. (The shoe stands on its contour's lower edge, a line of the sheet: turned it is another
// joint.)
TEST_F(ExampleRuns, EveryJointKindTurnedCutsAndHolesItsMembersAsDrawn) {
  for (const char* example : kJointExamples) {
    if (std::string(example) == "girdex-joint-shoe") continue;
    SCOPED_TRACE(example);
    ASSERT_TRUE(Run("shipped", example, {}, nlohmann::json::array(), nlohmann::json::array()).ok);
    const std::vector<SavedMember> shipped = SavedMembers(ReadJson(folder / "out.hdw"));
    for (const double angle : {30.0, 180.0, 250.0}) {
      SCOPED_TRACE(angle);
      const Turn t = Turn::By(angle);
      const auto run = Run("turned", example, t, nlohmann::json::array(), nlohmann::json::array());
      ASSERT_TRUE(run.ok) << run.error;
      const std::vector<SavedMember> turned = SavedMembers(ReadJson(folder / "out.hdw"));
      ASSERT_EQ(turned.size(), shipped.size());
      for (std::size_t i = 0; i < turned.size(); ++i) {
        ASSERT_EQ(turned[i].holes.size(), shipped[i].holes.size()) << "member " << i;
        ASSERT_EQ(turned[i].outline.size(), shipped[i].outline.size()) << "member " << i;
        for (std::size_t k = 0; k < turned[i].holes.size(); ++k)
          EXPECT_TRUE(Near(t.Back(turned[i].holes[k]), shipped[i].holes[k], 1e-3)) << "member " << i << " hole " << k;
        for (std::size_t k = 0; k < turned[i].outline.size(); ++k)
          EXPECT_TRUE(Near(t.Back(turned[i].outline[k]), shipped[i].outline[k], 1e-3)) << "member " << i << " point " << k;
      }
    }
  }
}

// Lines drawn from their other end: a member is drawn along its line, so its flange turns to the
// line's other side, and the joints whose holes lie on the marking lines put them where they were.
// (The gusset joints' and the shoe's holes follow the flange across the line, so their contours and
// the simple joint's flange check meet another construction; the spider's end members stand the
// gap clear of the chord's turned flange, above.)
TEST_F(ExampleRuns, JointsOnLinesDrawnTheOtherWayHoleTheirMembersAsDrawn) {
  for (const char* example : {"girdex-joint-butt", "girdex-joint-cross", "girdex-joint-cross-flanges",
                              "girdex-joint-cross-polyline"}) {
    SCOPED_TRACE(example);
    ASSERT_TRUE(Run("shipped", example, {}, nlohmann::json::array(), nlohmann::json::array()).ok);
    const std::vector<SavedMember> shipped = SavedMembers(ReadJson(folder / "out.hdw"));
    const auto run = Run("reversed", example, Turn::Reversed({}), nlohmann::json::array(), nlohmann::json::array());
    ASSERT_TRUE(run.ok) << run.error;
    const std::vector<SavedMember> reversed = SavedMembers(ReadJson(folder / "out.hdw"));
    ASSERT_EQ(reversed.size(), shipped.size());
    for (std::size_t i = 0; i < shipped.size(); ++i) {
      std::vector<Place> a = shipped[i].holes, b = reversed[i].holes;
      const auto order = [](Place p, Place q) { return p.x != q.x ? p.x < q.x : p.y < q.y; };
      std::sort(a.begin(), a.end(), order);
      std::sort(b.begin(), b.end(), order);
      ASSERT_EQ(a.size(), b.size()) << "member " << i;
      for (std::size_t k = 0; k < a.size(); ++k) EXPECT_TRUE(Near(a[k], b[k], 1e-3)) << "member " << i << " hole " << k;
    }
  }
}

// The symbols' centre lines (style 3 segments shorter than 10) of a detail document, as angles in
// degrees modulo 180, and the symbols' centres.
struct Symbols {
  std::vector<double> angles;
  std::vector<Place> centres;
};
Symbols SymbolsOf(const nlohmann::json& doc) {
  Symbols s;
  for (const nlohmann::json& o : doc["objects"]) {
    const nlohmann::json& d = o["data"];
    if (o["kind"] == "circle") s.centres.push_back({d["c"][0].get<double>(), d["c"][1].get<double>()});
    if (o["kind"] != "segment") continue;
    const double dx = d["b"][0].get<double>() - d["a"][0].get<double>(), dy = d["b"][1].get<double>() - d["a"][1].get<double>();
    const double length = std::hypot(dx, dy);
    if (length > 5 && length < 9) s.angles.push_back(std::fmod(std::atan2(dy, dx) * 180 / 3.14159265358979323846 + 360, 180));
  }
  return s;
}

TEST_F(ExampleRuns, HoleSymbolsStandUprightOnTheDetailsOfATurnedDrawing) {
  struct Case {
    const char* example;
    std::vector<const char*> documents;
  };
  const Case cases[] = {{"girdex-detailing", {"ПЛ3.hdw", "СУ3.hdw"}}, {"girdex-joint-spider", {"ПЛ5.hdw"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    ASSERT_TRUE(Run("shipped", c.example, {}, nlohmann::json::array(), nlohmann::json::array()).ok);
    std::map<std::string, Symbols> shipped;
    for (const char* d : c.documents) shipped[d] = SymbolsOf(ReadJson(folder / d));
    for (const double angle : {30.0, 45.0, 90.0, 250.0}) {
      SCOPED_TRACE(angle);
      const auto run = Run("turned", c.example, Turn::By(angle), nlohmann::json::array(), nlohmann::json::array());
      ASSERT_TRUE(run.ok) << run.error;
      for (const char* d : c.documents) {
        SCOPED_TRACE(d);
        const Symbols s = SymbolsOf(ReadJson(folder / d));
        ASSERT_FALSE(s.angles.empty());
        for (const double a : s.angles) EXPECT_TRUE(std::fabs(a) < 1e-6 || std::fabs(a - 90) < 1e-6 || std::fabs(a - 180) < 1e-6) << a;
        ASSERT_EQ(s.centres.size(), shipped[d].centres.size());
        for (std::size_t k = 0; k < s.centres.size(); ++k)
          EXPECT_TRUE(Near(s.centres[k], shipped[d].centres[k], 1e-3)) << k;
      }
    }
  }
}

// A butt node copied with the host's copy by (0, 150), its original joint deleted with the host's
// delete: the original members lose the joint's holes and end changes (back to their lines'
// length), the copied node keeps its two holes a member.
TEST_F(ExampleRuns, AButtNodeCopiedAndItsOriginalJointDeletedLeavesTheCopyWhole) {
  const auto run = Run("butt", "girdex-joint-butt", {},
                       nlohmann::json::parse(R"([{"save": "shipped.hdw"}, {"select": [1, 2, 3]}, {"copy": [0, 150]},
                                                 {"delete": [3]}])"),
                       nlohmann::json::array());
  ASSERT_TRUE(run.ok) << run.error;
  const std::vector<SavedMember> shipped = SavedMembers(ReadJson(folder / "shipped.hdw"));
  const std::vector<SavedMember> after = SavedMembers(ReadJson(folder / "out.hdw"));
  ASSERT_EQ(shipped.size(), 2u);
  ASSERT_EQ(after.size(), 4u);
  const auto extent = [](const SavedMember& m) {
    double lo = 1e9, hi = -1e9;
    for (const Place& p : m.outline) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    return hi - lo;
  };
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(after[i].holes.empty()) << "original member " << i;
    EXPECT_GT(extent(after[i]), extent(shipped[i]) + 1) << "original member " << i;
    const SavedMember& copy = after[i + 2];
    ASSERT_EQ(copy.holes.size(), shipped[i].holes.size());
    for (std::size_t k = 0; k < copy.holes.size(); ++k)
      EXPECT_TRUE(Near(copy.holes[k], {shipped[i].holes[k].x, shipped[i].holes[k].y + 150}, 1e-6));
    EXPECT_NEAR(extent(copy), extent(shipped[i]), 1e-6);
  }
}

// The first real of an attribute's raw row.
double RawId(const nlohmann::json& attribute) {
  const std::string hex = attribute["raw"];
  unsigned char bytes[sizeof(double)] = {};
  for (std::size_t i = 0; i < sizeof bytes && 2 * i + 1 < hex.size(); ++i)
    bytes[i] = static_cast<unsigned char>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
  double id = 0;
  std::memcpy(&id, bytes, sizeof id);
  return id;
}

// A gusset node copied by (0, 300), its contour first, then its members and joint: the copied
// contour carries the joint's copy's id, the source's contour its source's, and each joint's
// requests name it alone.
TEST_F(ExampleRuns, AGussetNodesCopyMarksItsOwnContour) {
  const auto run = Run("gusset", "girdex-joint-gusset", {},
                       nlohmann::json::parse(R"([{"select": {"type": 26}}, {"copy": [0, 300]},
                                                 {"select": [1, 2, 3, 4]}, {"copy": [0, 300]}])"),
                       nlohmann::json::array());
  ASSERT_TRUE(run.ok) << run.error;
  const nlohmann::json doc = ReadJson(folder / "out.hdw");
  std::map<long long, double> highest;  // object, its highest y
  for (const nlohmann::json& o : doc["objects"])
    if (o["kind"] == "segment" || o["kind"] == "point") {
      const nlohmann::json& d = o["data"];
      const double y = o["kind"] == "point" ? d["p"][1].get<double>()
                                            : std::max(d["a"][1].get<double>(), d["b"][1].get<double>());
      for (long long owner : {o["owner"].get<long long>(), o["ref"].get<long long>()})
        highest[owner] = std::max(highest.count(owner) ? highest[owner] : -1e9, y);
    }
  std::map<double, double> jointAt;    // id, the joint's height: below 300 the source's
  std::map<double, double> contourAt;  // id, the marked contour's
  std::map<double, int> requests;
  for (const nlohmann::json& a : doc["attributes"]) {
    const long long key = a["key"], owner = a["owner"];
    if (key == 251355209417) jointAt[RawId(a)] = highest[owner];
    if (key == 214863254166) contourAt[RawId(a)] = highest[owner];
    if (key == 115970417007 || key == 214084816552) ++requests[RawId(a)];
  }
  ASSERT_EQ(jointAt.size(), 2u);
  ASSERT_EQ(contourAt.size(), 2u);
  for (const auto& [id, y] : jointAt) {
    ASSERT_EQ(contourAt.count(id), 1u);
    EXPECT_EQ(contourAt[id] > 300, y > 300);
    EXPECT_EQ(requests[id], 3);
  }
}

// Command 16 at the copy of a node whose members' copies were edited: the copy's joint goes with its
// holes, whatever lies on its point (the copied marking lines, after it or before it in the
// document), and the original node stays whole.
TEST_F(ExampleRuns, CommandSixteenFindsTheCopiedJointWhateverLiesOnItsPoint) {
  for (const char* example : {"girdex-copy-node", "girdex-copy-node-whole"}) {
    SCOPED_TRACE(example);
    const auto run = Run("cmd16", example, {}, nlohmann::json::array({16}),
                         nlohmann::json::parse(R"([{"request": "cursor", "value": {"pick": [120, 450]}}])"));
    ASSERT_TRUE(run.ok) << run.error;
    const nlohmann::json doc = ReadJson(folder / "out.hdw");
    int joints = 0;
    for (const nlohmann::json& o : doc["objects"]) joints += o["kind"] == "macro" && o["data"]["command"] == 2;
    EXPECT_EQ(joints, 1);
    std::vector<double> holes;
    for (const SavedMember& m : SavedMembers(doc))
      for (const Place& h : m.holes) holes.push_back(h.y);
    EXPECT_EQ(holes, (std::vector<double>{150, 150}));
  }
}

}  // namespace
}  // namespace girdex::testing
