#include "app/symdoc_app.h"
#include "base/ids.h"
#include "symbols/cut_line.h"

namespace symdoc {

std::unique_ptr<CElement> CreateSymbol(int command) {
  if (command == kCmdCutLine) return std::make_unique<CCutLine>();
  return nullptr;
}

}  // namespace symdoc
