#pragma once

#include <string>

#include "utilnet/settings/lib_param.h"
#include "ui/mfc/dialog.h"

// The settings sheet's two small prompts: a one-line text (the name of a new section or system)
// and the number of a line style of the line-style library.

namespace utilnet {

class CAddCondDialog : public ui::mfc::CDialog {
 public:
  explicit CAddCondDialog(ui::TComponent* parent = nullptr);
  std::string caption;  // the window title while shown; empty gives an empty title
  std::string text;     // what was entered

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;
};

class CSetStDlg : public ui::mfc::CDialog {
 public:
  explicit CSetStDlg(ui::TComponent* parent = nullptr);
  int number = 0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;
};

// Asks for a style number preset with `style`; when the host brings that style of the root's
// line-style library into the document, `style` becomes the typed number (the library's number).
// False when cancelled or refused (the lookup has said why for numbers outside 1..11).
bool ChooseLineStyle(const CLibParam& root, std::int32_t& style, ui::TComponent* parent = nullptr);

}  // namespace utilnet
