#include "expected_steps.h"

#include <span>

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
    {"vediruvavor-108-floor-plans", "Vediruvavor", 0, "on a plan the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"vediruvavor-111-designations", "Vediruvavor", 0, "on a scheme the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"vediruvavor-112-height-marks", "Vediruvavor", 0, "on a scheme the element's form is view-only: OK stays disabled, Cancel closes it"},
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
constexpr const char* kAxialFanInserts = "the copied axial fan takes copies of its flexible inserts";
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

// Steps whose document rightly differs from what the road expects: each entry one difference of one
// object of one example's step (findings.h names them), with why. Every other finding of the step
// fails it; an entry that accepts nothing fails the test too: what it explained has changed, so it
// goes.
constexpr Accepted kStepsThatRightlyDiffer[] = {
    {"boltset-4003-mirror", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored},
    {"boltset-4003-mirror", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored},
    {"boltset-4003-mirror", "edit", "macro 3 edited", "macro 3", ".data.params", kMirroredPlacementStored},
    {"boltset-4003-mirror-turn-drag", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored},
    {"boltset-4003-mirror-turn-drag", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored},
    {"boltset-4003-mirror-turn-drag", "edit", "macro 3 edited", "macro 3", ".data.params", kMirroredPlacementStored},
    {"boltset-4004-mirror", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored},
    {"boltset-4004-mirror", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored},
    {"boltset-4015-mirror", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored},
    {"boltset-4015-mirror", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored},
    {"boltset-4021", "edit", "macro 1 edited", "macro 1", ".data.params", kPacketFixed},
    {"boltset-4021", "mirror in x", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller},
    {"boltset-4021", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller},
    {"boltset-4021", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller},
    {"boltset-4021-hole", "edit", "macro 1 edited", "macro 1", ".data.params", kPacketFixed},
    {"boltset-4021-hole-above", "edit", "macro 1 edited", "macro 1", ".data.params", kPacketFixed},
    {"boltset-4021-hole-above", "mirror in x", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller},
    {"boltset-4021-hole-above", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller},
    {"boltset-4021-hole-above", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller},
    {"boltset-4021-through-hole", "edit", "macro 1 edited", "macro 1", ".data.params", kPacketFixed},
    {"boltset-4021-through-hole-above", "edit", "macro 1 edited", "macro 1", ".data.params", kPacketFixed},
    {"boltset-4021-through-hole-above", "mirror in x", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller},
    {"boltset-4021-through-hole-above", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller},
    {"boltset-4021-through-hole-above", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kDHandleOneSizeSmaller},
    {"manway-1001-mirror", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored},
    {"manway-1001-mirror", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored},
    {"manway-1001-mirror", "edit", "macro 3 edited", "macro 3", ".data.params", kMirroredPlacementStored},
    {"manway-1001-mirror", "edit", "macro 4 edited", "macro 4", ".data.params", kMirroredPlacementStored},
    {"manway-4018-mirror", "edit", "macro 1 edited", "macro 1", ".data.params", kMirroredPlacementStored},
    {"manway-4018-mirror", "edit", "macro 2 edited", "macro 2", ".data.params", kMirroredPlacementStored},
    {"roda-7-wall-redefine", "copy", "originals", "macro 2", "parts", kCopyInTheWall},
    {"roda-7-wall-redefine", "delete", "document", "objects", "+2 hatch, +3 segment", kWallCutForTheCopyStays},
    {"roda-7-wall-redefine", "delete", "document", "macro 2", "parts", kWallCutForTheCopyStays},
    {"roda-7-walls", "copy", "box", "the copy", "not the original's moved", kWallAloneHasNoCornerJoint},
    {"roda-9-window-redefine", "copy", "originals", "macro 2", "parts", kCopyInTheWall},
    {"roda-9-window-redefine", "delete", "document", "objects", "+2 hatch, +3 segment", kWallCutForTheCopyStays},
    {"roda-9-window-redefine", "delete", "document", "macro 2", "parts", kWallCutForTheCopyStays},
    {"symdoc-24-dtobject-marker", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kShelfUnderItsTexts},
    {"symdoc-24-dtobject-marker", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kSymbolTextsUpright},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 2", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 2", "texts changed", kLevelValues},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 3", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror in y", "dragged picture", "macro 3", "texts changed", kLevelValues},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 2", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 2", "texts changed", kLevelValues},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 3", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-marks-mirror-rebuild", "mirror slanted", "edited picture", "macro 3", "texts changed", kLevelValues},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in x", "edited picture", "macro 2", "drawn otherwise", kShelfUnderItsTexts},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in x", "edited picture", "macro 2", "texts placed otherwise", kSymbolTextsUpright},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in y", "dragged picture", "macro 2", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in y", "dragged picture", "macro 2", "texts changed", kLevelValues},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror in y", "dragged picture", "macro 3", "texts changed", kLevelValues},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 2", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 2", "texts changed", kLevelValues},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 3", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-marks-mirror-y-rebuild", "mirror slanted", "edited picture", "macro 3", "texts changed", kLevelValues},
    {"symdoc-31-level-ready-note", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-31-level-ready-note", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves},
    {"symdoc-31-level-ready-note", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-31-levelmark-edit", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kLevelShelves},
    {"symdoc-31-levelmark-edit", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-31-levelmark-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves},
    {"symdoc-31-levelmark-edit", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 2", "texts changed", kLevelValues},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 3", "texts changed", kLevelValues},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 4", "drawn otherwise", kLevelShelves},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 4", "texts changed", kLevelValues},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 5", "drawn otherwise", kLevelShelves},
    {"symdoc-31-levelmarks", "mirror in y", "dragged picture", "macro 5", "texts changed", kLevelValues},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 2", "drawn otherwise", kLevelShelves},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 2", "texts changed", kLevelValues},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 3", "drawn otherwise", kLevelShelves},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 3", "texts changed", kLevelValues},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 4", "drawn otherwise", kLevelShelves},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 4", "texts changed", kLevelValues},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 5", "drawn otherwise", kLevelShelves},
    {"symdoc-31-levelmarks", "mirror slanted", "edited picture", "macro 5", "texts changed", kLevelValues},
    {"symdoc-32-align-points", "mirror in y", "dragged picture", "macro 1", "drawn otherwise", kLevelShelves},
    {"symdoc-32-align-points", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-32-align-points", "mirror in y", "dragged picture", "macro 2", "texts changed", kLevelValues},
    {"symdoc-32-align-points", "mirror in y", "dragged picture", "macro 3", "texts changed", kLevelValues},
    {"symdoc-32-align-points", "mirror in y", "dragged picture", "macro 4", "texts changed", kLevelValues},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 2", "drawn otherwise", kLevelShelves},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 2", "texts changed", kLevelValues},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 3", "drawn otherwise", kLevelShelves},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 3", "texts changed", kLevelValues},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 4", "drawn otherwise", kLevelShelves},
    {"symdoc-32-align-points", "mirror slanted", "edited picture", "macro 4", "texts changed", kLevelValues},
    {"symdoc-33-align-arrows", "mirror in y", "dragged picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-33-align-arrows", "mirror in y", "dragged picture", "macro 2", "texts placed otherwise", kSymbolTextsUpright},
    {"symdoc-33-align-arrows", "mirror in y", "dragged picture", "macro 3", "texts changed", kLevelValues},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kLevelShelves},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 1", "texts changed", kLevelValues},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 2", "drawn otherwise", kLevelShelves},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 2", "texts changed", kLevelValues},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 3", "drawn otherwise", kLevelShelves},
    {"symdoc-33-align-arrows", "mirror slanted", "edited picture", "macro 3", "texts changed", kLevelValues},
    {"symdoc-5-detailref-mirror", "edit", "macro 2 edited", "macro 2", "parts", kSymbolTextsUprightAgain},
    {"symdoc-5-detailref-mirror", "edit", "macro 3 edited", "macro 3", "parts", kSymbolTextsUprightAgain},
    {"symdoc-5-detailref-mirror", "edit", "macro 4 edited", "macro 4", "parts", kSymbolTextsUprightAgain},
    {"symdoc-5-detailref-mirror", "mirror in x", "edited picture", "no macro", "drawn otherwise", kViewSavedBeforeTheRebuild},
    {"symdoc-5-detailref-mirror", "mirror slanted", "edited picture", "no macro", "drawn otherwise", kViewSavedBeforeTheRebuild},
    {"symdoc-5-detailref-mirror", "turn 30", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion},
    {"symdoc-5-detailref-mirror", "turn 90", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion},
    {"symdoc-5-detailref-mirror", "turn 180", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion},
    {"symdoc-5-detailref-sheet-steps", "turn 30", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion},
    {"symdoc-5-detailref-sheet-steps", "turn 90", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion},
    {"symdoc-5-detailref-sheet-steps", "turn 180", "edited and rebuilt", "macro 4", "off its turned place", kDetailMarkerOverItsRegion},
    {"symdoc-texts-mirror-slanted", "mirror in y", "dragged picture", "macro 10", "texts changed", kLevelValues},
    {"symdoc-texts-mirror-slanted", "mirror in y", "dragged picture", "macro 11", "texts changed", kLevelValues},
    {"symdoc-texts-mirror-slanted", "mirror slanted", "edited picture", "macro 10", "drawn otherwise", kLevelShelves},
    {"symdoc-texts-mirror-slanted", "mirror slanted", "edited picture", "macro 10", "texts changed", kLevelValues},
    {"symdoc-texts-mirror-slanted", "mirror slanted", "edited picture", "macro 11", "drawn otherwise", kLevelShelves},
    {"symdoc-texts-mirror-slanted", "mirror slanted", "edited picture", "macro 11", "texts changed", kLevelValues},
    {"symdoc-texts-mirror-x", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kShelfUnderItsTexts},
    {"symdoc-texts-mirror-x", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kSymbolTextsUpright},
    {"symdoc-texts-mirror-x", "mirror in y", "dragged picture", "macro 14", "texts changed", kLevelValues},
    {"symdoc-texts-mirror-x", "mirror in y", "dragged picture", "macro 15", "texts changed", kLevelValues},
    {"symdoc-texts-mirror-x", "mirror slanted", "edited picture", "macro 14", "drawn otherwise", kLevelShelves},
    {"symdoc-texts-mirror-x", "mirror slanted", "edited picture", "macro 14", "texts changed", kLevelValues},
    {"symdoc-texts-mirror-x", "mirror slanted", "edited picture", "macro 15", "drawn otherwise", kLevelShelves},
    {"symdoc-texts-mirror-x", "mirror slanted", "edited picture", "macro 15", "texts changed", kLevelValues},
    {"symdoc-texts-mirror-y", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kShelfUnderItsTexts},
    {"symdoc-texts-mirror-y", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kSymbolTextsUpright},
    {"symdoc-texts-mirror-y", "mirror in y", "dragged picture", "macro 14", "texts changed", kLevelValues},
    {"symdoc-texts-mirror-y", "mirror in y", "dragged picture", "macro 15", "texts changed", kLevelValues},
    {"symdoc-texts-mirror-y", "mirror slanted", "edited picture", "macro 14", "drawn otherwise", kLevelShelves},
    {"symdoc-texts-mirror-y", "mirror slanted", "edited picture", "macro 14", "texts changed", kLevelValues},
    {"symdoc-texts-mirror-y", "mirror slanted", "edited picture", "macro 15", "drawn otherwise", kLevelShelves},
    {"symdoc-texts-mirror-y", "mirror slanted", "edited picture", "macro 15", "texts changed", kLevelValues},
    {"symdoc-texts-turn", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kShelfUnderItsTexts},
    {"symdoc-texts-turn", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kSymbolTextsUpright},
    {"symdoc-texts-turn", "mirror in y", "dragged picture", "macro 14", "texts changed", kLevelValues},
    {"symdoc-texts-turn", "mirror in y", "dragged picture", "macro 15", "texts changed", kLevelValues},
    {"symdoc-texts-turn", "mirror slanted", "edited picture", "macro 14", "drawn otherwise", kLevelShelves},
    {"symdoc-texts-turn", "mirror slanted", "edited picture", "macro 14", "texts changed", kLevelValues},
    {"symdoc-texts-turn", "mirror slanted", "edited picture", "macro 15", "drawn otherwise", kLevelShelves},
    {"symdoc-texts-turn", "mirror slanted", "edited picture", "macro 15", "texts changed", kLevelValues},
    {"utilnet-2-segment", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kRiserAxesAlongTheSheet},
    {"utilnet-2-segment-mirror", "mirror slanted", "dragged picture", "macro 1", "drawn otherwise", kRiserAxesAlongTheSheet},
    {"vediruvavor-106-radial-fan-90-section-and-back", "copy", "library macros", "the copy", "3 more", kRadialFanInserts},
    {"vediruvavor-106-radial-fan-90-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-radial-fan-90-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-radial-fan-mirror-section-and-back", "copy", "library macros", "the copy", "3 more", kRadialFanInserts},
    {"vediruvavor-106-radial-fan-mirror-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-radial-fan-mirror-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-radial-fan-run-180-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-radial-fan-run-180-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-radial-fan-run-90-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-radial-fan-run-90-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-radial-fan-run-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-radial-fan-run-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-radial-fan-section-and-back", "copy", "library macros", "the copy", "3 more", kRadialFanInserts},
    {"vediruvavor-106-radial-fan-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-radial-fan-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-rect-tee-run-150", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-rect-tee-run-150", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-rect-tee-run-slanted", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-rect-tee-run-slanted", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-rect-tee-run-x", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-rect-tee-run-x", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-rect-transition-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-rect-transition-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-round-tee-run-150", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-round-tee-run-150", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-round-tee-run-mirrored", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-round-tee-run-mirrored", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-round-tee-run-slanted", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-round-tee-run-slanted", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-round-tee-run-x", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-round-tee-run-x", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-run-section-and-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-run-section-and-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-tee-mirror-section-back", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-tee-mirror-section-back", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-106-view-plane", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-113-development", "delete", "document", "attributes[1]", ".data", kViewsMarkedByTheCopy},
    {"vediruvavor-113-development", "delete", "document", "views[1]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-113-development", "delete", "document", "views[2]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-113-development", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-15-radial-fan", "copy", "library macros", "the copy", "3 more", kRadialFanInserts},
    {"vediruvavor-15-radial-fan-edit-size", "copy", "library macros", "the copy", "3 more", kRadialFanInserts},
    {"vediruvavor-15-radial-fan-host-mirror-scale", "copy", "library macros", "the copy", "3 more", kRadialFanInserts},
    {"vediruvavor-15-radial-fan-host-steps", "copy", "library macros", "the copy", "3 more", kRadialFanInserts},
    {"vediruvavor-15-radial-fan-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-15-radial-fan-section-four-views", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-23-axial-fan", "copy", "library macros", "the copy", "3 more", kAxialFanInserts},
    {"vediruvavor-23-axial-fan-edit-size", "copy", "library macros", "the copy", "3 more", kAxialFanInserts},
    {"vediruvavor-23-axial-fan-edit-size-one-insert", "copy", "library macros", "the copy", "2 more", kAxialFanInserts},
    {"vediruvavor-23-axial-fan-section", "copy", "library macros", "the copy", "3 more", kAxialFanInserts},
    {"vediruvavor-23-axial-fan-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-24-roof-fan", "copy", "library macros", "the copy", "2 more", kRoofFanInserts},
    {"vediruvavor-24-roof-fan-section", "copy", "library macros", "the copy", "2 more", kRoofFanInserts},
    {"vediruvavor-24-roof-fan-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-25-duct-fan-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-26-duct-fan-round-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy},
    {"vediruvavor-27-fire-damper-break-section", "delete", "document", "views[3]", ".state", kViewsMarkedByTheCopy},
    {"zavizadu-111-lintels", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-edit", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-edit", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-edit", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-edit", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-edit", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-edit", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-slanted-edit", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-slanted-edit", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-slanted-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-slanted-edit", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-y-edit", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-y-edit", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-y-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-mirror-y-edit", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-rerun-spec", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-rerun-spec", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-rerun-spec", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-rerun-spec", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-turn-180-edit", "mirror in x", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-turn-180-edit", "mirror in x", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-turn-180-edit", "mirror slanted", "edited picture", "macro 1", "drawn otherwise", kScheduleDrawnUnmirrored},
    {"zavizadu-111-lintels-turn-180-edit", "mirror slanted", "edited picture", "macro 1", "texts placed otherwise", kScheduleDrawnUnmirrored},
    {"ziru-21-elliptic-head", "copy", "copy's edit", "the copy", "asks more than OK", kCopyWithoutLeader},
    {"ziru-21-head-mirror", "copy", "copy's edit", "the copy", "asks more than OK", kCopyWithoutLeader},
    {"ziru-34-flat-flanged-head", "copy", "copy's edit", "the copy", "asks more than OK", kCopyWithoutLeader},
};

// A steel member is its macro, its line and its mark text, tied by the member's id in their
// attributes, and the copy's edit gives the copy a line and a mark of its own (not in an assembly
// drawing, where a member has neither). The library's delete takes all three; the host's delete of
// the macro leaves the line (a segment, or a curve for a polyline member) and the mark, and their
// attributes: these examples' delete steps rightly differ so.
constexpr const char* kMemberSegmentLeft = "+1 segment, +1 text";
constexpr const char* kMemberCurveLeft = "+1 curve, +1 text";
struct MemberLeft {
  const char* example;
  const char* objects;  // the objects the delete leaves
};
constexpr MemberLeft kMemberLinesLeftByDelete[] = {
    {"girdex-cnc", kMemberSegmentLeft},
    {"girdex-cnc-step-bolts", kMemberSegmentLeft},
    {"girdex-copy-across", kMemberSegmentLeft},
    {"girdex-copy-edit", kMemberSegmentLeft},
    {"girdex-copy-joint-then-members", kMemberSegmentLeft},
    {"girdex-copy-node", kMemberSegmentLeft},
    {"girdex-copy-node-joint-at-once", kMemberSegmentLeft},
    {"girdex-copy-node-whole", kMemberSegmentLeft},
    {"girdex-detailing", kMemberSegmentLeft},
    {"girdex-detailing-other-view", kMemberSegmentLeft},
    {"girdex-joint-butt", kMemberSegmentLeft},
    {"girdex-joint-butt-turned-in-steps", kMemberSegmentLeft},
    {"girdex-joint-buttgusset", kMemberSegmentLeft},
    {"girdex-joint-cross", kMemberSegmentLeft},
    {"girdex-joint-cross-flanges", kMemberSegmentLeft},
    {"girdex-joint-cross-polyline", kMemberCurveLeft},
    {"girdex-joint-cross-polyline-steep", kMemberCurveLeft},
    {"girdex-joint-delete", kMemberSegmentLeft},
    {"girdex-joint-designation", kMemberSegmentLeft},
    {"girdex-joint-gusset", kMemberSegmentLeft},
    {"girdex-joint-long-findings", kMemberSegmentLeft},
    {"girdex-joint-return", kMemberSegmentLeft},
    {"girdex-joint-sample", kMemberSegmentLeft},
    {"girdex-joint-shoe", kMemberSegmentLeft},
    {"girdex-joint-shoe-turned-view", kMemberSegmentLeft},
    {"girdex-joint-simple", kMemberSegmentLeft},
    {"girdex-joint-simple-holes", kMemberSegmentLeft},
    {"girdex-joint-simple-mirror-slanted-edit-twice", kMemberSegmentLeft},
    {"girdex-joint-spider", kMemberSegmentLeft},
    {"girdex-joint-spider-bolts", kMemberSegmentLeft},
    {"girdex-long-marking", kMemberSegmentLeft},
    {"girdex-profile", kMemberSegmentLeft},
    {"girdex-profile-default", kMemberSegmentLeft},
    {"girdex-profile-delete", kMemberCurveLeft},
    {"girdex-profile-edit", kMemberSegmentLeft},
    {"girdex-profile-polyline", kMemberCurveLeft},
    {"girdex-profile-sample", kMemberSegmentLeft},
    {"girdex-rebuild-view", kMemberCurveLeft},
    {"girdex-rebuild-view-mirror-slanted", kMemberSegmentLeft},
    {"girdex-replace", kMemberSegmentLeft},
    {"girdex-step-bolts", kMemberSegmentLeft},
};
constexpr const char* kMemberLinesReason = "the copied member's line and mark text, objects of their own, stay with their attributes";

// Faults the road found that are not mended yet. They are faults, not right differences: each stays
// listed in the open issue until its library is mended, and then goes. None is open.
constexpr std::span<const Accepted> kOpenFaults{};

}  // namespace

const EditLeftOut* EditAskingMore(const std::string& example, const std::string& library, int command) {
  for (const EditLeftOut& e : kEditsAskingMore) {
    if ((e.example[0] == 0 || example == e.example) && library == e.library && (e.command == 0 || e.command == command))
      return &e;
  }
  return nullptr;
}

namespace {

std::vector<Accepted> Of(std::span<const Accepted> table, const std::string& example, const std::string& step) {
  std::vector<Accepted> found;
  for (const Accepted& e : table)
    if (example == e.example && step == e.step) found.push_back(e);
  return found;
}

}  // namespace

std::vector<Accepted> RightlyDiffering(const std::string& example, const std::string& step) {
  std::vector<Accepted> found = Of(kStepsThatRightlyDiffer, example, step);
  if (step == "delete")
    for (const MemberLeft& m : kMemberLinesLeftByDelete)
      if (example == m.example) {
        found.push_back({m.example, "delete", "document", "objects", m.objects, kMemberLinesReason});
        found.push_back({m.example, "delete", "document", "attributes", ".count", kMemberLinesReason});
      }
  return found;
}

std::vector<Accepted> OpenFaults(const std::string& example, const std::string& step) {
  return Of(kOpenFaults, example, step);
}

}  // namespace road
