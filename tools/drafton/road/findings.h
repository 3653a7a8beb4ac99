#pragma once

#include <string>
#include <vector>

// What a check of a road step finds, one difference a finding: the check, the object it is found
// on and the kind of difference, so that a step's entry can accept that one difference of that one
// object while every other check of the step still counts.

namespace road {

struct Finding {
  std::string check;   // the check that found it: "document", "edited picture", "bill", ...
  std::string object;  // what it is found on: "macro 2", "object 14 (line)", "views[1]", "the copy"
  std::string what;    // the kind of difference: "texts placed otherwise", ".data.params", "count"
  std::string text;    // what it shows, lines of "    ..." each ending in a newline
};

using Findings = std::vector<Finding>;

inline void Add(Findings& to, Findings more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Every finding shown, under its check, object and kind.
std::string Shown(const Findings& findings, std::size_t most = 12);

}  // namespace road
