#pragma once

namespace libkit {

// Sets a flag for as long as the scope lasts and clears it on every way out, an exception's too: a
// library's busy or re-entry flag left set would refuse every later call of the process.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace libkit
