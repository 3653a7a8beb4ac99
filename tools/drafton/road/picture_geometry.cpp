/*
 * Reduces two SVG pictures to lists of comparable items and reports the items that find no partner
 * in the other list. Each picture is scanned tag by tag: path data is cut into lines and arcs, and
 * a filled group with its glyph uses becomes one text item. End points are put in a fixed order as
 * items are made, so neither drawing direction nor drawing order affects the result. Matching then
 * pairs items one for one, first by rounded numbers and then by tolerance.
 */
#include "picture_geometry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

namespace road {
namespace {

constexpr double kSame = 0.011;  // mm: a mirror and its redraw reach a point by different sums

// Two items can pair only if their kinds are equal as strings; the numbers are compared with
// tolerance. Anything that must match exactly therefore belongs in kind.
struct Item {
  std::string kind;       // what it is and how it is drawn: stroke, fill, large-arc and sweep, glyphs
  std::vector<double> v;  // its numbers, end points in a fixed order
};

// The leading space keeps "d" from matching inside "id" and "width" inside "stroke-width". An
// absent attribute and an empty one both give "".
std::string Attribute(const std::string& tag, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const auto at = tag.find(key);
  if (at == std::string::npos) return "";
  const auto from = at + key.size();
  return tag.substr(from, tag.find('"', from) - from);
}

std::vector<double> Numbers(const std::string& s) {
  std::vector<double> out;
  const char* p = s.c_str();
  char* end = nullptr;
  while (*p) {
    const double v = std::strtod(p, &end);
    if (end == p) {
      ++p;
      continue;
    }
    out.push_back(v);
    p = end;
  }
  return out;
}

// An x difference within kSame counts as a tie and y decides; otherwise rounding noise could order
// the ends of a vertical line differently in the two pictures.
bool Before(double x0, double y0, double x1, double y1) {
  if (std::abs(x0 - x1) > kSame) return x0 < x1;
  return y0 < y1;
}

// A segment no longer than kSame in both directions is dropped. A line from (10, 5) to (2, 5) is
// stored as 2 5 10 5, the same as one drawn the other way.
void AddLine(std::vector<Item>& items, const std::string& style, double x0, double y0, double x1, double y1) {
  if (std::abs(x0 - x1) <= kSame && std::abs(y0 - y1) <= kSame) return;
  if (!Before(x0, y0, x1, y1)) std::swap(x0, x1), std::swap(y0, y1);
  items.push_back({"line " + style, {x0, y0, x1, y1}});
}

// The segments of one path's "d" (M, L, A and Z: what the renderer writes outside its glyphs).
void AddPath(std::vector<Item>& items, const std::string& style, const std::string& d) {
  double x = 0, y = 0, sx = 0, sy = 0;
  std::size_t i = 0;
  // Reads up to n numbers, skipping separators, and stops before a letter so that the main loop
  // sees the next command. A result shorter than n makes the caller abandon the rest of the path.
  const auto next = [&](int n) {
    std::vector<double> v;
    while ((int)v.size() < n && i < d.size()) {
      const char* p = d.c_str() + i;
      char* end = nullptr;
      const double value = std::strtod(p, &end);
      if (end == p) {
        if (std::isalpha(static_cast<unsigned char>(d[i]))) break;
        ++i;
        continue;
      }
      v.push_back(value);
      i = static_cast<std::size_t>(end - d.c_str());
    }
    return v;
  };
  char command = 0;
  while (i < d.size()) {
    // A command stays in force until another letter comes, so further number groups repeat it.
    if (std::isalpha(static_cast<unsigned char>(d[i]))) command = d[i++];
    else if (d[i] == ' ' || d[i] == ',') {
      ++i;
      continue;
    }
    if (command == 'M') {
      const auto v = next(2);
      if (v.size() < 2) break;
      x = sx = v[0], y = sy = v[1];
      command = 'L';  // pairs after a move are lines
    } else if (command == 'L') {
      const auto v = next(2);
      if (v.size() < 2) break;
      AddLine(items, style, x, y, v[0], v[1]);
      x = v[0], y = v[1];
    } else if (command == 'A') {
      const auto v = next(7);
      if (v.size() < 7) break;
      double x0 = x, y0 = y, x1 = v[5], y1 = v[6];
      int sweep = v[4] != 0;
      // Walking an arc from its other end reverses its sweep, so the flag flips with the swap; the
      // large-arc flag holds either way.
      if (!Before(x0, y0, x1, y1)) std::swap(x0, x1), std::swap(y0, y1), sweep = !sweep;
      items.push_back({"arc " + style + " " + std::to_string(v[3] != 0) + std::to_string(sweep), {v[0], v[1], v[2], x0, y0, x1, y1}});
      x = v[5], y = v[6];
    } else if (command == 'Z' || command == 'z') {
      AddLine(items, style, x, y, sx, sy);
      x = sx, y = sy;
      command = 0;
    } else {
      ++i;  // a command the renderer does not write here
    }
  }
}

std::vector<Item> Geometry(const std::string& svg) {
  std::vector<Item> items;
  // The glyphs by their outlines: their ids are handed out in the order texts are met.
  std::map<std::string, std::string> glyphs;
  const std::regex glyph(R"re(<path id="([^"]+)" d="([^"]*)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), glyph); it != std::sregex_iterator(); ++it)
    glyphs[(*it)[1]] = (*it)[2];
  std::size_t at = 0;
  while ((at = svg.find('<', at)) != std::string::npos) {
    const auto end = svg.find('>', at);
    if (end == std::string::npos) break;
    const std::string tag = svg.substr(at, end - at + 1);
    at = end + 1;
    // A path with an id is a glyph's definition, not something drawn at that place.
    if (tag.rfind("<path ", 0) == 0 && Attribute(tag, "id").empty()) {
      AddPath(items, Attribute(tag, "fill") + "/" + Attribute(tag, "stroke") + "/" + Attribute(tag, "stroke-width"),
              Attribute(tag, "d"));
    } else if (tag.rfind("<g ", 0) == 0 && !Attribute(tag, "fill").empty()) {
      // A text: its glyphs in order with their advances, up to the group's end.
      const auto close = svg.find("</g>", at);
      const std::string body = svg.substr(at, close - at);
      std::string kind = "text " + Attribute(tag, "fill");
      std::vector<double> v = Numbers(Attribute(tag, "transform"));
      // The length of the transform's first column: for 0 2 -2 0 10 20 it is 2, so a glyph at x
      // 1.5 adds 3 to the numbers.
      const double scale = v.size() >= 2 ? std::hypot(v[0], v[1]) : 1;  // glyph units to mm
      const std::regex use(R"re(<use xlink:href="#([^"]+)" x="([^"]*)" y="([^"]*)")re");
      for (auto u = std::sregex_iterator(body.begin(), body.end(), use); u != std::sregex_iterator(); ++u) {
        // The hash stands for the outline, so equal glyphs agree under different ids. It is only
        // compared within one run.
        kind += " " + std::to_string(std::hash<std::string>{}(glyphs[(*u)[1]]) % 1000000);
        v.push_back(std::strtod((*u)[2].str().c_str(), nullptr) * scale);
      }
      items.push_back({kind, v});
      at = close == std::string::npos ? svg.size() : close;
    }
  }
  return items;
}

bool Same(const Item& a, const Item& b) {
  if (a.kind != b.kind || a.v.size() != b.v.size()) return false;
  for (std::size_t k = 0; k < a.v.size(); ++k)
    if (std::abs(a.v[k] - b.v[k]) > kSame) return false;
  return true;
}

std::string Show(const Item& item) {
  std::ostringstream s;
  s << item.kind.substr(0, 40);
  for (double d : item.v) s << " " << std::round(d * 1000) / 1000;
  return s.str();
}

}  // namespace

std::string GeometryDifferences(const std::string& beforeSvg, const std::string& afterSvg, std::size_t most) {
  const std::vector<Item> a = Geometry(beforeSvg), b = Geometry(afterSvg);
  // Matched by their numbers rounded first, then what is left by any partner within kSame.
  const auto key = [](const Item& item) {
    std::string k = item.kind;
    for (double d : item.v) k += " " + std::to_string(std::lround(d * 100));
    return k;
  };
  // A multimap keeps duplicates: two identical lines before need two after.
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
  // Rounding can split close numbers: 1.004 gives 100 and 1.006 gives 101. Such items reach this
  // slower search, which takes the first unused partner.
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
  // The counts cover all unmatched items; only the lists below are cut to `most` each.
  s << "    " << onlyA.size() << " drawn items only before, " << onlyB.size() << " only after\n";
  for (std::size_t k = 0; k < std::min(most, onlyA.size()); ++k) s << "    - " << Show(*onlyA[k]) << "\n";
  for (std::size_t k = 0; k < std::min(most, onlyB.size()); ++k) s << "    + " << Show(*onlyB[k]) << "\n";
  return s.str();
}

}  // namespace road
