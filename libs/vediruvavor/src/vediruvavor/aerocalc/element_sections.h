#pragma once

#include <cstdint>
#include <optional>

#include "vediruvavor/aerocalc/section_links.h"
#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::aero {

// What a section takes from the element it is cut from.
struct ElementSource {
  int type = types::kNone;   // catalogue element type 1..30
  std::int32_t number = 0;   // running number of the element in the system
  std::int32_t object = 0;   // the element's macro object
  std::int32_t view = 0;     // the view that holds it
  float material = 0;        // first value of the element's material record; 0 when none
};

// Tees have three sections; bends, transitions and the radial fan two; every other element one.
int SectionCountOfType(int type);

inline bool IsCutIn(int type) { return type == types::kRectCutIn || type == types::kRoundCutIn; }
inline bool IsRadialFan(int type) { return type == types::kRadialFan; }

// Section k (1..3) of an element in the record's points: its sizes, its ends and the links between the
// sections of the element. None when the type has fewer sections. `midpointsDiffer` is set when a
// transition's midpoint found in plan and in elevation disagree on x.
std::optional<Section> MakeSection(const ElementSource& element, const CElemData& record, int k,
                                   bool* midpointsDiffer = nullptr);

}  // namespace vent::aero
