#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hostapi/curve_styles.h"
#include "hostapi/spc_style_sections.h"
#include "hostapi/types.h"

// The host's style-library calls the settings and the items make, by role. The default answers
// through hostapi; tests install a fake to see a refusal the reference host never gives.

namespace utilnet {

struct LibraryStyle {
  std::string name;
  std::int32_t number = 0;
};

class StyleHost {
 public:
  virtual ~StyleHost() = default;
  // The styles of a library of that type (1 line styles, 7 specification styles); nothing when the
  // library cannot be read.
  virtual std::optional<std::vector<LibraryStyle>> ListStyles(const std::string& library, int type);
  // Brings the record's style into the current document: its document number, 0 when refused.
  virtual std::uint16_t AddStyle(const dt::CurveStyleRef& record);
  // The sections of specification style `number`; nothing when the style cannot be read.
  virtual std::optional<std::vector<dt::SpcStyleSection>> SpecSections(const std::string& library, int number);
  virtual dt::reference ActiveDocument();
};

StyleHost& Styles();
// Installs a style host (null: back to the default); the caller keeps it alive while installed.
void SetStyleHost(StyleHost* host);

}  // namespace utilnet
