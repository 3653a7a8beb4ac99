#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "example_runs.h"
#include "host/render/render.h"

// Plain texts (of no macro) mirrored with the host's mirror in x, in y and in a slanted line with the
// line they stand on: each text takes the mirrored place of its lines and still reads from the bottom
// or the right of the sheet. One text stands on the line, one turned upright, one has two lines.

namespace plain_text_mirror {
namespace {

constexpr double kDegree = M_PI / 180;

struct MirrorExample {
  const char* name;
  host::Pt a, b;  // the mirror's line
};

void PrintTo(const MirrorExample& e, std::ostream* out) { *out << e.name; }

struct Box {
  std::vector<host::Pt> corners;
  double angle = 0;
};

// Each text object's lines as drawn, by its words: the box from its first line's capitals to its
// last line's base line, along its direction.
std::map<std::string, Box> TextBoxes(const host::Document& doc) {
  const host::render::DisplayList list = host::render::BuildDisplayList(doc, {});
  std::map<std::string, Box> boxes;
  for (const host::Object& o : doc.objects) {
    const auto* t = std::get_if<host::TextData>(&o.data);
    if (!t) continue;
    std::string words;
    double angle = 0, u0 = 1e9, u1 = -1e9, v0 = 1e9, v1 = -1e9;
    host::Pt origin{};
    bool first = true;
    for (const auto& item : list.items) {
      const auto* run = std::get_if<host::render::TextRun>(&item.shape);
      if (item.object != o.ref.value() || !run) continue;
      const bool firstRun = first;
      if (first) origin = run->p, angle = run->angle, first = false;
      words += run->text;
      const host::Pt u{std::cos(angle * kDegree), std::sin(angle * kDegree)}, v{-u.y, u.x};
      const double du = (run->p.x - origin.x) * u.x + (run->p.y - origin.y) * u.y;
      const double dv = (run->p.x - origin.x) * v.x + (run->p.y - origin.y) * v.y;
      u0 = std::min(u0, du), u1 = std::max(u1, du + run->width);
      v0 = std::min(v0, dv), v1 = std::max(v1, dv + (firstRun ? run->height : 0));
    }
    if (first) continue;
    const host::Pt u{std::cos(angle * kDegree), std::sin(angle * kDegree)}, v{-u.y, u.x};
    Box box;
    box.angle = angle;
    for (const auto& [du, dv] : {std::pair{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}})
      box.corners.push_back({origin.x + u.x * du + v.x * dv, origin.y + u.y * du + v.y * dv});
    boxes[words] = box;
  }
  return boxes;
}

host::Pt Mirrored(const MirrorExample& e, host::Pt p) {
  const double dx = e.b.x - e.a.x, dy = e.b.y - e.a.y, l2 = dx * dx + dy * dy;
  const double t = ((p.x - e.a.x) * dx + (p.y - e.a.y) * dy) / l2;
  const host::Pt foot{e.a.x + t * dx, e.a.y + t * dy};
  return {2 * foot.x - p.x, 2 * foot.y - p.y};
}

class PlainTextsMirrored : public testing::TestWithParam<MirrorExample> {};

TEST_P(PlainTextsMirrored, StandWhereTheMirrorPutsTheirLinesAndReadUpright) {
  const MirrorExample& e = GetParam();
  std::string error;
  const auto before = host::LoadDocumentFile(std::filesystem::path(EXAMPLES_DIR) / "host-plain-texts.hdw", &error);
  ASSERT_TRUE(before) << error;
  const auto after = drafton_examples::SavedByName(e.name);
  ASSERT_TRUE(after);
  const auto was = TextBoxes(*before), is = TextBoxes(*after);
  ASSERT_EQ(was.size(), 4u);
  ASSERT_EQ(is.size(), was.size());
  for (const auto& [words, box] : was) {
    ASSERT_TRUE(is.count(words)) << words;
    const Box& now = is.at(words);
    // Read from the bottom or the right: never past a quarter turn from the sheet's x axis.
    EXPECT_GT(std::cos(now.angle * kDegree), -1e-9) << words << " at " << now.angle;
    for (const host::Pt& c : box.corners) {
      const host::Pt m = Mirrored(e, c);
      double nearest = 1e9;
      for (const host::Pt& q : now.corners) nearest = std::min(nearest, std::hypot(q.x - m.x, q.y - m.y));
      EXPECT_LT(nearest, 1e-3) << words << ": corner (" << c.x << ", " << c.y << ") mirrored to (" << m.x << ", "
                               << m.y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, PlainTextsMirrored,
                         testing::Values(MirrorExample{"host-mirror-plain-texts-x", {200, 0}, {200, 300}},
                                         MirrorExample{"host-mirror-plain-texts-y", {0, 150}, {400, 150}},
                                         MirrorExample{"host-mirror-plain-texts-slanted", {200, 150}, {286.6025, 200}}),
                         [](const testing::TestParamInfo<MirrorExample>& info) {
                           std::string name = info.param.name;
                           return name.substr(name.rfind('-') + 1);
                         });

}  // namespace
}  // namespace plain_text_mirror
