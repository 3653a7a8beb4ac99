#include "appbase/host/progress_steps.h"

namespace appbase {
namespace {

ProgressHooks installedProgress;

}  // namespace

void InstallProgress(const ProgressHooks& hooks) { installedProgress = hooks; }

void BeginProgress(std::int32_t total, std::int32_t captionId) {
  if (installedProgress.open) installedProgress.open(total, captionId);
}

void AdvanceProgress() {
  if (installedProgress.step) installedProgress.step();
}

void EndProgress() {
  if (installedProgress.close) installedProgress.close();
}

}  // namespace appbase
