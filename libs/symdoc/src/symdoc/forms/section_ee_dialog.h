#pragma once

#include "symdoc/forms/reference_dialog.h"

namespace symdoc {

class CSectionEE;

// "Ссылка на выносной элемент в сечении": the shelf's texts and numbers, single or double, the mark's
// orientation.
class CDialogSectionEE final : public CReferenceDialog {
 public:
  CDialogSectionEE(CSectionEE& reference, bool isNew);
  ~CDialogSectionEE() override;

  int hideDesignation = 0, hideSheet = 0, hideLowerSheet = 0;
  int sheetAny = 0, lowerSheetAny = 0;
  int kind = 1, orientation = 1;
  int number = 1;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void EnableControls();
  void ShowChoices();
  void Closing() override;
  CSectionEE& reference_;
  bool isNew_;
};

// "Символ ссылки на выносной элемент в сечении": sizes A to E and the font.
class CDialogSectionSettings final : public CSymdocDialog {
 public:
  explicit CDialogSectionSettings(CSectionEE& reference);

  int sizeA = 1, sizeB = 2, sizeC = 2, sizeD = 10;
  double sizeE = 0.7;

  // A step of the size E spin: tenths of a millimetre, never below 0.1.
  void StepSizeE(int delta);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  CSectionEE& reference_;
};

}  // namespace symdoc
