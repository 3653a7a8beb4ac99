#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Numbered layers of the active 2D document, each with a name and a state.

namespace dt {

// Makes the layer of that number (or renames and sets the state of the one there is); its reference,
// 0 without an active document.
DT_API reference CreateLayer(int number, const std::string& name, int state);
// The number of the layer new objects of the active document go on; -1 without an active document.
DT_API int CurrentLayerNumber();
// Makes layer `number` current, creating it with the state, colour (0x00BBGGRR) and name when the
// document has no layer of that number (one there keeps its own). False without an active document
// or for a negative number.
DT_API bool MakeLayerCurrent(int number, int state, std::int32_t colour, const std::string& name);
// The numbers of the active document's layers, in the order they were made.
DT_API std::vector<int> LayerNumbers();
// A layer's state (the first value of its parameter record); -1 when the active document has no
// layer of that number.
DT_API int LayerState(int number);
DT_API bool SetLayerState(int number, int state);
// Deletes a layer with every object on it. The default layer 0 stays: false for it, as for a number
// the document has no layer of.
DT_API bool DeleteLayer(int number);

}  // namespace dt
