#pragma once

#include <string>

#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

class CDoubleEdit;

// "Одиночная/массив отметок уровня": the value of the first mark and the input mode of the next ones,
// or, while the host edits a mark, its measured or assigned value, side, note and a new base point.
class CdialAct final : public CSymdocDialog {
 public:
  CdialAct();

  // 0 rebuild only, 1 arrow down, 2 arrow up, 4 the mark becomes the new base point.
  int m_nMode = 0;
  std::string valueText, assignedText, note;

  void OnValueChanged();
  void OnAssignedChanged();
  void OnNoteChanged();
  // What OK asks for once the dialog is closed: the edit applied, or the first mark drawn again and
  // the next marks asked for.
  void AfterOK();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void Check(int id, bool on) { CheckDlgButton(id, on ? 1 : 0); }
  void Enable(int id, bool on);
  void StepValue(int edit, int delta);
  bool hostEditing_ = false;
  bool filling_ = false;
  CDoubleEdit* noteEdit_ = nullptr;
};

// "Символ Отметки уровня": sizes A to D and the font of the marks.
class CDialOtr final : public CSymdocDialog {
 public:
  CDialOtr();

  std::string sizeA, sizeB;
  int sizeC = 3, sizeD = 1;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void StepSize(int edit, int delta);
};

// Command 31's dialog, run modally, and what its OK asks for.
void RunLevelMarkDialog();

// Keeps the digits and the control characters copy, paste, cut and undo of a size text.
std::string KeepSizeDigits(const std::string& text);

}  // namespace symdoc
