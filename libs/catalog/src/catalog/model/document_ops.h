#pragma once

#include <cstdint>
#include <string>

#include "hostapi/types.h"

// Operations on the host's active 2D document through the framework host and the context's document.
// They answer neutral values (1.0, 0, -1, false, empty) when the host has nothing.
namespace catalog {

inline constexpr std::int16_t kFragmentKind = 3;

std::int16_t GetDocumentKind();
int GetCurrentViewNumber();
double GetCurrentViewScale();
double GetViewScale(int viewNumber);
bool SetViewScale(dt::reference view, double scale);

struct TextItemRecord {
  std::string text;
  double first = 0, second = 0;
  std::int32_t third = 0, fourth = 0;
};
// A text object made from three placement values, one item and a line text; the host's answer.
int BuildObjectFromParams(double a, double b, double c, const TextItemRecord& item, const std::string& line);

// Layers of the document.
const std::string& FindLayerInState(std::string& name, std::int16_t& state);
int FindLayerByName(const std::string& name);
bool ResetLayerStates();

// Walks over the members of an owner.
void ProcessGroupItems(dt::reference* owner, bool points, bool dimensions);
dt::reference GetFirstMacroInGroup(const dt::reference* owner);

}  // namespace catalog
