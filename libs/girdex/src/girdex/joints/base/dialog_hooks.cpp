/*
 * Keeps the function pointers through which joints reach dialogs they do not include: one slot per
 * dialog kind and two for error lists. Installing again replaces the earlier pointer, and an empty
 * slot yields null or false.
 */
#include "girdex/joints/base/dialog_hooks.h"

#include <array>
#include <cstddef>


namespace girdex {

namespace {

std::array<JointDialogHook, static_cast<std::size_t>(JointDialogKind::kCount)> jointDialogs{};
JointErrorsHook errorsHook = nullptr;
JointErrorsOverHook errorsOverHook = nullptr;

}  // namespace

void InstallJointDialog(JointDialogKind kind, JointDialogHook make) {
  // The kind is used directly as the index, so it must be a real kind below kCount.
  jointDialogs[static_cast<std::size_t>(kind)] = make;
}

void InstallJointErrorDialogs(JointErrorsHook show, JointErrorsOverHook showOver) {
  errorsHook = show;
  errorsOverHook = showOver;
}

std::unique_ptr<JointWindow> MakeJointDialog(JointDialogKind kind, BaseUnit& workCopy) {
  const JointDialogHook make = jointDialogs[static_cast<std::size_t>(kind)];
  return make ? make(workCopy) : nullptr;
}

bool ShowJointErrors(JointErrors& errors, bool allowReturn) {
  return errorsHook ? errorsHook(errors, allowReturn) : false;
}

bool ShowJointErrorsOver(ui::TWinControl* parent, JointErrors& errors) {
  return errorsOverHook ? errorsOverHook(parent, errors) : false;
}

}  // namespace girdex
