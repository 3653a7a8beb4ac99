#pragma once

namespace host::bench {

// Closes every open document and makes an empty fragment the active one: each size starts clean.
void OpenFreshFragment();

}  // namespace host::bench
