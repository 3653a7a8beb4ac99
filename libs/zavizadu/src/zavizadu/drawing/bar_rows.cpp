/*
 * Lays rows of bars or bar sections by splitting each row into a forward run from its start and a
 * backward run from its end. DrawBarRun steps through the positions of one run, draws a bar where
 * one is pending and copies it to the rest. The current bar, its base point and the pending flag
 * are members, so the backward run can go on copying the forward run's bar. The count rises over
 * both runs, and afterwards empty placeholder macros fill the group up to the wanted number.
 */
#include "zavizadu/drawing/bar_rows.h"

#include <cmath>

#include "zavizadu/drawing/bar_primitives.h"
#include "zavizadu/drawing/bar_runs.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/automation_params.h"

namespace zavizadu {
namespace {

namespace param = dt::automation::param;

constexpr int kKeptGroup = 0;
constexpr int kDissolveKeep = 0;
constexpr int kBarMacro = 1;
constexpr int kPlaceholderMacro = 0;
constexpr std::int32_t kRowsSolidFill = 0;

// Properties 3 and 4 are the point copied from, 5 and 6 the point copied to; left at zero they
// copy in place, as CMarkedBarList::Copy needs. Null when the host gives no record, and callers
// then ask again at their next copy.
std::shared_ptr<dt::automation::IParamStruct> RowsNewCopyRecord() {
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  auto record = host ? host->NewParamStruct(param::kCopyTransform) : nullptr;
  if (!record) return nullptr;
  record->Init();
  record->SetProperty(7, 1.0);
  record->SetProperty(9, std::int32_t{1});
  record->SetProperty(10, std::int32_t{1});
  record->SetProperty(8, 0.0);
  for (int p = 3; p <= 6; ++p) record->SetProperty(p, 0.0);
  return record;
}

// The object alone in a temporary group, copied into the host's buffer.
void RowsToBuffer(const appbase::DocumentDriver& document, dt::reference object) {
  // The group is opened and closed empty just to get a reference; the object joins it afterwards.
  document->BeginGroup(kKeptGroup);
  const dt::reference group = document->EndGroup();
  if (group == 0) return;
  document->AddToGroup(group, object);
  document->CopyToBuffer(group, appbase::kBufferCopy);
  // Dissolved before it is deleted, so that the object outlives its temporary group: callers go on
  // using it.
  document->DissolveGroup(group, kDissolveKeep);
  document->DeleteObject(group);
}

// The first macro of a paste of the buffer; the pasted group itself goes.
dt::reference RowsPasteMacro(const appbase::DocumentDriver& document) {
  const dt::reference pasted = document->PasteBuffer();
  if (pasted == 0) return 0;
  document->FixGroup(pasted);
  // Looked up while the pasted group still holds its members, since the group is dissolved next.
  const dt::reference macro = appbase::FindFirstMacro(document, pasted);
  document->DissolveGroup(pasted, kDissolveKeep);
  document->DeleteObject(pasted);
  return macro;
}

dt::reference RowsNewGroupWith(const appbase::DocumentDriver& document, dt::reference object) {
  document->BeginGroup(kKeptGroup);
  const dt::reference group = document->EndGroup();
  if (group != 0 && object != 0) document->AddToGroup(group, object);
  return group;
}

}  // namespace

void CMarkedBarList::Register(const appbase::DocumentDriver& document, dt::reference bar, const std::string& mark,
                              int diameter, int length, std::uint8_t flag, int style, bool throughBuffer) {
  if (!document || bar == 0 || !document->Exists(bar)) return;
  // An entry is kept even when the copy failed and its reference is 0; Release skips the deletion
  // for it.
  items_.push_back({Copy(document, bar, throughBuffer), mark, diameter, length, flag, style});
}

void CMarkedBarList::Release(const appbase::DocumentDriver& document) {
  for (const MarkedBar& item : items_) {
    if (document && item.copy != 0) document->DeleteObject(item.copy);
  }
  items_.clear();
}

dt::reference CMarkedBarList::Copy(const appbase::DocumentDriver& document, dt::reference object, bool throughBuffer) {
  if (throughBuffer) {
    RowsToBuffer(document, object);
    return RowsPasteMacro(document);
  }
  if (!copyRecord_) copyRecord_ = RowsNewCopyRecord();
  if (!copyRecord_) return 0;
  copyRecord_->SetProperty(2, std::int32_t{object});
  return document->CopyByTransform(*copyRecord_);
}

void CBarRows::PutIntoBuffer(const appbase::DocumentDriver& document, dt::reference bar) { RowsToBuffer(document, bar); }

// After a failed paste the later copies go by the record instead of trying the buffer again.
dt::reference CBarRows::CopyFromBuffer(const appbase::DocumentDriver& document) {
  const dt::reference macro = RowsPasteMacro(document);
  if (macro == 0) copyThroughBuffer = false;
  return macro;
}

dt::reference CBarRows::CopyByRecord(const appbase::DocumentDriver& document, RowPoint target) {
  if (!copyRecord_) copyRecord_ = RowsNewCopyRecord();
  if (!copyRecord_) return 0;
  // Source, base point and target are set anew for each copy because the record is reused.
  copyRecord_->SetProperty(3, basePoint.x);
  copyRecord_->SetProperty(4, basePoint.y);
  copyRecord_->SetProperty(5, target.x);
  copyRecord_->SetProperty(6, target.y);
  copyRecord_->SetProperty(2, std::int32_t{currentBar});
  return document->CopyByTransform(*copyRecord_);
}

void CBarRows::DrawBarRun(const BarRunSpec& run, dt::reference& group) {
  const appbase::DocumentDriver& document = run.document;
  // A run that is only counted ignores firstLastOnly, so count then gives all positions: with
  // steps 5 it is 6, against 2 when just the ends are drawn.
  const bool firstLastOnly = run.draw && run.firstLastOnly;
  // A forward run starts with a freshly drawn bar. A backward run given the forward run's group
  // keeps copying that bar; it draws its own only when the group is still 0.
  if (run.direction == 1 || group == 0) firstPending = true;
  if (run.barLength >= 1)
    barLength = run.barLength;
  else
    barLength = static_cast<int>((run.alongY ? std::fabs(run.start.x - run.end.x) : std::fabs(run.start.y - run.end.y)) + 0.5);
  if (run.steps < 0) return;
  // A step below one would lay every position on the first: the rules count no such row.
  if (run.step < kMinLayingStep && run.steps > 0) return;
  const double r = BarRadius(run.diameter);
  const bool marks = MarksOn();
  for (int p = 0; p <= run.steps; ++p) {
    if (p == run.steps && !run.drawLast) break;
    if (p == 0 && !run.drawFirst) {
      // The loop's own increment follows, so steps - 1 leads straight to the last position. The
      // jump after a laid first bar, further down, works the same way.
      if (firstLastOnly && run.steps > 0) p = run.steps - 1;
      continue;
    }
    RowPoint at;
    double moving;
    const double from = run.alongY ? run.start.y : run.start.x;
    const double to = run.alongY ? run.end.y : run.end.x;
    // With step 200, position 2 is 400 from the start corner at 0 in a forward run, or 2600 from
    // an end corner at 3000 in a backward one.
    moving = run.direction == 1 ? from + static_cast<double>(p) * run.step : to - static_cast<double>(p) * run.step;
    // Shifts are in radii and follow the run's direction: for diameter 16 and shift 1 the first
    // bar stands at 8 going forward and at 2992 going backward from 3000.
    if (p == 0) moving += run.direction * r * run.startShift;
    if (p == run.steps) moving += run.direction * r * run.lastShift;
    if (run.alongY)
      at = {run.start.x, moving};
    else
      at = {moving, run.start.y};

    if (run.draw && document) {
      if (firstPending) {
        // DrawBarLine draws along x, so bars of a row that advances along x are turned to lie
        // along y. Sections need no turning.
        const double angle = !run.section && !run.alongY ? 90.0 : 0.0;
        dt::reference bar = 0;
        if (!run.section) {
          bar = DrawBarLine(document, at.x, at.y, angle, run.mark, run.diameter, barLength, run.lineStyle, marks);
          if (marks) elevation.Register(document, bar, run.mark, run.diameter, barLength, 0, run.lineStyle, copyThroughBuffer);
        } else {
          // The circle and its solid fill are wrapped in a macro, which is what RowsPasteMacro
          // looks for in a paste. The first EndText closes the fill, the second the macro.
          document->BeginMacro(kBarMacro);
          document->DrawCircle(0, 0, r, run.lineStyle);
          document->BeginColourFill(kRowsSolidFill);
          document->DrawCircle(0, 0, r, run.lineStyle);
          document->EndText();
          bar = document->EndText();
          if (bar != 0 && marks)
            AttachBarSpec(document, bar, run.mark, run.diameter, barLength, BarSpecKind(true, run.lineStyle));
          if (marks) sections.Register(document, bar, run.mark, run.diameter, barLength, 0, run.lineStyle, copyThroughBuffer);
        }
        // If the host drew nothing, firstPending stays set and the next position tries to draw the
        // bar, though this position is counted all the same.
        if (bar != 0) {
          document->SetMacroPlacement(bar, at.x, at.y, angle, appbase::kPlaceAt);
          // Comes after Register, which uses the same buffer for its own copy; from here on the
          // buffer must hold this bar for the positions that follow.
          if (copyThroughBuffer && marks) PutIntoBuffer(document, bar);
          group = RowsNewGroupWith(document, bar);
          currentBar = bar;
          basePoint = at;
          firstPending = false;
        }
      } else if (currentBar != 0) {
        dt::reference copy = 0;
        if (marks && copyThroughBuffer) {
          copy = CopyFromBuffer(document);
          if (copy != 0) {
            double px, py, angle = 0.0;
            // Read for the angle alone: the paste keeps its own turning and just its position is
            // replaced.
            document->ReadPlacement(copy, px, py, angle);
            document->SetMacroPlacement(copy, at.x, at.y, angle, appbase::kPlaceAt);
          }
        }
        // A paste that failed just above has already cleared copyThroughBuffer, so the same
        // position is tried by record at once. Without marks both routes are skipped and
        // CopyObject does the work.
        if (copy == 0 && marks && !copyThroughBuffer) copy = CopyByRecord(document, at);
        // A paste that yields no macro: copied by 41, so that a counted position is never left empty.
        if (copy == 0)
          copy = document->CopyObject(currentBar, basePoint.x, basePoint.y, 0.0, at.x - basePoint.x, at.y - basePoint.y);
        // The host's copies carry no specification objects: each copy gets its own.
        if (copy != 0 && marks)
          AttachBarSpec(document, copy, run.mark, run.diameter, barLength, BarSpecKind(run.section, run.lineStyle));
        if (copy != 0 && group != 0) document->AddToGroup(group, copy);
      }
    }
    // Counts positions, not objects: it also rises when nothing is drawn or a copy fails.
    ++count;
    if (firstLastOnly && p == 0) {
      if (run.steps == 0) break;
      p = run.steps - 1;
    }
  }
  if (run.direction == -1) firstPending = true;
}

// Placeholders are empty macros at the origin that carry specification data only. Each one raises
// count, so a row with 2 bars and a target of 20 gets 18 and ends at 20.
void CBarRows::AddPlaceholderBars(const appbase::DocumentDriver& document, dt::reference& group, int n,
                                  const std::string& mark, int diameter, int length) {
  if (group == 0 || !MarksOn() || !document) return;
  dt::reference first = 0;
  for (int i = 0; i < n; ++i) {
    ++count;
    dt::reference placeholder = 0;
    // The first placeholder is made and the others are copied from it; while making it fails, each
    // further turn tries again.
    if (i == 0 || first == 0) {
      document->BeginMacro(kPlaceholderMacro);
      placeholder = document->EndText();
      if (placeholder == 0) continue;
      AttachBarSpec(document, placeholder, mark, diameter, length, kSpecThickLine);
      document->SetMacroPlacement(placeholder, 0, 0, 0, appbase::kPlaceAt);
      placeholders.Register(document, placeholder, mark, diameter, length, 0, 0, copyThroughBuffer);
      if (copyThroughBuffer) PutIntoBuffer(document, placeholder);
      first = placeholder;
    } else {
      if (copyThroughBuffer) placeholder = CopyFromBuffer(document);
      // Also catches a failed paste; the zero offset leaves the copy on the first placeholder.
      if (placeholder == 0) placeholder = document->CopyObject(first, 0, 0, 0.0, 0, 0);
      if (placeholder != 0) AttachBarSpec(document, placeholder, mark, diameter, length, kSpecThickLine);
    }
    if (placeholder != 0) document->AddToGroup(group, placeholder);
  }
}

dt::reference CBarRows::LayoutBarRow(const BarRowSpec& row) {
  const double length = row.alongY ? std::fabs(row.start.y - row.end.y) : std::fabs(row.start.x - row.end.x);
  // Reset once for the row, so both runs add to the same count that is compared with the target
  // below.
  count = 0;
  const BarRuns runs = SplitRuns(row.startSideA, row.startSideB, row.diameter, row.step, row.minStepFraction, length);
  dt::reference group = 0;
  BarRunSpec run;
  run.document = row.document;
  run.alongY = row.alongY;
  run.mark = row.mark;
  run.diameter = row.diameter;
  run.step = row.step;
  run.start = row.start;
  run.end = row.end;
  run.firstLastOnly = row.firstLastOnly;
  run.specFlag = row.specFlag;
  run.lineStyle = row.lineStyle;
  run.draw = row.draw;
  run.direction = 1;
  run.steps = runs.first;
  run.drawFirst = row.drawStartBar;
  // If the backward run is empty, this run's last position closes the row and follows drawEndBar.
  // Otherwise it is an inner bar and is drawn whatever the end flags say. The backward run mirrors
  // this with drawStartBar.
  run.drawLast = runs.second < 0 ? row.drawEndBar : true;
  DrawBarRun(run, group);
  run.direction = -1;
  run.steps = runs.second;
  run.drawFirst = row.drawEndBar;
  run.drawLast = runs.first < 0 ? row.drawStartBar : true;
  DrawBarRun(run, group);
  const bool doubleTarget = row.doubleTarget && row.draw && row.targetCount <= 0;
  // An explicit targetCount takes precedence. Without one, 8 laid bars give a target of 16 and so
  // 8 placeholders.
  const int target = doubleTarget ? 2 * count : row.targetCount;
  if (target > 0 && count < target && row.specFlag && MarksOn() && row.draw)
    AddPlaceholderBars(row.document, group, target - count, row.mark, row.diameter, barLength);
  return group;
}

dt::reference CBarRows::LayoutSectionRows(const SectionRowSpec& row) {
  const appbase::DocumentDriver& document = row.document;
  const double length = row.alongY ? std::fabs(row.start.y - row.end.y) : std::fabs(row.start.x - row.end.x);
  // Signed, so the second row moves towards the opposite edge whichever corner is the start.
  const double across = row.alongY ? row.end.x - row.start.x : row.end.y - row.start.y;
  const bool specFlag = row.barLength >= 1 && row.specFlag;
  const BarRuns runs = SplitRuns(row.startSideA, row.startSideB, row.diameter, row.step, row.minStepFraction, length);
  dt::reference result = 0;
  if (document) {
    document->BeginGroup(kKeptGroup);
    result = document->EndGroup();
  }
  // Not reset between the passes: with bothEdges the target is compared with the sections of both
  // rows together.
  count = 0;
  for (int pass = 0; pass < (row.bothEdges ? 2 : 1); ++pass) {
    BarRunSpec run;
    run.document = document;
    run.alongY = row.alongY;
    run.mark = row.mark;
    run.diameter = row.diameter;
    run.step = row.step;
    run.section = true;
    run.start = row.start;
    // The end is brought onto the start's edge, so the row runs along one side. From (0, 0) to
    // (300, 3000) along y, the first pass runs at x = 0 and the second at x = 300.
    run.end = row.alongY ? RowPoint{row.start.x, row.end.y} : RowPoint{row.end.x, row.start.y};
    if (pass == 1) {
      const double dx = row.alongY ? across : 0.0, dy = row.alongY ? 0.0 : across;
      run.start = {run.start.x + dx, run.start.y + dy};
      run.end = {run.end.x + dx, run.end.y + dy};
    }
    run.firstLastOnly = row.firstLastOnly;
    run.specFlag = specFlag;
    run.lineStyle = row.lineStyle;
    run.barLength = row.barLength;
    run.draw = row.draw;
    dt::reference group = 0;
    run.direction = 1;
    run.steps = runs.first;
    run.startShift = row.startShift;
    // With no backward run, the last section here takes the end side's shift, negated because this
    // run moves towards that end: endShift 1 and diameter 16 move it back by 8.
    run.lastShift = runs.second < 0 ? -row.endShift : 0.0;
    run.drawFirst = row.drawStartBar;
    run.drawLast = runs.second < 0 ? row.drawEndBar : true;
    DrawBarRun(run, group);
    run.direction = -1;
    run.steps = runs.second;
    run.startShift = row.endShift;
    run.lastShift = runs.first < 0 ? -row.startShift : 0.0;
    run.drawFirst = row.drawEndBar;
    run.drawLast = runs.first < 0 ? row.drawStartBar : true;
    DrawBarRun(run, group);
    // The pass's group is temporary: it is added to the result, then dissolved before deletion so
    // that its sections remain. When nothing is drawn the group stays 0 and this is skipped.
    if (document && group != 0 && document->GroupHasObjects(group) != 0) {
      if (row.draw && result != 0) document->AddToGroup(result, group);
      document->DissolveGroup(group, kDissolveKeep);
      document->DeleteObject(group);
    }
  }
  if (row.targetCount > 0 && count < row.targetCount && specFlag && MarksOn() && row.draw)
    AddPlaceholderBars(document, result, row.targetCount - count, row.mark, row.diameter, row.barLength);
  return result;
}

}  // namespace zavizadu
