#pragma once

#include <string>

#include "symdoc/forms/symdoc_dialog.h"
#include "ui/types.h"

namespace symdoc {

class CSection;

// "Линия разреза": the label's kind and text, section or facade, orthogonal input.
class CDialogSection final : public CSymdocDialog {
 public:
  CDialogSection(CSection& section, bool isNew);

  std::string label;
  int ortho = 0, section = 0, facade = 0;

  void OnKindChosen();
  void OnLabelChanged();
  // What a key typed into the label becomes; 0 swallows it.
  ui::TChar FilterKey(ui::TChar key) const;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void OnCancel() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void Apply();
  void Show();
  void Refresh();
  void SaveSettings();
  CSection& section_;
  bool isNew_;
  std::string accepted_;
  bool filling_ = false;
};

}  // namespace symdoc
