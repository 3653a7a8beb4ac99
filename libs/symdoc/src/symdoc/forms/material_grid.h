#pragma once

#include <cstdint>
#include <string>

#include "symdoc/msk/msk_records.h"
#include "ui/edit.h"
#include "ui/mfc/grid_ctrl.h"

namespace symdoc {

// The layers grid of the style dialog (editable, with choices from the material database) and of the
// leader dialog (shown only). Its rows follow the layers: one row a layer, at least one row.
class CGridMaterial : public ui::mfc::CGridCtrl {
 public:
  enum class Layout { kStyleDialog, kLeaderDialog };
  enum EditState : std::int32_t { kEditNone = 0, kEditAdding = 1, kEditExisting = 2 };
  static constexpr int kMaterialCol = 1, kThicknessCol = 2, kUnitCol = 3;

  explicit CGridMaterial(ui::TComponent* owner);
  void Setup(Layout layout);

  void AddRow();
  void DeleteRow();
  void MoveRowUp();
  void MoveRowDown();
  void ShowLayers(const CMskStyle& style);
  // Clears the layer rows (the leader dialog writes its cells itself).
  void ClearLayers();
  void SetLayerRows(int count);
  bool BuildMaterialChoices(int row);
  void BuildThicknessChoices(int row, const std::string& material);
  void CommitMaterialEdit(const std::string& savedText);
  // Rows 1..layerCount as layers.
  std::vector<CMaterialEntry> Layers() const;
  CMaterialTable* CurrentTable();

  MaterialTableList tables;
  std::string currentGroup;
  std::int32_t layerCount = 0;
  ui::TEdit* materialEdit = nullptr;
  bool* mirrorEnabled = nullptr;
  std::int32_t editState = kEditNone;

 private:
  void Mirror(int row, int col);
  bool EndEditing(int row, int col, const std::string& text);
  Layout layout_ = Layout::kStyleDialog;
};

// A thickness as typed: ',' is the decimal point; a text that is no plain number is cleaned.
// True when the text was already a plain number.
bool NormaliseThicknessText(std::string& text);

}  // namespace symdoc
