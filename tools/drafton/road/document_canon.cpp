/*
 * Turns a saved document, read as JSON, into a form that can be compared between runs, and reports
 * where two such forms differ. ReadCanon replaces the stored references it knows by places in the
 * object list or by view numbers, since raw references need not match from one save to the next.
 * The comparisons then walk two canons place by place: Collect finds the differing paths, and
 * ObjectFindings and DocumentFindings turn them into findings, with the parts of a library macro
 * gathered under that macro. The remaining functions answer narrower questions about stored
 * groups, bill rows and the parts of one object. All of them rely on an object's place in the list
 * being its identity, so both canons must come from ReadCanon.
 */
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

// The negative results keep the odd cases apart from real places, which start at 0: -1 for a zero
// reference, -2 for a value that is no integer, -3 for a reference not found. A reference that
// starts to dangle therefore shows as a difference instead of passing for "none".
int Mapped(const std::map<long long, int>& map, const json& v) {
  if (!v.is_number_integer()) return -2;
  const long long ref = v.get<long long>();
  if (ref == 0) return -1;
  const auto it = map.find(ref);
  return it == map.end() ? -3 : it->second;  // -3: a reference to nothing of the document
}

// Records without an integer key are passed over but still count as places: with refs 40, none, 42
// the map is 40 to 0 and 42 to 2. Of two records with the same key the later one wins.
std::map<long long, int> PlacesOf(const json& list, const char* key = "ref") {
  std::map<long long, int> places;
  if (!list.is_array()) return places;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].contains(key) && list[i][key].is_number_integer()) places[list[i][key].get<long long>()] = static_cast<int>(i);
  return places;
}

// Works in place and keeps the order and length, so a reference that resolves to nothing stays in
// the list as its negative code.
void MapArray(json& a, const std::map<long long, int>& map) {
  if (!a.is_array()) return;
  for (auto& v : a) v = Mapped(map, v);
}

// Integers and reals compare alike, so 5 equals 5.0. The tolerance is absolute up to 1 and
// relative above it: at 2000 a difference of 0.002 is the limit, at 0.5 it is 0.000001. Strings,
// booleans and nulls must match exactly.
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
    // Equal sizes together with every key of a found in b mean the key sets are the same, so b
    // needs no pass of its own.
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!b.contains(it.key()) || !Same(it.value(), b.at(it.key()))) return false;
    return true;
  }
  return a == b;
}

// The map sorts by kind, so the text, such as "2 line, 1 text", does not depend on the order of
// the objects.
std::string Kinds(const json& objects) {
  std::map<std::string, int> count;
  for (const auto& o : objects) ++count[o.value("kind", "?")];
  std::string s;
  for (const auto& [k, n] : count) s += (s.empty() ? "" : ", ") + std::to_string(n) + " " + k;
  return s;
}

// Every path inside two values where they differ, each with both sides: an object by its keys, a list
// of records by its places, any other list or value whole.
void Collect(const json& a, const json& b, const std::string& path, std::vector<std::pair<std::string, std::string>>& out) {
  // Tested at every level, so differences within the tolerance never reach the output and only
  // branches that truly differ are walked.
  if (Same(a, b)) return;
  if (a.is_object() && b.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!b.contains(it.key())) out.emplace_back(path + "." + it.key(), path + "." + it.key() + " gone");
      else Collect(it.value(), b.at(it.key()), path + "." + it.key(), out);
    }
    for (auto it = b.begin(); it != b.end(); ++it)
      if (!a.contains(it.key())) out.emplace_back(path + "." + it.key(), path + "." + it.key() + " new");
    return;
  }
  // A list counts as records when at least one element is an object or a list. A plain list of
  // numbers, such as [10,20] become [10,25], is reported whole, because one number of it says
  // little by itself.
  const auto records = [](const json& v) { return std::any_of(v.begin(), v.end(), [](const json& e) { return e.is_structured(); }); };
  if (a.is_array() && b.is_array() && a.size() == b.size() && (records(a) || records(b))) {
    for (std::size_t i = 0; i < a.size(); ++i) Collect(a[i], b[i], path + "[" + std::to_string(i) + "]", out);
    return;
  }
  auto shortText = [](const json& v) {
    std::string s = v.dump();
    return s.size() > 120 ? s.substr(0, 117) + "..." : s;
  };
  // Two long texts (a block of stored parameters) by where they differ: the characters from the
  // first that differs to the last, at their place.
  if (a.is_string() && b.is_string() && (a.get_ref<const std::string&>().size() > 117 || b.get_ref<const std::string&>().size() > 117)) {
    const std::string& x = a.get_ref<const std::string&>();
    const std::string& y = b.get_ref<const std::string&>();
    // The tail is counted only over what the common start left, so the two never overlap. For "aa"
    // and "aaa" first is 2 and tail stays 0, which shows an empty middle against "a"; without the
    // bound the lengths cut out below would go below zero.
    std::size_t first = 0, tail = 0;
    while (first < x.size() && first < y.size() && x[first] == y[first]) ++first;
    while (tail < x.size() - first && tail < y.size() - first && x[x.size() - 1 - tail] == y[y.size() - 1 - tail]) ++tail;
    const auto part = [&](const std::string& t) {
      const std::string middle = t.substr(first, t.size() - first - tail);
      return "\"" + (middle.size() > 80 ? middle.substr(0, 77) + "..." : middle) + "\"";
    };
    out.emplace_back(path, path + " at " + std::to_string(first) + ": " + part(x) + " -> " + part(y) + " (of " +
                               std::to_string(x.size()) + " -> " + std::to_string(y.size()) + ")");
    return;
  }
  // A list of records grown or shrunk differs in its count of them.
  if (a.is_array() && b.is_array() && a.size() != b.size() && (records(a) || records(b))) {
    // The path ends in ".count" so that DocumentFindings can recognise it and tell how many
    // records were gained or lost.
    out.emplace_back(path + ".count", path + ": " + std::to_string(a.size()) + " records -> " + std::to_string(b.size()));
    return;
  }
  out.emplace_back(path, path + ": " + shortText(a) + " -> " + shortText(b));
}

// The number of the library macro the object at `place` is part of (from 1), 0 for none.
int MacroOf(const Canon& c, int place) {
  // Climbs from owner to owner until it meets a library macro. With macros at places 0 and 2,
  // object 7 owned by 5 owned by 2 gives macro 2. A missing owner or a negative code ends the
  // climb, and the limit of 64 steps ends it should owners form a ring.
  for (int depth = 0; depth < 64 && place >= 0 && place < static_cast<int>(c.objects.size()); ++depth) {
    const auto m = std::find(c.libraryMacros.begin(), c.libraryMacros.end(), place);
    if (m != c.libraryMacros.end()) return static_cast<int>(m - c.libraryMacros.begin()) + 1;
    place = c.objects[static_cast<std::size_t>(place)].value("owner", -1);
  }
  return 0;
}

// Compares the first count objects of both canons place by place; count must not exceed either
// list, which is for the callers to see to. Macro numbers are taken from before, so a finding is
// named by what stood at that place originally.
Findings ObjectFindings(const Canon& before, const Canon& after, std::size_t count, const std::string& check) {
  Findings found;
  // Holds positions in found and not pointers, since found may move its elements as it grows.
  std::map<int, std::size_t> parts;  // a macro's finding on its parts
  const json& a = before.objects;
  const json& b = after.objects;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string kind = a[i].value("kind", "?"), other = b[i].value("kind", "?");
    const int macro = MacroOf(before, static_cast<int>(i));
    const std::string object = macro ? "macro " + std::to_string(macro) : "object " + std::to_string(i) + " (" + kind + ")";
    const std::string where = "    object " + std::to_string(i) + " (" + kind + ")";
    std::vector<std::pair<std::string, std::string>> paths;
    // Objects of different kinds are not compared field by field; they get a single line about the
    // kind further down.
    if (kind == other) Collect(a[i], b[i], "", paths);
    // A macro's parts are drawn again as a whole, in an order of their own: one finding a macro.
    const bool part = macro && before.libraryMacros[static_cast<std::size_t>(macro) - 1] != static_cast<int>(i);
    for (const auto& [path, shown] : paths) {
      const std::string line = where + (shown[0] == '.' ? ": " : " ") + shown + "\n";
      // The macro object itself gets one finding for each path, like an object outside any macro;
      // only what lies inside it is gathered.
      if (!part) {
        found.push_back({check, object, path, line});
        continue;
      }
      if (parts.count(macro)) {
        found[parts[macro]].text += line;
        continue;
      }
      parts[macro] = found.size();
      found.push_back({check, object, "parts", line});
    }
    if (kind != other) {
      // Joins the macro's finding when an earlier part has opened one, and opens it otherwise, so
      // a macro whose parts were reordered still yields one "parts" finding.
      if (part && parts.count(macro)) found[parts[macro]].text += where + " a " + other + " in its place\n";
      else if (part) parts[macro] = found.size(), found.push_back({check, object, "parts", where + " a " + other + " in its place\n"});
      else found.push_back({check, object, "kind", where + " a " + other + " in its place\n"});
    }
  }
  return found;
}

// "+1 line, +1 text": the kinds of objects `after` has more (or fewer) of.
std::string KindsChanged(const json& before, const json& after) {
  // Counts before down and after up, so kinds in equal number cancel to 0 and are left out. A kind
  // lost shows its own minus sign; only a gain needs the plus added.
  std::map<std::string, int> count;
  for (const auto& o : before) --count[o.value("kind", "?")];
  for (const auto& o : after) ++count[o.value("kind", "?")];
  std::string s;
  for (const auto& [k, n] : count)
    if (n != 0) s += (s.empty() ? "" : ", ") + std::string(n > 0 ? "+" : "") + std::to_string(n) + " " + k;
  return s;
}

// Paths into a run's settings folder name the same file in every run: each run has a copy of its own.
void SettingsRelative(json& v) {
  constexpr std::string_view kSettings = "/settings/";
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    // Cuts at the first match: "/tmp/run3/settings/a/b.txt" becomes "<settings>/a/b.txt". Object
    // keys are left alone, since the walk below visits values only.
    if (const auto at = s.find(kSettings); at != std::string::npos) v = "<settings>/" + s.substr(at + kSettings.size());
  } else if (v.is_structured()) {
    for (auto& item : v) SettingsRelative(item);
  }
}

}  // namespace

// On a missing or unparsable file the result is empty and the reason is written to *error, which
// must point to a string; on success *error is left untouched.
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
  // Built from the whole list before any object is rewritten, since an owner or a leader may refer
  // to an object that stands later in it.
  const auto objectPlaces = PlacesOf(objects);
  // Views are known by their number and not by their place, so a reference to a view survives a
  // change in the order of the views.
  std::map<long long, int> viewNumbers;
  if (doc.contains("views"))
    for (const auto& v : doc["views"]) viewNumbers[v.value("ref", 0LL)] = v.value("number", -1);
  Canon c;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Works on a copy. The raw reference is dropped because it would differ between saves without
    // meaning anything; the place in c.objects stands for it from here on.
    json o = objects[i];
    o.erase("ref");
    if (o.contains("owner")) o["owner"] = Mapped(objectPlaces, o["owner"]);
    if (o.contains("view")) o["view"] = Mapped(viewNumbers, o["view"]);
    if (o.value("kind", "") == "specification" && o.contains("data")) {
      if (o["data"].contains("geometry")) MapArray(o["data"]["geometry"], objectPlaces);
      if (o["data"].contains("leaders")) MapArray(o["data"]["leaders"], objectPlaces);
    }
    // The owner has been mapped by now, so -1 covers both a zero owner and none at all. Only
    // outermost macros that name a library are entered, and their order here gives the numbers
    // from 1 that MacroOf returns.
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
    // Members and owners become places in the object list, the same numbering the objects use
    // among themselves, so they can be compared with WithParts and MacroOf results.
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
    // Has to follow the loop above: the sort key is the group's whole text, and with raw
    // references still in it the order would change from save to save.
    auto& groups = c.rest["groups"];
    std::stable_sort(groups.begin(), groups.end(), [](const json& a, const json& b) { return a.dump() < b.dump(); });
  }
  return c;
}

Findings DocumentFindings(const Canon& before, const Canon& after, const std::string& check) {
  Findings found;
  if (before.objects.size() != after.objects.size())
    found.push_back({check, "objects", KindsChanged(before.objects, after.objects),
                     "    " + std::to_string(before.objects.size()) + " objects (" + Kinds(before.objects) + ") became " +
                         std::to_string(after.objects.size()) + " (" + Kinds(after.objects) + ")\n",
                     KindsChanged(before.objects, after.objects)});
  // Only the places both lists have are compared. An object removed from the middle shifts those
  // after it, which then show as differences of their own beside the finding on the count.
  Add(found, ObjectFindings(before, after, std::min(before.objects.size(), after.objects.size()), check));
  for (auto it = before.rest.begin(); it != before.rest.end(); ++it) {
    // A key that is gone compares as null, so it is reported as its old value becoming null.
    const json& other = after.rest.contains(it.key()) ? after.rest.at(it.key()) : json();
    std::vector<std::pair<std::string, std::string>> paths;
    Collect(it.value(), other, it.key(), paths);
    for (const auto& [path, shown] : paths) {
      // A record of a list (a view, a layer) is the object; the path inside it the difference.
      const auto inside = path.find('.', path.find(']') == std::string::npos ? 0 : path.find(']'));
      // Splits at the first dot after the first closing bracket, or at the first dot if there is
      // no bracket: "layers[2].color" gives "layers[2]" and ".color", "groups.count" gives
      // "groups" and ".count". A path without such a dot is the object itself, with "value" as the
      // difference.
      const std::string object = inside == std::string::npos ? path : path.substr(0, inside);
      const std::string what = inside == std::string::npos ? "value" : path.substr(inside);
      // A list of records grown or shrunk by how many records (its other records are their own findings).
      std::string how;
      if (path == it.key() + ".count" && it.value().is_array() && other.is_array()) {
        const long long more = static_cast<long long>(other.size()) - static_cast<long long>(it.value().size());
        how = (more > 0 ? "+" : "") + std::to_string(more) + " records";
      }
      found.push_back({check, object, what, "    " + shown + "\n", how});
    }
  }
  for (auto it = after.rest.begin(); it != after.rest.end(); ++it)
    if (!before.rest.contains(it.key())) found.push_back({check, it.key(), "new", "    " + it.key() + " new\n"});
  return found;
}

// For a document that may rightly have grown: objects from count on are ignored, and so is
// everything outside the object list. The before canon must hold at least count objects.
Findings DocumentFindingsInFirst(const Canon& before, const Canon& after, std::size_t count, const std::string& check) {
  if (after.objects.size() < count)
    return {{check, "objects", "count",
             "    " + std::to_string(count) + " objects before, " + std::to_string(after.objects.size()) + " after\n"}};
  return ObjectFindings(before, after, count, check);
}

// Expects the originals to keep their places in after and the copies to follow them, so any place
// from the old object count on is a copy's. The result is empty when nothing is wrong.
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
    // A group counts once however many of the source's parts it holds, and so does a group of
    // copies below; the two counts are therefore comparable.
    ofSource += holds(g, [&](int o) { return std::find(source.begin(), source.end(), o) != source.end(); });
  }
  const int originals = static_cast<int>(before.objects.size());
  for (const auto& g : is) {
    // A group holding even one copy is counted with the copies. An original group that a copy has
    // joined is thus absent from still and is reported as gone.
    if (holds(g, [&](int o) { return o >= originals; })) ++ofCopies;
    else still.push_back(g.dump());
  }
  // set_difference needs both lists in the order of std::string, so they are sorted here and do
  // not lean on the order ReadCanon left.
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
    // A multiset, because equal rows matter by their number: three alike before and one after
    // leave two rows only before. The order of the rows in the document plays no part.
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
  // most limits the rows printed for each side, while the line above gives the full counts.
  for (std::size_t k = 0; k < std::min(most, onlyBefore.size()); ++k) s << "    - " << onlyBefore[k].substr(0, 160) << "\n";
  for (std::size_t k = 0; k < std::min(most, onlyAfter.size()); ++k) s << "    + " << onlyAfter[k].substr(0, 160) << "\n";
  return s.str();
}

int CountOfKind(const Canon& c, const std::string& kind) {
  int n = 0;
  for (const auto& o : c.objects) n += o.value("kind", "") == kind;
  return n;
}

// The object itself comes first, then its direct parts, then theirs, since the list is walked
// while it grows. place must be a real object: -1 is what objects without an owner carry, so it
// would gather the whole drawing.
std::vector<int> WithParts(const Canon& c, int place) {
  std::vector<int> found{place};
  for (std::size_t k = 0; k < found.size(); ++k)
    for (std::size_t i = 0; i < c.objects.size(); ++i)
      if (c.objects[i].value("owner", -1) == found[k]) found.push_back(static_cast<int>(i));
  return found;
}

}  // namespace road
