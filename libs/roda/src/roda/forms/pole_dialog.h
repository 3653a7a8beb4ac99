/*
 * Declares the column dialog, whose public fields carry values both in and out. The settings and
 * the browser are held by reference and must outlive it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "roda/forms/style_list_buttons.h"
#include "ui/mfc/dialog.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace roda {

class CBrowser;
struct LibrarySettings;

// "Колонна": the column's style, mark, anchor, hatching, outline and input.
class CDialogPole final : public ui::mfc::CDialog {
 public:
  CDialogPole(const LibrarySettings& settings, CBrowser& browser, bool redefine);
  ~CDialogPole() override;

  std::string styleName;
  std::string mark;
  int hatched = 1;
  // From 1 to 9; 5 is the middle box.
  int anchor = 5;
  int thin = 0, rebuildAfterPlacing = 0;
  int inputType = -1;  // list index

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 public:
  // Public because the message map, built outside the class, takes its address.
  void OnStyleChosen();

 private:
  void TickHatched();
  void TickAnchor();
  const LibrarySettings& settings_;
  CBrowser& browser_;
  bool redefine_;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
  std::int32_t preview_ = 0;
  // Declared last, so it is destroyed before the members its callback uses.
  StyleListButtons buttons_;
};

}  // namespace roda
