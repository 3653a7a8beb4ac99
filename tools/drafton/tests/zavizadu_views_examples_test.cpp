#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "example_runs.h"

// A concrete element placed in several views and edited in one of them: every view follows the one
// record, each in its own frame (the host's mirrors and turns kept), and the bill is that of what is
// drawn. Each example places beside it the same element at the sizes the edits give: each edited view
// draws what that one's view draws, carried into the edited view's frame, and the bills are the same.

// Named, since the unity build puts this file beside other example tests.
namespace zavizadu_views {
namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;

// A macro's frame: local (x, y) stands at placement + turn(x, mirrored ? -y : y).
struct Frame {
  host::Pt at;
  double angle = 0;
  bool mirrored = false;
};

host::Pt ToLocal(const Frame& f, const host::Pt& p) {
  const double a = f.angle * kPi / 180, dx = p.x - f.at.x, dy = p.y - f.at.y;
  host::Pt q{dx * std::cos(a) + dy * std::sin(a), -dx * std::sin(a) + dy * std::cos(a)};
  if (f.mirrored) q.y = -q.y;
  return q;
}

host::Pt FromLocal(const Frame& f, host::Pt q) {
  if (f.mirrored) q.y = -q.y;
  const double a = f.angle * kPi / 180;
  return {f.at.x + q.x * std::cos(a) - q.y * std::sin(a), f.at.y + q.x * std::sin(a) + q.y * std::cos(a)};
}

struct View {
  host::ObjectRef ref;
  const host::MacroData* macro = nullptr;
  Frame frame;
};

// The element macros of the command, in the host's order.
std::vector<View> Views(const host::Document& doc, int command) {
  std::vector<View> views;
  for (const host::Object& o : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (!m || o.owner || m->command != command || m->library.empty()) continue;
    views.push_back({o.ref, m, {m->placement, m->angle, m->mirrored}});
  }
  return views;
}

// The whole numbers of the record: sizes, view, bars (the names, which differ, are texts).
std::vector<int> RecordNumbers(const host::MacroData& m) {
  std::vector<int> out;
  if (m.userParams)
    for (const host::UserValue& v : m.userParams->values) out.push_back(v.integer);
  return out;
}

using Piece = std::vector<long>;

void AddPoint(Piece& piece, const host::Pt& p) {
  piece.push_back(std::lround(p.x * 100));
  piece.push_back(std::lround(p.y * 100));
}

// The line work of a macro with its parts, each point mapped, in hundredths of a mm: segments and
// polylines by their ends in either direction, circles by centre and radius.
std::vector<Piece> LineWork(const host::Document& doc, host::ObjectRef macro,
                            const std::function<host::Pt(const host::Pt&)>& map) {
  std::vector<Piece> pieces;
  const auto walk = [&](host::ObjectRef owner, auto& self) -> void {
    for (const host::Object& o : doc.objects) {
      if (o.owner != owner) continue;
      if (std::holds_alternative<host::MacroData>(o.data)) {
        self(o.ref, self);
        continue;
      }
      Piece piece{o.type};
      std::vector<host::Pt> points;
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
        points = {map(s->a), map(s->b)};
      } else if (const auto* c = std::get_if<host::CurveData>(&o.data)) {
        for (const host::Pt& p : c->points) points.push_back(map(p));
      } else if (const auto* r = std::get_if<host::CircleData>(&o.data)) {
        AddPoint(piece, map(r->c));
        piece.push_back(std::lround(r->r * 100));
        pieces.push_back(piece);
        continue;
      } else {
        continue;
      }
      // A closed outline from its lowest corner, any way round; an open line from either end.
      std::vector<Piece> forms;
      for (int way : {1, -1}) {
        std::vector<host::Pt> q = points;
        if (way < 0) std::reverse(q.begin(), q.end());
        Piece f;
        for (const host::Pt& p : q) AddPoint(f, p);
        forms.push_back(f);
      }
      Piece best = *std::min_element(forms.begin(), forms.end());
      piece.insert(piece.end(), best.begin(), best.end());
      pieces.push_back(piece);
    }
  };
  walk(macro, walk);
  std::sort(pieces.begin(), pieces.end());
  return pieces;
}

// Pieces the same within a hundredth of a mm either way (the frames' sums round differently).
std::string Differences(const std::vector<Piece>& expected, const std::vector<Piece>& drawn) {
  if (expected.size() != drawn.size())
    return std::to_string(expected.size()) + " pieces expected, " + std::to_string(drawn.size()) + " drawn";
  std::vector<bool> used(drawn.size(), false);
  int missing = 0;
  for (const Piece& p : expected) {
    bool found = false;
    for (std::size_t i = 0; i < drawn.size() && !found; ++i) {
      if (used[i] || drawn[i].size() != p.size()) continue;
      bool same = true;
      for (std::size_t k = 0; k < p.size() && same; ++k) same = std::labs(drawn[i][k] - p[k]) <= 1;
      if (same) used[i] = found = true;
    }
    missing += !found;
  }
  return missing == 0 ? "" : std::to_string(missing) + " of " + std::to_string(expected.size()) + " pieces not drawn";
}

// The top-level object a part belongs to.
host::ObjectRef TopOf(const host::Document& doc, host::ObjectRef ref) {
  for (int guard = 0; guard < 64; ++guard) {
    const host::Object* found = nullptr;
    for (const host::Object& o : doc.objects)
      if (o.ref == ref) found = &o;
    if (!found || !found->owner) return ref;
    ref = found->owner;
  }
  return ref;
}

// The bill of an element's view: its specification rows (name and quantity), sorted.
std::vector<std::pair<std::string, std::string>> Bill(const host::Document& doc, host::ObjectRef view) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const host::Object& o : doc.objects) {
    const auto* s = std::get_if<host::SpcObjectData>(&o.data);
    if (!s || s->geometry.empty() || TopOf(doc, s->geometry.front()) != view) continue;
    std::string name, count;
    for (const host::SpcColumn& c : s->columns) {
      if (c.type != 5 && c.type != 6) continue;
      std::string text;
      for (const host::SpcItem& i : c.items) text += i.text + " ";
      (c.type == 5 ? name : count) = text;
    }
    rows.emplace_back(name, count);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::optional<host::Document> Read(const fs::path& path) {
  std::string error;
  auto doc = host::LoadDocumentFile(path, &error);
  if (!doc) ADD_FAILURE() << path << ": " << error;
  return doc;
}

struct EditedElement {
  std::string name;     // the example, or "reopen.<test>/<file>" for a drawing a reopen test saved
  int command = 0;
  int views = 0;        // the edited element's macros come first, then the reference's
  std::string before;   // the drawing before the edits (in the run's folder): the frames to keep
};

void PrintTo(const EditedElement& e, std::ostream* out) { *out << e.name; }

std::optional<host::Document> Saved(const EditedElement& e) {
  const auto slash = e.name.find('/');
  if (slash == std::string::npos) return drafton_examples::SavedByName(e.name);
  return Read(fs::path(EXAMPLE_RUNS_DIR) / e.name);
}

fs::path RunFolder(const EditedElement& e) {
  const auto slash = e.name.find('/');
  return fs::path(EXAMPLE_RUNS_DIR) / (slash == std::string::npos ? "example." + e.name : e.name.substr(0, slash));
}

class EditedViews : public ::testing::TestWithParam<EditedElement> {};

TEST_P(EditedViews, AreTheElementAtItsSizesInTheirOwnFramesWithItsBill) {
  const EditedElement& e = GetParam();
  const auto doc = Saved(e);
  ASSERT_TRUE(doc);
  const std::vector<View> views = Views(*doc, e.command);
  ASSERT_EQ(views.size(), static_cast<std::size_t>(2 * e.views)) << "the edited element's views and the reference's";
  std::optional<host::Document> before;
  if (!e.before.empty()) before = Read(RunFolder(e) / e.before);
  for (int v = 0; v < e.views; ++v) {
    SCOPED_TRACE("view " + std::to_string(v));
    const View& edited = views[static_cast<std::size_t>(v)];
    const View& reference = views[static_cast<std::size_t>(v + e.views)];
    EXPECT_EQ(RecordNumbers(*edited.macro), RecordNumbers(*reference.macro));
    const auto expected = LineWork(*doc, reference.ref, [&](const host::Pt& p) {
      return FromLocal(edited.frame, ToLocal(reference.frame, p));
    });
    EXPECT_EQ(Differences(expected, LineWork(*doc, edited.ref, [](const host::Pt& p) { return p; })), "");
    EXPECT_EQ(Bill(*doc, edited.ref), Bill(*doc, reference.ref));
    if (before) {
      const std::vector<View> placed = Views(*before, e.command);
      ASSERT_GT(placed.size(), static_cast<std::size_t>(v));
      const Frame& was = placed[static_cast<std::size_t>(v)].frame;
      EXPECT_NEAR(edited.frame.at.x, was.at.x, 0.01);
      EXPECT_NEAR(edited.frame.at.y, was.at.y, 0.01);
      EXPECT_NEAR(edited.frame.angle, was.angle, 0.001);
      EXPECT_EQ(edited.frame.mirrored, was.mirrored);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EditedViews,
    ::testing::Values(EditedElement{"zavizadu-103-formwork-views-edit", 103, 3, "placed.hdw"},
                      EditedElement{"zavizadu-103-formwork-views-mirror-turn-edit", 103, 3, "moved.hdw"},
                      EditedElement{"zavizadu-103-formwork-views-mirror-slanted-edit", 103, 3, "moved.hdw"},
                      EditedElement{"zavizadu-102-cage-views-edit", 102, 2, "placed.hdw"},
                      EditedElement{"zavizadu-108-opening-views-edit", 108, 2, "placed.hdw"},
                      EditedElement{"zavizadu-101-mesh-views-edit", 101, 2, "placed.hdw"},
                      EditedElement{"reopen.zavizadu-views/zavizadu-views-edited.hdw", 102, 2,
                                    "zavizadu-views.hdw"}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// After each edit of one view every view of the formwork holds the same sizes, and the front view
// opened after the plan's change shows the plan's new length.
TEST(EditedViews, EveryViewHoldsTheSizesOfTheLastEdit) {
  const fs::path run = fs::path(EXAMPLE_RUNS_DIR) / "example.zavizadu-103-formwork-views-edit";
  const std::map<std::string, std::vector<int>> sizes{{"top-edited.hdw", {2000, 1500, 400}},
                                                      {"front-edited.hdw", {2000, 1500, 600}}};
  for (const auto& [file, expected] : sizes) {
    const auto doc = Read(run / file);
    ASSERT_TRUE(doc);
    const std::vector<View> views = Views(*doc, 103);
    ASSERT_GE(views.size(), 3u) << file;
    for (std::size_t v = 0; v < 3; ++v) {
      const std::vector<int> n = RecordNumbers(*views[v].macro);
      ASSERT_GT(n.size(), 4u);
      EXPECT_EQ(n[1], static_cast<int>(v)) << file;
      EXPECT_EQ(std::vector<int>(n.begin() + 2, n.begin() + 5), expected) << file << ", view " << v;
    }
  }
  const nlohmann::json shown = nlohmann::json::parse(drafton_examples::FileText(run / "front-opens.png.texts"), nullptr, false);
  ASSERT_TRUE(shown.is_object() && shown.contains("texts"));
  std::string length;
  for (const auto& t : shown["texts"])
    if (t.value("control", "") == "CDimensionComboBox #9038") length = t.value("text", "");
  EXPECT_EQ(length, "2000") << "the front view opens at the plan's new length";
}

}  // namespace
}  // namespace zavizadu_views
