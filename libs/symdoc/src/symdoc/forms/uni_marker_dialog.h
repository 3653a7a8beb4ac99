#pragma once

#include <cstdint>
#include <string>

#include "symdoc/forms/symdoc_dialog.h"
#include "ui/types.h"

namespace symdoc {

class CUniMarker;
class CUniMarkerData;

// "Маркер универсальный": the kind of label, the first label or the free text, with a preview.
class CDialogUniMarker final : public CSymdocDialog {
 public:
  CDialogUniMarker(CUniMarker& marker, bool newSymbol);
  ~CDialogUniMarker() override;

  std::string label;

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
  void DrawPreview();
  void RestoreScale();
  CUniMarker& marker_;
  bool newSymbol_;
  double savedScale_ = 0;
  bool scaleSaved_ = false;
  std::int32_t preview_ = 0;
};

// "Символ маркера универсального": frame, margins, narrowing and the label's font.
class CDialogUniMarkerSettings final : public CSymdocDialog {
 public:
  explicit CDialogUniMarkerSettings(CUniMarkerData& data);

  int useNarrowing = 0, rhombFrame = 0, vertexCount = 0, frameSize = 0, textMargin = 0;

  void OnVerticesChanged();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  CUniMarkerData& data_;
};

}  // namespace symdoc
