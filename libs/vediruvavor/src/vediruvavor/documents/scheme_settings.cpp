/*
 * Collects annotation sizes from the configuration; a scale of zero or less becomes 1, since
 * marking divides by it.
 */
#include "vediruvavor/documents/scheme_settings.h"

#include "vediruvavor/base/vent_config.h"

namespace vent {

SchemeSettings SchemeSettingsOf(const VentConfig& config, double scale) {
  SchemeSettings s;
  s.scale = scale > 0 ? scale : 1;
  s.textHeight = config.record.leaderFont;
  s.calloutLength = config.record.leaderLength;
  s.markLength = config.record.thirdSize;
  return s;
}

}  // namespace vent
