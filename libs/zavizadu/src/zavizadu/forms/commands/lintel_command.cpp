/*
 * Finds, draws and replaces the lintel schedule of the active drawing. The command reads the
 * schedule under edit, or else the one found in the document, into the dialog; after OK it removes
 * the old macro, draws a new one at the origin inside a temporary group, and then places it. The
 * group decides the outcome: it is deleted when drawing or placing fails, and fixed in the
 * document once the place is known. The attribute and the parameter block written while drawing
 * are what the search recognises later.
 */
#include "zavizadu/forms/commands/lintel_command.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "zavizadu/forms/commands/lintel_dialog.h"
#include "zavizadu/lintels/lintel_record.h"
#include "zavizadu/lintels/lintel_scheme.h"
#include "zavizadu/lintels/schedule_frame.h"
#include "zavizadu/lintels/lintel_strings.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/commands.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/draw_table.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/lib_attr.h"
#include "appbase/host/macro_param.h"
#include "appbase/host/obj_walkers.h"
#include "zavizadu/objects/host_queries.h"
#include "zavizadu/objects/table_cells.h"
#include "hostapi/automation.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/symmetry.h"
#include "ui/driver.h"

namespace zavizadu {
namespace {

namespace param = dt::automation::param;

constexpr int kScheduleTemporaryGroup = 1;
constexpr double kScheduleTextHeight = 5;
constexpr double kScheduleMarkColumn = 30, kScheduleSchemeColumn = 70, kScheduleHeaderRow = 17, kScheduleGroupRow = 40;
constexpr double kScheduleTitleRise = 5, kScheduleSchemeMargin = 5;
constexpr int kScheduleMacroType = 27;
// The phantom moves the schedule's group as a whole: base point, scale and angle in its drawing part.
constexpr int kPhantomKindProperty = 1;
constexpr int kPhantomMovedWhole = dt::kPhantomPlacedGroup;
constexpr int kPhantomBaseX = 1, kPhantomBaseY = 2, kPhantomScale = 3, kPhantomAngle = 4, kPhantomGroup = 5;
constexpr const char* kLintelNoPassword = "";
constexpr const char* kScheduleUnreadable =
    "Ведомость перемычек документа не читается: диалог откроется пустым, ведомость останется";

struct ScheduleTextSize {
  double width = 0, height = 0;
};

// A text's size at the schedule's height, measured on a probe that goes again.
ScheduleTextSize MeasureScheduleText(const appbase::DocumentDriver& document, const std::string& text) {
  ScheduleTextSize size;
  const dt::reference probe = document->DrawText(0, 0, 0, kScheduleTextHeight, 1, 0, text);
  // Without a probe the size stays 0 by 0, and a text centred with it starts at the middle of its
  // cell.
  if (probe == 0) return size;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  appbase::GetObjectGabarit(document, probe, x1, y1, x2, y2, size.width, size.height, false);
  // A host that gives a text no box still knows its length; its height is the one asked.
  if (size.width <= 0) size.width = document->TextLength(probe);
  if (size.height <= 0) size.height = kScheduleTextHeight;
  document->DeleteObject(probe);
  return size;
}

// Centres the text in its cell by the measured size: in the 70 wide column a text 20 wide starts
// 25 from the cell's left edge, and in the 17 high header row a text 5 high starts 6 above the
// cell's origin. A cell the table does not have gets no text.
void ScheduleTextInCell(const appbase::DocumentDriver& document, appbase::CDrawTable& table, int row, int column,
                   const std::string& text, const ScheduleTextSize& size) {
  double x = 0, y = 0;
  const appbase::CDrawTable::Line* line = GetCellOrigin(table, row, column, x, y);
  if (!line) return;
  const double width = table.Columns()[static_cast<std::size_t>(column)].size;
  document->DrawText(x + (width - size.width) / 2, y + (line->size - size.height) / 2, 0, kScheduleTextHeight, 1, 0,
                     text);
}

// The host leaves its edit of a macro that is gone through a macro made and dropped again.
void EndEditOfDeleted(const appbase::DocumentDriver& document) {
  if (!document->BeginMacro(1)) return;
  // One tiny line gives the passing macro some content before it is closed and deleted.
  document->DrawLine(0, 0, 0, 0.01, 1);
  if (const dt::reference made = document->EndText(); made != 0) document->DeleteObject(made);
}

}  // namespace

// Walks the attributes of the schedule's number and not the drawing's objects; each step also
// hands back the attribute's owner. The first owner that passes the checks ends the walk, so with
// several schedules in a drawing the host's order decides which one is taken.
dt::reference FindLintelSchedule() {
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!host || !document) return 0;
  const auto iterator = host->NewIterator();
  if (!iterator || !iterator->PrepareAttributes(0, 0, 0, 0, 0, kLintelScheduleAttr)) return 0;
  dt::reference found = 0;
  dt::reference owner = 0;
  for (dt::reference a = iterator->StepAttribute("F", &owner); a != 0 && found == 0;
       a = iterator->StepAttribute("N", &owner)) {
    if (owner == 0 || document->ObjectType(owner) != kScheduleMacroType) continue;
    std::string library, name;
    // The attribute alone is not enough: the macro's own block must also carry this command's
    // number and name the library.
    if (appbase::ReadMacroParamsDoc(owner, library, name, true) != static_cast<int>(kCmdLintels)) continue;
    if (library.find(kLintelScheduleLibrary) != std::string::npos) found = owner;
  }
  iterator->Delete();
  return found;
}

// Measures all texts, draws table and marks into one macro, then adds a scheme for each group and
// writes the record and attribute. The caller owns the returned group and must fix it or delete
// it. Empty results mean that nothing was left in the document.
DrawnSchedule DrawLintelSchedule(const appbase::DocumentDriver& document, CLintelSchedule& schedule,
                                 CLintelCatalog& catalog, double leaderHeight) {
  if (!document || schedule.groups.empty()) return {};
  std::vector<ScheduleTextSize> marks;
  for (const CLintelGroup& g : schedule.groups) marks.push_back(MeasureScheduleText(document, g.mark));
  // Everything is measured before the schedule is begun, so no probe lands in it.
  const std::string title = appbase::LoadLibString(kStrScheduleTitle);
  const std::string markHeader = appbase::LoadLibString(kStrScheduleMark);
  const std::string schemeHeader = appbase::LoadLibString(kStrScheduleScheme);
  const ScheduleTextSize titleSize = MeasureScheduleText(document, title);
  const ScheduleTextSize markHeaderSize = MeasureScheduleText(document, markHeader);
  const ScheduleTextSize schemeHeaderSize = MeasureScheduleText(document, schemeHeader);

  // Sheet millimetres in any view.
  const double viewScale = appbase::GetSheetScale();
  // Turns sheet millimetres into view units: at a view scale of 0.02 the factor is 50, so the 100
  // wide table covers 5000 units and still measures 100 on the sheet. A scale of 0 or less falls
  // back to 1.
  const double toSheet = viewScale > 0 ? 1 / viewScale : 1;
  document->PushLocalSystem(0, 0, 0, toSheet, toSheet);
  if (!document->BeginGroup(kScheduleTemporaryGroup)) {
    // The pushed system has to come off on this exit too, or whatever is drawn next would be
    // scaled by it.
    document->PopLocalSystem();
    return {};
  }
  document->BeginMacro(1);
  appbase::CDrawTable table;
  // One row for each group under the header row: three groups give 4 rows and a height of 17 + 3 *
  // 40 = 137.
  const int rows = static_cast<int>(schedule.groups.size()) + 1;
  table.SetLayoutBySizes(rows, 2, {kScheduleMarkColumn, kScheduleSchemeColumn}, kScheduleHeaderRow, kScheduleGroupRow);
  table.Draw(document, 0, 0, true, true, false, false, false);
  document->DrawText((table.Width() - titleSize.width) / 2, kScheduleTitleRise, 0, kScheduleTextHeight, 1, 0, title);
  ScheduleTextInCell(document, table, 0, 0, markHeader, markHeaderSize);
  ScheduleTextInCell(document, table, 0, 1, schemeHeader, schemeHeaderSize);
  for (std::size_t g = 0; g < schedule.groups.size(); ++g)
    ScheduleTextInCell(document, table, static_cast<int>(g) + 1, 0, schedule.groups[g].mark, marks[g]);
  // Closes the macro and gives its reference, which the schemes, the record and the attribute
  // below all need.
  const dt::reference schedulePart = document->EndText();

  for (std::size_t g = 0; g < schedule.groups.size(); ++g) {
    double x = 0, y = 0;
    // Row 0 is the header, so group g stands in row g + 1. A missing cell costs only that group's
    // scheme.
    if (!GetCellOrigin(table, static_cast<int>(g) + 1, 1, x, y)) continue;
    DrawScheduleScheme(document, schedule, g, x + kScheduleSchemeMargin, y + kScheduleSchemeMargin, schedulePart, leaderHeight,
                       catalog);
  }
  CLintelScheduleData record(schedule);
  // The command number in this block and the attribute set next are both checked by
  // FindLintelSchedule; a macro with only one of them is not found again.
  record.WriteToMacroDoc(schedulePart, static_cast<int>(kCmdLintels), "", "", true, false, false);
  appbase::CLibAttr(kLintelScheduleAttr, appbase::kAttrDouble)
      .SetValueOf(schedulePart, 1.0, GetLatPath().c_str(), 0, true, kLintelNoPassword);
  const dt::reference group = document->EndGroup();
  document->PopLocalSystem();
  return {schedulePart, group};
}

// The old schedule's place, side and groups have to be read while it still exists, and it is
// deleted only after the dialog's OK. The new one then takes over that place, or follows the
// cursor when there was none.
bool RunLintelSchedule() {
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!host || !document) return false;
  CDlgPerem dialog;
  // Both the edit mode and a macro under edit are required; otherwise the document is searched for
  // its schedule.
  const bool editing = dt::EditMacroMode() != 0 && dt::MacroUnderEdit() != 0;
  dt::reference old = editing ? dt::MacroUnderEdit() : FindLintelSchedule();
  double oldX = 0, oldY = 0, oldAngle = 0;
  // Where the old table lay, as the host's turns and mirrors left it: its frame and side, its height.
  bool oldTurnedOver = false;
  double oldHeight = 0;
  if (old != 0) {
    // The record fills this local schedule, which moves into the dialog only after a good read, so
    // a failed read leaves the dialog's schedule untouched.
    CLintelSchedule stored;
    CLintelScheduleData record(stored);
    if (!record.ReadFromMacroDoc(old) || !record.Readable()) {
      // A block that disagrees with its head is left as it is; a new schedule is made beside it.
      appbase::ShowWarning(kScheduleUnreadable);
      old = 0;
    } else {
      dialog.schedule = std::move(stored);
      dialog.catalog.ReloadPositions(dialog.schedule);
      document->ReadPlacement(old, oldX, oldY, oldAngle);
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0, w = 0, h = 0;
      appbase::GetObjectGabarit(document, old, x1, y1, x2, y2, w, h, false);
      // The middle of the box, compared with the base point and angle, shows on which side of its
      // base point the table lies.
      oldTurnedOver = ScheduleTurnedOver(oldX, oldY, oldAngle, (x1 + x2) / 2, (y1 + y2) / 2);
      // Only groups with lintels have a row in the drawn table: two of them give 17 + 2 * 40 = 97.
      const auto rows = std::count_if(dialog.schedule.groups.begin(), dialog.schedule.groups.end(),
                                      [](const CLintelGroup& g) { return !g.lintels.empty(); });
      oldHeight = kScheduleHeaderRow + kScheduleGroupRow * static_cast<double>(rows);
    }
  }
  // Cancelling leaves here, before anything in the document is removed.
  if (!dialog.DoModalOk()) return false;

  CLintelSchedule& schedule = dialog.schedule;
  const bool anyStored = std::any_of(schedule.groups.begin(), schedule.groups.end(),
                                     [](const CLintelGroup& g) { return !g.lintels.empty(); });

  // The groups the old schedule stood in hold the new one in its place.
  const std::vector<dt::reference> oldGroups = old != 0 ? StoredGroupsHolding(document, old) : std::vector<dt::reference>{};
  // The groups holding the old macro were collected just above, because they can't be asked for
  // once it is deleted.
  if (old != 0) {
    appbase::CLibAttr(kLintelScheduleAttr).DeleteAllOwn(old, 0, 0, 0, kLintelNoPassword);
    document->DeleteObject(old);
    if (editing) EndEditOfDeleted(document);
  }
  // When all groups were emptied, the old schedule is gone and none is drawn in its place; this
  // counts as success.
  if (!anyStored) return true;
  // Empty groups must go before drawing, since the table gives a row to each group it is handed.
  // At least one group remains here.
  schedule.RemoveEmptyGroups();

  const DrawnSchedule drawn = DrawLintelSchedule(document, schedule, dialog.catalog, dialog.LeaderHeight());
  const dt::reference schedulePart = drawn.macro, group = drawn.group;
  if (schedulePart == 0) {
    // A group can come back without its macro; it is dropped so that nothing temporary stays
    // behind.
    if (group != 0) document->DeleteObject(group);
    return false;
  }

  ScheduleFrame frame;
  if (old != 0) {
    // Where the old table lay, reading upright: a table is not shown mirrored or upside down.
    const double viewScale = appbase::GetSheetScale();
    const double toSheet = viewScale > 0 ? 1 / viewScale : 1;
    // The old height was counted in sheet millimetres, so it is scaled like the width to match the
    // old point, which is in view units.
    frame = UprightScheduleFrame(oldX, oldY, oldAngle, oldTurnedOver, (kScheduleMarkColumn + kScheduleSchemeColumn) * toSheet,
                                 oldHeight * toSheet);
    document->SetMacroPlacement(schedulePart, frame.x, frame.y, frame.angle, 0);
  } else {
    const auto request = host->NewParamStruct(param::kCursorRequest);
    const auto phantom = host->NewParamStruct(param::kPhantom);
    double x = 0, y = 0;
    bool given = false;
    // If either structure can't be made, the cursor is not run and the command ends as if no point
    // had been given.
    if (request && phantom) {
      request->Init();
      request->SetProperty(5, std::int32_t{0});
      phantom->Init();
      phantom->SetProperty(kPhantomKindProperty, std::int32_t{kPhantomMovedWhole});
      if (const auto drawing = phantom->PhantomParams()) {
        // The base point is 0, 0 because the table was drawn at the origin; the point picked is
        // thus where its origin goes.
        drawing->Init();
        drawing->SetProperty(kPhantomBaseX, 0.0);
        drawing->SetProperty(kPhantomBaseY, 0.0);
        drawing->SetProperty(kPhantomScale, 1.0);
        drawing->SetProperty(kPhantomAngle, 0.0);
        drawing->SetProperty(kPhantomGroup, static_cast<std::int32_t>(group));
      }
      given = document->RunCursor(*request, x, y, *phantom) != 0;
    }
    if (!given) {
      // No point: the new schedule goes again and the command says it made nothing.
      if (group != 0) document->DeleteObject(group);
      return false;
    }
    document->SetMacroPlacement(schedulePart, x, y, 0, 0);
  }
  // The group is fixed only now that the place is settled; the failing exits above delete it
  // instead.
  if (group != 0) document->FixGroup(group);
  // The edit's replacement of a mirrored schedule takes its mirror: the host turns it over in its own x
  // axis at the edit's end. It is turned over here first, so that it reads as drawn.
  if (old != 0 && dt::GetMacroMirrored(schedulePart)) {
    // The mirror axis runs through the table's base point along its own x direction, given by a
    // second point one unit away: at 90 degrees that is the point straight above.
    const double a = frame.angle * M_PI / 180.0;
    dt::SymmetryObj(schedulePart, frame.x, frame.y, frame.x + std::cos(a), frame.y + std::sin(a), false);
  }
  if (group != 0 && !oldGroups.empty()) {
    // The new objects join the old groups while the carrying group still holds them. It is then
    // dissolved before it is deleted, so that the deletion does not take the schedule along.
    for (const dt::reference g : oldGroups) document->AddToGroup(g, group);
    document->DissolveGroup(group, 0);
    document->DeleteObject(group);
  }
  return true;
}

}  // namespace zavizadu
