#include "document_canon.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace road {
namespace {

using nlohmann::json;

int Mapped(const std::map<long long, int>& map, const json& v) {
  if (!v.is_number_integer()) return -2;
  const long long ref = v.get<long long>();
  if (ref == 0) return -1;
  const auto it = map.find(ref);
  return it == map.end() ? -3 : it->second;  // -3: a reference to nothing of the document
}

std::map<long long, int> PlacesOf(const json& list, const char* key = "ref") {
  std::map<long long, int> places;
  if (!list.is_array()) return places;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].contains(key) && list[i][key].is_number_integer()) places[list[i][key].get<long long>()] = static_cast<int>(i);
  return places;
}

void MapArray(json& a, const std::map<long long, int>& map) {
  if (!a.is_array()) return;
  for (auto& v : a) v = Mapped(map, v);
}

bool Same(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) {
    const double x = a.get<double>(), y = b.get<double>();
    return std::fabs(x - y) <= 1e-6 * std::max(1.0, std::max(std::fabs(x), std::fabs(y)));
  }
  if (a.type() != b.type()) return false;
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!Same(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!b.contains(it.key()) || !Same(it.value(), b.at(it.key()))) return false;
    return true;
  }
  return a == b;
}

// The first path inside two values where they differ, with both sides.
std::string FirstDifference(const json& a, const json& b, const std::string& path) {
  if (Same(a, b)) return "";
  if (a.is_object() && b.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!b.contains(it.key())) return path + "." + it.key() + " gone";
      const std::string d = FirstDifference(it.value(), b.at(it.key()), path + "." + it.key());
      if (!d.empty()) return d;
    }
    for (auto it = b.begin(); it != b.end(); ++it)
      if (!a.contains(it.key())) return path + "." + it.key() + " new";
  }
  if (a.is_array() && b.is_array() && a.size() == b.size()) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      const std::string d = FirstDifference(a[i], b[i], path + "[" + std::to_string(i) + "]");
      if (!d.empty()) return d;
    }
  }
  auto shortText = [](const json& v) {
    std::string s = v.dump();
    return s.size() > 120 ? s.substr(0, 117) + "..." : s;
  };
  return path + ": " + shortText(a) + " -> " + shortText(b);
}

std::string Kinds(const json& objects) {
  std::map<std::string, int> count;
  for (const auto& o : objects) ++count[o.value("kind", "?")];
  std::string s;
  for (const auto& [k, n] : count) s += (s.empty() ? "" : ", ") + std::to_string(n) + " " + k;
  return s;
}

std::string ObjectDifferences(const json& a, const json& b, std::size_t count, std::size_t most) {
  std::ostringstream out;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < count && shown < most; ++i) {
    const std::string kind = a[i].value("kind", "?"), other = b[i].value("kind", "?");
    const std::string d = kind != other ? "a " + other + " in its place" : FirstDifference(a[i], b[i], "");
    if (d.empty()) continue;
    out << "  object " << i << " (" << kind << ")" << (d[0] == '.' ? ": " : " ") << d << "\n";
    ++shown;
  }
  return out.str();
}

// Paths into a run's settings folder name the same file in every run: each run has a copy of its own.
void SettingsRelative(json& v) {
  constexpr std::string_view kSettings = "/settings/";
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if (const auto at = s.find(kSettings); at != std::string::npos) v = "<settings>/" + s.substr(at + kSettings.size());
  } else if (v.is_structured()) {
    for (auto& item : v) SettingsRelative(item);
  }
}

}  // namespace

std::optional<Canon> ReadCanon(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path.string() + " is missing";
    return std::nullopt;
  }
  json doc;
  try {
    doc = json::parse(in);
  } catch (const std::exception& e) {
    *error = path.string() + ": " + e.what();
    return std::nullopt;
  }
  SettingsRelative(doc);
  const json none = json::array();
  const json& objects = doc.contains("objects") ? doc["objects"] : none;
  const auto objectPlaces = PlacesOf(objects);
  std::map<long long, int> viewNumbers;
  if (doc.contains("views"))
    for (const auto& v : doc["views"]) viewNumbers[v.value("ref", 0LL)] = v.value("number", -1);
  Canon c;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    json o = objects[i];
    o.erase("ref");
    if (o.contains("owner")) o["owner"] = Mapped(objectPlaces, o["owner"]);
    if (o.contains("view")) o["view"] = Mapped(viewNumbers, o["view"]);
    if (o.value("kind", "") == "specification" && o.contains("data")) {
      if (o["data"].contains("geometry")) MapArray(o["data"]["geometry"], objectPlaces);
      if (o["data"].contains("leaders")) MapArray(o["data"]["leaders"], objectPlaces);
    }
    if (o.value("kind", "") == "macro" && o.value("owner", -1) == -1 && o.contains("data") &&
        o["data"].value("library", "") != "")
      c.libraryMacros.push_back(static_cast<int>(i));
    c.objects.push_back(std::move(o));
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() == "objects" || it.key() == "ref") continue;
    c.rest[it.key()] = it.value();
  }
  if (c.rest.contains("currentView")) c.rest["currentView"] = Mapped(viewNumbers, c.rest["currentView"]);
  if (c.rest.contains("technicalDemand") && c.rest["technicalDemand"].is_object()) c.rest["technicalDemand"].erase("ref");
  for (const char* list : {"groups", "attributes", "layers", "views"}) {
    if (!c.rest.contains(list) || !c.rest[list].is_array()) continue;
    const auto places = PlacesOf(c.rest[list]);
    for (auto& item : c.rest[list]) {
      item.erase("ref");
      if (item.contains("objects")) MapArray(item["objects"], objectPlaces);
      if (item.contains("owner")) item["owner"] = Mapped(objectPlaces, item["owner"]);
    }
    (void)places;
  }
  // The document's list of groups is in the order they were made, which no user sees: a group is
  // known by its members, so a redrawn member's group made anew compares as the one it replaced.
  if (c.rest.contains("groups") && c.rest["groups"].is_array()) {
    auto& groups = c.rest["groups"];
    std::stable_sort(groups.begin(), groups.end(), [](const json& a, const json& b) { return a.dump() < b.dump(); });
  }
  return c;
}

std::string Differences(const Canon& before, const Canon& after, std::size_t most) {
  std::ostringstream out;
  if (before.objects.size() != after.objects.size())
    out << "  " << before.objects.size() << " objects (" << Kinds(before.objects) << ") became " << after.objects.size()
        << " (" << Kinds(after.objects) << ")\n";
  out << ObjectDifferences(before.objects, after.objects, std::min(before.objects.size(), after.objects.size()), most);
  for (auto it = before.rest.begin(); it != before.rest.end(); ++it) {
    const json& other = after.rest.contains(it.key()) ? after.rest.at(it.key()) : json();
    const std::string d = FirstDifference(it.value(), other, it.key());
    if (!d.empty()) out << "  " << d << "\n";
  }
  for (auto it = after.rest.begin(); it != after.rest.end(); ++it)
    if (!before.rest.contains(it.key())) out << "  " << it.key() << " new\n";
  return out.str();
}

std::string DifferencesInFirst(const Canon& before, const Canon& after, std::size_t count, std::size_t most) {
  if (after.objects.size() < count)
    return "  " + std::to_string(count) + " objects before, " + std::to_string(after.objects.size()) + " after\n";
  return ObjectDifferences(before.objects, after.objects, count, most);
}

std::string CopyGroupDifferences(const Canon& before, const Canon& after, int place) {
  const json none = json::array();
  const json& was = before.rest.contains("groups") ? before.rest.at("groups") : none;
  const json& is = after.rest.contains("groups") ? after.rest.at("groups") : none;
  const std::vector<int> source = WithParts(before, place);
  const auto holds = [](const json& group, auto&& test) {
    for (const auto& o : group.value("objects", json::array()))
      if (o.is_number_integer() && test(o.get<int>())) return true;
    return false;
  };
  // Groups are known by their members (ReadCanon sorted them so), so those of the originals compare
  // as sorted lists.
  std::vector<std::string> kept, still;
  int ofSource = 0, ofCopies = 0;
  for (const auto& g : was) {
    kept.push_back(g.dump());
    ofSource += holds(g, [&](int o) { return std::find(source.begin(), source.end(), o) != source.end(); });
  }
  const int originals = static_cast<int>(before.objects.size());
  for (const auto& g : is) {
    if (holds(g, [&](int o) { return o >= originals; })) ++ofCopies;
    else still.push_back(g.dump());
  }
  std::sort(kept.begin(), kept.end());
  std::sort(still.begin(), still.end());
  std::ostringstream out;
  if (kept != still) {
    std::vector<std::string> gone, made;
    std::set_difference(kept.begin(), kept.end(), still.begin(), still.end(), std::back_inserter(gone));
    std::set_difference(still.begin(), still.end(), kept.begin(), kept.end(), std::back_inserter(made));
    out << "  the originals' stored groups changed:";
    for (const auto& g : gone) out << " gone " << g;
    for (const auto& g : made) out << " new " << g;
    out << "\n";
  }
  // A copy gains no group its source lacks (a selection its library stored and left behind); one in
  // fewer is a library's own affair (a layout groups what it laid, not what is copied from it).
  if (ofCopies > ofSource)
    out << "  the copy is in " << ofCopies << " stored groups, the original in " << ofSource << "\n";
  return out.str();
}

std::string BillDifferences(const Canon& before, const Canon& after, std::size_t most) {
  const auto rows = [](const Canon& c) {
    std::multiset<std::string> found;
    for (const auto& o : c.objects)
      if (o.value("kind", "") == "specification" && o.contains("data"))
        found.insert(o["data"].value("columns", json::array()).dump());
    return found;
  };
  const auto a = rows(before), b = rows(after);
  std::vector<std::string> onlyBefore, onlyAfter;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyBefore));
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyAfter));
  if (onlyBefore.empty() && onlyAfter.empty()) return "";
  std::ostringstream s;
  s << "    " << onlyBefore.size() << " rows only before, " << onlyAfter.size() << " only after\n";
  for (std::size_t k = 0; k < std::min(most, onlyBefore.size()); ++k) s << "    - " << onlyBefore[k].substr(0, 160) << "\n";
  for (std::size_t k = 0; k < std::min(most, onlyAfter.size()); ++k) s << "    + " << onlyAfter[k].substr(0, 160) << "\n";
  return s.str();
}

int CountOfKind(const Canon& c, const std::string& kind) {
  int n = 0;
  for (const auto& o : c.objects) n += o.value("kind", "") == kind;
  return n;
}

std::vector<int> WithParts(const Canon& c, int place) {
  std::vector<int> found{place};
  for (std::size_t k = 0; k < found.size(); ++k)
    for (std::size_t i = 0; i < c.objects.size(); ++i)
      if (c.objects[i].value("owner", -1) == found[k]) found.push_back(static_cast<int>(i));
  return found;
}

}  // namespace road
