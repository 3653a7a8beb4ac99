#pragma once

#include <utility>

namespace vent {

// Runs a dialog through its hook of the registry (hooks/dialog_hooks.h); an empty hook gives Cancel
// (false).
template <class Hook, class... Args>
bool RunDialog(const Hook& hook, Args&&... args) {
  return hook && hook(std::forward<Args>(args)...);
}

}  // namespace vent
