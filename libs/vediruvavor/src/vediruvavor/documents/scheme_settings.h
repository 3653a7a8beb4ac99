#pragma once

namespace vent {

class VentConfig;

// What the scheme's drawing and annotations take from the command and the configuration: the scale
// of the current view and the callout and height-mark sizes (sheet millimetres).
struct SchemeSettings {
  double scale = 1;
  double textHeight = 3.5;
  double calloutLength = 6;
  double markLength = 10;
};

SchemeSettings SchemeSettingsOf(const VentConfig& config, double scale);

}  // namespace vent
