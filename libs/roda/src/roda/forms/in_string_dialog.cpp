/*
 * Asks for one line of text in a small modal dialog. EditString loads the prompt and the current
 * text into the dialog, runs it and hands the result back only after OK.
 */
#include "roda/forms/in_string_dialog.h"

#include "roda/base/ids.h"
#include "roda/base/style_ids.h"

namespace roda {
namespace {

using ui::mfc::Kind;

ui::mfc::DialogTemplate InStringLayout() {
  return {kDlgInString,
          "Переименовать",
          320,
          110,
          {
              {kStaPrompt, Kind::Static, {10, 10, 310, 28}, "Имя стиля:", 0},
              {kEdtAnswer, Kind::Edit, {10, 32, 310, 54}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {120, 72, 210, 97}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {220, 72, 310, 97}, "Отмена", 0},
          }};
}

}  // namespace

CDialogInString::CDialogInString() : CDialog(InStringLayout()) {}

bool CDialogInString::OnInitDialog() {
  SetIcon(kIconDialog, false);
  // Moves prompt and value into the controls, so both have to be set before DoModal.
  UpdateData(false);
  return true;
}

void CDialogInString::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kStaPrompt, prompt);
  ui::mfc::DDX_Text(dx, kEdtAnswer, value);
}

bool EditString(std::string& text, const std::string& prompt) {
  CDialogInString dialog;
  dialog.value = text;
  dialog.prompt = prompt;
  // Any result other than OK returns before text is assigned, so the caller's string is untouched.
  if (dialog.DoModal() != ui::mfc::IDOK) return false;
  text = dialog.value;
  return true;
}

}  // namespace roda
