#pragma once

#include <memory>
#include <string>
#include <vector>

#include "symdoc/forms/symdoc_dialog.h"
#include "ui/menu.h"

namespace symdoc {

class CChangeMarker;
class CChangeMarkerData;

// "Маркер изменений": the change number, the note (with the host's ready notes on a double click),
// the frame's side, several leaders and the fixed angle.
class CDialogChangeMarker final : public CSymdocDialog {
 public:
  CDialogChangeMarker(CChangeMarker& marker, bool newSymbol);
  ~CDialogChangeMarker() override;

  std::string note;
  int firstNumber = 1;
  int secondNumber = 1;
  int frameAbove = 1;
  int severalLeaders = 0;
  int fixAngle = 1;

  // The ready notes of the popup menu, in order.
  const std::vector<std::string>& Notes() const { return notes_; }
  ui::TPopupMenu* NotesMenu() const { return menu_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void ShowFrameSide();
  CChangeMarker& marker_;
  bool newSymbol_;
  std::vector<std::string> notes_;
  ui::TPopupMenu* menu_ = nullptr;  // owned by the note's edit
};

// "Символ маркера изменений": the three sizes and the fonts of the number and the note.
class CDialogCMSettings final : public CSymdocDialog {
 public:
  explicit CDialogCMSettings(CChangeMarkerData* data);

  int sizeA = 0, sizeB = 0, sizeC = 0;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  CChangeMarkerData* data_;
};

// The "fix" state kept while "many" forces it on; 1 at load.
int& FixAngleBeforeSeveral();

}  // namespace symdoc
