#include "judging.h"

#include <gtest/gtest.h>

namespace {

using road::Accepted;
using road::Finding;

// A level mark whose value rightly follows its level: the entry names that mark and that difference.
const Accepted kValue{"symbols", "mirror in y", "dragged picture", "macro 2", "texts changed", "its value follows its level",
                      "text \"+1.500\" 3.5 -> text \"-1.500\" 3.5"};

Finding Of(const char* check, const char* object, const char* what,
           const char* how = "text \"+1.500\" 3.5 -> text \"-1.500\" 3.5") {
  return {check, object, what, "    ...\n", how};
}

TEST(RoadJudging, AnEntryAcceptsItsOneDifferenceOfItsOneObjectAndNoOther) {
  struct Case {
    const char* name;
    std::vector<Finding> found;
    bool ok;
  };
  const Case cases[] = {
      {"its difference alone", {Of("dragged picture", "macro 2", "texts changed")}, true},
      // The mark's shelf drawn otherwise is another difference, its neighbour's value another object,
      // the same difference in the bill another check: each fails the step beside the accepted one.
      {"and its drawing", {Of("dragged picture", "macro 2", "texts changed"), Of("dragged picture", "macro 2", "drawn otherwise")}, false},
      {"and another macro", {Of("dragged picture", "macro 2", "texts changed"), Of("dragged picture", "macro 3", "texts changed")}, false},
      {"and another check", {Of("dragged picture", "macro 2", "texts changed"), Of("moved boxes", "macro 2", "texts changed")}, false},
      // The same kind of difference of the same mark, otherwise: a wrong height is not its difference.
      {"another value", {Of("dragged picture", "macro 2", "texts changed", "text \"+1.500\" 3.5 -> text \"-1.400\" 3.5")}, false},
      // An entry that accepts nothing no longer holds.
      {"nothing to accept", {}, false},
  };
  for (const Case& c : cases) {
    const road::Verdict v = road::Judge("mirror in y", c.found, {kValue}, {});
    EXPECT_EQ(v.ok, c.ok) << c.name << "\n" << v.shown;
  }
  const road::Verdict v = road::Judge("mirror in y", cases[1].found, {kValue}, {});
  EXPECT_NE(v.shown.find("FAILS\n  dragged picture, macro 2, drawn otherwise:"), std::string::npos) << v.shown;
  EXPECT_NE(v.shown.find("as expected (its value follows its level)"), std::string::npos) << v.shown;
}

TEST(RoadJudging, AnOpenFaultIsShownAndPassesUntilMended) {
  const Accepted open{"pipes", "mirror in x", "moved boxes", "macro 1", "not moved with the drawing", "the move joins again",
                      "text \"+1.500\" 3.5 -> text \"-1.500\" 3.5"};
  const road::Verdict shown = road::Judge("mirror in x", {Of("moved boxes", "macro 1", "not moved with the drawing")}, {}, {open});
  EXPECT_TRUE(shown.ok);
  EXPECT_NE(shown.shown.find("an open fault (the move joins again)"), std::string::npos) << shown.shown;
  EXPECT_FALSE(road::Judge("mirror in x", {}, {}, {open}).ok);
  EXPECT_EQ(road::Judge("copy", {}, {}, {}, "no macro to copy").shown, "copy: not run: no macro to copy\n");
}

}  // namespace
