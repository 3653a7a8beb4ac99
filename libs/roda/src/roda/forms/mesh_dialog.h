#pragma once

#include <memory>
#include <string>
#include <vector>

#include "roda/elements/axis_records.h"
#include "ui/mfc/dialog.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace roda {

struct LibrarySettings;
class CStepsGrid;

// The axis-grid dialogs: two halves of one build, the longitudinal axes on the left and the transverse
// axes on the right, each with its step table, label tools, length, indent, markers and show switch;
// below them the marker size, text height, marker distances and the creation mode. The concentric
// twin holds radial axes (angles) on the left and arcs (radii) on the right.
class CDialogMesh : public ui::mfc::CDialog {
 public:
  enum Half { kLeft = 0, kRight = 1 };

  ~CDialogMesh() override;

  std::vector<CMeshStep> longitudinal;  // left table
  std::vector<CMeshStep> transverse;    // right table
  double longLength = 0, longIndent = 0, transLength = 0, transIndent = 0;
  double diameter1 = 8.0, diameter2 = 8.0;
  double textHeight1 = 1.8, textHeight2 = 1.8;
  int markerMode1 = 0, markerMode2 = 0;
  int show1 = 1, show2 = 1;
  double markerGap = 0, markerBreak = 0;
  int inputType = -1;
  // Per half: the view (0 axis table, 1 runs table), the first label and the numbering direction.
  int view[2] = {0, 0};
  std::string startSymbol[2];
  int reverse[2] = {0, 0};

  CStepsGrid& Grid(Half half) const;
  std::vector<CMeshStep>& Table(Half half) { return half == kLeft ? longitudinal : transverse; }

  // A half's grid emptied for the axis table or the runs table, its view boxes and header set.
  CStepsGrid& StartTable(Half half, bool axisTable, int secondHeader);
  void ShowAxisTable(Half half);
  void ShowRunsTable(Half half);
  void FillStartSymbols(Half half);
  void ApplyLabels(Half half);
  void ReverseLabels(Half half);

  static constexpr double kMaxLength = 10000000.0, kMaxAngle = 360.0;

 protected:
  // The text heights and the help are those of `settings`.
  CDialogMesh(const LibrarySettings& settings, bool concentric, bool redefine);
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 public:
  void OnLeftKindChosen() { FillStartSymbols(kLeft); }
  void OnRightKindChosen() { FillStartSymbols(kRight); }
  void OnDiameterChosen();
  void OnHeightChosen();

 private:
  void SetUpGrid(Half half);
  void WriteLabels(Half half);
  void ChooseMarkerMode(Half half, int mode);
  void ComputeLength(Half half);
  const LibrarySettings& settings_;
  bool concentric_;
  bool redefine_;
  CStepsGrid* grids_[2] = {nullptr, nullptr};
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
  std::string cyrillic_, latin_;
};

// Dialog 1036: the straight grid.
class CDialogMeshAxe final : public CDialogMesh {
 public:
  CDialogMeshAxe(const LibrarySettings& settings, bool redefine) : CDialogMesh(settings, false, redefine) {}
};

// Dialog 1037: the concentric and radial grid.
class CDialogMeshConc final : public CDialogMesh {
 public:
  CDialogMeshConc(const LibrarySettings& settings, bool redefine) : CDialogMesh(settings, true, redefine) {}
};

}  // namespace roda
