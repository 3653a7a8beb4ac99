#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "hostapi/automation.h"

// The row engine of the reinforcement drawings: rows of equal bars laid at a step between two corners
// of a rectangle. The first bar of a run is drawn, the others are copies of it; a simplified drawing
// gets empty placeholder members so that the row's group still holds the real number of bars.
namespace zavizadu {

struct RowPoint {
  double x = 0.0;
  double y = 0.0;
};

// What a row of bars in a plan and a row of bar sections both are: a mark and diameter at a step from
// start to end, in a document.
struct RowSpecBase {
  appbase::DocumentDriver document;
  bool alongY = false;  // the row advances along y (bars lie along x)
  bool startSideA = false;
  bool startSideB = false;
  std::string mark;
  int diameter = 0;
  int step = 0;
  double minStepFraction = 0.0;
  RowPoint start, end;
};

struct BarRowSpec : RowSpecBase {
  bool drawStartBar = true;
  bool drawEndBar = true;
  bool firstLastOnly = false;
  bool specFlag = false;
  int lineStyle = 1;
  int targetCount = 0;
  bool draw = true;
  bool doubleTarget = false;
};

struct SectionRowSpec : RowSpecBase {
  double startShift = 0.0;  // in bar radii
  double endShift = 0.0;
  bool drawStartBar = true;
  bool drawEndBar = true;
  bool bothEdges = false;
  bool firstLastOnly = false;
  int lineStyle = 1;
  int barLength = 0;  // below 1 switches placeholders off
  bool specFlag = false;
  int targetCount = 0;
  bool draw = true;
};

// A row of one mark and diameter from a to b, started from side A: the fields the views set alike.
template <class Spec>
Spec RowOfBars(const appbase::DocumentDriver& document, const std::string& mark, int diameter, int step, bool alongY,
               double minStepFraction, int lineStyle, RowPoint a, RowPoint b) {
  Spec row;
  row.document = document;
  row.alongY = alongY;
  row.startSideA = true;
  row.startSideB = false;
  row.mark = mark;
  row.diameter = diameter;
  row.step = step;
  row.minStepFraction = minStepFraction;
  row.start = a;
  row.end = b;
  row.lineStyle = lineStyle;
  return row;
}

struct BarRunSpec {
  appbase::DocumentDriver document;
  bool alongY = false;
  int direction = 1;  // +1 from the start corner, -1 from the end corner
  std::string mark;
  int diameter = 0;
  int step = 0;
  bool section = false;
  RowPoint start, end;
  double startShift = 0.0;
  double lastShift = 0.0;
  int steps = -1;  // positions 0..steps; negative: an empty run
  bool drawFirst = true;
  bool drawLast = true;
  bool firstLastOnly = false;
  bool specFlag = false;
  int lineStyle = 1;
  int barLength = -1;  // below 1: the rectangle's extent across the row
  bool draw = true;
};

struct MarkedBar {
  dt::reference copy = 0;
  std::string mark;
  std::int32_t diameter = 0;
  std::int32_t length = 0;
  std::uint8_t flag = 0;
  std::int32_t style = 0;
};

// Copies of the first bars of runs with their marks, for the bar tables.
class CMarkedBarList {
 public:
  // A copy of the bar in place, through the host's buffer or by record 126.
  void Register(const appbase::DocumentDriver& document, dt::reference bar, const std::string& mark, int diameter,
                int length, std::uint8_t flag, int style, bool throughBuffer);
  dt::reference Copy(const appbase::DocumentDriver& document, dt::reference object, bool throughBuffer);
  const std::vector<MarkedBar>& Items() const { return items_; }
  // The copies stand in the drawing beside the bars: the drawing's owner deletes them when done.
  void Release(const appbase::DocumentDriver& document);

 private:
  std::vector<MarkedBar> items_;
  std::shared_ptr<dt::automation::IParamStruct> copyRecord_;
};

class CBarRows {
 public:
  // `copyThroughBuffer` starts as the inverse of the library's "copy objects another way" setting.
  explicit CBarRows(bool copyThroughBuffer = true) : copyThroughBuffer(copyThroughBuffer) {}

  // The row group, 0 when nothing was drawn.
  dt::reference LayoutBarRow(const BarRowSpec& row);
  // A group holding the rows of sections (always made).
  dt::reference LayoutSectionRows(const SectionRowSpec& row);
  void DrawBarRun(const BarRunSpec& run, dt::reference& group);
  void AddPlaceholderBars(const appbase::DocumentDriver& document, dt::reference& group, int n,
                          const std::string& mark, int diameter, int length);
  bool MarksOn() const { return specMode != 0; }
  void ReleaseMarkedBars(const appbase::DocumentDriver& document) {
    elevation.Release(document);
    sections.Release(document);
    placeholders.Release(document);
  }

  // Positions processed since the caller last reset it.
  int count = 0;
  int barLength = 0;
  dt::reference currentBar = 0;
  bool firstPending = true;
  RowPoint basePoint;
  // Goes only from on to off: a paste that yields no macro turns it off for good.
  bool copyThroughBuffer = true;
  int specMode = 0;

  CMarkedBarList elevation, sections, placeholders;

 private:
  dt::reference CopyFromBuffer(const appbase::DocumentDriver& document);
  dt::reference CopyByRecord(const appbase::DocumentDriver& document, RowPoint target);
  void PutIntoBuffer(const appbase::DocumentDriver& document, dt::reference bar);
  std::shared_ptr<dt::automation::IParamStruct> copyRecord_;
};

}  // namespace zavizadu
