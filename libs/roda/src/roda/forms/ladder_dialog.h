/*
 * Declares the stair dialog, whose public fields carry the caller's choices in before it opens and
 * the user's choices out afterwards.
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

// "Лестница": the stair's style with its main sizes, the view, anchor, mirroring, outline and input.
class CDialogLadder final : public ui::mfc::CDialog {
 public:
  CDialogLadder(const LibrarySettings& settings, CBrowser& browser, bool redefine);
  ~CDialogLadder() override;

  std::string styleName;
  // Index of the ticked view box, 0 to 3.
  int view = 0;
  // Number of the ticked anchor box, 1 to 4.
  int anchor = 1;
  int mirrored = 0, thin = 0;
  int inputType = -1;  // list index
  // Becomes 1 through a callback given to buttons_.
  int styleEdited = 0;

  void OnStyleChosen();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void TickViews();
  void TickAnchor();
  void ShowSizes();
  const LibrarySettings& settings_;
  CBrowser& browser_;
  bool redefine_;
  std::vector<std::string> texts_;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
  std::int32_t preview_ = 0;
  // Built from settings_, so it must stay declared after it.
  StyleListButtons buttons_;
};

}  // namespace roda
