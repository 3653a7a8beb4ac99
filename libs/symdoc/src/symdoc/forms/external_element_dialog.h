#pragma once

#include <string>

#include "symdoc/forms/reference_dialog.h"

namespace symdoc {

class CExternalElement;

// "Ссылка на выносной элемент": the labels, the boundary shape, the view options and the view's scale.
class CDialogExternalElement final : public CReferenceDialog {
 public:
  CDialogExternalElement(CExternalElement& reference, bool isNew);
  ~CDialogExternalElement() override;

  int hideDesignation = 0, hideSheet = 0, sheetAuto = 0, hideLowerSheet = 0, lowerSheetAuto = 0;
  int detailView = 1, markerInView = 1, viewLinked = 1, contourInView = 1;
  int shape = 1;
  int number = 1;
  // Read by the dispatcher after OK: the labels, shape or options of an edited reference changed.
  bool changed = false;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void ApplyLinkRule();
  void EnableSheets();
  // The settings and the document's next number, on every closing.
  void Closing() override;
  CExternalElement& reference_;
  bool isNew_;
};

// "Символ ссылки на выносной элемент": the label font, sizes A and B and the scale series.
class CDialogEESettings final : public CSymdocDialog {
 public:
  CDialogEESettings(CExternalElement& reference, int scaleSeries);

  int sizeA = 1, sizeB = 2;
  int series = 1;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  CExternalElement& reference_;
};

}  // namespace symdoc
