#pragma once

#include <memory>
#include <string>

#include "ui/mfc/dialog.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace roda {

struct LibrarySettings;

// What the straight and the concentric axis dialogs share (the twins differ in the length's control, the
// concentric opening angle and the help).
class CAxisDialogBase : public ui::mfc::CDialog {
 public:
  ~CAxisDialogBase() override;

  std::string label;
  double diameter = 8.0;
  double textHeight = 1.8;
  double length = 0;
  double opening = 0;
  int markerMode = 0;
  int inputType = -1;

  static constexpr double kMaxLength = 10000000.0, kMaxOpening = 360.0;

 protected:
  // `redefine` offers "Переопределить макрообъект" (an axis started from a selected object); the text
  // heights and the help are those of `settings`.
  CAxisDialogBase(const LibrarySettings& settings, bool concentric, bool redefine);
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
  const LibrarySettings& settings_;
  bool concentric_;
  bool redefine_;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
};

// Dialog 1001: a straight coordination axis.
class CDialogKoordAxe final : public CAxisDialogBase {
 public:
  CDialogKoordAxe(const LibrarySettings& settings, bool redefine) : CAxisDialogBase(settings, false, redefine) {}
};

// Dialog 1002: a concentric coordination axis.
class CDialogKoordKonc final : public CAxisDialogBase {
 public:
  CDialogKoordKonc(const LibrarySettings& settings, bool redefine) : CAxisDialogBase(settings, true, redefine) {}
};

}  // namespace roda
