#pragma once

#include <cstdint>

namespace appbase {

// The progress window a library's model drives without including it (the long commands: cable
// calculation, object loading, a contour layout). The frame installs one, appbase's own window as a
// rule (`WindowProgress()` of forms/progress_dlg.h); without it (a model's own tests) the steps show
// nothing. Each library compiling this layer in keeps its own.
struct ProgressHooks {
  void (*open)(std::int32_t total, std::int32_t captionId) = nullptr;
  void (*step)() = nullptr;
  void (*close)() = nullptr;
};
void InstallProgress(const ProgressHooks& hooks);

void BeginProgress(std::int32_t total, std::int32_t captionId);
void AdvanceProgress();
void EndProgress();

}  // namespace appbase
