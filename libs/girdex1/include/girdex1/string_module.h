#pragma once

#include <optional>
#include <string>

#include "girdex1/exports.h"

namespace girdex1 {

// A module's string table as Girdex1 reads it: its own, or another library's through that library's
// export kStringExport (`const char* LibraryString(int id)`, UTF-8, null when the table lacks the id).
class GIRDEX1_API TModule {
 public:
  using Lookup = const char* (*)(int id);
  explicit TModule(Lookup lookup) : lookup_(lookup) {}
  std::optional<std::string> LoadString(int id) const;

 private:
  Lookup lookup_;
};

inline constexpr const char* kStringExport = "LibraryString";
// The module whose table serves the texts Girdex1's own lacks.
inline constexpr const char* kGirdexModuleFile = "Girdex.dtw";

// Girdex1's own module, alive from load to unload.
GIRDEX1_API TModule* Girdex1Module();

// Girdex1's own table.
const char* OwnString(int id);

}  // namespace girdex1
