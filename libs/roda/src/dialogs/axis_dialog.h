#pragma once

#include <memory>
#include <string>

#include "ui/mfc/dialog.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace roda {

// The straight and the concentric axis dialogs (the twins differ in the length's control, the
// concentric opening angle and the help).
class CDialogAxis final : public ui::mfc::CDialog {
 public:
  // `redefine` offers "Переопределить макрообъект" (an axis started from a selected object).
  CDialogAxis(bool concentric, bool redefine);
  ~CDialogAxis() override;

  std::string label;
  double diameter = 8.0;
  double textHeight = 1.8;
  double length = 0;
  double opening = 0;
  int markerMode = 0;
  int inputType = -1;

  static constexpr int kFirstDiameter = 6, kLastDiameter = 12;
  static constexpr int kHeightsOffered = 6;
  static constexpr double kMaxLength = 10000000.0, kMaxOpening = 360.0;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 public:
  void OnDiameterChosen();
  void OnHeightChosen();
  void OnInputTypeChosen();

 private:
  void EnableLength();
  int LengthId() const;
  bool concentric_;
  bool redefine_;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
};

}  // namespace roda
