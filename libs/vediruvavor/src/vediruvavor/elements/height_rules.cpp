// The height an element is stored at: on the level of its system the rectangular pieces lie with
// their bottom on it, so their axis is raised by half the section; the equipment takes the
// installation height of the view.

#include <cmath>

#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"

namespace vent {
namespace {

constexpr double kAtLevel = 0.1;

}  // namespace

// An element held at its third connection keeps its height, as only anchors 1 and 2 add half a
// section.
void CElement::RaiseToAxis() {
  if (data.anchor == 1) data.z += data.conn1.height / 2;
  if (data.anchor == 2) data.z += data.conn2.height / 2;
}

// Returns the height to store and leaves the working height in data.z. Without a loaded frame
// nothing changes, heightOffset included.
double CElement::ApplyHeightRules() {
  Frame* f = LoadedFrame();
  if (!f || !f->HasObjects()) return data.z;
  ViewRecord view{};
  GetViewRecord(Host().CurrentView(), view, f->Dic());
  const bool section = view.sectionFlag != 0;
  // Once raised by more than this tolerance the piece no longer counts as on the level, so a
  // second call does not raise it again. At level 3000 a duct 300 high goes to 3150 and stays
  // there.
  const bool atLevel = std::fabs(data.z - f->pickedHeight) < kAtLevel;
  bool levelRuleApplied = false;
  // FindConnection sets snap when the connection it found already lies at the picked height. The
  // piece then keeps that connection's height instead of being raised off it.
  if (!section && !f->snap) {
    levelRuleApplied = true;
    switch (type) {
      case types::kRectBend90:
      case types::kRectBend45:
        if (atLevel && (data.orientation == 0 || (data.orientation == 1 && data.anchor == 1)))
          data.z += data.conn1.height / 2;
        break;
      case types::kRectTee:
        if (data.axis == 0 && atLevel && !(Orientation(data) != 0 && data.anchor == 2)) {
          data.z += data.conn1.height / 2;
        } else if (data.axis == 1 && atLevel && data.anchor == 2) {
          data.z += data.conn2.height / 2;
        }
        break;
      case types::kRectTransition:
        if (data.axis == 0 && atLevel) data.z += (data.anchor == 1 ? data.conn1.height : data.conn2.height) / 2;
        break;
      case types::kCirRectTransition:
        if (data.anchor != 2 && data.axis == 0 && atLevel) data.z += data.conn1.height / 2;
        break;
      case types::kRectDuct:
      case types::kRectDamper:
      case types::kSBend:
        if (data.axis == 0 && atLevel) data.z += data.conn1.height / 2;
        break;
      case types::kChamber:
      case types::kRectSilencer:
      case types::kRoundSilencer:
        data.z = InstallationHeight(view);
        RaiseToAxis();
        break;
      default:
        levelRuleApplied = false;
        break;
    }
  }
  double stored = data.z;
  if (placing) {
    switch (type) {
      case types::kDiffuser:
      case types::kGrille:
        if (!data.insertIntoDuct) {
          data.z = InstallationHeight(view);
          // Only the stored height is raised here, so heightOffset becomes non-zero: with an
          // installation height of 2500 and a section 200 high, data.z is 2500, the stored height
          // 2600 and the offset 100.
          stored = !section && data.axis == 0 ? data.z + data.conn1.height / 2 : data.z;
        }
        break;
      case types::kChamber:
        // The chamber still needs its installation height when the level rules were skipped, in a
        // section view or on a snapped connection.
        if (!levelRuleApplied) {
          data.z = InstallationHeight(view);
          RaiseToAxis();
          stored = data.z;
        }
        break;
      case types::kAxialFan:
      case types::kRoofFan:
      case types::kDuctFan:
      case types::kRoundDuctFan:
      case types::kRectSilencer:
      case types::kRoundSilencer:
        data.z = InstallationHeight(view);
        stored = data.z;
        break;
      default:
        break;
    }
  }
  heightOffset = static_cast<float>(stored - data.z);
  return stored;
}

}  // namespace vent
