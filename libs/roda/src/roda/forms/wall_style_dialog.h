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

// "Стиль стены": edits a copy of a wall style's layers; the list shows them last layer on top.
class CDialogWallStyle final : public ui::mfc::CDialog {
 public:
  // The hatch names shown, and renamed, and the help are those of `settings`.
  explicit CDialogWallStyle(LibrarySettings& settings);
  ~CDialogWallStyle() override;

  CWallStyle style;
  std::string name;
  int addToFile = 0;
  CBrowser* controller = nullptr;

  // The layer of the selected list line; -1 when none.
  int SelectedLayer() const;

  void OnLayerChosen();
  void OnHatchChosen();
  void OnStepLeft();
  void OnAngleLeft();
  void OnThicknessLeft();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  int LayerOfLine(int line) const { return style.Count() - line - 1; }
  int LineOfLayer(int layer) const { return style.Count() - layer - 1; }
  std::int32_t HatchCode() const;
  void FillLayerList(int selectedLine);
  void SelectLayer();
  void ShowTotal();
  void ParseThickness();
  void Redraw();
  void NewLayer();
  void DeleteLayer();
  void MoveLayer(bool up);
  void ChooseColour();
  void RenameHatches();

  double thickness_ = 0, step_ = 0, angle_ = 0;
  int hatchIndex_ = 0;
  std::int32_t colour_ = 0;
  LibrarySettings& settings_;
  std::int32_t preview_ = 0;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
};

}  // namespace roda
