#include "core/config.h"

namespace boltset {

// The style names come from the host's style-library service, which arrives with the specification
// objects; until then a library lists none.
void TConfig::FillStyles(const std::string&) {
  styleNames.clear();
  styleNumbers.clear();
}

}  // namespace boltset
