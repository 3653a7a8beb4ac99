#pragma once

#include <cstdint>

#include "symdoc/forms/material_grid.h"
#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

class CNoteLineMSK;

// The leader dialog of a multilayer assembly: the assembly and its style from the document's store,
// the style's layers, the orientation; styles are made, changed and deleted here. Closing it, by OK
// or Cancel, saves the store to the document and to the common style file.
class CDialogNoteLineMSK final : public CSymdocDialog {
 public:
  CDialogNoteLineMSK(CNoteLineMSK* symbol, bool newSymbol);
  ~CDialogNoteLineMSK() override;
  CGridMaterial* Grid() const { return grid_; }

  bool newSymbol;
  CNoteLineMSK* symbol;
  std::int32_t variant = 2;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void FillAssemblies();
  void FillStyles();
  void FillGrid();
  void ShowVariant();
  std::string SelectedAssembly() const;
  std::string SelectedStyle() const;
  void CreateStyle();
  void ChangeStyle();
  void DeleteStyle();
  void Close();
  CGridMaterial* grid_ = nullptr;
  bool closed_ = false;
};

}  // namespace symdoc
