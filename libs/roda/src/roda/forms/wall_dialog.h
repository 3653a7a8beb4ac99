#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "roda/forms/style_list_buttons.h"
#include "roda/elements/wall_records.h"
#include "ui/mfc/dialog.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace roda {

class CBrowser;
struct LibrarySettings;

// "Стены": the wall's style, base-line offset, length, input and display.
class CDialogWall final : public ui::mfc::CDialog {
 public:
  // `redefine` offers "Переопределить макрообъект" (a wall started from a selected object).
  CDialogWall(const LibrarySettings& settings, CBrowser& browser, bool redefine);
  ~CDialogWall() override;

  std::string styleName;
  double baseOffset = 0;  // drawing units, from the side of 1251
  double length = 0;
  int inputType = -1;  // list index
  int baseLineMode = kBaseLineShown, drawMode = kDrawWhole;
  int thin = 0, rebuildAfterPlacing = 0;
  int centred = 0;
  int fromFirstSide = 1;

  // The total thickness of the chosen style.
  double Thickness() const;
  // The texts of the numeric drop-downs as numbers: a decimal comma is taken, anything else reads as 0.
  static double ParseNumber(const std::string& text);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void OnHelpCommand() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 public:
  void OnStyleChosen();
  void OnInputTypeChosen();
  void OnOffsetLeft();
  void OnLengthLeft();

 private:
  void EnableLength();
  void EnableBody();
  void OnCentred();
  void OnSide(int side);
  void FillStyles(const std::string& select);
  const LibrarySettings& settings_;
  CBrowser& browser_;
  bool redefine_;
  std::vector<std::string> documentNames_, fileNames_;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
  std::int32_t preview_ = 0;
  StyleListButtons buttons_;
};

}  // namespace roda
