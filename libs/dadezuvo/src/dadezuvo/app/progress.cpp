/*
 * Passes progress calls on to the one installed set of hooks; a null hook makes its call do
 * nothing, so installing empty hooks silences them.
 */
#include "dadezuvo/app/progress.h"

namespace dadezuvo {
namespace {

ProgressHooks progressHooks;

}  // namespace

void InstallProgress(const ProgressHooks& hooks) { progressHooks = hooks; }

void OpenProgress(std::int32_t total, std::int32_t captionId) {
  if (progressHooks.open) progressHooks.open(total, captionId);
}

void StepProgress() {
  if (progressHooks.step) progressHooks.step();
}

void CloseProgress() {
  if (progressHooks.close) progressHooks.close();
}

}  // namespace dadezuvo
