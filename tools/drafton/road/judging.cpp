/*
 * Matches a step's findings against one joined list of entries, then builds the verdict's text
 * from the failing findings, the unmatched entries and the accepted differences, in that order.
 */
#include "judging.h"

#include <sstream>

namespace road {

Verdict Judge(const std::string& step, const Findings& found, const std::vector<Accepted>& rightlyDiffering,
              const std::vector<Accepted>& openFaults, const std::string& notRun) {
  // Order matters: an index from rightlyDiffering.size() on means an open fault, so with 2 and 1
  // entries k == 2 is one.
  std::vector<const Accepted*> entries;
  for (const Accepted& e : rightlyDiffering) entries.push_back(&e);
  for (const Accepted& e : openFaults) entries.push_back(&e);
  std::vector<bool> used(entries.size(), false);
  Findings failing;
  std::ostringstream known;
  for (const Finding& f : found) {
    std::size_t k = 0;
    const std::string how = Precisely(f);
    const auto accepts = [&](const Accepted& e) {
      // A null how counts as empty, so it matches only a finding whose precise form is empty too.
      return f.check == e.check && f.object == e.object && f.what == e.what && how == (e.how ? e.how : "");
    };
    while (k < entries.size() && !accepts(*entries[k])) ++k;
    if (k == entries.size()) {
      failing.push_back(f);
      continue;
    }
    // One entry may accept several findings, but the first match wins: a duplicate entry stays
    // unused and fails the step below.
    used[k] = true;
    known << "  " << (k >= rightlyDiffering.size() ? "an open fault" : "as expected") << " (" << entries[k]->reason
          << "):\n" << Shown({f}, 1);
  }
  Verdict v;
  v.ok = failing.empty();
  std::ostringstream stale;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (used[k]) continue;
    const Accepted& e = *entries[k];
    stale << "  its entry (" << e.check << ", " << e.object << ", " << e.what << ", precisely " << (e.how ? e.how : "")
          << ": \"" << e.reason << "\") no longer holds: remove it\n";
    v.ok = false;
  }
  // An unmatched entry fails even a step without findings, run or not.
  if (found.empty() && stale.str().empty())
    v.shown = step + ": " + (notRun.empty() ? "ok" : "not run: " + notRun) + "\n";
  else
    v.shown = step + ": " + (v.ok ? "ok, its differences as expected" : "FAILS") + "\n" + Shown(failing, 400) +
              stale.str() + known.str();
  return v;
}

}  // namespace road
