#pragma once

namespace valvia {

// The 1-based number of the column titled "Наименование" in the configured specification style; 5 when
// the style has none or cannot be read.
int GetSpcNameColumn();

}  // namespace valvia
