#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "example_runs.h"
#include "host/render/render.h"
#include "host/render/view_map.h"

// Leaders with texts on and under their shelves in views turned on the sheet (the system view, 90,
// 120, 180, 210 and 270) and a pipe's position leader placed with a view turned half round at 1:2
// current; then, with the system view current, the whole drawing turned 180, 270 more, -90 back and
// mirrored; or a chain leader placed with the view at 180 current. In every picture each leader's texts read from the bottom or the right of the sheet along
// its shelf, those on it above it and those under it below, in their order; the shelf runs away from
// the leader's line, and no leader's line or shelf strikes through a text. Read from the picture as it
// is drawn (the display list).

// Named, since the unity build puts this file beside other example tests.
namespace turned_view_leaders {
namespace {

using host::Pt;

constexpr double kPi = 3.14159265358979323846;
constexpr double kNear = 1e-6;

double Dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
Pt Minus(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }

struct ShownText {
  std::string words;
  Pt p;  // the base line's left end
  double angle = 0, width = 0, height = 0;
  Pt Along() const { return {std::cos(angle * kPi / 180), std::sin(angle * kPi / 180)}; }
  Pt Up() const { return {-Along().y, Along().x}; }
  Pt Middle() const {
    const Pt u = Along(), v = Up();
    return {p.x + u.x * width / 2 + v.x * height / 2, p.y + u.y * width / 2 + v.y * height / 2};
  }
};

struct ShownLeader {
  dt::reference ref = 0;
  Pt start, arrives;  // the shelf's start on the sheet; the way the last piece of line arrives there
  std::vector<std::string> lines;  // the words on the shelf, first to last, then those under it
  std::size_t onShelf = 0;         // how many of `lines` are on it
  std::vector<ShownText> texts;
  std::vector<std::pair<Pt, Pt>> strokes;  // its line and shelf, piece by piece
};

std::string Words(const host::Line& line) {
  std::string words;
  for (const auto& item : line.items) words += item.text;
  return words;
}

// Where a view puts its points on the sheet; the system view's are the sheet's.
host::render::ViewMap MapOf(const host::Document& doc, host::ViewRef view) {
  for (const host::View& v : doc.views)
    if (v.ref == view && v.number != 0) return {{v.x, v.y}, v.scale, v.angle};
  return {};
}

std::vector<ShownLeader> Leaders(const host::Document& doc) {
  std::map<dt::reference, ShownLeader> found;
  for (const host::Object& o : doc.objects) {
    const auto* l = std::get_if<host::LeaderData>(&o.data);
    if (!l) continue;
    const host::render::ViewMap map = MapOf(doc, o.view);
    ShownLeader s;
    s.ref = o.ref.value();
    const Pt last = l->points.empty() ? l->origin : l->points.back();
    const Pt from = l->points.size() > 1 ? l->points[l->points.size() - 2] : l->origin;
    s.start = map.Apply(last);
    s.arrives = Minus(s.start, map.Apply(from));
    for (const auto& line : l->onShelf)
      if (!Words(line).empty()) s.lines.push_back(Words(line));
    s.onShelf = s.lines.size();
    for (const auto& line : l->underShelf)
      if (!Words(line).empty()) s.lines.push_back(Words(line));
    found[s.ref] = std::move(s);
  }
  for (const host::render::DisplayItem& item : host::render::BuildDisplayList(doc, {}).items) {
    const auto at = found.find(item.object);
    if (at == found.end()) continue;
    if (const auto* run = std::get_if<host::render::TextRun>(&item.shape)) {
      at->second.texts.push_back({run->text, run->p, run->angle, run->width, run->height});
    } else if (const auto* stroke = std::get_if<host::render::Stroke>(&item.shape)) {
      Pt pen{};
      for (const host::render::PathOp& op : stroke->path.ops) {
        if (op.kind == host::render::PathOp::kLine) at->second.strokes.push_back({pen, op.p});
        if (op.kind == host::render::PathOp::kMove || op.kind == host::render::PathOp::kLine) pen = op.p;
      }
    }
  }
  std::vector<ShownLeader> leaders;
  for (auto& [ref, s] : found) leaders.push_back(std::move(s));
  return leaders;
}

// Read from the bottom or from the right of the sheet.
bool ReadsUpright(const ShownText& t) {
  const double a = std::fmod(std::fmod(t.angle, 360) + 360, 360);
  return a <= 90.5 || a >= 270.5;
}

// Whether a piece of line runs through the text's letters (a tenth of a millimetre left at the edges).
bool Crosses(const ShownText& t, std::pair<Pt, Pt> piece) {
  constexpr double kMargin = 0.1;
  const Pt u = t.Along(), v = t.Up();
  const auto local = [&](Pt q) { return Pt{Dot(Minus(q, t.p), u), Dot(Minus(q, t.p), v)}; };
  const Pt a = local(piece.first), b = local(piece.second);
  const double x0 = kMargin, x1 = t.width - kMargin, y0 = kMargin, y1 = t.height - kMargin;
  if (x1 <= x0 || y1 <= y0) return false;
  double t0 = 0, t1 = 1;  // the piece clipped to the box, side by side
  const double dx = b.x - a.x, dy = b.y - a.y;
  for (const auto& [p, q] : {std::pair{-dx, a.x - x0}, {dx, x1 - a.x}, {-dy, a.y - y0}, {dy, y1 - a.y}}) {
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const double r = q / p;
    if (p < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

// What a reader would find wrong with the leaders, one line each.
std::vector<std::string> Faults(const std::vector<ShownLeader>& leaders) {
  std::vector<std::string> faults;
  for (const ShownLeader& l : leaders) {
    if (l.lines.empty()) continue;  // a piece of a chain: a line alone
    const auto fault = [&](const std::string& what) { faults.push_back("leader " + std::to_string(l.ref) + ": " + what); };
    // The shelf: the piece of line that starts where the leader's line ends.
    const std::pair<Pt, Pt>* shelf = nullptr;
    for (const auto& piece : l.strokes)
      if (std::hypot(piece.first.x - l.start.x, piece.first.y - l.start.y) < kNear) shelf = &piece;
    if (!shelf) {
      fault("draws no shelf");
      continue;
    }
    const Pt d = Minus(shelf->second, shelf->first);
    const double length = std::hypot(d.x, d.y);
    const Pt along{d.x / length, d.y / length};
    if (!(Dot(along, l.arrives) > kNear)) fault("its shelf folds back over its line");
    if (l.texts.size() != l.lines.size()) fault(std::to_string(l.texts.size()) + " texts shown");
    // Its lines from the first on the shelf down to the last under it.
    double above = std::numeric_limits<double>::infinity();
    std::vector<bool> shown(l.texts.size());
    for (std::size_t i = 0; i < l.lines.size(); ++i) {
      std::size_t k = 0;
      while (k < l.texts.size() && (shown[k] || l.texts[k].words != l.lines[i])) ++k;
      if (k == l.texts.size()) {
        fault("\"" + l.lines[i] + "\" is not shown");
        continue;
      }
      shown[k] = true;
      const ShownText& t = l.texts[k];
      const auto said = [&](const std::string& what) { fault("\"" + t.words + "\" " + what); };
      if (!ReadsUpright(t)) said("is turned to " + std::to_string(t.angle));
      if (std::fabs(Dot(t.Up(), along)) > kNear) said("does not run along the shelf");
      const Pt end{t.p.x + t.Along().x * t.width, t.p.y + t.Along().y * t.width};
      for (const Pt q : {t.p, end}) {
        const double at = Dot(Minus(q, l.start), along);
        if (at < -kNear || at > length + kNear) said("reaches past its shelf");
      }
      const double up = Dot(Minus(t.Middle(), l.start), t.Up());
      if ((i < l.onShelf) != (up > 0)) said(i < l.onShelf ? "stands under the shelf" : "stands on the shelf");
      if (!(up < above)) said("stands out of its lines' order");
      above = up;
    }
  }
  // No leader's line strikes through any leader's text.
  for (const ShownLeader& l : leaders)
    for (const ShownLeader& other : leaders)
      for (const ShownText& t : other.texts)
        for (const auto& piece : l.strokes)
          if (Crosses(t, piece))
            faults.push_back("leader " + std::to_string(l.ref) + "'s line strikes through \"" + t.words + "\"");
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(TurnedViewLeaders, TextsReadUprightOnTheSheetClearOfEveryLine) {
  // Each drawing holds twelve host leaders in six views and a library's: the pipe's position leader
  // (in a view at 180, 1:2) or a chain leader (in the view at 180).
  const struct {
    const char* example;
    const char* drawing;
  } pictures[] = {
      {"host-leaders-turned-views", "placed"},         {"host-leaders-turned-views-turns", "turned-180"},
      {"host-leaders-turned-views-turns", "turned-450"}, {"host-leaders-turned-views-turns", "turned-360"},
      {"host-leaders-turned-views-turns", "mirrored"},   {"host-leaders-turned-views-chain", "chain"},
  };
  for (const auto& p : pictures) {
    const std::string name = std::string(p.example) + "/" + p.drawing;
    std::string error;
    const auto doc = host::LoadDocumentFile(
        std::string(EXAMPLE_RUNS_DIR) + "/example." + p.example + "/" + p.drawing + ".hdw", &error);
    ASSERT_TRUE(doc) << name << ": " << error;
    // Views whose x axis reads upside down or from the left on the sheet among them.
    int turned = 0;
    for (const host::View& v : doc->views) {
      const double a = std::fmod(std::fmod(v.angle, 360) + 360, 360);
      turned += a > 90.5 && a < 270.5;
    }
    EXPECT_EQ(turned, 5) << name;
    const std::vector<ShownLeader> leaders = Leaders(*doc);
    EXPECT_EQ(std::count_if(leaders.begin(), leaders.end(), [](const ShownLeader& l) { return !l.lines.empty(); }), 13)
        << name;
    const std::vector<std::string> faults = Faults(leaders);
    EXPECT_TRUE(faults.empty()) << name << ":\n" << Joined(faults);
  }
}

}  // namespace
}  // namespace turned_view_leaders
