#pragma once

#include <string>

#include "appbase/binding/lib_module.h"
#include "dadezuvo/settings/cfg_dovozoze.h"

namespace dadezuvo {

// The application object: lives as long as the library is loaded, holds the settings and gives the
// base layer the library's folder, texts and help.
class CDovozozeApp final : public appbase::CLibModule {
 public:
  // The library folder: the module's own, or, once the host is bound and the module is installed in
  // the host's libraries, the host's answer for that folder (a run's own copy), so that the settings
  // and scratch files a run writes never go into the installation.
  std::string GetLibDir() const override;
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
  mutable std::string boundLibDir_;
};

// The one application object, registered with the base layer when first asked for.
CDovozozeApp& App();

inline constexpr const char* kHelpFile = "Dadezuvo.hlp";
inline constexpr const char* kLibraryFolder = "Dadezuvo";

}  // namespace dadezuvo
