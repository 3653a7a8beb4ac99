#pragma once

#include <string>

#include "symdoc/base/message_boxes.h"
#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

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
