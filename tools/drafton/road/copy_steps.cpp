/*
 * Checks that a drawing of library macros survives being copied whole. CopyAllSteps plays one
 * session that copies everything, deletes the copies, copies again, then changes one copy and its
 * original, saving at each stage; the saved documents are then compared. CopiedDrawingFindings
 * checks the copied drawing against the original, and ChangedAloneFindings checks that a change
 * stays with its macro. Both steps rest on the order of libraryMacros: with n originals, macro k
 * has its copy at n + k. Differences are gathered as findings rather than thrown.
 */
#include "copy_steps.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <utility>

#include "edit_answers.h"
#include "pictures/picture_geometry.h"

namespace road {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The number (from 1) of the library macro the object at `place` is part of, 0 for none.
int PartOfMacro(const Canon& c, int place) {
  // Climbs the owner links until an object is itself a library macro. With libraryMacros {4, 9},
  // object 12 owned by 9 gives 2. A missing owner reads as -1 and ends the climb, and the limit of
  // 64 steps ends it should owners form a ring.
  for (int depth = 0; depth < 64 && place >= 0 && place < static_cast<int>(c.objects.size()); ++depth) {
    const auto m = std::find(c.libraryMacros.begin(), c.libraryMacros.end(), place);
    if (m != c.libraryMacros.end()) return static_cast<int>(m - c.libraryMacros.begin()) + 1;
    place = c.objects[static_cast<std::size_t>(place)].value("owner", -1);
  }
  return 0;
}

// The library macros a specification object names, its geometry's parts counted as their macro's.
std::set<int> MacrosNamed(const Canon& c, const json& spc) {
  // A set, so a macro named through several of its parts counts once; geometry outside any macro
  // gives 0 and is dropped.
  std::set<int> named;
  for (const auto& g : spc["data"].value("geometry", json::array()))
    if (g.is_number_integer())
      if (const int m = PartOfMacro(c, g.get<int>())) named.insert(m);
  return named;
}

bool SameWithin(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) {
    const double x = a.get<double>(), y = b.get<double>();
    return std::fabs(x - y) <= 1e-6 * std::max(1.0, std::max(std::fabs(x), std::fabs(y)));
  }
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_array()) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!SameWithin(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!b.contains(it.key()) || !SameWithin(it.value(), b.at(it.key()))) return false;
    return true;
  }
  return a == b;
}

// Every point (a pair of numbers) of an object's data moved by the offset.
json MovedBy(json v, double dx, double dy) {
  // An array of exactly two numbers is taken for a point. A list of two points, [[1, 2], [3, 4]],
  // is not one, since its items are arrays, so it is entered and each inner pair moves.
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
    return json::array({v[0].get<double>() + dx, v[1].get<double>() + dy});
  if (v.is_structured())
    for (auto& item : v) item = MovedBy(item, dx, dy);
  return v;
}

// The copy's offset, given in the current view as the host's tools take it, in the frame of the view
// (by number) a copy stands in: carried through both views' placements, the sheet copied as one.
std::pair<double, double> OffsetInView(const Canon& doc, int view, double dx, double dy) {
  // The defaults stand for the sheet itself: they serve view 0, a number not found, and a view
  // whose scale is not positive, which could not be divided by.
  struct Placement {
    double x = 0, y = 0, scale = 1, angle = 0;
    bool operator==(const Placement&) const = default;
  };
  const auto placement = [&](int number) {
    Placement p;
    if (number <= 0 || !doc.rest.contains("views")) return p;
    for (const json& v : doc.rest["views"])
      if (v.value("number", -1) == number && v.value("scale", 1.0) > 0)
        p = {v.value("x", 0.0), v.value("y", 0.0), v.value("scale", 1.0), v.value("angle", 0.0)};
    return p;
  };
  const Placement from = placement(doc.rest.value("currentView", 0)), to = placement(view);
  if (from == to) return {dx, dy};
  // The offset turns by the difference of the angles and scales by the ratio of the scales; the
  // views' places do not matter to a shift. From the sheet into a view at 90 degrees and scale 2,
  // (10, 0) becomes (0, -5).
  const double a = (from.angle - to.angle) * M_PI / 180, k = from.scale / to.scale;
  return {k * (dx * std::cos(a) - dy * std::sin(a)), k * (dx * std::sin(a) + dy * std::cos(a))};
}

std::string Clipped(const json& v) {
  const std::string s = v.dump();
  return s.size() > 140 ? s.substr(0, 137) + "..." : s;
}

json OpenedSaving(const fs::path& document, const std::string& save) {
  return {{"document", {{"open", fs::absolute(document).string()}}}, {"save", save}};
}

}  // namespace

// Expects the copied drawing to hold the macros twice, the originals first. It goes from the whole
// to the parts: the number of macros, the bill, the specification objects that name them, then the
// geometry.
Findings CopiedDrawingFindings(const Canon& before, const Canon& copied, double dx, double dy) {
  Findings found;
  const std::size_t n = before.libraryMacros.size();
  // Anything but 2n macros ends the check here, since the later steps find a copy at n + k.
  if (copied.libraryMacros.size() != 2 * n) {
    found.push_back({"library macros", "the copies", "count",
                     "    " + std::to_string(n) + " library macros copied became " +
                         std::to_string(copied.libraryMacros.size()) + "\n"});
    return found;
  }
  // The bill: the original's rows, each twice.
  Canon twice = before;
  for (const auto& o : before.objects)
    if (o.value("kind", "") == "specification") twice.objects.push_back(o);
  if (const std::string d = BillDifferences(twice, copied); !d.empty())
    found.push_back({"bill", "the bill", "not twice the original's", "    the copied drawing's bill, twice the original's:\n" + d});

  // Each macro named by as many specification objects as its original was, originals and copies apart.
  std::vector<int> namedBefore(n), namedOriginal(n), namedCopy(n);
  for (const auto& o : before.objects)
    if (o.value("kind", "") == "specification")
      for (const int m : MacrosNamed(before, o)) ++namedBefore[static_cast<std::size_t>(m) - 1];
  // Leaders of copies wait in a list until the loop is over: an original's object may come later
  // than a copy's, and only then is the set of original leaders complete.
  std::set<int> originalLeaders;
  std::vector<std::pair<std::size_t, std::vector<int>>> copyLeaders;
  for (std::size_t i = 0; i < copied.objects.size(); ++i) {
    const json& o = copied.objects[i];
    if (o.value("kind", "") != "specification") continue;
    const std::set<int> named = MacrosNamed(copied, o);
    if (named.empty()) continue;
    // The set is sorted, so its first and last tell the range. With n = 3, {2} is an original's,
    // {5} a copy's, and {2, 5} mixes both and is reported, yet still counted for macros 2 and 5.
    const bool ofCopies = *named.begin() > static_cast<int>(n);
    const std::string object = "object " + std::to_string(i) + " (specification)";
    if (ofCopies != (*named.rbegin() > static_cast<int>(n))) {
      std::ostringstream s;
      s << "    it names macros";
      for (const int m : named) s << " " << m;
      s << " (the originals 1.." << n << ", the copies " << n + 1 << ".." << 2 * n << ")\n";
      found.push_back({"specification objects", object, "names originals and copies", s.str()});
    }
    // With n = 3, macro 5 goes to namedCopy[1] and macro 2 to namedOriginal[1]; the test of m
    // against n keeps m - n - 1 from going below zero.
    for (const int m : named) ++(m > static_cast<int>(n) ? namedCopy[m - n - 1] : namedOriginal[m - 1]);
    std::vector<int> leaders;
    for (const auto& l : o["data"].value("leaders", json::array()))
      if (l.is_number_integer()) leaders.push_back(l.get<int>());
    if (ofCopies) copyLeaders.emplace_back(i, leaders);
    else originalLeaders.insert(leaders.begin(), leaders.end());
  }
  for (const auto& [i, leaders] : copyLeaders)
    for (const int l : leaders)
      if (originalLeaders.count(l))
        found.push_back({"specification objects", "object " + std::to_string(i) + " (specification)", "an original's leader",
                         "    a copy's specification object shows its position on the leader at object " +
                             std::to_string(l) + ", an original's\n"});
  for (std::size_t k = 0; k < n; ++k) {
    for (const auto& [count, number] : {std::pair{namedOriginal[k], k + 1}, std::pair{namedCopy[k], n + k + 1}})
      if (count != namedBefore[k])
        found.push_back({"specification objects", "macro " + std::to_string(number), "named otherwise",
                         "    named by " + std::to_string(count) + " specification objects, its original before the copy by " +
                             std::to_string(namedBefore[k]) + "\n"});
  }

  // Each copy its original moved: its parts (the drawing its lists, details and schedules are read
  // from) the same, every point of them moved by the offset. The library's own block and the macro's
  // placement are the library's to keep (several keep the place in the block, or place a macro drawn
  // in sheet terms at the origin); a macro of no parts is known by its placement alone.
  for (std::size_t k = 0; k < n; ++k) {
    // The first entry is the macro itself and its parts follow; parts are then paired by position,
    // so lists of different length cannot be compared further.
    const std::vector<int> from = WithParts(before, before.libraryMacros[k]);
    const std::vector<int> to = WithParts(copied, copied.libraryMacros[n + k]);
    const std::string object = "macro " + std::to_string(n + k + 1);
    if (from.size() != to.size()) {
      found.push_back({"copied drawing", object, "parts",
                       "    " + std::to_string(to.size()) + " objects, its original " + std::to_string(from.size()) + "\n"});
      continue;
    }
    // Collects the differences of one macro into one finding; no more are added once the text has
    // reached 800 characters, though the last may run past.
    std::string shown;
    const auto [ox, oy] = OffsetInView(before, before.objects[static_cast<std::size_t>(from[0])].value("view", 0), dx, dy);
    for (std::size_t j = from.size() == 1 ? 0 : 1; j < from.size(); ++j) {
      json expected = before.objects[static_cast<std::size_t>(from[j])];
      json got = copied.objects[static_cast<std::size_t>(to[j])];
      // The owner is a place in the object list and so differs between original and copy.
      expected.erase("owner"), got.erase("owner");
      if (j == 0) {
        expected = {{"placement", expected["data"].value("placement", json())}};
        got = {{"placement", got["data"].value("placement", json())}};
      }
      expected = MovedBy(expected, ox, oy);
      // A field the copy lacks is compared as null. Objects are gone through one level deeper, so
      // that the report names the inner field, such as .data.placement, and not the whole of data.
      for (auto it = expected.begin(); it != expected.end(); ++it) {
        const json& other = got.contains(it.key()) ? got[it.key()] : json();
        if (it.value().is_object() && other.is_object()) {
          for (auto in = it.value().begin(); in != it.value().end(); ++in)
            if (!other.contains(in.key()) || !SameWithin(in.value(), other[in.key()]))
              if (shown.size() < 800)
                shown += "    object " + std::to_string(to[j]) + " (" + got.value("kind", "?") + ") ." + it.key() + "." +
                         in.key() + ": " + Clipped(other.contains(in.key()) ? other[in.key()] : json()) +
                         ", the original's moved " + Clipped(in.value()) + "\n";
        } else if (!SameWithin(it.value(), other) && shown.size() < 800) {
          shown += "    object " + std::to_string(to[j]) + " ." + it.key() + ": " + Clipped(other) + ", the original's moved " +
                   Clipped(it.value()) + "\n";
        }
      }
    }
    if (!shown.empty()) found.push_back({"copied drawing", object, "not its original moved", shown});
  }
  return found;
}

namespace {

// Whether library macro `a` of `before` and `b` of `after` (from 1) are the same with their parts;
// where not, what differs first in *shown.
bool SameMacro(const Canon& before, int a, const Canon& after, int b, std::string* shown) {
  const std::vector<int> x = WithParts(before, before.libraryMacros[static_cast<std::size_t>(a) - 1]);
  const std::vector<int> y = WithParts(after, after.libraryMacros[static_cast<std::size_t>(b) - 1]);
  if (x.size() != y.size()) {
    *shown = "    " + std::to_string(x.size()) + " objects with its parts, macro " + std::to_string(b) + " after " +
             std::to_string(y.size()) + "\n";
    return false;
  }
  for (std::size_t j = 0; j < x.size(); ++j) {
    // All but the owner must agree, the view included; no offset is applied, so a moved macro is
    // not the same. The report shows only data, from the first object that differs.
    json p = before.objects[static_cast<std::size_t>(x[j])], q = after.objects[static_cast<std::size_t>(y[j])];
    p.erase("owner"), q.erase("owner");
    if (!SameWithin(p, q)) {
      *shown = "    object " + std::to_string(y[j]) + ": " + Clipped(q.value("data", json())) + ", before " +
               Clipped(p.value("data", json())) + "\n";
      return false;
    }
  }
  return true;
}

}  // namespace

// Checks that macros first to last came through the change of macro changed as they were, and
// tells in *changedAtAll whether changed itself differs. A different number of macros, or changed
// outside 1..count, is reported at once with *changedAtAll false.
Findings ChangedAloneFindings(const Canon& before, const Canon& after, int changed, int first, int last,
                              const std::string& check, bool* changedAtAll) {
  Findings found;
  const int count = static_cast<int>(before.libraryMacros.size());
  *changedAtAll = false;
  if (static_cast<int>(after.libraryMacros.size()) != count || changed < 1 || changed > count) {
    found.push_back({check, "the library macros", "count",
                     "    " + std::to_string(count) + " library macros became " + std::to_string(after.libraryMacros.size()) + "\n"});
    return found;
  }
  // A macro its library draws anew is made anew, last in the host's order: each is looked for among
  // all of them.
  std::vector<bool> taken(static_cast<std::size_t>(count), false);
  // Looks for macro m among those of the later drawing not yet matched. A match is used up, so two
  // equal macros before need two after.
  const auto kept = [&](int m, std::string* shown) -> bool {
    // This text hides the range's first; it keeps the difference from the macro of the same
    // number, the likeliest counterpart, for the report.
    std::string first;
    for (int b = 1; b <= count; ++b) {
      if (taken[static_cast<std::size_t>(b) - 1]) continue;
      std::string why;
      if (SameMacro(before, m, after, b, &why)) {
        taken[static_cast<std::size_t>(b) - 1] = true;
        return true;
      }
      if (b == m) first = why;
    }
    *shown = first.empty() ? "    no macro is it\n" : first;
    return false;
  };
  // The macros of the range take their matches first, and the changed one is looked for last among
  // what is left: found there, it did not change.
  std::string shown;
  for (int m = first; m <= last && m <= count; ++m)
    if (m != changed && !kept(m, &shown))
      found.push_back({check, "macro " + std::to_string(m), "changed with macro " + std::to_string(changed),
                       "    macro " + std::to_string(changed) + " changed, this changed too:\n" + shown});
  *changedAtAll = !kept(changed, &shown);
  return found;
}

// Returns three steps in a fixed order, filled in by index below. The copy goes dx along x in the
// script and in the comparisons alike, so the two must stay in step.
std::vector<StepFound> CopyAllSteps(const Runner& runner, const fs::path& document, const Canon& reopened, double dx) {
  std::vector<StepFound> steps{{"copy all", {}, ""}, {"copies deleted", {}, ""}, {"copy changed", {}, ""}};
  const int n = static_cast<int>(reopened.libraryMacros.size());
  const std::string ext = document.extension().string();
  std::string pictureError;
  const auto original = PictureOf(document, &pictureError);
  // Every object copied, the host's own too: the copied picture is the original's beside itself moved.
  const auto copiedPicture = [&](const fs::path& copied, StepFound& step) {
    const auto picture = PictureOf(copied, &pictureError);
    if (!original || !picture) step.found.push_back({"picture", "the picture", "unread", "    " + pictureError + "\n"});
    else Add(step.found, CopiedFindings(*original, *picture, dx, 0, "copied picture"));
  };
  if (n == 0) {
    // The host's own objects alone: copied, and nothing of a library to delete or change.
    json script = OpenedSaving(document, "copied-all" + ext);
    script["commands"] = json::array({{{"select", "all"}}, {{"copy", {dx, 0}}}});
    const RunOutcome run = Run(runner, "copy-all", script);
    if (!run.ok) steps[0].found.push_back({"run", "the run", "failed", "    " + run.error + "\n"});
    else copiedPicture(runner.work / "copy-all" / ("copied-all" + ext), steps[0]);
    steps[1].notRun = steps[2].notRun = "no library macro";
    return steps;
  }
  json copies = json::array();
  for (int i = n + 1; i <= 2 * n; ++i) copies.push_back(i);
  const json all = "all";
  // The copy, then its original, moved alone and its first hot point dragged (where it offers one):
  // their library draws each anew.
  const json by = {7, 5};
  json script = OpenedSaving(document, "both-changed" + ext);
  // One session gives five documents: four by the save steps, and both-changed at the end.
  // Deleting the copies and copying again brings back the numbering, so n + 1 is again the copy of
  // macro 1. The copy is changed and saved before the original, which leaves copy-changed as the
  // result of one change and the starting point of the other.
  script["commands"] = json::array({{{"select", all}}, {{"copy", {dx, 0}}}, {{"save", "copied-all" + ext}},
                                    {{"delete", copies}}, {{"save", "copies-deleted" + ext}},
                                    {{"select", all}}, {{"copy", {dx, 0}}}, {{"save", "copied-again" + ext}},
                                    {{"select", {n + 1}}}, {{"move", by}},
                                    {{"drag", n + 1}, {"point", 0}, {"by", by}, {"optional", true}}, {{"save", "copy-changed" + ext}},
                                    {{"select", {1}}}, {{"move", by}},
                                    {{"drag", 1}, {"point", 0}, {"by", by}, {"optional", true}}});
  const Answered a = AnswerWithOk(runner, "copy-all", script, json::array());
  if (!a.ok) {
    steps[0].found.push_back({"run", "the run", a.asksMore ? "asks more than OK" : "failed", "    " + a.question + "\n"});
    return steps;
  }
  const fs::path dir = runner.work / "copy-all";
  std::string error;
  const auto copied = ReadCanon(dir / ("copied-all" + ext), &error);
  const auto deleted = ReadCanon(dir / ("copies-deleted" + ext), &error);
  const auto again = ReadCanon(dir / ("copied-again" + ext), &error);
  const auto copyChanged = ReadCanon(dir / ("copy-changed" + ext), &error);
  const auto bothChanged = ReadCanon(dir / ("both-changed" + ext), &error);
  if (!copied || !deleted || !again || !copyChanged || !bothChanged) {
    steps[0].found.push_back({"document", "the saved document", "unread", "    " + error + "\n"});
    return steps;
  }
  steps[0].found = CopiedDrawingFindings(reopened, *copied, dx, 0);
  copiedPicture(dir / ("copied-all" + ext), steps[0]);

  // The copies deleted: the originals as they were, the bill the original's.
  StepFound& del = steps[1];
  // The object by object comparison needs the same number of macros and at least as many objects
  // as before.
  if (deleted->libraryMacros.size() != reopened.libraryMacros.size())
    del.found.push_back({"library macros", "the originals", "count",
                         "    " + std::to_string(n) + " library macros became " + std::to_string(deleted->libraryMacros.size()) +
                             " with the copies deleted\n"});
  else if (deleted->objects.size() >= reopened.objects.size())
    Add(del.found, DocumentFindingsInFirst(reopened, *deleted, reopened.objects.size(), "originals"));
  if (const std::string d = BillDifferences(reopened, *deleted); !d.empty())
    del.found.push_back({"bill", "the bill", "not the original's", "    the bill with the copies deleted:\n" + d});

  // The copy changed leaves its original, the original changed leaves its copy.
  StepFound& change = steps[2];
  bool copyMoved = false, originalMoved = false;
  // With n = 3, macro 4 changed and 1 to 3 must stay.
  Add(change.found, ChangedAloneFindings(*again, *copyChanged, n + 1, 1, n, "the copy changed", &copyMoved));
  // Measured from copyChanged, so that the first change does not count against the second: macro 1
  // changed, 4 to 6 must stay.
  Add(change.found, ChangedAloneFindings(*copyChanged, *bothChanged, 1, n + 1, 2 * n, "the original changed", &originalMoved));
  // One of the two reacting to the same change while the other does not is a finding; if neither
  // does, there was no change to judge by and the step is marked as not run.
  if (copyMoved != originalMoved)
    change.found.push_back({copyMoved ? "the original changed" : "the copy changed", "macro " + std::to_string(copyMoved ? 1 : n + 1),
                            "unchanged", "    moved by (7, 5) and its hot point 0 dragged so, it is as it was; the same change of its " +
                                             std::string(copyMoved ? "copy" : "original") + " did\n"});
  if (!copyMoved && !originalMoved) change.notRun = "macro 1 moved and dragged stays as it was";
  return steps;
}

}  // namespace road
