#pragma once

#include <string>

#include "appbase/binding/lib_module.h"

namespace zavizadu {

// The library as the base layer sees it: its string table, its help and its data-file search (the
// host's system folder first).
class CZavizaduApp : public appbase::CLibModule {
 public:
  std::string ResourceString(int id) const override;
  void ShowLibHelp(int context) const override;
  appbase::DataFileSearch SearchOrder() const override { return appbase::DataFileSearch::kHostFirst; }
};

// Help topics.
inline constexpr int kHelpSetup = 1000;
inline constexpr int kHelpPlita = 1001;
inline constexpr int kHelpSetka = 1002;
inline constexpr int kHelpKarkas = 1003;
inline constexpr int kHelpForm = 1004;
inline constexpr int kHelpProem = 1005;
inline constexpr int kHelpPerem = 1006;

// Opens a topic of the library's compiled help through the shell ("hh"); the host message 8000 when the
// help file is in neither place.
void ShowZavizaduHelp(int topic);

}  // namespace zavizadu
