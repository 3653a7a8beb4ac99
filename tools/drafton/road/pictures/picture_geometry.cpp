#include "pictures/picture_geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

#include "host/persist/document_json.h"
#include "host/render/render.h"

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
  std::string kind;       // what it is and how it is drawn: pen or fill, a text's words and height
  std::vector<double> v;  // its numbers, end points in a fixed order
  double near = kSame;    // how far its numbers may lie apart
  dt::reference object = 0;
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
    items.push_back({"line " + style, {a.x, a.y, b.x, b.y}, kSame, object});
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
          items.push_back({"circle " + style, {op.centre.x, op.centre.y, op.r}, kSame, object});
        } else {
          const Pt middle = OnCircle(op.centre, op.r, op.a1 + (op.ccw ? sweep : -sweep) / 2);
          Pt a = from, b = to;
          if (!Before(a, b)) std::swap(a, b);
          items.push_back({"arc " + style, {op.centre.x, op.centre.y, op.r, a.x, a.y, b.x, b.y, middle.x, middle.y}, kSame, object});
        }
        at = to;
        break;
      }
      case PathOp::kCurve: {
        std::vector<Pt> points{at.value_or(op.c1), op.c1, op.c2, op.p};
        if (!Before(points.front(), points.back())) std::reverse(points.begin(), points.end());
        std::vector<double> v;
        for (const Pt& p : points) v.insert(v.end(), {p.x, p.y});
        items.push_back({"curve " + style, v, kSame, object});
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
      items.push_back({kind.str(), {t->p.x + u * c - w * s, t->p.y + u * s + w * c}, std::max(kSame, t->height / 2), d.object});
    }
  }
  return items;
}

bool Same(const Item& a, const Item& b) {
  if (a.kind != b.kind || a.v.size() != b.v.size()) return false;
  for (std::size_t k = 0; k < a.v.size(); ++k)
    if (std::abs(a.v[k] - b.v[k]) > std::max(a.near, b.near)) return false;
  return true;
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

}  // namespace

std::optional<DisplayList> DisplayListOf(const std::filesystem::path& document, std::string* error) {
  auto picture = PictureOf(document, error);
  if (!picture) return std::nullopt;
  return std::move(picture->list);
}

std::string GeometryDifferences(const DisplayList& before, const DisplayList& after, std::size_t most) {
  const std::vector<Item> a = Geometry(before), b = Geometry(after);
  // Matched by their numbers rounded first, then what is left by any partner near enough.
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
  std::vector<const Item*> onlyA;
  for (const Item* item : left) {
    bool found = false;
    for (std::size_t k = 0; k < b.size() && !found; ++k)
      if (!usedB[k] && Same(*item, b[k])) usedB[k] = found = true;
    if (!found) onlyA.push_back(item);
  }
  std::vector<const Item*> onlyB;
  for (std::size_t k = 0; k < b.size(); ++k)
    if (!usedB[k]) onlyB.push_back(&b[k]);
  if (onlyA.empty() && onlyB.empty()) return "";
  std::ostringstream s;
  s << "    " << onlyA.size() << " drawn items only before, " << onlyB.size() << " only after\n";
  for (std::size_t k = 0; k < std::min(most, onlyA.size()); ++k) s << "    - " << Show(*onlyA[k]) << "\n";
  for (std::size_t k = 0; k < std::min(most, onlyB.size()); ++k) s << "    + " << Show(*onlyB[k]) << "\n";
  return s.str();
}

std::string TextsToTurnFor(const DisplayList& list, std::size_t most, const std::function<bool(dt::reference)>& checked) {
  std::ostringstream s;
  std::size_t found = 0;
  for (const DisplayItem& d : list.items) {
    const auto* t = std::get_if<host::render::TextRun>(&d.shape);
    if (!t || t->text.find_first_not_of(' ') == std::string::npos || (checked && !checked(d.object))) continue;
    const double turn = Turn(t->angle);
    if (turn <= 90.5 || turn >= 269.5) continue;
    if (found++ < most)
      s << "    \"" << t->text.substr(0, 40) << "\" at " << std::round(turn * 10) / 10 << " degrees (object " << d.object
        << ")\n";
  }
  if (!found) return "";
  return "    " + std::to_string(found) + " texts a reader must turn the sheet for\n" + s.str();
}

std::optional<Picture> PictureOf(const std::filesystem::path& document, std::string* error) {
  const auto doc = host::LoadDocumentFile(document, error);
  if (!doc) return std::nullopt;
  Picture picture;
  try {
    picture.list = host::render::BuildDisplayList(*doc, host::RenderOptions{});
  } catch (const std::exception& e) {
    if (error) *error = document.filename().string() + ": " + e.what();
    return std::nullopt;
  }
  std::map<dt::reference, dt::reference> owners;
  std::map<dt::reference, int> macros;
  doc->objects.ForEach([&](const host::Object& o) {
    owners[o.ref.value()] = o.owner.value();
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
  }
  return picture;
}

}  // namespace road
