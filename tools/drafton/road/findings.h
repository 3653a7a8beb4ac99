#pragma once

#include <string>
#include <utility>
#include <vector>

// What a check of a road step finds, one difference a finding: the check, the object it is found
// on and the kind of difference, so that a step's entry can accept that one difference of that one
// object while every other check of the step still counts.

namespace road {

struct Finding {
  Finding() = default;
  Finding(std::string check, std::string object, std::string what, std::string text, std::string how = "")
      : check(std::move(check)), object(std::move(object)), what(std::move(what)), text(std::move(text)), how(std::move(how)) {}
  std::string check;   // the check that found it: "document", "edited picture", "bill", ...
  std::string object;  // what it is found on: "macro 2", "object 14 (line)", "views[1]", "the copy"
  std::string what;    // the kind of difference: "texts placed otherwise", ".data.params", "count"
  std::string text;    // what it shows, lines of "    ..." each ending in a newline
  // Precisely what differs, which an entry that accepts the finding names: where a check sums up a
  // difference too long to show whole (a picture's changed items: how they moved, the box they take,
  // the words they read), that sum; else the text shown, on one line (Precisely).
  std::string how;
};

// The finding's `how`, else its text on one line (its lines joined by "; ").
std::string Precisely(const Finding& f);

using Findings = std::vector<Finding>;

inline void Add(Findings& to, Findings more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Every finding shown, under its check, object and kind.
std::string Shown(const Findings& findings, std::size_t most = 12);

}  // namespace road
