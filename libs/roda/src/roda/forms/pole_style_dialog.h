#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "roda/styles/style_records.h"
#include "ui/mfc/dialog.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace roda {

class CBrowser;
struct LibrarySettings;

// "Стиль колонны": a column's section, round or rectangular, and its hatch or colour fill.
class CDialogPoleStyle final : public ui::mfc::CDialog {
 public:
  // The hatch names shown, and renamed, and the help are those of `settings`.
  explicit CDialogPoleStyle(LibrarySettings& settings);
  ~CDialogPoleStyle() override;

  CPoleStyle style;
  std::string name;
  int addToFile = 0;
  CBrowser* controller = nullptr;

  void OnHatchChosen();
  void OnStepLeft();
  void OnAngleLeft();
  void OnDepthLeft();
  void OnWidthLeft();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  bool Round() const;
  std::int32_t HatchCode() const;
  void Redraw();
  void ChooseRound();
  void ChooseSquare();
  void ChooseColour();
  void RenameHatches();

  int hatchIndex_ = 0;
  std::int32_t colour_ = 0;
  double step_ = 0, angle_ = 0, depth_ = 0, width_ = 0;
  LibrarySettings& settings_;
  std::int32_t preview_ = 0;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
};

}  // namespace roda
