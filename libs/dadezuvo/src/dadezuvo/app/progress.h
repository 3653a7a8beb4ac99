#pragma once

#include <cstdint>

namespace dadezuvo {

// The progress window of the long commands (cable calculation, object loading), installed by the
// frame when the library loads: the model includes no dialog. Without it (the model's own tests)
// the steps show nothing.
struct ProgressHooks {
  void (*open)(std::int32_t total, std::int32_t captionId) = nullptr;
  void (*step)() = nullptr;
  void (*close)() = nullptr;
};
void InstallProgress(const ProgressHooks& hooks);

void OpenProgress(std::int32_t total, std::int32_t captionId);
void StepProgress();
void CloseProgress();

}  // namespace dadezuvo
