#include "expected_steps.h"

#include <array>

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

struct Difference {
  const char* example;  // "" every example whose copied macro is of the library (and command) below
  const char* library;  // the copied macro's library file's name without its folder ("" any)
  int command;          // the copied macro's command (0 any)
  const char* step;
  const char* reason;
};

constexpr const char* kSymbolTextsUpright =
    "the symbols' texts, left in the boxes the mirror put them in (across their lines or out of their frames), are laid "
    "out again over and under their lines where it put the symbols";
constexpr const char* kViewSavedBeforeTheRebuild =
    "the view shows the region as before the example's own mirror until the reference is rebuilt: the edit fills it "
    "from the region its boundary marks now";
constexpr const char* kSymbolTextsUprightAgain =
    "the texts the mirror left in the boxes it put them in are laid out again over and under the lines where it put "
    "the symbols";

// Steps whose document rightly differs from what the road expects, each with what it sees and
// why. An entry whose step passes fails the test: what it explained has changed, so it goes.
constexpr Difference kStepsThatRightlyDiffer[] = {
    // The joint's form fixes the packet thickness whenever it opens on a placed joint with a packet,
    // so that the edit keeps the packet the user placed.
    {"boltset-4021", "", 0, "edit", "macro 1: the stored parameters change (the joint's form fixes the packet thickness of every edited joint: fixedPacket 0 -> 1)"},
    {"boltset-4021-hole", "", 0, "edit", "macro 1: the stored parameters change (the joint's form fixes the packet thickness of every edited joint: fixedPacket 0 -> 1)"},
    {"boltset-4021-hole-above", "", 0, "edit", "macro 1: the stored parameters change (the joint's form fixes the packet thickness of every edited joint: fixedPacket 0 -> 1)"},
    {"boltset-4021-through-hole", "", 0, "edit", "macro 1: the stored parameters change (the joint's form fixes the packet thickness of every edited joint: fixedPacket 0 -> 1)"},
    {"boltset-4021-through-hole-above", "", 0, "edit", "macro 1: the stored parameters change (the joint's form fixes the packet thickness of every edited joint: fixedPacket 0 -> 1)"},
    // The joint's D handle gives the diameter of the hole the joint goes through, and a joint takes
    // the listed size below a hole's: the handle let go where it stands (at the joint's own radius)
    // makes the joint one size smaller, unmirrored as well.
    {"boltset-4021", "", 0, "mirror", "hot point 1 dragged where it is: the D handle let go where it stands measures a hole of the joint's own diameter, and a joint takes the listed size below a hole's diameter (24 -> 20), unmirrored too"},
    {"boltset-4021-hole-above", "", 0, "mirror", "hot point 1 dragged where it is: the D handle let go where it stands measures a hole of the joint's own diameter, and a joint takes the listed size below a hole's diameter (24 -> 22), unmirrored too"},
    {"boltset-4021-through-hole-above", "", 0, "mirror", "hot point 1 dragged where it is: the D handle let go where it stands measures a hole of the joint's own diameter, and a joint takes the listed size below a hole's diameter (24 -> 22), unmirrored too"},
    // Not faults of Roda: the road copies a window by its width and a half, which leaves the copy in
    // the window's wall, and the copy's edit rightly cuts that wall again for it; the building-plan
    // library advises no sinks, so the host's delete of the copy leaves the wall as the copy cut it.
    {"roda-7-wall-redefine", "", 0, "copy", "the copy stands in the original's wall, which is cut again for it"},
    {"roda-9-window-redefine", "", 0, "copy", "the copy stands in the original's wall, which is cut again for it"},
    {"roda-7-wall-redefine", "", 0, "delete", "the wall cut again for the copy stays so cut: the library hears nothing of the host's delete"},
    {"roda-9-window-redefine", "", 0, "delete", "the wall cut again for the copy stays so cut: the library hears nothing of the host's delete"},
    // A fan's flexible inserts belong to it: copied alone, it takes copies of its inserts (and its
    // delete takes them away again).
    {"", "Vediruvavor", 15, "copy", "the copied radial fan takes copies of its two flexible inserts"},
    {"", "Vediruvavor", 23, "copy", "the copied axial fan takes copies of its two flexible inserts"},
    {"", "Vediruvavor", 24, "copy", "the copied roof fan takes copies of its flexible inserts"},
    // Told of the copy as of a move, the ventilation library marks the views of the copy's plane (their
    // states and view records), as it does for every move; deleting the copy does not unmark them.
    {"vediruvavor-15-radial-fan-section", "", 0, "delete", "view 3's state: 1 -> 3, marked when the library was told of the copy"},
    {"vediruvavor-23-axial-fan-section", "", 0, "delete", "view 3's state: 1 -> 3, marked when the library was told of the copy"},
    {"vediruvavor-24-roof-fan-section", "", 0, "delete", "view 3's state: 1 -> 3, marked when the library was told of the copy"},
    {"vediruvavor-25-duct-fan-section", "", 0, "delete", "view 3's state: 1 -> 3, marked when the library was told of the copy"},
    {"vediruvavor-26-duct-fan-round-section", "", 0, "delete", "view 3's state: 1 -> 3, marked when the library was told of the copy"},
    {"vediruvavor-106-view-plane", "", 0, "delete", "view 3's state: 1 -> 3, marked when the library was told of the copy"},
    {"vediruvavor-27-fire-damper-break-section", "", 0, "delete", "view 3's state: 1 -> 3, marked when the library was told of the copy"},
    {"vediruvavor-106-rect-transition-section-and-back", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-run-section-and-back", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-tee-mirror-section-back", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-radial-fan-run-180-section-and-back", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-radial-fan-90-section-and-back", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-radial-fan-mirror-section-and-back", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-radial-fan-run-90-section-and-back", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-radial-fan-run-section-and-back", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-radial-fan-section-and-back", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-rect-tee-run-150", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-rect-tee-run-slanted", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-rect-tee-run-x", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-round-tee-run-150", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-round-tee-run-mirrored", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-round-tee-run-slanted", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-106-round-tee-run-x", "", 0, "delete", "view 1's state: 2 -> 1, marked when the library was told of the copy"},
    {"vediruvavor-113-development", "", 0, "delete", "view 1's state: 1 -> 2 and its view record, marked when the library was told of the copy"},
    // A mesh, a cage or an opening belongs to the formwork whose group holds it, and its edit there
    // asks only OK; a copy lies in no formwork, so its edit asks for the insertion point as a new
    // element's does.
    {"", "zavizadu", 101, "copy", "the copied mesh lies in no formwork: its edit asks for the insertion point"},
    {"", "zavizadu", 102, "copy", "the copied cage lies in no formwork: its edit asks for the insertion point"},
    {"", "zavizadu", 108, "copy", "the copied opening lies in no formwork: its edit asks for the insertion point"},
    // The copy's specification object takes no position leader (the original's stays the original's),
    // and the element's edit asks for the leader of one that has none.
    {"ziru-21-elliptic-head", "", 0, "copy", "the copy has no position leader: its edit asks for the leader's point"},
    {"ziru-21-head-mirror", "", 0, "copy", "the copy has no position leader: its edit asks for the leader's point"},
    // The fasteners and the manhole parts keep in their blocks the point and angle they were drawn at;
    // giving the host no library object, they hear nothing of its mirror, and an OK edit stores the
    // mirrored placement. The drawing stays as the mirror drew it.
    {"boltset-4003-mirror", "", 0, "edit", "the stored parameters take the mirrored point and angle; the drawing stays"},
    {"boltset-4003-mirror-turn-drag", "", 0, "edit", "the stored parameters take the mirrored point and angle; the drawing stays"},
    {"boltset-4004-mirror", "", 0, "edit", "the stored parameters take the mirrored point and angle; the drawing stays"},
    {"boltset-4015-mirror", "", 0, "edit", "the stored parameters take the mirrored point and angle; the drawing stays"},
    {"manway-1001-mirror", "", 0, "edit", "the stored parameters take the mirrored point and angle; the drawing stays"},
    {"manway-4018-mirror", "", 0, "edit", "the stored parameters take the mirrored point and angle; the drawing stays"},
    // A level mark's value follows its level: the mirror moved the levels up or down, and the edit
    // writes the height each now stands at (the shelf as long as the new value); a mirror in x moves
    // no level.
    {"symdoc-31-*", "", 0, "mirror in y", "the values are the heights the mirror moved the levels to (shelves as long as the new values)"},
    {"symdoc-31-*", "", 0, "mirror slanted", "the values are the heights the mirror moved the levels to (shelves as long as the new values)"},
    {"symdoc-32-align-points", "", 0, "mirror in y", "the values are the heights the mirror moved the levels to (shelves as long as the new values)"},
    {"symdoc-32-align-points", "", 0, "mirror slanted", "the values are the heights the mirror moved the levels to (shelves as long as the new values)"},
    {"symdoc-33-align-arrows", "", 0, "mirror in y", "the values are the heights the mirror moved the levels to"},
    {"symdoc-33-align-arrows", "", 0, "mirror slanted", "the values are the heights the mirror moved the levels to"},
    {"ziru-34-flat-flanged-head", "", 0, "copy", "the copy has no position leader: its edit asks for the leader's point"},
    // The host's mirror leaves a symbol's texts readable in the boxes it put them in, which may hang
    // across its lines (the sheet over the number, the designation under its shelf, the change number
    // out of its frame). Drawn anew (an edit with OK, a drag that redraws), each symbol lays its texts
    // out where the mirror put it: over and under its lines as for a symbol placed so, the number in
    // its frame, the note on its shelf.
    {"symdoc-texts-mirror-x", "", 0, "mirror in x", kSymbolTextsUpright},
    {"symdoc-texts-mirror-y", "", 0, "mirror in x", kSymbolTextsUpright},
    {"symdoc-texts-turn", "", 0, "mirror in x", kSymbolTextsUpright},
    {"symdoc-texts-*", "", 0, "mirror in y", kSymbolTextsUpright},
    {"symdoc-texts-*", "", 0, "mirror slanted", kSymbolTextsUpright},
    {"symdoc-24-dtobject-marker", "", 0, "mirror in x", kSymbolTextsUpright},
    {"symdoc-31-level-marks-mirror-y-rebuild", "", 0, "mirror in x", kSymbolTextsUpright},
    // The detail reference's designation and sheet, which the mirror left readable in the boxes it put
    // them in, are laid out over and under the shelf again as the sheet shows it.
    {"symdoc-5-detailref-mirror", "", 0, "edit", kSymbolTextsUprightAgain},
    // Saved after the host's mirror, before a rebuild: its detail view still shows the region as it
    // was before that mirror (a view follows its reference on an edit with a change or a rebuild), and
    // the edit after the road's mirror fills it from the region the boundary now marks.
    {"symdoc-5-detailref-mirror", "", 0, "mirror in x", kViewSavedBeforeTheRebuild},
    {"symdoc-5-detailref-mirror", "", 0, "mirror slanted", kViewSavedBeforeTheRebuild},
    // A pipe run's end dragged without Ctrl lets go of the run it was joined to, and both ends are cut
    // square again (so without a mirror too): the mitres at the joined corners become square ends.
    {"utilnet-10-split", "", 0, "mirror", "the drag lets the joined ends go: the corners' mitres are cut square"},
    {"utilnet-12-join", "", 0, "mirror", "the drag lets the joined ends go: the corners' mitres are cut square"},
    {"utilnet-2-hotpoints", "", 0, "mirror", "the drag lets the joined ends go: the corner's mitre is cut square"},
    // A riser's centre lines run along the sheet's axes, as on every riser the library draws; the
    // slanted mirror had turned them by 60 degrees.
    {"utilnet-2-segment", "", 0, "mirror slanted", "the dragged run draws its riser's centre lines along the sheet's axes again"},
    {"utilnet-2-segment-mirror", "", 0, "mirror slanted", "the dragged run draws its riser's centre lines along the sheet's axes again"},
    // A table is never shown mirrored: the lintel schedule edited after a mirror is drawn again as
    // placed (its texts upright, "Марка" on the left), over the place the mirror gave it.
    {"zavizadu-111-*", "", 0, "mirror in x", "the schedule is drawn again unmirrored, reading upright, over the place the mirror gave it"},
    {"zavizadu-111-*", "", 0, "mirror slanted", "the schedule is drawn again unmirrored, reading upright, over the place the mirror gave it"},
};

// A steel member is its macro, its line and its mark text, tied by the member's id in their
// attributes, and the copy's edit gives the copy a line and a mark of its own (not in an assembly
// drawing, where a member has neither). The library's delete takes all three; the host's delete of
// the macro leaves the line and the mark: these examples' delete steps rightly differ.
constexpr const char* kMemberLinesLeftByDelete[] = {
    "girdex-cnc", "girdex-cnc-step-bolts", "girdex-copy-across", "girdex-copy-edit", "girdex-copy-joint-then-members",
    "girdex-copy-node", "girdex-copy-node-joint-at-once", "girdex-copy-node-whole", "girdex-joint-long-findings",
    "girdex-detailing", "girdex-joint-butt", "girdex-joint-buttgusset", "girdex-joint-cross",
    "girdex-joint-cross-flanges", "girdex-joint-cross-polyline", "girdex-joint-cross-polyline-steep", "girdex-joint-delete",
    "girdex-joint-designation",
    "girdex-joint-gusset", "girdex-joint-return", "girdex-joint-sample", "girdex-joint-shoe", "girdex-joint-simple",
    "girdex-joint-simple-holes", "girdex-joint-simple-mirror-slanted-edit-twice", "girdex-joint-spider",
    "girdex-joint-spider-bolts", "girdex-profile", "girdex-profile-default", "girdex-profile-delete", "girdex-profile-edit", "girdex-profile-polyline", "girdex-profile-sample",
    "girdex-rebuild-view", "girdex-rebuild-view-mirror-slanted", "girdex-replace", "girdex-step-bolts",
};
constexpr const char* kMemberLinesReason = "the copied member's line and mark text, objects of their own, stay";

struct ShapedCopy {
  const char* example;
  const char* reason;
};

// Copies whose box is their own, and rightly: the road's check of the copy's box leaves them out, and
// one whose copy's box is the original's moved after all fails the test.
constexpr ShapedCopy kCopiesShapedByTheirPlace[] = {
    // The wall closes a corner with the next wall: the rebuild's joint lengthens it to the outer
    // corner. Its copy, clear of every wall, meets none, so it is rebuilt with square ends on its base
    // line, 370 shorter than the original.
    {"roda-7-walls", "standing alone the copied wall has no corner joint"},
};

// "mirror" names each of the three mirror steps ("mirror in x", "mirror in y", "mirror slanted").
bool StepNamed(const std::string& step, const std::string& name) {
  return step == name || (name == "mirror" && step.rfind("mirror ", 0) == 0);
}

// An entry's example ending in '*' names every example that begins so.
bool ExampleNamed(const std::string& example, const std::string& name) {
  if (!name.empty() && name.back() == '*') return example.rfind(name.substr(0, name.size() - 1), 0) == 0;
  return example == name;
}

struct OpenFaultEntry {
  const char* example;  // "name-*": every example that begins "name-"
  const char* step;     // "mirror": each of the three mirror steps
  const char* fault;
};

// Faults the road found that are not mended yet. They are faults, not right differences: each stays
// listed in the open issue until its library is mended, and then goes. None is open.
constexpr std::array<OpenFaultEntry, 0> kOpenFaults{};

}  // namespace

const char* OpenFault(const std::string& example, const std::string& step) {
  for (const OpenFaultEntry& f : kOpenFaults)
    if (f.example[0] != 0 && ExampleNamed(example, f.example) && StepNamed(step, f.step)) return f.fault;
  return nullptr;
}

const char* CopyShapedByItsPlace(const std::string& example) {
  for (const ShapedCopy& c : kCopiesShapedByTheirPlace)
    if (example == c.example) return c.reason;
  return nullptr;
}

const EditLeftOut* EditAskingMore(const std::string& example, const std::string& library, int command) {
  for (const EditLeftOut& e : kEditsAskingMore) {
    if ((e.example[0] == 0 || example == e.example) && library == e.library && (e.command == 0 || e.command == command))
      return &e;
  }
  return nullptr;
}

const char* RightlyDiffers(const std::string& example, const std::string& step, const std::string& library,
                           int command) {
  for (const Difference& f : kStepsThatRightlyDiffer) {
    if (!StepNamed(step, f.step)) continue;
    const bool byExample = f.example[0] != 0 && ExampleNamed(example, f.example);
    const bool byCopied = f.example[0] == 0 && !library.empty() && library == f.library &&
                          (f.command == 0 || f.command == command);
    if (byExample || byCopied) return f.reason;
  }
  if (step == "delete")
    for (const char* e : kMemberLinesLeftByDelete)
      if (example == e) return kMemberLinesReason;
  return nullptr;
}

}  // namespace road
