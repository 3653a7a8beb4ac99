/*
 * Answers, from constant tables, which edits ask for more than OK and which differences of a step
 * are known and explained, so that a check can tell them from new ones. EditAskingMore looks up
 * one edit by example, library and command; RightlyDiffering and OpenFaults gather the entries of
 * one example's step, sharing the filter Of. The delete step gets further entries, built at each
 * call from a compact table of steel members. Nothing here is changed at run time, and the calls
 * need no order among themselves. The texts of an entry are literals or static strings, so what
 * the lookups hand out stays valid after they return.
 */
#include "expected_steps.h"

#include <algorithm>
#include <span>
#include <string>

namespace road {
namespace {

// The edits that ask more than OK, as running them showed. They are left out of the unchanged-edit
// check (and never chosen for the copy). An example's macros an entry names are run until one asks
// more than OK (one that asks only OK is checked as any other): an entry none of whose macros asks
// more fails the test, as a stale difference does.
constexpr EditLeftOut kEditsAskingMore[] = {
    {"", "Boltset", 4002, "asks for the position leader's line: request cursor \"Укажите позиционную линию выноски\""},
    {"", "Utilnet", 2, "asks for the run's points: request cursor \"Введите длину участка, задайте угол, укажите или задайте начальную или конечную точку\""},
    {"", "Utilnet", 5, "asks where the element goes: request placement \"Элемент\""},
    {"", "Utilnet", 6, "asks where the element goes: request placement \"Элемент\""},
    {"", "Utilnet", 7, "asks where the element goes: request placement \"Элемент\""},
    {"", "Utilnet", 8, "asks where the element goes: request placement \"Элемент\""},
    // These examples save a floor plan or an axonometric scheme, where an element's form (TConRectDlg,
    // TThreeRectDlg, TShiftRectDlg, TCutRectDlg, TReshetkaDlg, TVentCnlDlg) only shows the element.
    {"vediruvavor-107-scheme", "Vediruvavor", 0, "on a scheme the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"vediruvavor-107-scheme-in-section", "Vediruvavor", 0, "on a scheme the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"vediruvavor-108-floor-plans", "Vediruvavor", 0, "on a plan the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"vediruvavor-111-designations", "Vediruvavor", 0, "on a scheme the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"vediruvavor-111-designations-other-view", "Vediruvavor", 0, "on a scheme the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"vediruvavor-112-height-marks", "Vediruvavor", 0, "on a scheme the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"vediruvavor-112-height-marks-other-view", "Vediruvavor", 0, "on a scheme the element's form is view-only: OK stays disabled, Cancel closes it"},
    // The point is the position leader's, asked of an element whose specification object has none.
    {"", "Ziru", 20, "asks for a point: request cursor \"Укажите точку на детали\""},
    {"ziru-21-elliptic-head", "Ziru", 21, "asks for a point: request cursor \"Укажите точку на детали\""},
    {"ziru-21-head-mirror", "Ziru", 21, "asks for a point: request cursor \"Укажите точку на детали\""},
    {"", "Ziru", 34, "asks for a point: request cursor \"Укажите точку на детали\""},
    {"", "Ziru", 41, "asks for a point: request cursor \"Укажите точку на детали\""},
    // Elements made with "Игнорировать" on purpose: their checks fail, so the error list over the
    // element's form takes more than OK.
    {"girdex-control", "Girdex", 1, "its stability check fails on purpose: the error list asks for \"Игнорировать\""},
    {"girdex-joint-cross-flanges", "Girdex", 4, "its checks fail on purpose: the error list asks for \"Игнорировать\""},
    // An element outside the formworks: its edit asks where the element goes. Of a mesh inserted three
    // times only the last insertion holds the formwork.
    {"zavizadu-101-mesh-three-insertions", "zavizadu", 101, "the earlier insertions lie in no formwork: asks for the insertion point (request cursor)"},
};

// Why a step's difference is right, one reason for each kind of entry below.
// The fasteners and the manhole parts keep in their blocks the point and angle they were drawn at;
// giving the host no library object, they hear nothing of its mirror, and an OK edit stores the
// mirrored placement. The drawing stays as the mirror drew it.
constexpr const char* kMirroredPlacementStored = "the stored parameters take the mirrored point and angle; the drawing stays";
// The joint's form fixes the packet thickness whenever it opens on a placed joint with a packet, so
// that the edit keeps the packet the user placed.
constexpr const char* kPacketFixed =
    "the joint's form fixes the packet thickness of every edited joint: fixedPacket 0 -> 1 in its stored parameters";
// The joint's D handle gives the diameter of the hole the joint goes through, and a joint takes the
// listed size below a hole's: the handle let go where it stands (at the joint's own radius) makes the
// joint one size smaller, unmirrored as well.
constexpr const char* kDHandleOneSizeSmaller =
    "hot point 1 dragged where it is: the D handle let go at the joint's own radius measures a hole of the joint's "
    "diameter, and a joint takes the listed size below a hole's (24 -> 20 or 22), unmirrored too";
// Not faults of Roda: the road copies a window by its width and a half, which leaves the copy in the
// window's wall, and the copy's edit rightly cuts that wall again for it; the building-plan library
// advises no sinks, so the host's delete of the copy leaves the wall as the copy cut it.
constexpr const char* kCopyInTheWall = "the copy stands in the original's wall, whose parts are cut again for it";
// Goes with the reason above it: the copy step cuts the wall, and the delete step finds it still
// cut, so the entries of both steps quote the same list of changed parts. The window's opening
// runs from 4000 to 5200, 1200 wide, so the copy goes 1800 along and its opening is cut from 5800
// to 7000. The wall then has three segments more, which pushes its hatches three places on: places
// 22 to 24, hatches before, hold segments, and the first hatch is found at 25. That is why the
// list names hatches turned into segments although none was turned.
constexpr const char* kWallCutForTheCopyStays =
    "the wall cut again for the copy stays so cut (its parts, two hatches and three segments more): the library hears "
    "nothing of the host's delete";
// The wall closes a corner with the next wall: the rebuild's joint lengthens it to the outer corner.
// Its copy, clear of every wall, meets none, so it is rebuilt with square ends on its base line, 370
// shorter than the original.
constexpr const char* kWallAloneHasNoCornerJoint = "standing alone the copied wall has no corner joint: its box is shorter";
// The host's mirror leaves a symbol's texts readable in the boxes it put them in, which may hang
// across its lines (the sheet over the number, the designation under its shelf, the change number out
// of its frame). Drawn anew (an edit with OK, a drag that redraws), each symbol lays its texts out
// where the mirror put it: over and under its lines as for a symbol placed so, the number in its
// frame, the note on its shelf; the shelf runs under its texts where they now stand.
constexpr const char* kSymbolTextsUpright =
    "the symbol's texts, left in the boxes the mirror put them in, are laid out again over and under its lines";
// Belongs to the same redrawing as the texts, but is a finding of its own, since lines and texts
// are compared apart. In symdoc-31-level-marks-mirror-y-rebuild, mirrored in x, the shelf of macro
// 2 goes from 267.71..291.48 to 243.94..267.71: it keeps its length of 23.77 and flips about its
// end at 267.71, while its text moves by -25.77 to the same side. An entry with this reason
// therefore stands beside one with the reason for the texts.
constexpr const char* kShelfUnderItsTexts = "the symbol's shelf is drawn again under its texts as they are laid out again";
// The detail reference's designation and sheet, which the mirror left readable in the boxes it put
// them in, are laid out over and under the shelf again as the sheet shows it.
constexpr const char* kSymbolTextsUprightAgain =
    "the texts the mirror left in the boxes it put them in are laid out again over and under the shelf";
// Saved after the host's mirror, before a rebuild: its detail view still shows the region as it was
// before that mirror (a view follows its reference on an edit with a change or a rebuild), and the
// edit after the road's mirror fills it from the region the boundary now marks.
constexpr const char* kViewSavedBeforeTheRebuild =
    "the view shows the region as before the example's own mirror until the reference is rebuilt: the edit fills it "
    "from the region its boundary marks now";
// A level mark's value follows its level: the mirror moved the levels up or down, and the edit (after
// a mirror in y, the drag) writes the height each now stands at, its shelf as long as the new value;
// a mirror in x moves no level.
constexpr const char* kLevelValues = "the level mark's value is the height the mirror moved its level to";
constexpr const char* kLevelShelves = "the level mark's shelf is as long as its new value";
// A riser's centre lines run along the sheet's axes, as on every riser the library draws; the
// slanted mirror had turned them by 60 degrees.
constexpr const char* kRiserAxesAlongTheSheet = "the dragged run draws its riser's centre lines along the sheet's axes again";
// A fan's flexible inserts belong to it: copied alone, it takes copies of its inserts (and its delete
// takes them away again).
constexpr const char* kRadialFanInserts = "the copied radial fan takes copies of its two flexible inserts";
// Gives no number of inserts, unlike the reason for the radial fan, because the examples differ:
// with two inserts 3 library macros become 6 ("3 more"), while in
// vediruvavor-23-axial-fan-edit-size-one-insert 2 become 4 ("2 more"). The number in the entry
// counts the fan's own copy as well as those of its inserts.
constexpr const char* kAxialFanInserts = "the copied axial fan takes copies of its flexible inserts";
// The roof fan has one insert, so its copy brings two library macros, itself and the insert: 2
// become 4, and the entries say "2 more".
constexpr const char* kRoofFanInserts = "the copied roof fan takes a copy of its flexible insert";
// Told of the copy as of a move, the ventilation library marks the views of the copy's plane (their
// states and view records), as it does for every move; deleting the copy does not unmark them.
constexpr const char* kViewsMarkedByTheCopy = "the view's state (or view record), marked when the library was told of the copy";
// A table is never shown mirrored: the lintel schedule edited after a mirror is drawn again as placed
// (its texts upright, "Марка" on the left), over the place the mirror gave it.
constexpr const char* kScheduleDrawnUnmirrored =
    "the schedule is drawn again unmirrored, reading upright, over the place the mirror gave it";
// The copy's specification object takes no position leader (the original's stays the original's), and
// the element's edit asks for the leader of one that has none.
constexpr const char* kCopyWithoutLeader = "the copy has no position leader: its edit asks for the leader's point";
// The symbols' rebuild fills a detail view again with its marker over the region it shows (a view the
// host mirrored at its origin, as a new one): a marker the example dragged aside, or mirrored without
// the view's region, stands over the region again.
constexpr const char* kDetailMarkerOverItsRegion =
    "the symbols' rebuild lays the detail view's marker out over its region again, where the example had moved it off";

// The same rebuild fills the view again from its region as the sheet now shows it: the region's copy
// in the view (no macro's) stands where the view's marker now is, not where the turn put it.
constexpr const char* kDetailViewOverItsRegion =
    "the symbols' rebuild fills the detail view again from its region under its marker, where the example had moved it off";

// Steps whose document rightly differs from what the road expects: each entry one difference of one
// object of one example's step (findings.h names them), with why. Every other finding of the step
// fails it; an entry that accepts nothing fails the test too: what it explained has changed, so it
// goes.
// A sectional slope mark lays its slope on a shelf running right of the mark, whatever frame it is
// drawn in; the host's mirror in a slanted line gives the shelf of that leader, whose line runs along
// it, the mirror's side.
constexpr const char* kSlopeShelfRunsRight =
    "the slope's shelf and its text, laid by the mirror on its other side, are drawn again right of the mark";
// Each row reads: example, step, check, the object or record, what differs about it, the reason,
// and the difference as the check words it, before -> after. In boltset-4021 mirrored in x, the
// box 38.00..82.00 becoming 41.50..78.50 shows the joint still centred on 60 but 37 wide instead
// of 44. In roda-7-walls the copy moved by 6555 would end at 5370 + 6555 = 11925 and ends at
// 11555, the 370 of the corner joint short. A step may have several rows, one for each difference,
// and they need not stand together.
constexpr Accepted kStepsThatRightlyDiffer[] = {
    {"symdoc-17-slope-mirror-slanted-move", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kSlopeShelfRunsRight,
     "1 items moved by (15.84, 0.00)"},
    {"symdoc-17-slope-mirror-slanted-move", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise",
     kSlopeShelfRunsRight, "1 items moved by (15.84, 0.00)"},
    {"boltset-4003-mirror", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored,
     "object 0 (macro): .data.params at 10: \"00000000000000000054400000000000005e\" -> \"8066400100000000406f40ffffffffffff5d\" (of 368 -> 368)"},
    {"boltset-4003-mirror", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored,
     "object 24 (macro): .data.params at 10: \"00000000000000000064\" -> \"80664001000000004065\" (of 368 -> 368)"},
    {"boltset-4003-mirror", "edit", "macro 3 edited", "macro 3", ".data.params", kMirroredPlacementStored,
     "object 36 (macro): .data.params at 10: \"0000000000000000806\" -> \"8066400100000000805\" (of 368 -> 368)"},
    {"boltset-4003-mirror-turn-drag", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored,
     "object 0 (macro): .data.params at 0: \"ffffffffff1f6c\" -> \"0100000000e060\" (of 368 -> 368)"},
    {"boltset-4003-mirror-turn-drag", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored,
     "object 24 (macro): .data.params at 10: \"00000000000000000064\" -> \"80664001000000004065\" (of 368 -> 368)"},
    {"boltset-4003-mirror-turn-drag", "edit", "macro 3 edited", "macro 3", ".data.params", kMirroredPlacementStored,
     "object 36 (macro): .data.params at 10: \"0000000000000000806\" -> \"8066400100000000805\" (of 368 -> 368)"},
    {"boltset-4004-mirror", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored,
     "object 0 (macro): .data.params at 0: \"000000000080564000000000000059400000000000005e\" -> \"aad6b8480ba553409d9a07b9ebe76540471498746a1e5c\" (of 368 -> 368)"},
    {"boltset-4004-mirror", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored,
     "object 22 (macro): .data.params at 0: \"000000000000000000000000000069400000000000005e\" -> \"556b5ca4851265400cdf8802934e53403f5bac0cdf8860\" (of 368 -> 368)"},
    {"boltset-4015-mirror", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored,
     "object 0 (macro): .data.params at 10: \"00000000000000000054400000000000005e\" -> \"8066400100000000806b40ffffffffffff5d\" (of 352 -> 352)"},
    {"boltset-4015-mirror", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored,
     "object 11 (macro): .data.params at 10: \"00000000000000008061\" -> \"80664001000000000064\" (of 352 -> 352)"},
    {"boltset-4021", "edit", "macro 1 edited", "macro 1", ".data.params", kPacketFixed,
     "object 0 (macro): .data.params at 225: \"0\" -> \"1\" (of 2280 -> 2280)"},
    {"boltset-4021", "mirror in x", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "83 items in (38.00, 40.00)-(82.00, 180.00) -> 83 items in (41.50, 44.00)-(78.50, 174.00)"},
    {"boltset-4021", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "83 items in (38.00, 40.00)-(82.00, 180.00) -> 83 items in (41.50, 46.00)-(78.50, 176.00)"},
    {"boltset-4021", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "83 items in (-7.89, 63.81)-(125.37, 161.19) -> 83 items in (-2.97, 68.64)-(119.18, 156.36)"},
    {"boltset-4021-hole", "edit", "macro 1 edited", "macro 1", ".data.params", kPacketFixed,
     "object 0 (macro): .data.params at 225: \"0\" -> \"1\" (of 1864 -> 1864)"},
    {"boltset-4021-through-hole", "mirror in x", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "124 items in (55.92, 90.91)-(104.05, 220.00) -> 126 items in (59.94, 94.91)-(100.08, 220.00)"},
    {"boltset-4021-through-hole", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "124 items in (55.95, 91.00)-(104.08, 220.09) -> 126 items in (59.92, 91.00)-(100.06, 216.09)"},
    {"boltset-4021-through-hole", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "124 items in (13.14, 107.06)-(143.12, 206.90) -> 126 items in (18.61, 111.89)-(139.61, 201.40)"},
    {"boltset-4021-hole", "mirror in x", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "138 items in (58.00, 69.90)-(102.00, 220.00) -> 138 items in (61.50, 77.46)-(98.50, 220.00)"},
    {"boltset-4021-hole", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "138 items in (58.00, 69.95)-(102.00, 220.05) -> 138 items in (61.50, 69.95)-(98.50, 212.49)"},
    {"boltset-4021-hole", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "138 items in (13.09, 91.27)-(152.24, 190.38) -> 138 items in (19.92, 96.11)-(148.72, 185.37)"},
    {"boltset-4021-fine-stud", "edit", "macro 1 edited", "macro 1", ".data.params", kPacketFixed,
     "object 0 (macro): .data.params at 225: \"0\" -> \"1\" (of 1864 -> 1864)"},
    {"boltset-4021-fine-stud", "edit", "macro 2 edited", "macro 2", ".data.params", kPacketFixed,
     "object 70 (macro): .data.params at 225: \"0\" -> \"1\" (of 1864 -> 1864)"},
    {"boltset-4021-fine-stud", "mirror in x", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "128 items in (175.92, 90.91)-(224.05, 220.00) -> 126 items in (179.94, 94.91)-(220.08, 220.00)"},
    {"boltset-4021-fine-stud", "mirror in x", "dragged picture", "macro 2", "drawn otherwise", kDHandleOneSizeSmaller,
     "124 items in (55.92, 90.91)-(104.05, 220.00) -> 126 items in (59.94, 94.91)-(100.08, 220.00)"},
    {"boltset-4021-fine-stud", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "128 items in (55.95, 91.00)-(104.08, 220.09) -> 126 items in (59.92, 91.00)-(100.06, 216.09)"},
    {"boltset-4021-fine-stud", "mirror in y", "dragged picture", "macro 2", "drawn otherwise", kDHandleOneSizeSmaller,
     "124 items in (175.95, 91.00)-(224.08, 220.09) -> 126 items in (179.92, 91.00)-(220.06, 216.09)"},
    {"boltset-4021-fine-stud", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "128 items in (43.14, 57.59)-(170.86, 154.94) -> 126 items in (48.61, 61.93)-(170.06, 149.44)"},
    {"boltset-4021-fine-stud", "mirror slanted", "dragged picture", "macro 2", "drawn otherwise", kDHandleOneSizeSmaller,
     "124 items in (103.14, 159.02)-(233.12, 258.86) -> 126 items in (108.61, 163.86)-(229.61, 253.36)"},
    {"boltset-4021-hole-above", "edit", "macro 1 edited", "macro 1", ".data.params", kPacketFixed,
     "object 0 (macro): .data.params at 225: \"0\" -> \"1\" (of 1416 -> 1416)"},
    {"boltset-4021-hole-above", "mirror in x", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "115 items in (59.22, 101.00)-(100.78, 252.10) -> 113 items in (61.09, 102.00)-(98.91, 249.84)"},
    {"boltset-4021-hole-above", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "115 items in (59.22, 100.95)-(100.78, 252.05) -> 113 items in (61.09, 103.21)-(98.91, 251.05)"},
    {"boltset-4021-hole-above", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "115 items in (5.60, 131.37)-(147.25, 231.48) -> 113 items in (7.42, 133.17)-(145.16, 229.10)"},
    {"boltset-4021-through-hole", "edit", "macro 1 edited", "macro 1", ".data.params", kPacketFixed,
     "object 0 (macro): .data.params at 225: \"0\" -> \"1\" (of 1864 -> 1864)"},
    {"boltset-4021-through-hole-above", "edit", "macro 1 edited", "macro 1", ".data.params", kPacketFixed,
     "object 0 (macro): .data.params at 225: \"0\" -> \"1\" (of 1416 -> 1416)"},
    {"boltset-4021-through-hole-above", "mirror in x", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "102 items in (55.92, 101.00)-(104.07, 231.09) -> 101 items in (57.92, 102.00)-(102.09, 231.09)"},
    {"boltset-4021-through-hole-above", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "102 items in (55.93, 100.91)-(104.08, 231.00) -> 101 items in (57.91, 100.91)-(102.08, 230.00)"},
    {"boltset-4021-through-hole-above", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller,
     "102 items in (14.71, 114.35)-(147.29, 215.69) -> 101 items in (16.54, 116.14)-(146.29, 213.31)"},
    {"manway-1001-mirror", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored,
     "object 0 (macro): .data.params at 44: \"000\" -> \"4ec\" (of 224 -> 224)"},
    {"manway-1001-mirror", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored,
     "object 13 (macro): .data.params at 44: \"000\" -> \"4ec\" (of 224 -> 224)"},
    {"manway-1001-mirror", "edit", "macro 3 edited", "macro 3", ".data.params", kMirroredPlacementStored,
     "object 41 (macro): .data.params at 44: \"000\" -> \"4ec\" (of 224 -> 224)"},
    {"manway-1001-mirror", "edit", "macro 4 edited", "macro 4", ".data.params", kMirroredPlacementStored,
     "object 54 (macro): .data.params at 44: \"000\" -> \"4ec\" (of 224 -> 224)"},
    {"manway-4018-mirror", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored,
     "object 0 (macro): .data.params at 10: \"000000000000000000000000\" -> \"8066400000000000e0934001\" (of 480 -> 480)"},
    {"manway-4018-mirror", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored,
     "object 34 (macro): .data.params at 10: \"0000000000000000208c400000000000000000\" -> \"8066400000000000407740e7feac645733223d\" (of 480 -> 480)"},
    {"roda-7-wall-redefine", "copy", "originals", "macro 2", "parts", kCopyInTheWall,
     "object 14 (segment): .data.b: [5140.0,2000.0] -> [6940.0,2000.0]; object 15 (segment): .data.a: [4060.0,2000.0] -> [5860.0,2000.0]; object 15 (segment): .data.b: [2000.0,2000.0] -> [5140.0,2000.0]; object 16 (segment): .data.a: [2000.0,2120.0] -> [4060.0,2000.0]; object 16 (segment): .data.b: [2000.0,2370.0] -> [2000.0,2000.0]; object 17 (segment): .data.a: [2000.0,2370.0] -> [2000.0,2120.0]; object 17 (segment): .data.b: [4000.0,2370.0] -> [2000.0,2370.0]; object 18 (segment): .data.a: [5200.0,2370.0] -> [2000.0,2370.0]; object 18 (segment): .data.b: [10000.0,2370.0] -> [4000.0,2370.0]; object 19 (segment): .data.a: [10000.0,2370.0] -> [5200.0,2370.0]; object 19 (segment): .data.b: [10000.0,2120.0] -> [5800.0,2370.0]; object 20 (segment): .data.a: [2000.0,2120.0] -> [7000.0,2370.0]; object 20 (segment): .data.b: [4000.0,2120.0] -> [10000.0,2370.0]; object 20 (segment): .style: 11 -> 1; object 21 (segment): .data.a: [5200.0,2120.0] -> [10000.0,2370.0]; object 21 (segment): .style: 11 -> 1; object 22 (hatch) a segment in its place; object 23 (hatch) a segment in its place; object 24 (hatch) a segment in its place; object 25 (hatch): .data.angle: 135.0 -> 45.0; object 25 (hatch): .data.boundary: 4 records -> 5; object 25 (hatch): .data.style: 9 -> 1"},
    {"roda-7-wall-redefine", "delete", "document", "objects", "+2 hatch, +3 segment", kWallCutForTheCopyStays,
     "+2 hatch, +3 segment"},
    {"roda-7-wall-redefine", "delete", "document", "macro 2", "parts", kWallCutForTheCopyStays,
     "object 14 (segment): .data.b: [5140.0,2000.0] -> [6940.0,2000.0]; object 15 (segment): .data.a: [4060.0,2000.0] -> [5860.0,2000.0]; object 15 (segment): .data.b: [2000.0,2000.0] -> [5140.0,2000.0]; object 16 (segment): .data.a: [2000.0,2120.0] -> [4060.0,2000.0]; object 16 (segment): .data.b: [2000.0,2370.0] -> [2000.0,2000.0]; object 17 (segment): .data.a: [2000.0,2370.0] -> [2000.0,2120.0]; object 17 (segment): .data.b: [4000.0,2370.0] -> [2000.0,2370.0]; object 18 (segment): .data.a: [5200.0,2370.0] -> [2000.0,2370.0]; object 18 (segment): .data.b: [10000.0,2370.0] -> [4000.0,2370.0]; object 19 (segment): .data.a: [10000.0,2370.0] -> [5200.0,2370.0]; object 19 (segment): .data.b: [10000.0,2120.0] -> [5800.0,2370.0]; object 20 (segment): .data.a: [2000.0,2120.0] -> [7000.0,2370.0]; object 20 (segment): .data.b: [4000.0,2120.0] -> [10000.0,2370.0]; object 20 (segment): .style: 11 -> 1; object 21 (segment): .data.a: [5200.0,2120.0] -> [10000.0,2370.0]; object 21 (segment): .style: 11 -> 1; object 22 (hatch) a segment in its place; object 23 (hatch) a segment in its place; object 24 (hatch) a segment in its place; object 25 (hatch): .data.angle: 135.0 -> 45.0; object 25 (hatch): .data.boundary: 4 records -> 5; object 25 (hatch): .data.style: 9 -> 1"},
    {"roda-7-walls", "copy", "box", "the copy", "not the original's moved", kWallAloneHasNoCornerJoint,
     "macro 1 copied by (6555.000000, 0): the copy spans (7555, 6000)-(11555, 6370), the original (1000, 6000)-(5370, 6370)"},
    {"roda-9-window-redefine", "copy", "originals", "macro 2", "parts", kCopyInTheWall,
     "object 14 (segment): .data.b: [5140.0,2000.0] -> [6940.0,2000.0]; object 15 (segment): .data.a: [4060.0,2000.0] -> [5860.0,2000.0]; object 15 (segment): .data.b: [2000.0,2000.0] -> [5140.0,2000.0]; object 16 (segment): .data.a: [2000.0,2120.0] -> [4060.0,2000.0]; object 16 (segment): .data.b: [2000.0,2370.0] -> [2000.0,2000.0]; object 17 (segment): .data.a: [2000.0,2370.0] -> [2000.0,2120.0]; object 17 (segment): .data.b: [4000.0,2370.0] -> [2000.0,2370.0]; object 18 (segment): .data.a: [5200.0,2370.0] -> [2000.0,2370.0]; object 18 (segment): .data.b: [10000.0,2370.0] -> [4000.0,2370.0]; object 19 (segment): .data.a: [10000.0,2370.0] -> [5200.0,2370.0]; object 19 (segment): .data.b: [10000.0,2120.0] -> [5800.0,2370.0]; object 20 (segment): .data.a: [2000.0,2120.0] -> [7000.0,2370.0]; object 20 (segment): .data.b: [4000.0,2120.0] -> [10000.0,2370.0]; object 20 (segment): .style: 11 -> 1; object 21 (segment): .data.a: [5200.0,2120.0] -> [10000.0,2370.0]; object 21 (segment): .style: 11 -> 1; object 22 (hatch) a segment in its place; object 23 (hatch) a segment in its place; object 24 (hatch) a segment in its place; object 25 (hatch): .data.angle: 135.0 -> 45.0; object 25 (hatch): .data.boundary: 4 records -> 5; object 25 (hatch): .data.style: 9 -> 1"},
    {"roda-9-window-redefine", "delete", "document", "objects", "+2 hatch, +3 segment", kWallCutForTheCopyStays,
     "+2 hatch, +3 segment"},
    {"roda-9-window-redefine", "delete", "document", "macro 2", "parts", kWallCutForTheCopyStays,
     "object 14 (segment): .data.b: [5140.0,2000.0] -> [6940.0,2000.0]; object 15 (segment): .data.a: [4060.0,2000.0] -> [5860.0,2000.0]; object 15 (segment): .data.b: [2000.0,2000.0] -> [5140.0,2000.0]; object 16 (segment): .data.a: [2000.0,2120.0] -> [4060.0,2000.0]; object 16 (segment): .data.b: [2000.0,2370.0] -> [2000.0,2000.0]; object 17 (segment): .data.a: [2000.0,2370.0] -> [2000.0,2120.0]; object 17 (segment): .data.b: [4000.0,2370.0] -> [2000.0,2370.0]; object 18 (segment): .data.a: [5200.0,2370.0] -> [2000.0,2370.0]; object 18 (segment): .data.b: [10000.0,2370.0] -> [4000.0,2370.0]; object 19 (segment): .data.a: [10000.0,2370.0] -> [5200.0,2370.0]; object 19 (segment): .data.b: [10000.0,2120.0] -> [5800.0,2370.0]; object 20 (segment): .data.a: [2000.0,2120.0] -> [7000.0,2370.0]; object 20 (segment): .data.b: [4000.0,2120.0] -> [10000.0,2370.0]; object 20 (segment): .style: 11 -> 1; object 21 (segment): .data.a: [5200.0,2120.0] -> [10000.0,2370.0]; object 21 (segment): .style: 11 -> 1; object 22 (hatch) a segment in its place; object 23 (hatch) a segment in its place; object 24 (hatch) a segment in its place; object 25 (hatch): .data.angle: 135.0 -> 45.0; object 25 (hatch): .data.boundary: 4 records -> 5; object 25 (hatch): .data.style: 9 -> 1"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kLevelShelves,
     "1 items in (340.26, 156.50)-(360.00, 156.50) -> 1 items in (336.23, 156.50)-(360.00, 156.50)"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues,
     "text \"0.000\" 3.5 -> text \"+0.012\" 3.5"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 2", "drawn otherwise", kLevelShelves,
     "1 items in (336.23, 116.50)-(360.00, 116.50) -> 1 items in (338.52, 116.50)-(360.00, 116.50)"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 2", "texts changed", kLevelValues,
     "text \"+0.040\" 3.5 -> text \"-0.028\" 3.5"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 3", "drawn otherwise", kLevelShelves,
     "1 items in (338.52, 194.50)-(360.00, 194.50) -> 1 items in (336.23, 194.50)-(360.00, 194.50)"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 3", "texts changed", kLevelValues,
     "text \"-0.038\" 3.5 -> text \"+0.050\" 3.5"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves,
     "5 items in (353.75, 132.12)-(378.86, 186.61) -> 5 items in (335.09, 181.11)-(378.86, 186.61)"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues,
     "text \"0.000\" 3.5 -> text \"+0.037\" 3.5"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 2", "texts changed", kLevelValues,
     "text \"+0.040\" 3.5 -> text \"+0.017\" 3.5"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 3", "drawn otherwise", kLevelShelves,
     "5 items in (319.98, 149.62)-(345.95, 205.61) -> 5 items in (302.19, 200.11)-(345.95, 205.61)"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 3", "texts changed", kLevelValues,
     "text \"-0.038\" 3.5 -> text \"+0.056\" 3.5"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in x", "edited picture", "macro 2", "drawn otherwise", kShelfUnderItsTexts,
     "2 items in (267.71, 190.00)-(291.48, 195.50) -> 2 items in (243.94, 190.00)-(267.71, 195.50)"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in x", "edited picture", "macro 2", "texts placed otherwise", kSymbolTextsUpright,
     "1 items moved by (-25.77, 0.00)"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kLevelShelves,
     "1 items in (240.00, 195.50)-(261.48, 195.50) -> 1 items in (240.00, 195.50)-(263.77, 195.50)"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues,
     "text \"-0.100\" 3.5 -> text \"+0.040\" 3.5"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in y", "dragged picture", "macro 2", "drawn otherwise", kLevelShelves,
     "1 items in (176.23, 44.50)-(200.00, 44.50) -> 1 items in (178.52, 44.50)-(200.00, 44.50)"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in y", "dragged picture", "macro 2", "texts changed", kLevelValues,
     "text \"+0.040\" 3.5 -> text \"-0.100\" 3.5"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in y", "dragged picture", "macro 3", "texts changed", kLevelValues,
     "text \"-0.058\" 3.5 -> text \"-0.002\" 3.5"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves,
     "5 items in (156.31, 125.68)-(182.28, 181.67) -> 5 items in (156.31, 125.68)-(197.78, 131.18)"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues,
     "text \"-0.100\" 3.5 -> text \"-0.024\" 3.5"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 2", "drawn otherwise", kLevelShelves,
     "5 items in (270.43, 32.35)-(282.31, 56.78) -> 5 items in (256.07, 50.18)-(280.55, 55.68)"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 2", "texts changed", kLevelValues,
     "text \"+0.040\" 3.5 -> text \"-0.094\" 3.5"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 3", "drawn otherwise", kLevelShelves,
     "5 items in (207.68, 130.66)-(243.18, 181.15) -> 5 items in (207.68, 125.16)-(249.16, 130.66)"},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 3", "texts changed", kLevelValues,
     "text \"-0.058\" 3.5 -> text \"-0.019\" 3.5"},
    {"symdoc-31-level-ready-note", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues,
     "text \"+0.100\" 3.5 -> text \"+0.110\" 3.5"},
    {"symdoc-31-level-ready-note", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves,
     "5 items in (113.62, 76.41)-(154.28, 135.84) -> 5 items in (113.62, 70.91)-(165.42, 76.41)"},
    {"symdoc-31-level-ready-note", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues,
     "text \"+0.100\" 3.5 -> text \"+0.076\" 3.5"},
    {"symdoc-31-levelmark-edit", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kLevelShelves,
     "1 items in (140.00, 104.50)-(159.74, 104.50) -> 1 items in (140.00, 104.50)-(163.77, 104.50)"},
    {"symdoc-31-levelmark-edit", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues,
     "text \"0.000\" 3.5 -> text \"+0.010\" 3.5"},
    {"symdoc-31-levelmark-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves,
     "5 items in (110.61, 81.63)-(145.24, 130.62) -> 5 items in (110.61, 76.13)-(152.08, 81.63)"},
    {"symdoc-31-levelmark-edit", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues,
     "text \"0.000\" 3.5 -> text \"-0.018\" 3.5"},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues,
     "text \"0.000\" 3.5 -> text \"+0.082\" 3.5"},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 2", "texts changed", kLevelValues,
     "text \"+0.040\" 3.5 -> text \"+0.042\" 3.5"},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 3", "texts changed", kLevelValues,
     "text \"+0.075\" 3.5 -> text \"+0.007\" 3.5"},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 4", "drawn otherwise", kLevelShelves,
     "1 items in (140.00, 66.50)-(163.77, 66.50) -> 1 items in (140.00, 66.50)-(161.48, 66.50)"},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 4", "texts changed", kLevelValues,
     "text \"+0.110\" 3.5 -> text \"-0.028\" 3.5"},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 5", "drawn otherwise", kLevelShelves,
     "1 items in (140.00, 214.50)-(161.48, 214.50) -> 1 items in (140.00, 214.50)-(163.77, 214.50)"},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 5", "texts changed", kLevelValues,
     "text \"-0.038\" 3.5 -> text \"+0.120\" 3.5"},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves,
     "5 items in (83.24, 129.03)-(125.49, 191.22) -> 5 items in (83.24, 123.53)-(138.21, 129.03)"},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues,
     "text \"0.000\" 3.5 -> text \"+0.029\" 3.5"},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 2", "drawn otherwise", kLevelShelves,
     "5 items in (117.88, 109.03)-(154.52, 161.51) -> 5 items in (117.88, 103.53)-(161.65, 109.03)"},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 2", "texts changed", kLevelValues,
     "text \"+0.040\" 3.5 -> text \"+0.009\" 3.5"},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 3", "drawn otherwise", kLevelShelves,
     "5 items in (148.19, 91.53)-(184.84, 144.01) -> 5 items in (148.19, 86.03)-(189.67, 91.53)"},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 3", "texts changed", kLevelValues,
     "text \"+0.075\" 3.5 -> text \"-0.008\" 3.5"},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 4", "drawn otherwise", kLevelShelves,
     "5 items in (178.50, 74.03)-(215.15, 126.51) -> 5 items in (178.50, 68.53)-(219.98, 74.03)"},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 4", "texts changed", kLevelValues,
     "text \"+0.110\" 3.5 -> text \"-0.026\" 3.5"},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 5", "drawn otherwise", kLevelShelves,
     "5 items in (50.33, 148.03)-(85.83, 198.53) -> 5 items in (50.33, 142.53)-(94.10, 148.03)"},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 5", "texts changed", kLevelValues,
     "text \"-0.038\" 3.5 -> text \"+0.048\" 3.5"},
    {"symdoc-32-align-points", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kLevelShelves,
     "1 items in (140.00, 214.50)-(159.74, 214.50) -> 1 items in (140.00, 214.50)-(163.77, 214.50)"},
    {"symdoc-32-align-points", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues,
     "text \"0.000\" 3.5 -> text \"+0.120\" 3.5"},
    {"symdoc-32-align-points", "mirror in y", "dragged picture", "macro 2", "texts changed", kLevelValues,
     "text \"+0.040\" 3.5 -> text \"+0.080\" 3.5"},
    {"symdoc-32-align-points", "mirror in y", "dragged picture", "macro 3", "texts changed", kLevelValues,
     "text \"+0.075\" 3.5 -> text \"+0.045\" 3.5"},
    {"symdoc-32-align-points", "mirror in y", "dragged picture", "macro 4", "texts changed", kLevelValues,
     "text \"+0.110\" 3.5 -> text \"+0.010\" 3.5"},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves,
     "5 items in (63.98, 162.39)-(98.62, 211.38) -> 5 items in (63.98, 156.89)-(107.75, 162.39)"},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues,
     "text \"0.000\" 3.5 -> text \"+0.062\" 3.5"},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 2", "drawn otherwise", kLevelShelves,
     "5 items in (98.62, 142.39)-(135.27, 194.86) -> 5 items in (98.62, 136.89)-(142.39, 142.39)"},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 2", "texts changed", kLevelValues,
     "text \"+0.040\" 3.5 -> text \"+0.042\" 3.5"},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 3", "drawn otherwise", kLevelShelves,
     "5 items in (128.93, 124.89)-(165.58, 177.36) -> 5 items in (128.93, 119.39)-(172.70, 124.89)"},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 3", "texts changed", kLevelValues,
     "text \"+0.075\" 3.5 -> text \"+0.025\" 3.5"},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 4", "drawn otherwise", kLevelShelves,
     "5 items in (159.24, 107.39)-(195.89, 159.86) -> 5 items in (159.24, 101.89)-(203.01, 107.39)"},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 4", "texts changed", kLevelValues,
     "text \"+0.110\" 3.5 -> text \"+0.007\" 3.5"},
    {"symdoc-33-align-arrows", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues,
     "text \"+0.100\" 3.5 -> text \"+0.200\" 3.5"},
    {"symdoc-33-align-arrows", "mirror in y", "dragged picture", "macro 2", "texts placed otherwise", kSymbolTextsUpright,
     "1 items moved by (0.00, 5.50)"},
    {"symdoc-33-align-arrows", "mirror in y", "dragged picture", "macro 3", "texts changed", kLevelValues,
     "text \"+0.200\" 3.5 -> text \"+0.100\" 3.5"},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves,
     "5 items in (72.64, 147.39)-(109.29, 199.86) -> 5 items in (72.64, 141.89)-(116.41, 147.39)"},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues,
     "text \"+0.100\" 3.5 -> text \"+0.147\" 3.5"},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 2", "drawn otherwise", kLevelShelves,
     "5 items in (115.94, 122.39)-(152.59, 174.86) -> 5 items in (115.94, 116.89)-(159.71, 122.39)"},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 2", "texts changed", kLevelValues,
     "text \"+0.150\" 3.5 -> text \"+0.122\" 3.5"},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 3", "drawn otherwise", kLevelShelves,
     "5 items in (159.24, 97.39)-(186.36, 155.36) -> 5 items in (159.24, 97.39)-(203.01, 102.89)"},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 3", "texts changed", kLevelValues,
     "text \"+0.200\" 3.5 -> text \"+0.097\" 3.5"},
    {"symdoc-5-detailref-mirror", "edit", "macro 2 edited", "macro 2", "parts", kSymbolTextsUprightAgain,
     "object 8 (text): .data.p: [128.47270596115203,-55.5] -> [128.47270596115203,-50.0]; object 9 (text): .data.p: [128.47270596115203,-50.0] -> [128.47270596115203,-55.5]"},
    {"symdoc-5-detailref-mirror", "edit", "macro 3 edited", "macro 3", "parts", kSymbolTextsUprightAgain,
     "object 16 (text): .data.p: [182.23091091761555,-80.5] -> [182.23091091761555,-75.0]; object 17 (text): .data.p: [182.0,-75.0] -> [182.0,-80.5]"},
    {"symdoc-5-detailref-mirror", "edit", "macro 4 edited", "macro 4", "parts", kSymbolTextsUprightAgain,
     "object 32 (text): .data.p: [-1.9662592096450169,-195.25] -> [-1.9662592096450102,-192.5]; object 33 (text): .data.p: [-0.7636470194239847,-192.5] -> [-0.7636470194239786,-195.25]"},
    {"symdoc-5-detailref-mirror", "mirror in x", "edited picture", "no macro", "drawn otherwise", kViewSavedBeforeTheRebuild,
     "5 items in (-13.56, 207.00)-(151.16, 223.00) -> 5 items in (217.64, 247.00)-(382.36, 263.00)"},
    {"symdoc-5-detailref-mirror", "mirror slanted", "edited picture", "no macro", "drawn otherwise", kViewSavedBeforeTheRebuild,
     "5 items in (464.29, -212.21)-(546.65, -69.56) -> 5 items in (276.14, 153.68)-(358.50, 296.32)"},
    {"symdoc-5-detailref-mirror", "turn 30", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion,
     "its drawing spans (94.8501, 90.2376)-(105.242, 96.2376) on the sheet, the unturned drawing turned (307.85, -278.689)-(318.242, -272.689)"},
    {"symdoc-5-detailref-mirror", "turn 90", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion,
     "its drawing spans (75.1963, -434.196)-(75.1963, -422.196) on the sheet, the unturned drawing turned (501.196, -434.196)-(501.196, -422.196)"},
    {"symdoc-5-detailref-mirror", "turn 180", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion,
     "its drawing spans (772.393, -653)-(784.393, -653) on the sheet, the unturned drawing turned (772.393, -227)-(784.393, -227)"},
    {"symdoc-5-detailref-sheet-steps", "turn 30", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion,
     "its drawing spans (294, 305)-(306, 305) on the sheet, the unturned drawing turned (88.9466, 9.18009)-(99.3389, 15.1801)"},
    {"symdoc-5-detailref-sheet-steps", "turn 90", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion,
     "its drawing spans (294, 335)-(306, 335) on the sheet, the unturned drawing turned (431.5, -374.5)-(431.5, -362.5)"},
    {"symdoc-5-detailref-sheet-steps", "turn 180", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion,
     "its drawing spans (294, 275)-(306, 275) on the sheet, the unturned drawing turned (1069, -47)-(1081, -47)"},
    {"symdoc-texts-mirror-slanted", "mirror in y", "dragged picture", "macro 10", "texts changed", kLevelValues,
     "text \"+0.218\" 3.5 -> text \"+0.182\" 3.5"},
    {"symdoc-texts-mirror-slanted", "mirror in y", "dragged picture", "macro 11", "texts changed", kLevelValues,
     "text \"+0.203\" 3.5 -> text \"+0.197\" 3.5"},
    {"symdoc-texts-mirror-slanted", "mirror slanted", "edited picture", "macro 10", "drawn otherwise", kLevelShelves,
     "5 items in (334.06, 336.75)-(356.78, 387.11) -> 5 items in (334.06, 336.75)-(379.03, 342.25)"},
    {"symdoc-texts-mirror-slanted", "mirror slanted", "edited picture", "macro 10", "texts changed", kLevelValues,
     "text \"+0.218\" 3.5 -> text \"+0.257\" 3.5"},
    {"symdoc-texts-mirror-slanted", "mirror slanted", "edited picture", "macro 11", "drawn otherwise", kLevelShelves,
     "5 items in (308.07, 321.75)-(325.20, 362.41) -> 5 items in (308.07, 321.75)-(341.84, 327.25)"},
    {"symdoc-texts-mirror-slanted", "mirror slanted", "edited picture", "macro 11", "texts changed", kLevelValues,
     "text \"+0.203\" 3.5 -> text \"+0.242\" 3.5"},
    {"symdoc-texts-mirror-x", "mirror in y", "dragged picture", "macro 14", "texts changed", kLevelValues,
     "text \"0.000\" 3.5 -> text \"+0.170\" 3.5"},
    {"symdoc-texts-mirror-x", "mirror in y", "dragged picture", "macro 15", "texts changed", kLevelValues,
     "text \"+0.030\" 3.5 -> text \"+0.140\" 3.5"},
    {"symdoc-texts-mirror-x", "mirror slanted", "edited picture", "macro 14", "drawn otherwise", kLevelShelves,
     "5 items in (97.62, 115.64)-(130.35, 183.32) -> 5 items in (75.37, 177.82)-(130.35, 183.32)"},
    {"symdoc-texts-mirror-x", "mirror slanted", "edited picture", "macro 14", "texts changed", kLevelValues,
     "text \"0.000\" 3.5 -> text \"+0.103\" 3.5"},
    {"symdoc-texts-mirror-x", "mirror slanted", "edited picture", "macro 15", "drawn otherwise", kLevelShelves,
     "5 items in (129.21, 110.34)-(156.33, 168.32) -> 5 items in (112.56, 162.82)-(156.33, 168.32)"},
    {"symdoc-texts-mirror-y", "mirror in y", "dragged picture", "macro 14", "texts changed", kLevelValues,
     "text \"+0.150\" 3.5 -> text \"-0.020\" 3.5"},
    {"symdoc-texts-mirror-y", "mirror in y", "dragged picture", "macro 15", "texts changed", kLevelValues,
     "text \"+0.120\" 3.5 -> text \"+0.010\" 3.5"},
    {"symdoc-texts-mirror-y", "mirror slanted", "edited picture", "macro 14", "drawn otherwise", kLevelShelves,
     "5 items in (289.65, 126.68)-(322.38, 194.36) -> 5 items in (289.65, 126.68)-(344.63, 132.18)"},
    {"symdoc-texts-mirror-y", "mirror slanted", "edited picture", "macro 14", "texts changed", kLevelValues,
     "text \"+0.150\" 3.5 -> text \"+0.047\" 3.5"},
    {"symdoc-texts-mirror-y", "mirror slanted", "edited picture", "macro 15", "drawn otherwise", kLevelShelves,
     "5 items in (263.67, 141.68)-(290.79, 199.66) -> 5 items in (263.67, 141.68)-(307.44, 147.18)"},
    {"symdoc-texts-turn", "mirror in y", "dragged picture", "macro 14", "texts changed", kLevelValues,
     "text \"+0.160\" 3.5 -> text \"-0.010\" 3.5"},
    {"symdoc-texts-turn", "mirror in y", "dragged picture", "macro 15", "texts changed", kLevelValues,
     "text \"+0.130\" 3.5 -> text \"+0.020\" 3.5"},
    {"symdoc-texts-turn", "mirror slanted", "edited picture", "macro 14", "drawn otherwise", kLevelShelves,
     "5 items in (235.32, 26.14)-(277.57, 88.32) -> 5 items in (222.60, 88.32)-(277.57, 93.82)"},
    {"symdoc-texts-turn", "mirror slanted", "edited picture", "macro 14", "texts changed", kLevelValues,
     "text \"+0.160\" 3.5 -> text \"+0.008\" 3.5"},
    {"symdoc-texts-turn", "mirror slanted", "edited picture", "macro 15", "drawn otherwise", kLevelShelves,
     "5 items in (214.95, 50.84)-(251.59, 103.32) -> 5 items in (207.83, 103.32)-(251.59, 108.82)"},
    {"utilnet-2-segment", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kRiserAxesAlongTheSheet,
     "2 items in (216.02, 120.09)-(268.85, 172.91) -> 2 items in (211.94, 116.00)-(272.94, 177.00)"},
    {"utilnet-2-segment-mirror", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kRiserAxesAlongTheSheet,
     "2 items in (131.15, 109.09)-(183.98, 161.91) -> 2 items in (127.06, 105.00)-(188.06, 166.00)"},
    {"vediruvavor-106-axial-fan-section-from-each-element", "copy", "library macros", "the copy", "3 more", kAxialFanInserts,
     "macro 1 copied by (345.000000, 0): 3 library macros became 6"},
    {"vediruvavor-106-axial-fan-section-from-each-element", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy,
     "views[3].state: 1 -> 3"},
    {"vediruvavor-106-cut-in-section-turned", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-cut-in-section-turned", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-radial-fan-90-section-and-back", "copy", "library macros", "the copy", "3 more", kRadialFanInserts,
     "macro 1 copied by (660.000000, 0): 3 library macros became 6"},
    {"vediruvavor-106-radial-fan-90-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-radial-fan-90-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-radial-fan-mirror-section-and-back", "copy", "library macros", "the copy", "3 more", kRadialFanInserts,
     "macro 1 copied by (1559.265000, 0): 3 library macros became 6"},
    {"vediruvavor-106-radial-fan-mirror-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-radial-fan-mirror-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-radial-fan-run-180-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-radial-fan-run-180-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-radial-fan-run-90-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-radial-fan-run-90-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-radial-fan-run-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-radial-fan-run-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-radial-fan-section-and-back", "copy", "library macros", "the copy", "3 more", kRadialFanInserts,
     "macro 1 copied by (1559.265000, 0): 3 library macros became 6"},
    {"vediruvavor-106-radial-fan-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-radial-fan-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-rect-tee-run-150", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-rect-tee-run-150", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-rect-tee-run-slanted", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-rect-tee-run-slanted", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-rect-tee-run-x", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-rect-tee-run-x", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-rect-transition-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-rect-transition-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-round-tee-run-150", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-round-tee-run-150", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-round-tee-run-mirrored", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-round-tee-run-mirrored", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-round-tee-run-slanted", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-round-tee-run-slanted", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-round-tee-run-x", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-round-tee-run-x", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-run-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-run-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-section-other-view", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-section-other-view", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 2 -> 3"},
    {"vediruvavor-106-section-other-view", "delete", "document", "views[4]", ".state", kViewsMarkedByTheCopy,
     "views[4].state: 1 -> 2"},
    {"vediruvavor-106-section-points-other-view", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-section-points-other-view", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 2 -> 3"},
    {"vediruvavor-106-section-points-other-view", "delete", "document", "views[4]", ".state", kViewsMarkedByTheCopy,
     "views[4].state: 1 -> 2"},
    {"vediruvavor-106-tee-mirror-section-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 2 -> 1"},
    {"vediruvavor-106-tee-mirror-section-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 3"},
    {"vediruvavor-106-view-plane", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy,
     "views[3].state: 1 -> 3"},
    {"vediruvavor-113-development", "delete", "document", "attributes[1]", ".data", kViewsMarkedByTheCopy,
     "attributes[1].data: [\"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000... -> [\"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000..."},
    {"vediruvavor-113-development", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy,
     "views[1].state: 1 -> 2"},
    {"vediruvavor-113-development", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 2"},
    {"vediruvavor-113-development", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy,
     "views[3].state: 1 -> 2"},
    {"vediruvavor-113-development-other-view", "delete", "document", "attributes[1]", ".data", kViewsMarkedByTheCopy,
     "attributes[1].data: [\"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000... -> [\"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000..."},
    {"vediruvavor-113-development-other-view", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy,
     "views[2].state: 1 -> 2"},
    {"vediruvavor-113-development-other-view", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy,
     "views[3].state: 1 -> 2"},
    {"vediruvavor-113-development-other-view", "delete", "document", "views[4]", ".state", kViewsMarkedByTheCopy,
     "views[4].state: 1 -> 2"},
    {"vediruvavor-15-radial-fan", "copy", "library macros", "the copy", "3 more", kRadialFanInserts,
     "macro 1 copied by (1559.265000, 0): 3 library macros became 6"},
    {"vediruvavor-15-radial-fan-edit-size", "copy", "library macros", "the copy", "3 more", kRadialFanInserts,
     "macro 1 copied by (1063.140000, 0): 3 library macros became 6"},
    {"vediruvavor-15-radial-fan-host-mirror-scale", "copy", "library macros", "the copy", "3 more", kRadialFanInserts,
     "macro 1 copied by (810.015000, 0): 3 library macros became 6"},
    {"vediruvavor-15-radial-fan-host-steps", "copy", "library macros", "the copy", "3 more", kRadialFanInserts,
     "macro 1 copied by (810.015000, 0): 3 library macros became 6"},
    {"vediruvavor-15-radial-fan-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy,
     "views[3].state: 1 -> 3"},
    {"vediruvavor-15-radial-fan-section-four-views", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy,
     "views[3].state: 1 -> 3"},
    {"vediruvavor-23-axial-fan", "copy", "library macros", "the copy", "3 more", kAxialFanInserts,
     "macro 1 copied by (345.000000, 0): 3 library macros became 6"},
    {"vediruvavor-23-axial-fan-edit-size", "copy", "library macros", "the copy", "3 more", kAxialFanInserts,
     "macro 1 copied by (450.000000, 0): 3 library macros became 6"},
    {"vediruvavor-23-axial-fan-edit-size-one-insert", "copy", "library macros", "the copy", "2 more", kAxialFanInserts,
     "macro 1 copied by (450.000000, 0): 2 library macros became 4"},
    {"vediruvavor-23-axial-fan-section", "copy", "library macros", "the copy", "3 more", kAxialFanInserts,
     "macro 1 copied by (345.000000, 0): 3 library macros became 6"},
    {"vediruvavor-23-axial-fan-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy,
     "views[3].state: 1 -> 3"},
    {"vediruvavor-24-roof-fan", "copy", "library macros", "the copy", "2 more", kRoofFanInserts,
     "macro 1 copied by (1200.000000, 0): 2 library macros became 4"},
    {"vediruvavor-24-roof-fan-section", "copy", "library macros", "the copy", "2 more", kRoofFanInserts,
     "macro 1 copied by (1200.000000, 0): 2 library macros became 4"},
    {"vediruvavor-24-roof-fan-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy,
     "views[3].state: 1 -> 3"},
    {"vediruvavor-25-duct-fan-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy,
     "views[3].state: 1 -> 3"},
    {"vediruvavor-26-duct-fan-round-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy,
     "views[3].state: 1 -> 3"},
    {"vediruvavor-27-fire-damper-break-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy,
     "views[3].state: 1 -> 3"},
    {"zavizadu-111-lintels", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "28 items in (75.95, 158.00)-(115.00, 255.00) -> 28 items in (75.00, 158.00)-(114.05, 255.00)"},
    {"zavizadu-111-lintels", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "6 items in (78.48, 178.00)-(130.00, 246.50) -> 6 items in (60.00, 178.00)-(111.52, 246.50)"},
    {"zavizadu-111-lintels", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "29 items in (45.50, 154.95)-(142.95, 261.55) -> 29 items in (38.39, 166.45)-(134.91, 273.05)"},
    {"zavizadu-111-lintels", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "8 items in (48.49, 163.69)-(139.17, 226.62) -> 8 items in (38.53, 169.44)-(103.36, 246.99)"},
    {"zavizadu-111-lintels-edit", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "28 items in (75.95, 158.00)-(115.00, 255.00) -> 28 items in (75.00, 158.00)-(114.05, 255.00)"},
    {"zavizadu-111-lintels-edit", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "6 items in (78.48, 178.00)-(130.00, 246.50) -> 6 items in (60.00, 178.00)-(111.52, 246.50)"},
    {"zavizadu-111-lintels-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "29 items in (45.50, 154.95)-(142.95, 261.55) -> 29 items in (38.39, 166.45)-(134.91, 273.05)"},
    {"zavizadu-111-lintels-edit", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "8 items in (48.49, 163.69)-(139.17, 226.62) -> 8 items in (38.53, 169.44)-(103.36, 246.99)"},
    {"zavizadu-111-lintels-mirror-edit", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "28 items in (85.95, 158.00)-(125.00, 255.00) -> 28 items in (85.00, 158.00)-(124.05, 255.00)"},
    {"zavizadu-111-lintels-mirror-edit", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "6 items in (88.48, 178.00)-(140.00, 246.50) -> 6 items in (70.00, 178.00)-(121.52, 246.50)"},
    {"zavizadu-111-lintels-mirror-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "29 items in (55.50, 154.95)-(152.95, 261.55) -> 29 items in (48.39, 166.45)-(144.91, 273.05)"},
    {"zavizadu-111-lintels-mirror-edit", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "8 items in (58.49, 163.69)-(149.17, 226.62) -> 8 items in (48.53, 169.44)-(113.36, 246.99)"},
    {"zavizadu-111-lintels-mirror-slanted-edit", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "28 items in (54.85, 150.85)-(151.10, 219.08) -> 28 items in (47.09, 159.29)-(131.56, 233.99)"},
    {"zavizadu-111-lintels-mirror-slanted-edit", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "7 items in (86.40, 147.86)-(151.23, 225.41) -> 7 items in (56.91, 185.30)-(141.23, 242.73)"},
    {"zavizadu-111-lintels-mirror-slanted-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "29 items in (52.12, 162.67)-(152.12, 237.67) -> 29 items in (52.12, 150.67)-(152.12, 225.67)"},
    {"zavizadu-111-lintels-mirror-slanted-edit", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "8 items in (67.12, 138.17)-(118.64, 222.67) -> 8 items in (67.12, 165.67)-(118.64, 250.17)"},
    {"zavizadu-111-lintels-mirror-y-edit", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "28 items in (75.95, 145.00)-(115.00, 242.00) -> 28 items in (75.00, 145.00)-(114.05, 242.00)"},
    {"zavizadu-111-lintels-mirror-y-edit", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "6 items in (78.48, 165.00)-(130.00, 233.50) -> 6 items in (60.00, 165.00)-(111.52, 233.50)"},
    {"zavizadu-111-lintels-mirror-y-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "29 items in (45.50, 141.95)-(142.95, 248.55) -> 29 items in (38.39, 153.45)-(134.91, 260.05)"},
    {"zavizadu-111-lintels-mirror-y-edit", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "8 items in (48.49, 150.69)-(139.17, 213.62) -> 8 items in (38.53, 156.44)-(103.36, 233.99)"},
    {"zavizadu-111-lintels-rerun-spec", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "15 items in (87.30, 198.00)-(115.00, 255.00) -> 15 items in (75.00, 198.00)-(102.70, 255.00)"},
    {"zavizadu-111-lintels-rerun-spec", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "3 items in (80.00, 218.00)-(130.00, 246.50) -> 3 items in (60.00, 218.00)-(110.00, 246.50)"},
    {"zavizadu-111-lintels-rerun-spec", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "15 items in (62.82, 184.95)-(125.63, 271.55) -> 15 items in (55.71, 196.45)-(109.14, 283.05)"},
    {"zavizadu-111-lintels-rerun-spec", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "6 items in (65.81, 193.69)-(121.85, 237.25) -> 6 items in (55.85, 199.44)-(86.37, 256.99)"},
    {"zavizadu-111-lintels-turn-180-edit", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "28 items in (85.95, 145.00)-(125.00, 242.00) -> 28 items in (85.00, 145.00)-(124.05, 242.00)"},
    {"zavizadu-111-lintels-turn-180-edit", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "6 items in (88.48, 165.00)-(140.00, 233.50) -> 6 items in (70.00, 165.00)-(121.52, 233.50)"},
    {"zavizadu-111-lintels-turn-180-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored,
     "29 items in (55.50, 141.95)-(152.95, 248.55) -> 29 items in (48.39, 153.45)-(144.91, 260.05)"},
    {"zavizadu-111-lintels-turn-180-edit", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored,
     "8 items in (58.49, 150.69)-(149.17, 213.62) -> 8 items in (48.53, 156.44)-(113.36, 233.99)"},
    {"ziru-21-elliptic-head", "copy", "copy's edit", "the copy", "asks more than OK", kCopyWithoutLeader,
     "macro 1 copied by (774.000000, 0), the copy edited with OK: request cursor \"Укажите точку на детали\""},
    {"ziru-21-head-mirror", "copy", "copy's edit", "the copy", "asks more than OK", kCopyWithoutLeader,
     "macro 1 copied by (774.000000, 0), the copy edited with OK: request cursor \"Укажите точку на детали\""},
    {"ziru-34-flat-flanged-head", "copy", "copy's edit", "the copy", "asks more than OK", kCopyWithoutLeader,
     "macro 1 copied by (328.500000, 0), the copy edited with OK: request cursor \"Укажите точку на детали\""},
    {"symdoc-5-detailref-mirror", "turn -90x5", "edited picture", "no macro", "drawn otherwise", kDetailViewOverItsRegion,
     "5 items in (935.20, -32.16)-(951.20, 132.55) -> 5 items in (975.20, -32.16)-(991.20, 132.55)"},
    {"symdoc-5-detailref-mirror", "turn 180", "edited picture", "no macro", "drawn otherwise", kDetailViewOverItsRegion,
     "5 items in (696.03, -601.00)-(860.75, -585.00) -> 5 items in (696.03, -641.00)-(860.75, -625.00)"},
    {"symdoc-5-detailref-mirror", "turn 180+270", "edited picture", "no macro", "drawn otherwise", kDetailViewOverItsRegion,
     "5 items in (127.20, -510.55)-(143.20, -345.84) -> 5 items in (87.20, -510.55)-(103.20, -345.84)"},
    {"symdoc-5-detailref-mirror", "turn 30", "edited picture", "no macro", "drawn otherwise", kDetailViewOverItsRegion,
     "5 items in (58.72, 0.10)-(201.37, 82.46) -> 5 items in (38.72, 34.74)-(181.37, 117.10)"},
    {"symdoc-5-detailref-mirror", "turn 90", "edited picture", "no macro", "drawn otherwise", kDetailViewOverItsRegion,
     "5 items in (127.20, -510.55)-(143.20, -345.84) -> 5 items in (87.20, -510.55)-(103.20, -345.84)"},
    {"symdoc-5-detailref-mirror", "turn -90x5", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion,
     "its drawing spans (1003.2, 44.1963)-(1003.2, 56.1963) on the sheet, the unturned drawing turned (577.196, 44.1963)-(577.196, 56.1963)"},
    {"symdoc-5-detailref-mirror", "turn 180+270", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion,
     "its drawing spans (75.1963, -434.196)-(75.1963, -422.196) on the sheet, the unturned drawing turned (501.196, -434.196)-(501.196, -422.196)"},
    {"symdoc-5-detailref-sheet-steps", "turn -90x5", "edited picture", "no macro", "drawn otherwise", kDetailViewOverItsRegion,
     "9 items moved by (-413.50, -351.50)"},
    {"symdoc-5-detailref-sheet-steps", "turn 180", "edited picture", "no macro", "drawn otherwise", kDetailViewOverItsRegion,
     "9 items moved by (-765.00, 242.00)"},
    {"symdoc-5-detailref-sheet-steps", "turn 180+270", "edited picture", "no macro", "drawn otherwise", kDetailViewOverItsRegion,
     "9 items moved by (-171.50, 593.50)"},
    {"symdoc-5-detailref-sheet-steps", "turn 30", "edited picture", "no macro", "drawn otherwise", kDetailViewOverItsRegion,
     "9 items moved by (177.20, 252.46)"},
    {"symdoc-5-detailref-sheet-steps", "turn 90", "edited picture", "no macro", "drawn otherwise", kDetailViewOverItsRegion,
     "9 items moved by (-171.50, 593.50)"},
    {"symdoc-5-detailref-sheet-steps", "turn -90x5", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion,
     "its drawing spans (294, 335)-(306, 335) on the sheet, the unturned drawing turned (753.5, 590.5)-(753.5, 602.5)"},
    {"symdoc-5-detailref-sheet-steps", "turn 180+270", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion,
     "its drawing spans (294, 335)-(306, 335) on the sheet, the unturned drawing turned (431.5, -374.5)-(431.5, -362.5)"},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 2", "drawn otherwise", kLevelShelves,
     "5 items in (386.38, 108.64)-(413.50, 166.61) -> 5 items in (369.74, 161.11)-(413.50, 166.61)"},
    {"symdoc-texts-mirror-x", "mirror slanted", "edited picture", "macro 15", "texts changed", kLevelValues,
     "text \"+0.030\" 3.5 -> text \"+0.088\" 3.5"},
    {"symdoc-texts-mirror-y", "mirror slanted", "edited picture", "macro 15", "texts changed", kLevelValues,
     "text \"+0.120\" 3.5 -> text \"+0.062\" 3.5"},
    {"symdoc-texts-turn", "mirror slanted", "edited picture", "macro 15", "texts changed", kLevelValues,
     "text \"+0.130\" 3.5 -> text \"+0.023\" 3.5"},
};

// A steel member is its macro, its line and its mark text, tied by the member's id in their
// attributes, and the copy's edit gives the copy a line and a mark of its own (not in an assembly
// drawing, where a member has neither). The library's delete takes all three; the host's delete of
// the macro leaves the line (a segment, or a curve for a polyline member) and the mark, and their
// attributes: these examples' delete steps rightly differ so.
constexpr const char* kMemberSegmentLeft = "+1 segment, +1 text";
// For a member drawn as a polyline, whose line is a curve. An example's name does not tell which
// of the two applies: girdex-rebuild-view leaves a curve, girdex-rebuild-view-mirror-slanted a
// segment. Like the text for a segment, it has the wording of the check's own count of objects,
// kinds with their signed numbers, because it becomes part of an accepted entry as it stands.
constexpr const char* kMemberCurveLeft = "+1 curve, +1 text";
// One row stands for two accepted entries of a delete step, one for the objects left and one for
// the attributes left. Only these three values differ from example to example; the step, the
// check, the places and the reason are the same for all the rows and are filled in by
// RightlyDiffering.
struct MemberLeft {
  // The whole name, compared for equality and not as a prefix: the row of girdex-cnc does not
  // cover girdex-cnc-step-bolts, which has a row of its own.
  const char* example;
  // One of the two texts above. It is used twice in the entry made from it: as what differs and as
  // the full wording of the difference.
  const char* objects;  // the objects the delete leaves
  // Kept as a number and put into words by MemberAttributes, which knows the counts from 0 to 6.
  int attributes;       // the attributes they keep (those of a member line and its mark text)
};
// Each example stands here once; a second row would add its pair of entries a second time. The
// number of attributes has to be taken from the example's own delete step, as it does not follow
// from the kind of line or from a likeness of names: girdex-joint-simple leaves 4 and
// girdex-joint-simple-holes 3, both with a segment, and the curves of girdex-joint-cross-polyline
// and girdex-profile-polyline come with 4 and 3. The order of the rows has no effect on the
// result, since an example matches one row at most.
constexpr MemberLeft kMemberLinesLeftByDelete[] = {
    {"girdex-cnc", kMemberSegmentLeft, 3},
    {"girdex-cnc-step-bolts", kMemberSegmentLeft, 3},
    {"girdex-copy-across", kMemberSegmentLeft, 4},
    {"girdex-copy-edit", kMemberSegmentLeft, 4},
    {"girdex-copy-joint-then-members", kMemberSegmentLeft, 4},
    {"girdex-copy-node", kMemberSegmentLeft, 4},
    {"girdex-copy-node-joint-at-once", kMemberSegmentLeft, 4},
    {"girdex-copy-node-whole", kMemberSegmentLeft, 4},
    {"girdex-detailing", kMemberSegmentLeft, 4},
    {"girdex-detailing-other-view", kMemberSegmentLeft, 4},
    {"girdex-joint-butt", kMemberSegmentLeft, 4},
    {"girdex-joint-butt-turned-in-steps", kMemberSegmentLeft, 4},
    {"girdex-joint-buttgusset", kMemberSegmentLeft, 4},
    {"girdex-joint-cross", kMemberSegmentLeft, 4},
    {"girdex-joint-cross-flanges", kMemberSegmentLeft, 4},
    {"girdex-joint-cross-polyline", kMemberCurveLeft, 4},
    {"girdex-joint-cross-polyline-steep", kMemberCurveLeft, 4},
    {"girdex-joint-delete", kMemberSegmentLeft, 3},
    {"girdex-joint-designation", kMemberSegmentLeft, 4},
    {"girdex-joint-gusset", kMemberSegmentLeft, 4},
    {"girdex-joint-long-findings", kMemberSegmentLeft, 3},
    {"girdex-joint-return", kMemberSegmentLeft, 4},
    {"girdex-joint-sample", kMemberSegmentLeft, 4},
    {"girdex-joint-shoe", kMemberSegmentLeft, 4},
    {"girdex-joint-shoe-turned-view", kMemberSegmentLeft, 4},
    {"girdex-joint-simple", kMemberSegmentLeft, 4},
    {"girdex-joint-simple-holes", kMemberSegmentLeft, 3},
    {"girdex-joint-simple-mirror-slanted-edit-twice", kMemberSegmentLeft, 4},
    {"girdex-joint-spider", kMemberSegmentLeft, 4},
    {"girdex-joint-spider-bolts", kMemberSegmentLeft, 4},
    {"girdex-long-marking", kMemberSegmentLeft, 4},
    {"girdex-profile", kMemberSegmentLeft, 3},
    {"girdex-profile-default", kMemberSegmentLeft, 3},
    {"girdex-profile-delete", kMemberCurveLeft, 3},
    {"girdex-profile-edit", kMemberSegmentLeft, 3},
    {"girdex-profile-polyline", kMemberCurveLeft, 3},
    {"girdex-profile-sample", kMemberSegmentLeft, 3},
    {"girdex-rebuild-view", kMemberCurveLeft, 3},
    {"girdex-rebuild-view-mirror-slanted", kMemberSegmentLeft, 3},
    {"girdex-replace", kMemberSegmentLeft, 3},
    {"girdex-step-bolts", kMemberSegmentLeft, 3},
};
// The attributes the delete leaves, as the document check states them: "+3 records".
const char* MemberAttributes(int count) {
  // Static, because the function returns a pointer into one of these strings and the pointer goes
  // into an entry that outlives the call; with a local array it would dangle on return. They are
  // built once, at the first call, and not changed afterwards. The index is the count itself, so
  // the texts must stay in order from 0 without a gap.
  static const std::string counts[] = {"+0 records", "+1 records", "+2 records", "+3 records", "+4 records", "+5 records", "+6 records"};
  // The clamp keeps the index inside the array: 3 gives "+3 records" and 4 gives "+4 records", the
  // two counts the rows use, while a count above 6 would get the text for 6 and so state a wrong
  // number. A row with more attributes than that needs the array and the upper bound extended
  // together.
  return counts[std::clamp(count, 0, 6)].c_str();
}
// Serves both entries made from a row, since the objects left and the attributes left are one
// effect seen by two counts.
constexpr const char* kMemberLinesReason = "the copied member's line and mark text, objects of their own, stay with their attributes";

// Faults the road found that are not mended yet. They are faults, not right differences: each stays
// listed in the open issue until its library is mended, and then goes.
constexpr std::span<const Accepted> kOpenFaults{};

}  // namespace

// Gives the entry that leaves this edit out, or null when the edit is not listed. The pointer goes
// into the constant table: it stays valid for the whole run, and the caller must not free it. The
// table is short and is searched from its start, so the first row that fits is the answer and a
// later one that would fit as well is not seen.
const EditLeftOut* EditAskingMore(const std::string& example, const std::string& library, int command) {
  // By reference, not by value: the address of the row is returned, and that of a loop copy would
  // be dead by then.
  for (const EditLeftOut& e : kEditsAskingMore) {
    // Two of the three keys have a wildcard: an empty example in a row fits whatever example is
    // asked for, and command 0 fits whatever command, while the library must always be equal,
    // letter case included ("Ziru", but "zavizadu"). So for vediruvavor-108-floor-plans any
    // command of Vediruvavor is found, its row having command 0. For girdex-control the Girdex
    // command 1 is found but 4 is not: the row with 4 names girdex-joint-cross-flanges. The
    // parentheses matter, as && binds tighter than ||: without them a wildcard would decide alone.
    if ((e.example[0] == 0 || example == e.example) && library == e.library && (e.command == 0 || e.command == command))
      return &e;
  }
  // Null means that no row names this edit. It does not say that the edit exists or that it was
  // ever run.
  return nullptr;
}

namespace {

// The common filter of the two lookups below: copies out the entries of `table` for one step of
// one example. It takes a span, so that a fixed array and an empty table go through the same code.
// Only example and step are compared here; check, object and wording are left to whoever uses the
// entries.
std::vector<Accepted> Of(std::span<const Accepted> table, const std::string& example, const std::string& step) {
  // Collects copies rather than pointers, so that RightlyDiffering can append entries of its own
  // that stand in no table. The copies are small: the entries refer to their texts and do not hold
  // them.
  std::vector<Accepted> found;
  // Goes through the whole table without stopping at the first match, since the rows of one step
  // may be far apart. For symdoc-5-detailref-mirror and "turn 180" it finds two: the marker of
  // macro 4, and further down the view's picture under "no macro". Both keys are compared whole,
  // so "turn 180" does not bring in the rows of "turn 180+270". Searching by halves or leaving the
  // loop early would need a sorted table, which this is not.
  for (const Accepted& e : table)
    if (example == e.example && step == e.step) found.push_back(e);
  // In the order of the table, and empty when the step has no entry, in which case no difference
  // of it is explained here.
  return found;
}

}  // namespace

// Gives every difference that is right for this step of this example: the rows written out in the
// large table and, for a delete, the two made from a steel member's row. Names that appear in no
// table give an empty list and not an error, so a misspelt example or step looks just like one
// without exceptions. The list is built anew at each call and belongs to the caller.
std::vector<Accepted> RightlyDiffering(const std::string& example, const std::string& step) {
  // The written rows come first, and those of the members are added behind them. The large table
  // has no row for a Girdex example, so for the examples of the member table this starts empty and
  // the entries added below are the whole result.
  std::vector<Accepted> found = Of(kStepsThatRightlyDiffer, example, step);
  // Only the host's delete leaves a member's line and mark behind, so any other step of these
  // examples must not get the entries: they would match nothing there, and an entry that accepts
  // nothing fails the test. For girdex-profile-polyline, "delete" gives two entries and "copy"
  // none.
  if (step == "delete")
    for (const MemberLeft& m : kMemberLinesLeftByDelete)
      if (example == m.example) {
        // The values stand in the order of the large table's columns, and a mix-up would still
        // compile, since all of them are texts. The wording appears twice, as in the written rows
        // for "+2 hatch, +3 segment": first as what differs about "objects", then as the
        // difference in full. For girdex-cnc both are "+1 segment, +1 text".
        found.push_back({m.example, "delete", "document", "objects", m.objects, kMemberLinesReason, m.objects});
        // The second half of the pair: the document check reports the number of attributes apart
        // from the objects, under "attributes" with the path ".count". Without this entry the
        // records left behind would count as an unexplained difference although the objects they
        // belong to are accepted. For girdex-cnc, with 3 attributes, the wording is "+3 records";
        // for girdex-joint-cross-polyline, with 4, it is "+4 records".
        found.push_back({m.example, "delete", "document", "attributes", ".count", kMemberLinesReason,
                         MemberAttributes(m.attributes)});
      }
  // For girdex-cnc and "delete" two entries, for roda-7-wall-redefine and "delete" also two, but
  // from the written rows: the objects left over and the changed parts of macro 2.
  return found;
}

// Asked in the same way as RightlyDiffering but kept apart from it, so that the caller can tell a
// fault that waits for its repair from a difference that is meant to stay. The member rows are not
// looked at here.
std::vector<Accepted> OpenFaults(const std::string& example, const std::string& step) {
  // With the table empty the filter's loop has nothing to go through, and the result is empty for
  // every example and step. A row put into the table is found without any change here; the span
  // must then refer to an array that lives as long as the program, because it does not hold the
  // rows itself.
  return Of(kOpenFaults, example, step);
}

}  // namespace road
