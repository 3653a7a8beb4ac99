/*
 * Forwards the elements' dialog requests to function pointers kept in one shared DialogHooks. Each
 * wrapper copies its pointer, tests it and calls it, passing the caller's objects on by reference.
 * With an empty hook the wrapper returns false and changes none of its arguments, so callers need
 * no separate test for a missing dialog.
 */
#include "vediruvavor/base/dialog_hooks.h"

namespace vent {

DialogHooks& Dialogs() {
  // Built on the first call, so hooks can be filled even during the start-up of other static
  // objects. The reference returned is the one set that the wrappers read.
  static DialogHooks hooks;
  return hooks;
}

namespace hooks {

bool ShowConCirDlg(int mode, CElemData& data, int& resultMode) {
  const auto hook = Dialogs().conCir;
  // `resultMode` keeps the caller's value when the hook is empty, so the caller should give it one
  // before the call.
  return hook != nullptr && hook(mode, data, resultMode);
}

bool ShowConRectDlg(int mode, CElemData& data, int& resultMode) {
  const auto hook = Dialogs().conRect;
  return hook != nullptr && hook(mode, data, resultMode);
}

bool ShowShiftCirDlg(int mode, CElemData& data) {
  const auto hook = Dialogs().shiftCir;
  return hook != nullptr && hook(mode, data);
}

bool ShowShiftRectDlg(int mode, CElemData& data) {
  const auto hook = Dialogs().shiftRect;
  return hook != nullptr && hook(mode, data);
}

bool ShowInsertCirDlg(int mode, CElemData& data) {
  const auto hook = Dialogs().insertCir;
  return hook != nullptr && hook(mode, data);
}

bool ShowInsertRectDlg(int mode, CElemData& data) {
  const auto hook = Dialogs().insertRect;
  return hook != nullptr && hook(mode, data);
}

bool ShowCirCirDlg(int mode, CElemData& data) {
  const auto hook = Dialogs().cirCir;
  return hook != nullptr && hook(mode, data);
}

bool ShowCirRectDlg(int mode, CElemData& data) {
  const auto hook = Dialogs().cirRect;
  return hook != nullptr && hook(mode, data);
}

bool ShowRectRectDlg(int mode, CElemData& data) {
  const auto hook = Dialogs().rectRect;
  return hook != nullptr && hook(mode, data);
}

bool ShowTurnCirDlg(int mode, CElemData& data) {
  const auto hook = Dialogs().turnCir;
  return hook != nullptr && hook(mode, data);
}

bool ShowTurnRectDlg(int mode, CElemData& data, bool& otherExecution) {
  const auto hook = Dialogs().turnRect;
  // The && stops at an empty hook, which leaves `otherExecution` as the caller set it.
  return hook != nullptr && hook(mode, data, otherExecution);
}

bool ShowTurnSRectDlg(int mode, CElemData& data, bool& otherExecution) {
  const auto hook = Dialogs().turnSRect;
  return hook != nullptr && hook(mode, data, otherExecution);
}

bool ShowThreeCirDlg(int mode, CElemData& data) {
  const auto hook = Dialogs().threeCir;
  return hook != nullptr && hook(mode, data);
}

bool ShowThreeRectDlg(int mode, CElemData& data) {
  const auto hook = Dialogs().threeRect;
  return hook != nullptr && hook(mode, data);
}

bool ShowCutInDlg(int type, int mode, CElemData& data, std::vector<fit::Cs3dL>& lengths) {
  const auto hook = Dialogs().cutIn;
  // This is the one wrapper that passes an element type, so a single hook can serve several types;
  // `lengths` goes through by reference and stays unchanged without a hook.
  return hook != nullptr && hook(type, mode, data, lengths);
}

}  // namespace hooks
}  // namespace vent
