#pragma once

#include <string>
#include <vector>

#include "dadezuvo/grouplines/group_state.h"

namespace dadezuvo {

// Roman numerals, built digit by digit: 1 "I", 4 "IV", 9 "IX", 14 "XIV".
std::string RomanNumeral(int value);

// The switching marks of a group: a switch gets a column of numerals, one per switching group, and
// each consumer the numeral of its group. Old marks go when the marker ends.
class CSwitchMarker {
 public:
  // `dimC` is the distance C of the marks (mm on paper), `viewScale` the current view's scale.
  CSwitchMarker(bool on, double dimC, double viewScale);
  ~CSwitchMarker();
  CSwitchMarker(const CSwitchMarker&) = delete;
  CSwitchMarker& operator=(const CSwitchMarker&) = delete;

  void MarkSwitch(dt::reference object) { MarkOne(object, true); }
  void MarkConsumer(dt::reference object) { MarkOne(object, false); }
  struct CNumeral {
    double switchId = 0;
    int group = 0;
    std::string text;
  };
  const std::vector<CNumeral>& Numerals() const { return numerals_; }
  // The marks written: the marked object and its text.
  struct CWritten {
    dt::reference object = 0;
    std::string text;
  };
  const std::vector<CWritten>& Written() const { return written_; }

 private:
  void MarkOne(dt::reference object, bool switchMode);
  bool on_;
  double dimC_, viewScale_;
  std::vector<CNumeral> numerals_;
  std::vector<CWritten> written_;
  std::vector<dt::reference> old_;
  std::vector<dt::reference> renewed_;
};

// Marks the reached switches, then the reached consumers (marking off removes the marks).
std::vector<CSwitchMarker::CWritten> MarkSwitchingGroups(const CGroupState& state, bool on, double dimC,
                                                         double viewScale);
// The text that marks the object (mark tag within 0.1 of its identifier); 0 when none.
dt::reference FindSwitchMark(double id);
// Removes the object's mark and its marked flag.
void RemoveSwitchMark(dt::reference object);

inline constexpr double kMarkTextHeight = 3.5;  // mm on paper

}  // namespace dadezuvo
