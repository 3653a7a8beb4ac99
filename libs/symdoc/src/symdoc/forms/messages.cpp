/*
 * Asks a question in a fixed four-button dialog and returns the choice as the dialog's result. The
 * constructor only keeps the text; OnInitDialog writes it once the control exists.
 */
#include "symdoc/forms/messages.h"

#include <cstdio>

#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "ui/messagebox.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;

// The ids here must match the cases in OnCommand, or a button would do nothing there.
ui::mfc::DialogTemplate CatLayout() {
  return {kDlgCatMessage,
          TableText(kStrCaption),
          414,
          90,
          {
              {kTxtCatMessage, Kind::Static, {10, 10, 404, 44}, "", 0},
              {kBtnCatYes, Kind::Button, {10, 54, 100, 80}, "Да", ui::mfc::kDefault},
              {kBtnCatYesToAll, Kind::Button, {110, 54, 210, 80}, "Да для всех", 0},
              {kBtnCatNo, Kind::Button, {220, 54, 310, 80}, "Нет", 0},
              {kBtnCatCancel, Kind::Button, {320, 54, 404, 80}, "Отмена", 0},
          }};
}

}  // namespace

CatMessageBox::CatMessageBox(std::string text) : CSymdocDialog(CatLayout(), "", 0), text_(std::move(text)) {}

bool CatMessageBox::OnInitDialog() {
  SetDlgItemText(kTxtCatMessage, text_);
  return true;
}

bool CatMessageBox::OnCommand(int id) {
  switch (id) {
    case kBtnCatYes: EndDialog(kAnswerYes); return true;
    case kBtnCatYesToAll: EndDialog(kAnswerYesToAll); return true;
    case kBtnCatNo: EndDialog(kAnswerNo); return true;
    case kBtnCatCancel: EndDialog(kAnswerCancel); return true;
    // False marks the command as not handled here.
    default: return false;
  }
}

// Cancelling without the button gives the same answer as the button, so callers test one value.
void CatMessageBox::OnCancel() { EndDialog(kAnswerCancel); }

}  // namespace symdoc
