#pragma once

#include <string>

#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

class CMarkerEE;

// "Маркер выносного элемента": designation, number and sheet of a detail-element marker, with a preview.
class CDialogMarkerEE final : public CSymbolDialog {
 public:
  CDialogMarkerEE(CMarkerEE& marker, bool isNew);
  ~CDialogMarkerEE() override;

  int hideDesignation = 1, hideSheet = 0, autoSheet = 0;
  std::string numberText;
  bool changed = false;

  void OnDesignationLeft();
  void OnDesignationChosen();
  void OnValueLeft();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void ApplyToRecord();
  void DrawPreview();
  void EnableControls();
  // The designations, the last one and the layer go to the settings file, and the view's scale back.
  void Closing() override;
  CMarkerEE& marker_;
  bool isNew_;
  double savedScale_ = 0;
};

// "Символ маркера выносного элемента": the circle's diameter, the texts' gap and their font.
class CDialogSettingsMarker final : public CSymdocDialog {
 public:
  explicit CDialogSettingsMarker(CMarkerEE& marker);

  double textGap = 0, diameter = 0;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  CMarkerEE& marker_;
};

// The designation used last, for as long as the library is loaded.
std::string& LastDesignation();

}  // namespace symdoc
