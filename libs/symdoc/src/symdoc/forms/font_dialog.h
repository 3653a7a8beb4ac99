#pragma once

#include <cstdint>
#include <string>

#include "symdoc/base/font_params.h"
#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

// "Параметры шрифта": face, height, narrowing, style and colour of a text, with a sample the host draws.
class CDialogFont final : public CSymdocDialog {
 public:
  CDialogFont();
  ~CDialogFont() override;

  // The dialog's own record before a caller puts its font in.
  CFontParams m_font{"Arial", 3.5, 1.0, 0, kFontNotUnderlined + kFontNormal + kFontUpright};
  int m_bBold = 0, m_bItalic = 0, m_bUnderline = 0;
  std::string m_strNarrowing;

  void OnFaceChosen();
  void OnNarrowingChosen();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnOK() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void FillControls();
  void ReadControls();
  // The sample text drawn anew in the frame.
  void PaintSample();
  std::int32_t sample_ = 0;
};

// Edits a font in the dialog; the font changes only on OK.
bool EditFont(CFontParams& font);

// A number as the dialogs read it: the leading number, a decimal comma taken as a point; 0 for none.
double ReadDecimal(std::string text);

}  // namespace symdoc
