#pragma once

#include <stdexcept>
#include <string>

#include "stockref/stockref.h"

namespace rizizi {

// What creating an OLE object raises when the server is not registered or cannot start.
class EOleSysError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Creates the object a ProgID names through the registry and the server's module (kept loaded for
// the library's lifetime). Throws EOleSysError when that fails.
stockref::IUnknown* CreateOleObject(const std::string& progId);

// The library's provider pointer: replaced on every lookup, released when the library goes.
void KeepProvider(stockref::IStockrefProvider* provider);

}  // namespace rizizi
