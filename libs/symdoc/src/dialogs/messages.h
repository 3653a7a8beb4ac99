#pragma once

#include <string>

#include "dialogs/symdoc_dialog.h"

namespace symdoc {

// The library's message boxes, captioned with string 7.
// A warning of string `id`; always false, so that a check can end with it.
bool WarnBox(int id);
// String `id`, then " name?" when a name is given; the box's answer (Yes 6, No 7).
int AskYesNoBox(const std::string& name, int id);
// "Значение %s должно лежать в диапазоне %i ... %i" with the text of `nameId` and the limits.
int RangeMessage(int nameId, int min, int max);

// The answers of CatMessageBox.
inline constexpr int kAnswerYes = 1, kAnswerYesToAll = 2, kAnswerNo = 3, kAnswerCancel = 5;

// "Сообщение библиотеки": a question with Yes, Yes to all, No and Cancel.
class CatMessageBox final : public CSymdocDialog {
 public:
  explicit CatMessageBox(std::string text);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnCancel() override;

 private:
  std::string text_;
};

}  // namespace symdoc
