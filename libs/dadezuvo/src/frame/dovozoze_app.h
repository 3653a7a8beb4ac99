#pragma once

#include <string>

#include "binding/lib_module.h"
#include "settings/cfg_dovozoze.h"

namespace dadezuvo {

// The application object: lives as long as the library is loaded, holds the settings and gives the
// base layer the library's folder, texts and help.
class CDovozozeApp final : public appbase::CLibModule {
 public:
  std::string ResourceString(int id) const override;
  void ShowLibHelp(int context) const override;

  // The first command of a load: the library's folders and the settings; later calls return at once.
  void InitOnce();
  // The library's unload: the settings written and the bindings let go.
  void ExitInstance();
  bool Initialised() const { return initialised_; }

  CCfgDovozoze settings;

 private:
  bool initialised_ = false;
};

// The one application object, registered with the base layer when first asked for.
CDovozozeApp& App();

inline constexpr const char* kHelpFile = "Dadezuvo.hlp";

}  // namespace dadezuvo
