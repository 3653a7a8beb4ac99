#include "pictures/picture_geometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <variant>
#include <vector>

#include "host/persist/document_json.h"
#include "host/render/render.h"
#include "host/render/view_map.h"

namespace road {
namespace {

using host::Pt;
using host::render::DisplayItem;
using host::render::DisplayList;
using host::render::Path;
using host::render::PathOp;

constexpr double kSame = 0.011;  // mm: a mirror and its redraw reach a point by different sums
constexpr double kDegree = std::numbers::pi / 180;

struct Item {
  std::string kind;         // what it is and how it is drawn: pen or fill, a text's words and height
  std::vector<double> v;    // its numbers, end points in a fixed order
  double near = kSame;      // how far its numbers may lie apart
  dt::reference object = 0;
  std::vector<double> also; // a text: other middles it may take (x, y pairs), first its box's turned
                            // over about its base line
};

bool Before(Pt a, Pt b) {
  if (std::abs(a.x - b.x) > kSame) return a.x < b.x;
  return a.y < b.y;
}

std::string PenOf(const host::render::Pen& pen) {
  std::ostringstream s;
  s << "stroke " << pen.width << " " << static_cast<int>(pen.dash) << " " << pen.rgb;
  return s.str();
}

Pt OnCircle(Pt c, double r, double degrees) { return {c.x + r * std::cos(degrees * kDegree), c.y + r * std::sin(degrees * kDegree)}; }

// The segments of one path: lines by their ends, arcs by their ends and middle, curves by their
// points read from the end that comes first.
void AddPath(std::vector<Item>& items, const std::string& style, const Path& path, dt::reference object) {
  std::optional<Pt> at, start;
  const auto line = [&](Pt a, Pt b) {
    if (std::abs(a.x - b.x) <= kSame && std::abs(a.y - b.y) <= kSame) return;
    if (!Before(a, b)) std::swap(a, b);
    items.push_back({"line " + style, {a.x, a.y, b.x, b.y}, kSame, object, {}});
  };
  for (const PathOp& op : path.ops) {
    switch (op.kind) {
      case PathOp::kMove:
        at = start = op.p;
        break;
      case PathOp::kLine:
        if (at) line(*at, op.p);
        at = op.p;
        if (!start) start = op.p;
        break;
      case PathOp::kArc: {
        double sweep = op.ccw ? op.a2 - op.a1 : op.a1 - op.a2;
        while (sweep < 0) sweep += 360;
        const Pt from = OnCircle(op.centre, op.r, op.a1), to = OnCircle(op.centre, op.r, op.a2);
        if (at) line(*at, from);
        if (!start) start = from;
        if (sweep >= 360 - 1e-9 || sweep <= 1e-9) {
          items.push_back({"circle " + style, {op.centre.x, op.centre.y, op.r}, kSame, object, {}});
        } else {
          const Pt middle = OnCircle(op.centre, op.r, op.a1 + (op.ccw ? sweep : -sweep) / 2);
          Pt a = from, b = to;
          if (!Before(a, b)) std::swap(a, b);
          items.push_back({"arc " + style, {op.centre.x, op.centre.y, op.r, a.x, a.y, b.x, b.y, middle.x, middle.y}, kSame, object, {}});
        }
        at = to;
        break;
      }
      case PathOp::kCurve: {
        std::vector<Pt> points{at.value_or(op.c1), op.c1, op.c2, op.p};
        if (!Before(points.front(), points.back())) std::reverse(points.begin(), points.end());
        std::vector<double> v;
        for (const Pt& p : points) v.insert(v.end(), {p.x, p.y});
        items.push_back({"curve " + style, v, kSame, object, {}});
        at = op.p;
        break;
      }
      case PathOp::kClose:
        if (at && start) line(*at, *start);
        at = start;
        break;
    }
  }
}

std::vector<Item> Geometry(const DisplayList& list) {
  std::vector<Item> items;
  for (const DisplayItem& d : list.items) {
    if (const auto* s = std::get_if<host::render::Stroke>(&d.shape)) {
      AddPath(items, PenOf(s->pen), s->path, d.object);
    } else if (const auto* f = std::get_if<host::render::Fill>(&d.shape)) {
      AddPath(items, "fill " + std::to_string(f->rgb), f->path, d.object);
    } else if (const auto* t = std::get_if<host::render::TextRun>(&d.shape)) {
      if (t->text.find_first_not_of(' ') == std::string::npos) continue;
      // The middle of its box: the same wherever a turn puts its base line's start.
      const double c = std::cos(t->angle * kDegree), s = std::sin(t->angle * kDegree);
      const double u = t->width / 2, w = t->height / 2;
      std::ostringstream kind;
      kind << "text \"" << t->text << "\" " << std::round(t->height * 100) / 100;
      const double mx = t->p.x + u * c - w * s, my = t->p.y + u * s + w * c;
      items.push_back({kind.str(), {mx, my}, std::max(kSame, t->height / 2), d.object,
                       {mx + 2 * w * s, my - 2 * w * c}});
    }
  }
  return items;
}

bool Near(const std::vector<double>& a, const std::vector<double>& b, double near) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::abs(a[k] - b[k]) > near) return false;
  return true;
}

// `b` drawn where `a` is; with `turnedOver`, a text of `a` may stand in its box turned over about its
// base line as well.
bool Same(const Item& a, const Item& b, bool turnedOver = false) {
  if (a.kind != b.kind) return false;
  const double near = std::max(a.near, b.near);
  if (Near(a.v, b.v, near)) return true;
  if (!turnedOver) return false;
  for (std::size_t k = 0; k + 1 < a.also.size(); k += 2)
    if (Near({a.also[k], a.also[k + 1]}, b.v, near)) return true;
  return false;
}

// A move and a turn of the sheet: p -> turn(p) + by.
struct Rigid {
  double c = 1, s = 0, dx = 0, dy = 0;
  bool reflects = false;  // a mirror in a line at half the turn's angle instead
  Pt Apply(Pt p) const {
    if (reflects) return {p.x * c + p.y * s + dx, p.x * s - p.y * c + dy};
    return {p.x * c - p.y * s + dx, p.x * s + p.y * c + dy};
  }
};

bool Starts(const std::string& kind, const char* what) { return kind.rfind(what, 0) == 0; }

// The item moved and turned, its numbers in the fixed order again.
Item Moved(const Item& item, const Rigid& r) {
  Item m = item;
  const auto point = [&](std::vector<double>& v, std::size_t k) {
    const Pt p = r.Apply({v[k], v[k + 1]});
    v[k] = p.x, v[k + 1] = p.y;
  };
  const auto order = [&](std::size_t a, std::size_t b, std::size_t size) {
    if (Before({m.v[a], m.v[a + 1]}, {m.v[b], m.v[b + 1]})) return;
    for (std::size_t k = 0; k < size; ++k) std::swap(m.v[a + k], m.v[b + k]);
  };
  if (Starts(item.kind, "line ")) {
    point(m.v, 0), point(m.v, 2), order(0, 2, 2);
  } else if (Starts(item.kind, "circle ")) {
    point(m.v, 0);
  } else if (Starts(item.kind, "arc ")) {
    point(m.v, 0), point(m.v, 3), point(m.v, 5), point(m.v, 7), order(3, 5, 2);
  } else if (Starts(item.kind, "curve ")) {
    for (std::size_t k = 0; k < m.v.size(); k += 2) point(m.v, k);
    if (!Before({m.v[0], m.v[1]}, {m.v[6], m.v[7]}))
      for (std::size_t k = 0; k < 4; k += 2) std::swap(m.v[k], m.v[6 - k]), std::swap(m.v[k + 1], m.v[7 - k]);
  } else if (Starts(item.kind, "points ")) {
    // A set of points, whichever way round.
    std::vector<Pt> points;
    for (std::size_t k = 0; k + 1 < m.v.size(); k += 2) points.push_back(r.Apply({m.v[k], m.v[k + 1]}));
    std::sort(points.begin(), points.end(), Before);
    m.v.clear();
    for (const Pt& p : points) m.v.insert(m.v.end(), {p.x, p.y});
  } else if (Starts(item.kind, "text ")) {
    point(m.v, 0);
    for (std::size_t k = 0; k + 1 < m.also.size(); k += 2) point(m.also, k);
  }
  return m;
}

struct Unmatched {
  std::vector<const Item*> before, after;
};

// The items of `a` and of `b` that find no partner in the other. Matched by their numbers rounded
// first, then what is left by any partner near enough.
Unmatched Match(const std::vector<Item>& a, const std::vector<Item>& b, bool turnedOver) {
  const auto key = [](const Item& item) {
    std::string k = item.kind;
    for (double d : item.v) k += " " + std::to_string(std::lround(d * 100));
    return k;
  };
  std::multimap<std::string, std::size_t> rounded;
  for (std::size_t k = 0; k < b.size(); ++k) rounded.emplace(key(b[k]), k);
  std::vector<bool> usedB(b.size(), false);
  std::vector<const Item*> left;
  for (const Item& item : a) {
    const auto it = rounded.find(key(item));
    if (it == rounded.end()) {
      left.push_back(&item);
      continue;
    }
    usedB[it->second] = true;
    rounded.erase(it);
  }
  Unmatched u;
  for (const Item* item : left) {
    bool found = false;
    for (std::size_t k = 0; k < b.size() && !found; ++k)
      if (!usedB[k] && Same(*item, b[k], turnedOver)) usedB[k] = found = true;
    if (!found) u.before.push_back(item);
  }
  for (std::size_t k = 0; k < b.size(); ++k)
    if (!usedB[k]) u.after.push_back(&b[k]);
  return u;
}

double LengthOf(const Item& line) { return std::hypot(line.v[2] - line.v[0], line.v[3] - line.v[1]); }

// The items of a view the step was not given in: the same drawing wherever a move and a turn put it.
// The longest line of `a` tried on every line of `b` as long, either way round.
Unmatched MatchMovedOrTurned(const std::vector<Item>& a, const std::vector<Item>& b, bool turnedOver) {
  Unmatched best = Match(a, b, turnedOver);
  const Item* anchor = nullptr;
  for (const Item& item : a)
    if (Starts(item.kind, "line ") && (!anchor || LengthOf(item) > LengthOf(*anchor))) anchor = &item;
  if (!anchor || (best.before.empty() && best.after.empty())) return best;
  const Pt a0{anchor->v[0], anchor->v[1]}, a1{anchor->v[2], anchor->v[3]};
  const double along = std::atan2(a1.y - a0.y, a1.x - a0.x);
  std::vector<Item> moved(a.size());
  for (const Item& line : b) {
    if (line.kind != anchor->kind || std::abs(LengthOf(line) - LengthOf(*anchor)) > 2 * kSame) continue;
    for (const bool reversed : {false, true}) {
      const Pt b0 = reversed ? Pt{line.v[2], line.v[3]} : Pt{line.v[0], line.v[1]};
      const Pt b1 = reversed ? Pt{line.v[0], line.v[1]} : Pt{line.v[2], line.v[3]};
      const double turn = std::atan2(b1.y - b0.y, b1.x - b0.x) - along;
      Rigid r{std::cos(turn), std::sin(turn), 0, 0};
      const Pt t = r.Apply(a0);
      r.dx = b0.x - t.x, r.dy = b0.y - t.y;
      for (std::size_t k = 0; k < a.size(); ++k) moved[k] = Moved(a[k], r);
      Unmatched u = Match(moved, b, turnedOver);
      if (u.before.size() + u.after.size() >= best.before.size() + best.after.size()) continue;
      // Shown as they were drawn, not as moved.
      for (const Item*& item : u.before) item = &a[static_cast<std::size_t>(item - moved.data())];
      best = std::move(u);
      if (best.before.empty() && best.after.empty()) return best;
    }
  }
  return best;
}

std::string Show(const Item& item) {
  std::ostringstream s;
  s << item.kind.substr(0, 48);
  for (double d : item.v) s << " " << std::round(d * 1000) / 1000;
  if (item.object) s << " (object " << item.object << ")";
  return s.str();
}

// Turned into [0, 360).
double Turn(double degrees) {
  const double t = std::fmod(degrees, 360);
  return t < 0 ? t + 360 : t;
}

std::string Report(const Unmatched& u, std::size_t most) {
  if (u.before.empty() && u.after.empty()) return "";
  std::ostringstream s;
  s << "    " << u.before.size() << " drawn items only before, " << u.after.size() << " only after\n";
  for (std::size_t k = 0; k < std::min(most, u.before.size()); ++k) s << "    - " << Show(*u.before[k]) << "\n";
  for (std::size_t k = 0; k < std::min(most, u.after.size()); ++k) s << "    + " << Show(*u.after[k]) << "\n";
  return s.str();
}

}  // namespace

std::optional<DisplayList> DisplayListOf(const std::filesystem::path& document, std::string* error) {
  auto picture = PictureOf(document, error);
  if (!picture) return std::nullopt;
  return std::move(picture->list);
}

std::string GeometryDifferences(const DisplayList& before, const DisplayList& after, std::size_t most) {
  return Report(Match(Geometry(before), Geometry(after), false), most);
}

namespace {

// What the document draws, not the sheet's frame and title block, which stay; what the host lays
// out anew by what defines it.
std::vector<Item> Drawn(const Picture& p) {
  std::set<dt::reference> laidOut;
  std::map<dt::reference, std::multiset<std::string>> words;
  for (const Picture::Measured& d : p.measured) laidOut.insert(d.object);
  for (const DisplayItem& o : p.outlines) laidOut.insert(o.object);
  // A text as a whole, by the middle of all it draws in its own frame: the host keeps its lines in
  // reading order and its symbols upright where the mirror put its box.
  struct Box {
    double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300, height = 0;
  };
  std::map<dt::reference, Box> boxes;
  const auto extend = [&](dt::reference object, Pt q) {
    const double turn = p.textTurns.at(object) * kDegree, c = std::cos(turn), s = std::sin(turn);
    Box& b = boxes[object];
    const double u = q.x * c + q.y * s, v = -q.x * s + q.y * c;
    b.u0 = std::min(b.u0, u), b.u1 = std::max(b.u1, u), b.v0 = std::min(b.v0, v), b.v1 = std::max(b.v1, v);
  };
  const auto point = [&](dt::reference object, const PathOp& op) {
    if (op.kind == PathOp::kArc) {
      for (const double a : {op.a1, op.a2}) extend(object, OnCircle(op.centre, op.r, a));
    } else if (op.kind != PathOp::kClose) {
      extend(object, op.p);
    }
  };
  DisplayList list;
  for (const DisplayItem& d : p.list.items) {
    if (!p.viewOf.count(d.object)) continue;  // the sheet's own: its frame, title block, requirements
    const auto* t = std::get_if<host::render::TextRun>(&d.shape);
    if (p.textTurns.count(d.object)) {
      if (t) {
        if (t->text.find_first_not_of(' ') == std::string::npos) continue;
        words[d.object].insert(t->text);
        boxes[d.object].height = std::max(boxes[d.object].height, t->height);
        const double c = std::cos(t->angle * kDegree), s = std::sin(t->angle * kDegree);
        for (const auto& [u, v] : {std::pair{0.0, 0.0}, {t->width, 0.0}, {0.0, t->height}, {t->width, t->height}})
          extend(d.object, {t->p.x + u * c - v * s, t->p.y + u * s + v * c});
      } else if (const auto* stroke = std::get_if<host::render::Stroke>(&d.shape)) {
        for (const PathOp& op : stroke->path.ops) point(d.object, op);
      } else if (const auto* fill = std::get_if<host::render::Fill>(&d.shape)) {
        for (const PathOp& op : fill->path.ops) point(d.object, op);
      }
    } else if (!laidOut.count(d.object)) {
      list.items.push_back(d);
    } else if (t && t->text.find_first_not_of(' ') != std::string::npos) {
      words[d.object].insert(t->text);
    }
  }
  list.items.insert(list.items.end(), p.outlines.begin(), p.outlines.end());
  std::vector<Item> items;
  for (Item& item : Geometry(list))
    if (item.object != 0) items.push_back(std::move(item));
  const auto named = [&](std::string kind, dt::reference object) {
    kind += " \"";
    for (const std::string& w : words[object]) kind += w + "\" \"";
    kind.pop_back(), kind.pop_back();
    return kind;
  };
  for (const Picture::Measured& d : p.measured) {
    Item item{named("points " + d.what, d.object), {}, kSame, d.object, {}};
    for (const Pt& q : d.points) item.v.insert(item.v.end(), {q.x, q.y});
    items.push_back(Moved(item, Rigid{}));
  }
  for (const auto& [object, b] : boxes) {
    if (b.u0 > b.u1) continue;
    const double turn = p.textTurns.at(object) * kDegree, c = std::cos(turn), s = std::sin(turn);
    const double u = (b.u0 + b.u1) / 2, v = (b.v0 + b.v1) / 2;
    const auto box = p.paragraphs.find(object);
    const Pt middle = box != p.paragraphs.end() ? box->second : Pt{u * c - v * s, u * s + v * c};
    items.push_back({named("points text", object), {middle.x, middle.y}, std::max(kSame, b.height / 2), object, {}});
  }
  return items;
}

}  // namespace

namespace {

// The points an item takes on the sheet: a line's ends, a circle's box, an arc's ends and middle, a
// curve's or a text's points.
std::vector<Pt> PointsOf(const Item& item) {
  std::vector<Pt> points;
  const std::vector<double>& v = item.v;
  if (Starts(item.kind, "circle ") && v.size() >= 3) {
    points = {{v[0] - v[2], v[1] - v[2]}, {v[0] + v[2], v[1] + v[2]}};
  } else {
    for (std::size_t k = Starts(item.kind, "arc ") ? 3 : 0; k + 1 < v.size(); k += 2) points.push_back({v[k], v[k + 1]});
  }
  return points;
}

std::string Fixed(double v) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(2);
  s << (std::abs(v) < 0.005 ? 0.0 : v);
  return s.str();
}

// Precisely how one side's items became the other's: all of them moved by one offset, or the box
// each side's items take and their count.
std::string HowDrawn(const std::vector<const Item*>& before, const std::vector<const Item*>& after) {
  struct Box {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void Take(const std::vector<const Item*>& items) {
      for (const Item* item : items)
        for (const Pt& p : PointsOf(*item)) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    std::string Shown() const {
      if (x0 > x1) return "";
      return " in (" + Fixed(x0) + ", " + Fixed(y0) + ")-(" + Fixed(x1) + ", " + Fixed(y1) + ")";
    }
  } a, b;
  a.Take(before), b.Take(after);
  if (!before.empty() && before.size() == after.size()) {
    const double dx = (b.x0 + b.x1 - a.x0 - a.x1) / 2, dy = (b.y0 + b.y1 - a.y0 - a.y1) / 2;
    std::vector<Item> moved, others;
    for (const Item* item : before) moved.push_back(Moved(*item, Rigid{1, 0, dx, dy, false}));
    for (const Item* item : after) others.push_back(*item);
    const Unmatched u = Match(moved, others, false);
    if (u.before.empty() && u.after.empty())
      return std::to_string(before.size()) + " items moved by (" + Fixed(dx) + ", " + Fixed(dy) + ")";
  }
  return std::to_string(before.size()) + " items" + a.Shown() + " -> " + std::to_string(after.size()) + " items" + b.Shown();
}

// The words only one side reads, each side's in order.
std::string HowWords(const std::multiset<std::string>& before, const std::multiset<std::string>& after) {
  std::vector<std::string> gone, come;
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(come));
  const auto joined = [](const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words) s += (s.empty() ? "" : ", ") + w;
    return s.empty() ? std::string("nothing") : s;
  };
  return joined(gone) + " -> " + joined(come);
}

// The unmatched items by the library macro they are part of, and by what differs in each: its texts
// placed otherwise (the same words and heights on both sides), its texts changed, or its drawing.
Findings Grouped(const Unmatched& u, const Picture& before, const Picture& after, const std::string& check,
                 std::size_t most) {
  struct Sides {
    std::vector<const Item*> textsBefore, textsAfter, drawnBefore, drawnAfter;
  };
  std::map<int, Sides> macros;
  const auto macroOf = [](const Picture& p, const Item* item) {
    const auto m = p.macroOf.find(item->object);
    return m == p.macroOf.end() ? 0 : m->second;
  };
  for (const Item* item : u.before)
    (Starts(item->kind, "text ") ? macros[macroOf(before, item)].textsBefore : macros[macroOf(before, item)].drawnBefore).push_back(item);
  for (const Item* item : u.after)
    (Starts(item->kind, "text ") ? macros[macroOf(after, item)].textsAfter : macros[macroOf(after, item)].drawnAfter).push_back(item);
  Findings found;
  for (const auto& [macro, sides] : macros) {
    const std::string object = macro ? "macro " + std::to_string(macro) : "no macro";
    if (!sides.drawnBefore.empty() || !sides.drawnAfter.empty())
      found.push_back({check, object, "drawn otherwise", Report({sides.drawnBefore, sides.drawnAfter}, most),
                       HowDrawn(sides.drawnBefore, sides.drawnAfter)});
    if (sides.textsBefore.empty() && sides.textsAfter.empty()) continue;
    std::multiset<std::string> words, wordsAfter;
    for (const Item* t : sides.textsBefore) words.insert(t->kind);
    for (const Item* t : sides.textsAfter) wordsAfter.insert(t->kind);
    const bool placed = words == wordsAfter;
    found.push_back({check, object, placed ? "texts placed otherwise" : "texts changed", Report({sides.textsBefore, sides.textsAfter}, most),
                     placed ? HowDrawn(sides.textsBefore, sides.textsAfter) : HowWords(words, wordsAfter)});
  }
  return found;
}

}  // namespace

namespace {

// Where `after` is not `before` carried on the sheet by `r` (every view's drawing as the sheet shows
// it, the sheet's own parts left out), with `copied` the carried drawing beside `before` as it was.
Findings CarriedFindings(const Picture& before, const Picture& after, const Rigid& r, bool copied, const std::string& check,
                         std::size_t most) {
  std::vector<Item> carried = Drawn(before);
  const std::size_t count = carried.size();
  for (std::size_t k = 0; k < count; ++k) {
    Item moved = Moved(carried[k], r);
    if (copied) carried.push_back(std::move(moved));
    else carried[k] = std::move(moved);
  }
  return Grouped(Match(carried, Drawn(after), true), before, after, check, most);
}

// The sheet's place of a point the current view of `p` gives.
Pt OnSheetOf(const Picture& p, double x, double y) {
  const double turn = p.viewAngle * kDegree;
  return {p.viewX + (x * std::cos(turn) - y * std::sin(turn)) * p.viewScale,
          p.viewY + (x * std::sin(turn) + y * std::cos(turn)) * p.viewScale};
}

}  // namespace

Findings ReflectedFindings(const Picture& unmirrored, const Picture& mirrored, double x0, double y0, double x1, double y1,
                           const std::string& check, std::size_t most) {
  // The line is given in the current view's frame, as a user picks it; the sheet is mirrored in it.
  const Pt a = OnSheetOf(unmirrored, x0, y0), b = OnSheetOf(unmirrored, x1, y1);
  const double along = 2 * std::atan2(b.y - a.y, b.x - a.x);
  Rigid r{std::cos(along), std::sin(along), 0, 0, true};
  const Pt at = r.Apply(a);
  r.dx = a.x - at.x, r.dy = a.y - at.y;
  return CarriedFindings(unmirrored, mirrored, r, false, check, most);
}

Findings TurnedFindings(const Picture& unturned, const Picture& turned, double x, double y, double angle,
                        const std::string& check, std::size_t most) {
  // The point is given in the current view's frame; the sheet turns about its place there.
  const Pt c = OnSheetOf(unturned, x, y);
  Rigid r{std::cos(angle * kDegree), std::sin(angle * kDegree), 0, 0, false};
  const Pt at = r.Apply(c);
  r.dx = c.x - at.x, r.dy = c.y - at.y;
  return CarriedFindings(unturned, turned, r, false, check, most);
}

Findings CopiedFindings(const Picture& original, const Picture& copied, double dx, double dy, const std::string& check,
                        std::size_t most) {
  const Pt o = OnSheetOf(original, 0, 0), d = OnSheetOf(original, dx, dy);
  return CarriedFindings(original, copied, Rigid{1, 0, d.x - o.x, d.y - o.y, false}, true, check, most);
}

std::string StepDifferences(const Picture& before, const Picture& after, bool mirroredBefore, std::size_t most) {
  return Shown(StepFindings(before, after, mirroredBefore, "picture", most));
}

Findings StepFindings(const Picture& before, const Picture& after, bool mirroredBefore, const std::string& check,
                      std::size_t most) {
  // Each item by the view it is drawn in: the step's own view (and the sheet's frame) as one; in
  // another view the drawing copied into it apart from what the library lays out round it (its
  // texts and its own symbols).
  struct Parts {
    std::vector<Item> drawing, furniture;
  };
  const auto split = [](const Picture& p, bool mirrored) {
    std::map<std::uint32_t, Parts> views;
    for (Item& item : Geometry(p.list)) {
      const auto v = p.viewOf.find(item.object);
      // An object of no view stands in the system view.
      const std::uint32_t view = v == p.viewOf.end() || v->second == 0 || v->second == p.currentView ? 0 : v->second;
      const auto m = p.macroOf.find(item.object);
      const bool ofMacro = m != p.macroOf.end() && m->second != 0;
      // Only a macro's text waits for its library to draw it upright in the box the mirror put its
      // letters in.
      if (!mirrored || !ofMacro) item.also.clear();
      Parts& parts = views[view];
      (view != 0 && (ofMacro || Starts(item.kind, "text ")) ? parts.furniture : parts.drawing).push_back(std::move(item));
    }
    return views;
  };
  auto a = split(before, mirroredBefore), b = split(after, false);
  // Texts written over and under a line trade places when the library lays them out again for the
  // line as the sheet shows it: a macro's text may take the box (or the box turned over) the mirror
  // left another text of its macro in.
  if (mirroredBefore) {
    std::vector<Item>& drawn = a[0].drawing;
    std::map<int, std::vector<const Item*>> texts;
    for (const Item& item : drawn)
      if (!item.also.empty()) texts[before.macroOf.at(item.object)].push_back(&item);
    std::vector<std::vector<double>> places(drawn.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      if (drawn[k].also.empty()) continue;
      places[k] = drawn[k].also;
      for (const Item* other : texts[before.macroOf.at(drawn[k].object)]) {
        if (other == &drawn[k] || other->near != drawn[k].near) continue;
        places[k].insert(places[k].end(), other->v.begin(), other->v.end());
        places[k].insert(places[k].end(), other->also.begin(), other->also.begin() + 2);
      }
    }
    for (std::size_t k = 0; k < drawn.size(); ++k) drawn[k].also = std::move(places[k]);
  }
  Unmatched all;
  const auto add = [&](const Unmatched& u) {
    all.before.insert(all.before.end(), u.before.begin(), u.before.end());
    all.after.insert(all.after.end(), u.after.begin(), u.after.end());
  };
  // The furniture by what it is (pen, words and height), wherever the library lays it out.
  const auto kinds = [](std::vector<Item>& items) {
    for (Item& item : items) item.v.clear(), item.also.clear();
  };
  for (auto& [view, parts] : a) {
    Parts& other = b[view];
    if (view == 0) {
      add(Match(parts.drawing, other.drawing, mirroredBefore));
      continue;
    }
    add(MatchMovedOrTurned(parts.drawing, other.drawing, false));
    kinds(parts.furniture), kinds(other.furniture);
    add(Match(parts.furniture, other.furniture, false));
  }
  for (auto& [view, parts] : b)
    if (!a.count(view)) add(Match({}, parts.drawing, false)), add(Match({}, parts.furniture, false));
  return Grouped(all, before, after, check, most);
}

std::string TextsToTurnFor(const DisplayList& list, std::size_t most) {
  std::ostringstream s;
  std::size_t found = 0;
  for (const DisplayItem& d : list.items) {
    const auto* t = std::get_if<host::render::TextRun>(&d.shape);
    if (!t || t->text.find_first_not_of(' ') == std::string::npos) continue;
    const double turn = Turn(t->angle);
    if (turn <= 90.5 || turn >= 269.5) continue;
    if (found++ < most)
      s << "    \"" << t->text.substr(0, 40) << "\" at " << std::round(turn * 10) / 10 << " degrees (object " << d.object
        << ")\n";
  }
  if (!found) return "";
  return "    " + std::to_string(found) + " texts a reader must turn the sheet for\n" + s.str();
}

Findings TextsToTurnFindings(const Picture& picture, const std::string& check, std::size_t most) {
  std::map<int, DisplayList> byMacro;
  for (const DisplayItem& d : picture.list.items) {
    if (!std::holds_alternative<host::render::TextRun>(d.shape)) continue;
    const auto m = picture.macroOf.find(d.object);
    byMacro[m == picture.macroOf.end() ? 0 : m->second].items.push_back(d);
  }
  Findings found;
  for (const auto& [macro, list] : byMacro)
    if (std::string t = TextsToTurnFor(list, most); !t.empty())
      found.push_back({check, macro ? "macro " + std::to_string(macro) : "no macro", "texts to turn the sheet for", std::move(t)});
  return found;
}

namespace {

// The map of a view's coordinates to the sheet as the host draws them (the system view one to one).
host::render::ViewMap SheetMapOf(const host::Document& doc, host::ViewRef view) {
  const host::View* v = view ? doc.FindView(view) : nullptr;
  if (!v || v->number == 0) return {};
  return {{v->x, v->y}, std::isfinite(v->scale) && v->scale > 0 ? v->scale : 1, v->angle};
}

// What the host lays out anew, by what defines it on the sheet: a dimension, a leader, a level mark, a
// text's turn (and a paragraph's box), a hatch's outline.
void AddLaidOut(Picture& picture, const host::Object& o, const host::render::ViewMap& map) {
  using host::DimKind;
  if (const auto* d = std::get_if<host::DimensionData>(&o.data)) {
    static const char* const kinds[] = {"linear", "angular", "radial", "diametral", "arc"};
    std::ostringstream what;
    const auto kind = static_cast<std::size_t>(d->kind);
    what << (kind < std::size(kinds) ? kinds[kind] : "dimension") << " " << std::round(d->value * 1000) / 1000;
    Picture::Measured m{o.ref.value(), what.str(), {}};
    const Pt c = map.Apply(d->centre);
    const double r = map.Length(d->radius), turn = map.Angle(d->angle) * kDegree;
    const Pt u{std::cos(turn) * r, std::sin(turn) * r};
    switch (d->kind) {
      case DimKind::kLinear: m.points = {map.Apply(d->p1), map.Apply(d->p2)}; break;
      case DimKind::kAngular:
      case DimKind::kArc: m.points = {map.Apply(d->p1), map.Apply(d->p2), c}; break;
      case DimKind::kRadial: m.points = {c, {c.x + u.x, c.y + u.y}}; break;
      case DimKind::kDiametral: m.points = {{c.x - u.x, c.y - u.y}, {c.x + u.x, c.y + u.y}}; break;
    }
    picture.measured.push_back(std::move(m));
  } else if (const auto* l = std::get_if<host::LeaderData>(&o.data)) {
    // Its shelf and the texts on it and under it go the way the layout reads them.
    Picture::Measured m{o.ref.value(), "leader", {map.Apply(l->origin)}};
    for (const Pt& q : l->points) m.points.push_back(map.Apply(q));
    for (const Pt& q : l->branches) m.points.push_back(map.Apply(q));
    picture.measured.push_back(std::move(m));
  } else if (const auto* mark = std::get_if<host::LevelMarkData>(&o.data)) {
    // Its sign stands on the marked point and reads upright, its shelf on the side the layout gives it.
    picture.measured.push_back({o.ref.value(), "level mark", {map.Apply(mark->point)}});
  } else if (const auto* t = std::get_if<host::TextData>(&o.data)) {
    picture.textTurns[o.ref.value()] = map.Angle(t->angle);
    // A paragraph is placed by its box, whatever part of it its lines fill.
    if (t->boxWidth > 0 && t->boxHeight > 0) {
      const double turn = map.Angle(t->angle) * kDegree, height = t->height > 0 ? t->height : 3.5;
      const double u = t->boxWidth / 2, v = height - t->boxHeight / 2;
      const Pt at = map.Apply(t->p);
      picture.paragraphs[o.ref.value()] = {at.x + u * std::cos(turn) - v * std::sin(turn), at.y + u * std::sin(turn) + v * std::cos(turn)};
    }
  } else if (const auto* h = std::get_if<host::HatchData>(&o.data)) {
    host::render::Stroke outline;
    outline.pen.rgb = static_cast<std::uint32_t>(h->style);  // hatches of another style differ
    Path& path = outline.path;
    for (const host::BoundaryPiece& b : h->boundary) {
      switch (b.kind) {
        case host::BoundaryPiece::kSegment:
          path.MoveTo(map.Apply(b.segment.a)), path.LineTo(map.Apply(b.segment.b));
          break;
        case host::BoundaryPiece::kArc: {
          const Pt c = map.Apply(b.arc.c);
          const double r = map.Length(b.arc.r);
          path.MoveTo(OnCircle(c, r, map.Angle(b.arc.a1)));
          path.Arc(c, r, map.Angle(b.arc.a1), map.Angle(b.arc.a2), b.arc.dir >= 0);
          break;
        }
        case host::BoundaryPiece::kCircle: {
          const Pt c = map.Apply(b.circle.c);
          const double r = map.Length(b.circle.r);
          path.MoveTo(OnCircle(c, r, 0));
          path.Arc(c, r, 0, 360, true);
          break;
        }
      }
    }
    picture.outlines.push_back({outline, o.ref.value(), 0});
  }
}

}  // namespace

std::optional<Picture> PictureOf(const std::filesystem::path& document, std::string* error) {
  const auto doc = host::LoadDocumentFile(document, error);
  if (!doc) return std::nullopt;
  Picture picture;
  try {
    // A step may take part of the drawing off the sheet (a mirror of another view's objects, a turn
    // about a point right of the drawing, a drawing at full size): it is read there too.
    host::RenderOptions options;
    options.pagesAround = 40;
    picture.list = host::render::BuildDisplayList(*doc, options);
  } catch (const std::exception& e) {
    if (error) *error = document.filename().string() + ": " + e.what();
    return std::nullopt;
  }
  std::map<dt::reference, dt::reference> owners;
  std::map<dt::reference, int> macros;
  std::map<dt::reference, std::uint32_t> views;
  picture.currentView = doc->currentView.value();
  const host::render::ViewMap current = SheetMapOf(*doc, doc->currentView);
  picture.viewX = current.origin.x, picture.viewY = current.origin.y, picture.viewScale = current.scale, picture.viewAngle = current.angle;
  doc->objects.ForEach([&](const host::Object& o) {
    // The bill's rows are drawn where the sheet lists them, no part of the drawing a step takes.
    if (std::holds_alternative<host::SpcObjectData>(o.data)) return;
    AddLaidOut(picture, o, SheetMapOf(*doc, o.view));
    owners[o.ref.value()] = o.owner.value();
    views[o.ref.value()] = o.view.value();
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (!o.owner && m && !m->library.empty()) macros.emplace(o.ref.value(), static_cast<int>(macros.size()) + 1);
  });
  for (const auto& [object, owner] : owners) {
    dt::reference top = object;
    for (int depth = 0; depth < 64; ++depth) {
      const auto up = owners.find(top);
      if (up == owners.end() || up->second == 0) break;
      top = up->second;
    }
    const auto m = macros.find(top);
    picture.macroOf[object] = m == macros.end() ? 0 : m->second;
    picture.viewOf[object] = views[top];
  }
  return picture;
}

}  // namespace road
