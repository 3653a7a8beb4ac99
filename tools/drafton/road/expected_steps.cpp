#include "expected_steps.h"

#include <array>

namespace road {
namespace {

// The edits that ask more than OK, as running them showed. They are left out of the unchanged-edit
// check (and never chosen for the copy); the first macro an entry leaves out in an example is run all
// the same, and an entry whose edit asks no more than OK there fails the test, as a stale difference
// does.
constexpr EditLeftOut kEditsAskingMore[] = {
    {"", "Boltset", 4002, "asks for the position leader's line: request cursor \"Укажите позиционную линию выноски\""},
    {"", "Utilnet", 2, "asks for the run's points: request cursor \"Введите длину участка, задайте угол, укажите или задайте начальную или конечную точку\""},
    {"", "Utilnet", 5, "asks where the element goes: request placement \"Элемент\""},
    {"", "Utilnet", 6, "asks where the element goes: request placement \"Элемент\""},
    {"", "Utilnet", 7, "asks where the element goes: request placement \"Элемент\""},
    {"", "Utilnet", 8, "asks where the element goes: request placement \"Элемент\""},
    {"valvia-12-6-spc-objects", "Valvia", 6, "asks for a point: request cursor \"Укажите точку на детали\""},
    {"valvia-12-6-spc-objects", "Valvia", 12, "asks for a point: request cursor \"Укажите точку на детали\""},
    // These examples save a floor plan or an axonometric scheme, where an element's form (TConRectDlg,
    // TThreeRectDlg, TShiftRectDlg, TCutRectDlg, TReshetkaDlg, TVentCnlDlg) only shows the element.
    {"vediruvavor-107-scheme", "Vediruvavor", 0, "on a scheme the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"vediruvavor-108-floor-plans", "Vediruvavor", 0, "on a plan the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"vediruvavor-111-designations", "Vediruvavor", 0, "on a scheme the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"vediruvavor-112-height-marks", "Vediruvavor", 0, "on a scheme the element's form is view-only: OK stays disabled, Cancel closes it"},
    {"", "Ziru", 20, "asks for a point: request cursor \"Укажите точку на детали\""},
    {"ziru-21-elliptic-head", "Ziru", 21, "asks for a point: request cursor \"Укажите точку на детали\""},
    {"", "Ziru", 34, "asks for a point: request cursor \"Укажите точку на детали\""},
    {"", "Ziru", 41, "asks for a point: request cursor \"Укажите точку на детали\""},
    // Elements made with "Игнорировать" on purpose: their checks fail, so the error list over the
    // element's form takes more than OK.
    {"girdex-control", "Girdex", 1, "its stability check fails on purpose: the error list asks for \"Игнорировать\""},
    {"girdex-joint-cross-flanges", "Girdex", 4, "its checks fail on purpose: the error list asks for \"Игнорировать\""},
    {"", "zavizadu", 102, "asks for the insertion point (request cursor)"},
    {"zavizadu-103-formwork", "zavizadu", 103, "asks where to go on: request cursor \"Вернуться в библиотеку\""},
    {"", "zavizadu", 108, "asks for the insertion point (request cursor)"},
};

struct Difference {
  const char* example;
  const char* step;
  const char* reason;
};

// Steps whose document rightly differs from what the road expects, each with what it sees and
// why. An entry whose step passes fails the test: what it explained has changed, so it goes.
constexpr Difference kStepsThatRightlyDiffer[] = {
    // The joint's form fixes the packet thickness whenever it opens on a placed joint with a packet,
    // so that the edit keeps the packet the user placed.
    {"boltset-4021", "edit", "macro 1: the stored parameters change (the joint's form fixes the packet thickness of every edited joint: fixedPacket 0 -> 1)"},
    {"boltset-4021-hole", "edit", "macro 1: the stored parameters change (the joint's form fixes the packet thickness of every edited joint: fixedPacket 0 -> 1)"},
    // Not faults of Roda: the road copies a window by its width and a half, which leaves the copy in
    // the window's wall, and the copy's edit rightly cuts that wall again for it.
    {"roda-7-wall-redefine", "copy", "the copy stands in the original's wall, which is cut again for it"},
    {"roda-9-window-redefine", "copy", "the copy stands in the original's wall, which is cut again for it"},
    // Not a fault of the reading: a distributor read back is a plain one (its chamber is an element of
    // its own), so the diffuser's first drawing after it shows the neck circle its chamber hid.
    {"vediruvavor-10-diffuser", "edit", "macro 4: objects 67 became 68 (5 circle, 4 macro, 59 segment): read back, a diffuser is never on its chamber, so its neck circle is drawn"},
};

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

}  // namespace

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

const char* RightlyDiffers(const std::string& example, const std::string& step) {
  for (const Difference& f : kStepsThatRightlyDiffer)
    if (example == f.example && step == f.step) return f.reason;
  return nullptr;
}

}  // namespace road
