#pragma once

#include <type_traits>
#include <utility>

// A dialog hook of the library's registry replaced for one test, the library's put back after.
template <class Hook>
class HookOverride {
 public:
  HookOverride(Hook& hook, std::type_identity_t<Hook> replacement) : hook_(hook), kept_(std::move(hook)) {
    hook_ = std::move(replacement);
  }
  ~HookOverride() { hook_ = std::move(kept_); }
  HookOverride(const HookOverride&) = delete;
  HookOverride& operator=(const HookOverride&) = delete;

 private:
  Hook& hook_;
  Hook kept_;
};
