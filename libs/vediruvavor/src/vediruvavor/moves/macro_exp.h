#pragma once

#include <cstdint>
#include <string>

#include "hostapi/lib_external_object.h"
#include "hostapi/types.h"

namespace vent {

class CMoveVent;
class Frame;

// The library object the host calls when the person edits ventilation elements with the host's own
// tools: an edited element is drawn anew from its stored parameters, and when a selection is moved
// the straight ducts joined to it follow (CMoveVent).
class MacroExp : public dt::ILibExternalObject {
 public:
  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;
  std::int32_t SelectionChanged() override;
  std::int32_t Edited4() override { return RebuildEditedObject(); }
  std::int32_t Edited5() override { return RebuildEditedObject(); }
  std::int32_t Edited6() override;
  std::int32_t Edited7() override { return RebuildEditedObject(); }
  std::int32_t Edited8() override { return RebuildEditedObject(); }
  std::int32_t Edited9() override { return RebuildEditedObject(); }

  // Draws a placed element anew from its stored parameters at the host object's present place.
  static void RebuildObject(std::int32_t object);
  static std::int32_t RebuildEditedObject();
  // The host's selection stored under the name; 0 when nothing is selected.
  static dt::reference SelectionGroup(const std::string& name);
  // Takes the library macros of the selection out of the group.
  static void ExcludeMacroObjects(dt::reference group, dt::reference selection);

 private:
  ~MacroExp() override = default;
  // The first call of a series: count, stamp, find the axis; false when host edits are not followed.
  static bool StartSeries(Frame& f, CMoveVent& series, dt::reference selection, bool& follow);
  std::uint32_t count_ = 0;
};

// The export's work: the library-wide objects, the edit state, and for kind 2 a new MacroExp with one
// reference in `out`.
void LibObjectEntry(int kind, int type, void** out);

}  // namespace vent
