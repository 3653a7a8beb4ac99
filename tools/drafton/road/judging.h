#pragma once

#include <string>
#include <vector>

#include "findings.h"

// A step's findings judged by the entries that name its differences.

namespace road {

// One difference of one object that a step of one example rightly shows (or shows for a fault not
// mended yet): the step ("reopen", "edit", "copy", "delete", "mirror in x", "mirror in y", "mirror
// slanted", "rotate", "copy all", "copies deleted", "copy changed"), the check that finds it, the object it is found on and the kind of difference,
// as the road's findings name them, and why.
struct Accepted {
  constexpr Accepted(const char* example, const char* step, const char* check, const char* object, const char* what,
                     const char* reason, const char* how = "")
      : example(example), step(step), check(check), object(object), what(what), reason(reason), how(how) {}
  const char* example;
  const char* step;
  const char* check;
  const char* object;
  const char* what;
  const char* reason;
  // The difference itself, as the finding states it precisely (Precisely): the field's values or
  // the items' move, box and words. A finding of the same check, object and kind that differs
  // otherwise is not this one.
  const char* how;
};

struct Verdict {
  bool ok = false;
  std::string shown;  // the step's lines of the road's output
};

// Each finding an entry accepts (its check, object, kind and precise difference all the entry's) is shown as expected, or
// as an open fault; any other finding fails the step, and so does an entry that accepts none (it no
// longer holds).
Verdict Judge(const std::string& step, const Findings& found, const std::vector<Accepted>& rightlyDiffering,
              const std::vector<Accepted>& openFaults, const std::string& notRun = "");

}  // namespace road
