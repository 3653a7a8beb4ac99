/*
 * Declares the three dialogs that create, configure and edit a dimension chain. Each keeps a
 * reference to the chain or its data, which must therefore outlive the dialog. The first two write
 * most of their choices on OK, while the editor changes the chain as the user works.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "symdoc/forms/grid_dim_chain.h"
#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

class CDimensionChain;
class CDimensionChainData;

// "Размерная цепь/Размерный блок": kind and orientation of the chain, its settings and its editor.
class CDialogDimensionChain final : public CSymdocDialog {
 public:
  CDialogDimensionChain(CDimensionChain& chain, bool isNew);

  // These are ints because DDX_Check exchanges ints. One of the four orientations and one of the
  // two kinds is meant to be set at a time.
  int horizontal = 0, vertical = 0, free = 0, chainKind = 0, blockKind = 0, chainRow = 1, blockRow = 0,
      alongElement = 0;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  CDimensionChain& chain_;
  bool isNew_;
};

// "Символ размерной цепи": the extension lines' mode and length, the default terminators.
class CDialogDCSettings final : public CSymdocDialog {
 public:
  explicit CDialogDCSettings(CDimensionChainData& data);

  int sizeA = 0, sizeB = 0;
  // Both decide in OnOK whether the existing sizes are overwritten or only the defaults.
  bool valuesUntouched = false, terminatorsChanged = false;
  void ShowUntouched();
  std::int16_t startCode = -1, endCode = -1;

  void OnValueChanged();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void ShowMode(bool fixed);
  CDimensionChainData& data_;
  // True while OnInitDialog fills the edits, so that OnValueChanged ignores them.
  bool filling_ = false;
};

// "Редактирование": the sizes of a placed chain, applied and drawn at once.
class CDialogDimChainEdit final : public CSymdocDialog {
 public:
  explicit CDialogDimChainEdit(CDimensionChain& chain);

  int leftLength = 0, rightLength = 0, hidden = 1;
  std::string textBefore, textAfter;

  CGridDimChain* Grid() const { return grid_; }
  int CurrentSize() const { return current_; }
  void FillGrid();
  void OnCurrentMoved(int row, int col);
  // Returns true in every case, so no typed text is refused.
  bool OnAssignedEdited(int row, int col, const std::string& text);
  void OnSelectionChanged();
  void OnTextBeforeDone();
  void OnTextAfterDone();
  void OnLeftLength();
  void OnRightLength();
  void OnHiddenClicked();
  void SetTerminator(bool first, int code);
  void DeletePointOf(bool second);
  void RemoveSelectedLinks();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void OnCancel() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void ShowSize();
  void RecountAssigned();
  void Redraw();
  void Close();
  CDimensionChain& chain_;
  // Null until OnInitDialog creates the grid.
  CGridDimChain* grid_ = nullptr;
  // Zero-based index into the sizes, -1 for none; the grid row is one higher.
  int current_ = -1;
  // True while ShowSize fills the fields, which stops the length handlers from writing back.
  bool showing_ = false;
};

}  // namespace symdoc
