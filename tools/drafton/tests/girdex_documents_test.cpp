// What the steel-construction documentation examples leave in their working folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <variant>

#include "example_runs.h"
#include "host/render/render.h"

namespace drafton_examples {
namespace {

namespace fs = std::filesystem;

fs::path RunOf(const std::string& name) { return fs::path(EXAMPLE_RUNS_DIR) / ("example." + name); }

TEST(GirdexDocuments, TheCncRunLeavesTheDrawingAndItsDxf) {
  const fs::path run = RunOf("girdex-cnc");
  ASSERT_TRUE(fs::exists(run / "РС1.hdw"));
  std::ifstream dxf(run / "РС1.dxf");
  const std::string text((std::istreambuf_iterator<char>(dxf)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\nENTITIES\n"), std::string::npos);
  EXPECT_NE(text.find("\nLINE\n"), std::string::npos);
  EXPECT_NE(text.find("\nCENTER\n"), std::string::npos);  // the axis line
  EXPECT_EQ(text.substr(text.size() - 4), "EOF\n");
}

TEST(GirdexDocuments, TheDetailDrawingCarriesTheProjectInItsTitleBlock) {
  std::string error;
  const auto doc = host::LoadDocumentFile(RunOf("girdex-detailing") / "Р15.hdw", &error);
  ASSERT_TRUE(doc) << error;
  EXPECT_EQ(doc->stamp.at(2), "12-КМ.000.001");
  // The requirements are the system view's texts, the hole legend's symbol beside its line.
  std::vector<std::string> lines;
  int symbols = 0;
  for (const host::Object& o : doc->objects) {
    if (o.view && o.view.value() != doc->views.front().ref.value()) continue;
    if (const auto* t = std::get_if<host::TextData>(&o.data); t && !t->lines.empty() && !t->lines[0].items.empty())
      lines.push_back(t->lines[0].items[0].text);
    symbols += std::holds_alternative<host::CircleData>(o.data);
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "1.Маркировать Р15 согласно ТУ");
  EXPECT_NE(lines[3].find("21+0.6"), std::string::npos);
  EXPECT_EQ(symbols, 1);
}

// A channel [20 (side view) and an I-beam No 20 (top view) on polylines along y = 100 and y = 400,
// marking offset 20: each drawn with its own inner lines, offsets of the polyline.
TEST(GirdexDocuments, MembersOnPolylinesAreDrawnWithTheirKindsLines) {
  std::string error;
  const auto doc = host::LoadDocumentFile(RunOf("girdex-profile-polyline") / "girdex-profile-polyline.hdw", &error);
  ASSERT_TRUE(doc) << error;
  std::map<double, int> inner;  // the first point's y of each polyline inside the outlines, its style
  for (const host::Object& o : doc->objects) {
    const auto* c = std::get_if<host::CurveData>(&o.data);
    if (!c || c->points.size() != 3 || c->points[0].x != 20) continue;
    const double y = std::round(c->points[0].y * 10) / 10;
    if (y != 100 && y != 400 && y != 280 && y != 80 && y != 480 && y != 380) inner[y] = o.style;
  }
  EXPECT_EQ(inner, (std::map<double, int>{{89, 1}, {271, 1}, {427.4, 4}, {432.6, 4}}));
}

// The spider's plate document is named and titled after the marking typed in its dialog; every
// member has a document of its own marking.
TEST(GirdexDocuments, TheSpidersPlateDocumentCarriesItsMarking) {
  const fs::path run = RunOf("girdex-joint-spider");
  std::string error;
  const auto plate = host::LoadDocumentFile(run / "ПЛ5.hdw", &error);
  ASSERT_TRUE(plate) << error;
  EXPECT_EQ(plate->stamp.at(1), "Пластина ПЛ5");
  std::vector<std::string> documents;
  for (const auto& e : fs::directory_iterator(run))
    // Not the plan: the one saved, nor the copy of the one the script opened.
    if (e.path().extension() == ".hdw" && e.path().filename() != "girdex-joint-spider.hdw" &&
        e.path().filename() != "girdex-joint-spider-lines.hdw")
      documents.push_back(e.path().filename().string());
  std::sort(documents.begin(), documents.end());
  EXPECT_EQ(documents, (std::vector<std::string>{"ПЛ5.hdw", "Р24.hdw", "Р25.hdw", "Р26.hdw", "Р27.hdw", "Р28.hdw"}));
}

// The spider's group pages as chosen: the pairs' totals stored per member (2 -> 1, 4 -> 2), the
// middle's as chosen (3), each bolt list offering the chosen count's multiples (its third item: 4, 6,
// 8), and every member drawn with its holes.
TEST(GirdexDocuments, TheSpidersGroupPagesStoreTheirHolesAndBolts) {
  const std::string name = "girdex-joint-spider-bolts";
  std::string error;
  const auto doc = host::LoadDocumentFile(RunOf(name) / (name + ".hdw"), &error);
  ASSERT_TRUE(doc) << error;
  constexpr std::size_t kBase = 103, kHolesUpper = 4, kHolesLower = 8, kHolesMiddle = 12, kBoltsUpper = 186,
                        kBoltsLower = 190, kBoltsMiddle = 194;
  const auto i32 = [](const std::vector<std::uint8_t>& p, std::size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, p.data() + kBase + at, sizeof v);
    return v;
  };
  std::map<std::int64_t, int> commandOf;
  std::vector<std::uint8_t> block;
  for (const host::Object& o : doc->objects)
    if (const auto* m = std::get_if<host::MacroData>(&o.data)) {
      commandOf[o.ref.value()] = m->command;
      if (m->command == 11) block = m->params;
    }
  ASSERT_EQ(block.size(), 353u);
  EXPECT_EQ(i32(block, kHolesUpper), 1);
  EXPECT_EQ(i32(block, kBoltsUpper), 4);
  EXPECT_EQ(i32(block, kHolesMiddle), 3);
  EXPECT_EQ(i32(block, kBoltsMiddle), 6);
  EXPECT_EQ(i32(block, kHolesLower), 2);
  EXPECT_EQ(i32(block, kBoltsLower), 8);
  std::map<std::int64_t, int> holesOf;
  for (const host::Object& o : doc->objects)
    if (std::holds_alternative<host::CircleData>(o.data) && o.owner && commandOf[o.owner.value()] == 1)
      ++holesOf[o.owner.value()];
  std::vector<int> holes;
  for (const auto& [member, n] : holesOf) holes.push_back(n);
  std::sort(holes.begin(), holes.end());
  EXPECT_EQ(holes, (std::vector<int>{1, 1, 2, 2, 3}));
}

// A cross joint's cut-out on a middle member laid on a polyline (along y = 100, L75x6, marking line
// 40 from the back): its thickness line at y = 66 stops 15 before the crossing member (x 165..240)
// and goes on 15 after it, with a tick to the back at both.
TEST(GirdexDocuments, ACutOutBreaksTheThicknessLineOfAMemberOnAPolyline) {
  std::string error;
  const auto doc = host::LoadDocumentFile(RunOf("girdex-joint-cross-polyline") / "girdex-joint-cross-polyline.hdw", &error);
  ASSERT_TRUE(doc) << error;
  const auto at = [](host::Pt p, double x, double y) { return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6; };
  bool before = false, after = false;
  int ticks = 0;
  for (const host::Object& o : doc->objects) {
    if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
      before |= at(s->a, 20, 66) && at(s->b, 150, 66);
      ticks += (at(s->a, 150, 66) && at(s->b, 150, 60)) || (at(s->a, 255, 66) && at(s->b, 255, 60));
    } else if (const auto* c = std::get_if<host::CurveData>(&o.data)) {
      after |= !c->points.empty() && at(c->points.front(), 255, 66);
    }
  }
  EXPECT_TRUE(before);
  EXPECT_TRUE(after);
  EXPECT_EQ(ticks, 2);
}

// The same member detailed: its view dimensions where the cut-out starts along its thickness line
// (130 from the first segment's start) and where it ends (105 on, the crossing member's 75 and the
// joint's gap of 15 either side), a chain parallel to the segment with its arrows outside.
TEST(GirdexDocuments, ABentMembersDetailDimensionsItsCutOut) {
  std::string error;
  const auto doc = host::LoadDocumentFile(RunOf("girdex-joint-cross-polyline") / "Р31.hdw", &error);
  ASSERT_TRUE(doc) << error;
  std::vector<const host::DimensionData*> chain;
  for (const host::Object& o : doc->objects)
    if (const auto* d = std::get_if<host::DimensionData>(&o.data);
        d && d->kind == host::DimKind::kLinear && d->orientation == 2 && d->arrows.first == 2)
      chain.push_back(d);
  ASSERT_EQ(chain.size(), 2u);
  std::vector<std::string> texts;
  for (const host::DimensionData* d : chain) texts.push_back(d->text.items.empty() ? "" : d->text.items[0].text);
  EXPECT_EQ(texts, (std::vector<std::string>{"130", "105"}));
  EXPECT_NEAR(chain[1]->p1.x, chain[0]->p2.x, 1e-6);
  EXPECT_NEAR(chain[1]->p1.y, chain[0]->p2.y, 1e-6);
  // Drawn to the view's scale: the two spans stand as their lengths do.
  const auto span = [](const host::DimensionData* d) { return std::hypot(d->p2.x - d->p1.x, d->p2.y - d->p1.y); };
  EXPECT_NEAR(span(chain[0]) / span(chain[1]), 130.0 / 105.0, 0.01);
}

// The hole dimensions of a bent member's segment, made turned along the segment: on the shipped
// polyline (its second segment slanted) and on a steeper one, "180" and "120" measure along the segment
// what the view's ratio makes of their lengths (the segment "300" gives the ratio).
class GirdexBentMemberHoles : public testing::TestWithParam<const char*> {};

TEST_P(GirdexBentMemberHoles, MeasureAlongTheirSegmentWhatTheyLabel) {
  std::string error;
  const auto doc = host::LoadDocumentFile(RunOf(GetParam()) / "Р31.hdw", &error);
  ASSERT_TRUE(doc) << error;
  std::map<std::string, const host::DimensionData*> dims;
  for (const host::Object& o : doc->objects)
    if (const auto* d = std::get_if<host::DimensionData>(&o.data);
        d && d->kind == host::DimKind::kLinear && !d->text.items.empty())
      dims.emplace(d->text.items[0].text, d);
  ASSERT_TRUE(dims.count("300") && dims.count("180") && dims.count("120"));
  const host::DimensionData& segment = *dims.at("300");
  const double ratio = segment.value / 300;
  const double run = std::hypot(segment.p2.x - segment.p1.x, segment.p2.y - segment.p1.y);
  const host::Pt along{(segment.p2.x - segment.p1.x) / run, (segment.p2.y - segment.p1.y) / run};
  for (const char* label : {"180", "120"}) {
    const host::DimensionData& d = *dims.at(label);
    EXPECT_NEAR(d.value, std::stod(label) * ratio, 1e-6) << label;
    const double turn = (d.angle + (d.orientation == 1 ? 90 : 0)) * M_PI / 180;
    EXPECT_NEAR(std::cos(turn) * along.y - std::sin(turn) * along.x, 0, 1e-9) << label << " runs askew to its segment";
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, GirdexBentMemberHoles,
                         testing::Values("girdex-joint-cross-polyline", "girdex-joint-cross-polyline-steep"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).size() > std::string("girdex-joint-cross-polyline").size()
                                      ? std::string("steep")
                                      : std::string("shipped");
                         });

TEST(GirdexDocuments, TheChainGetsRunningTotalsFromTheRight) {
  std::string error;
  const auto doc = host::LoadDocumentFile(RunOf("girdex-chain") / "girdex-chain.hdw", &error);
  ASSERT_TRUE(doc) << error;
  std::vector<std::string> totals;
  for (const host::Object& o : doc->objects) {
    const auto* d = std::get_if<host::DimensionData>(&o.data);
    if (d && d->text.userText && !d->text.items.empty()) totals.push_back(d->text.items.back().text);
  }
  EXPECT_EQ(totals, (std::vector<std::string>{"150", "350", "450"}));
}

// Running totals, base at either end and the point on either side: each total stands beside the line
// of its far end, beyond it, above the dimension line or under it as the point was; nothing at the base.
struct ChainTotalsExample {
  const char* name;
  bool baseRight;
  bool below;
};

void PrintTo(const ChainTotalsExample& c, std::ostream* out) { *out << c.name; }

class GirdexChainTotals : public testing::TestWithParam<ChainTotalsExample> {};

TEST_P(GirdexChainTotals, StandBesideTheirFarEnds) {
  const ChainTotalsExample& c = GetParam();
  std::string error;
  const auto doc = host::LoadDocumentFile(RunOf(c.name) / (std::string(c.name) + ".hdw"), &error);
  ASSERT_TRUE(doc) << error;
  const host::render::DisplayList list = host::render::BuildDisplayList(*doc, {});
  // The chain 100 + 200 + 150 over x 0..450 of its view; what each far end's total reads.
  const std::map<double, std::string> expected =
      c.baseRight ? std::map<double, std::string>{{300, "150"}, {100, "350"}, {0, "450"}}
                  : std::map<double, std::string>{{100, "100"}, {300, "300"}, {450, "450"}};
  const double base = c.baseRight ? 450 : 0;
  std::map<double, std::string> found;
  for (const host::Object& o : doc->objects) {
    const auto* d = std::get_if<host::DimensionData>(&o.data);
    if (!d || !d->text.userText || d->text.items.empty()) continue;
    const host::View* view = doc->FindView(o.view);
    ASSERT_NE(view, nullptr);
    const auto sheetX = [&](double x) { return view->x + x * view->scale; };
    const bool farIsFirst = d->arrows.second == 0 || d->arrows.second == 4;
    const host::Pt far = farIsFirst ? d->p1 : d->p2, near = farIsFirst ? d->p2 : d->p1;
    const double lineY = view->y + d->p1.y * view->scale + d->dy;
    std::string text;
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& item : list.items) {
      const auto* t = std::get_if<host::render::TextRun>(&item.shape);
      if (item.object != o.ref.value() || !t) continue;
      text += t->text;
      x0 = std::min(x0, t->p.x), x1 = std::max(x1, t->p.x + t->width);
      y0 = std::min(y0, t->p.y), y1 = std::max(y1, t->p.y + t->height);
    }
    found[far.x] = text;
    const double farX = sheetX(far.x);
    const bool leftwards = far.x < near.x;
    const std::string what = std::string(c.name) + " \"" + text + "\"";
    if (leftwards) {
      EXPECT_LE(x1, farX) << what << ": beyond its far end";
      EXPECT_GT(x1, farX - 4) << what << ": beside its far end's line";
    } else {
      EXPECT_GE(x0, farX) << what << ": beyond its far end";
      EXPECT_LT(x0, farX + 4) << what << ": beside its far end's line";
    }
    if (c.below) EXPECT_LT(y1, lineY) << what << ": under its line";
    else EXPECT_GT(y0, lineY) << what << ": above its line";
    EXPECT_TRUE(x1 < sheetX(base) - 4 || x0 > sheetX(base) + 4) << what << ": at the base";
  }
  EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(BaseAndSide, GirdexChainTotals,
                         testing::Values(ChainTotalsExample{"girdex-chain", true, false},
                                         ChainTotalsExample{"girdex-chain-left", false, false},
                                         ChainTotalsExample{"girdex-chain-below-left", false, true},
                                         ChainTotalsExample{"girdex-chain-below-right", true, true}),
                         [](const testing::TestParamInfo<ChainTotalsExample>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The contour joints' examples end with the joint made, not with its error list accepted: their
// contours and member records fit, and every member carries the joint's holes.
struct ContourJointExample {
  const char* name;
  int command;
  std::size_t members;
};

class GirdexContourJoint : public testing::TestWithParam<ContourJointExample> {};

TEST_P(GirdexContourJoint, EndsWithTheJointDrawnAndNoErrorList) {
  const ContourJointExample& c = GetParam();
  std::ifstream trace(fs::path(EXAMPLE_RUNS_DIR) / (std::string("example.") + c.name + ".trace"));
  const std::string shown((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.find("TErrorDialog"), std::string::npos);
  std::string error;
  const auto doc = host::LoadDocumentFile(RunOf(c.name) / (std::string(c.name) + ".hdw"), &error);
  ASSERT_TRUE(doc) << error;
  std::map<std::int64_t, int> commandOf;
  for (const host::Object& o : doc->objects)
    if (const auto* m = std::get_if<host::MacroData>(&o.data)) commandOf[o.ref.value()] = m->command;
  std::map<std::int64_t, int> holesOf;
  int joints = 0;
  for (const host::Object& o : doc->objects) {
    if (const auto* m = std::get_if<host::MacroData>(&o.data)) joints += m->command == c.command;
    if (std::holds_alternative<host::CircleData>(o.data) && o.owner && commandOf[o.owner.value()] == 1)
      ++holesOf[o.owner.value()];
  }
  EXPECT_EQ(joints, 1);
  ASSERT_EQ(holesOf.size(), c.members);
  for (const auto& [member, holes] : holesOf) EXPECT_GE(holes, 2) << member;
}

INSTANTIATE_TEST_SUITE_P(Examples, GirdexContourJoint,
                         testing::Values(ContourJointExample{"girdex-joint-shoe", 12, 3},
                                         ContourJointExample{"girdex-joint-gusset", 5, 3},
                                         ContourJointExample{"girdex-joint-buttgusset", 60, 2}));

}  // namespace
}  // namespace drafton_examples
