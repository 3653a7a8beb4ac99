#include "platform/beep.h"

#include <utility>

namespace platform {
namespace {

int& Count() {
  static int count = 0;
  return count;
}

std::function<void()>& Listener() {
  static std::function<void()> listener;
  return listener;
}

}  // namespace

void Beep() {
  ++Count();
  const std::function<void()> listener = Listener();
  if (listener) listener();
}

int BeepCount() { return Count(); }

void ResetBeepCount() { Count() = 0; }

std::function<void()> SetBeepListener(std::function<void()> listener) {
  return std::exchange(Listener(), std::move(listener));
}

}  // namespace platform
