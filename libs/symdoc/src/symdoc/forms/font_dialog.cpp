/*
 * Lets the user edit a font record in a modal dialog and redraws a sample line as choices are
 * made. EditFont copies the caller's font into m_font, runs the dialog and copies it back on OK
 * alone, so a cancelled dialog leaves the caller's font as it was. The controls are filled once
 * from m_font; after that the handlers for face, narrowing, style and colour write their change
 * into m_font and call PaintSample, while a typed height is read in OnOK. The sample is an object
 * in the host's document, which the dialog holds by reference and has to delete itself.
 */
#include "symdoc/forms/font_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "ui/color_dialog.h"
#include "ui/combobox.h"
#include "ui/font_faces.h"
#include "ui/message_map.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;

const char* const kHeights[] = {"1.80", "2.50", "3.50", "5.00", "7.00", "10.00", "14.00", "20.00", "28.00", "40.00"};
// The entries are spelled with two decimals because a narrowing is looked up here as TwoDecimals
// writes it: 1.0 becomes "1.00" and is found, while 1.1 becomes "1.10" and leaves the list with
// nothing chosen.
const char* const kNarrowings[] = {"0.50", "0.75", "1.00", "1.25", "1.50", "2.00"};

ui::mfc::DialogTemplate FontLayout() {
  return {kDlgFont,
          "Параметры шрифта",
          400,
          260,
          {
              {0, Kind::Static, {10, 12, 100, 32}, "Шрифт", 0},
              {kCmbFontFace, Kind::ComboDropList, {110, 10, 390, 32}, "", ui::mfc::kSort},
              {0, Kind::Static, {10, 44, 100, 64}, "Высота, мм", 0},
              {kCmbFontHeight, Kind::ComboDropDown, {110, 42, 200, 64}, "", 0},
              {0, Kind::Static, {10, 76, 100, 96}, "Сужение", 0},
              {kCmbFontNarrowing, Kind::ComboDropList, {110, 74, 200, 96}, "", 0},
              {kChkFontItalic, Kind::CheckBox, {220, 42, 390, 62}, "Курсив", 0},
              {kChkFontBold, Kind::CheckBox, {220, 66, 390, 86}, "Жирный", 0},
              {kChkFontUnderline, Kind::CheckBox, {220, 90, 390, 110}, "Подчеркнутый", 0},
              {0, Kind::Static, {10, 112, 100, 130}, "Пример", 0},
              {kPicFontSample, Kind::Picture, {10, 132, 390, 210}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {10, 222, 90, 248}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {100, 222, 180, 248}, "Отмена", 0},
              {kBtnColour, Kind::Button, {190, 222, 280, 248}, "Цвет...", 0},
              {kBtnSettingsHelp, Kind::Button, {290, 222, 390, 248}, "Справка", 0},
          }};
}

std::string TwoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The table is built once and shared by later dialogs; check boxes and buttons arrive through
// OnCommand instead.
const ui::TMessageMap<CDialogFont>& FontMessageMap() {
  static const ui::TMessageMap<CDialogFont> map{
      {kCmbFontFace, ui::TNotify::SelChange, &CDialogFont::OnFaceChosen},
      {kCmbFontNarrowing, ui::TNotify::SelChange, &CDialogFont::OnNarrowingChosen},
  };
  return map;
}

}  // namespace

// The text is taken by value so that its commas can be replaced in place. Reading stops at the
// first character that does not fit a number: "1,234,5" becomes "1.234.5" and gives 1.234.
double ReadDecimal(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return std::atof(text.c_str());
}

CDialogFont::CDialogFont() : CSymdocDialog(FontLayout(), "", kHelpFont) { FontMessageMap().Connect(*this); }

// The document may already be gone when the dialog is destroyed, so it is tested before the sample
// is deleted from it.
CDialogFont::~CDialogFont() {
  if (sample_ != 0 && appbase::GetDocument2D()) appbase::GetDocument2D()->DeleteObject(sample_);
}

bool CDialogFont::OnInitDialog() {
  InitCommon(0);
  auto* heights = Item<ui::TComboBox>(kCmbFontHeight);
  for (const char* h : kHeights) heights->Items().Add(h);
  auto* narrowings = Item<ui::TComboBox>(kCmbFontNarrowing);
  for (const char* n : kNarrowings) narrowings->Items().Add(n);
  FillControls();
  PaintSample();
  return true;
}

void CDialogFont::FillControls() {
  auto* faces = Item<ui::TComboBox>(kCmbFontFace);
  for (const std::string& face : ui::ScreenFontFaces()) faces->Items().Add(face);
  // A face that is not installed here is not found, so nothing is selected and ReadControls later
  // keeps the font's own name.
  faces->SetItemIndex(faces->Items().IndexOf(m_font.fontName));
  m_bBold = (m_font.flags & kFontBold) ? 1 : 0;
  m_bItalic = (m_font.flags & kFontItalic) ? 1 : 0;
  m_bUnderline = (m_font.flags & kFontUnderlined) ? 1 : 0;
  // The height box is editable and takes plain text, so a height outside the list still shows: 4.2
  // appears as "4.20".
  Item<ui::TComboBox>(kCmbFontHeight)->SetText(TwoDecimals(m_font.height));
  // Has to be set before UpdateData(false), because the exchange selects the list entry from this
  // string.
  m_strNarrowing = TwoDecimals(m_font.narrowing);
  UpdateData(false);
}

void CDialogFont::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkFontBold, m_bBold);
  ui::mfc::DDX_Check(dx, kChkFontItalic, m_bItalic);
  ui::mfc::DDX_Check(dx, kChkFontUnderline, m_bUnderline);
  auto* narrowings = Item<ui::TComboBox>(kCmbFontNarrowing);
  if (dx.SaveAndValidate()) {
    // An empty string means that nothing is chosen; ReadControls then leaves the narrowing alone.
    m_strNarrowing = narrowings->ItemIndex() >= 0 ? narrowings->Items()[narrowings->ItemIndex()] : std::string();
  } else {
    narrowings->SetItemIndex(narrowings->Items().IndexOf(m_strNarrowing));
  }
}

void CDialogFont::ReadControls() {
  UpdateData(true);
  // Nothing chosen in a list keeps what the font had: an empty face or a narrowing of 0 draws nothing.
  auto* faces = Item<ui::TComboBox>(kCmbFontFace);
  if (faces->ItemIndex() >= 0) m_font.fontName = faces->Items()[faces->ItemIndex()];
  m_font.flags = StyleFlags(m_bUnderline != 0, m_bBold != 0, m_bItalic != 0);
  m_font.height = ReadDecimal(Item<ui::TComboBox>(kCmbFontHeight)->Text());
  if (!m_strNarrowing.empty()) m_font.narrowing = ReadDecimal(m_strNarrowing);
}

void CDialogFont::OnFaceChosen() {
  auto* faces = Item<ui::TComboBox>(kCmbFontFace);
  if (faces->ItemIndex() >= 0) m_font.fontName = faces->Items()[faces->ItemIndex()];
  PaintSample();
}

void CDialogFont::OnNarrowingChosen() {
  auto* narrowings = Item<ui::TComboBox>(kCmbFontNarrowing);
  if (narrowings->ItemIndex() < 0) return;
  m_strNarrowing = narrowings->Items()[narrowings->ItemIndex()];
  m_font.narrowing = ReadDecimal(m_strNarrowing);
  PaintSample();
}

bool CDialogFont::OnCommand(int id) {
  switch (id) {
    case kChkFontItalic:
    case kChkFontBold:
    case kChkFontUnderline:
      // The flags are built from the members, so the check boxes must be read into them first.
      UpdateData(true);
      m_font.flags = StyleFlags(m_bUnderline != 0, m_bBold != 0, m_bItalic != 0);
      PaintSample();
      return true;
    case kBtnColour: {
      ui::TColorDialog colours(this);
      colours.SetColor(m_font.colour);
      if (colours.Execute()) {
        m_font.colour = colours.Color();
        PaintSample();
      }
      return true;
    }
    case kBtnSettingsHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogFont::OnOK() {
  ReadControls();
  EndDialog(ui::mfc::IDOK);
}

// Draws from m_font as it stands, so a handler must store its change there before calling.
void CDialogFont::PaintSample() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  if (sample_ != 0) doc->DeleteObject(sample_);
  // Cleared at once, so that the early return below does not leave a deleted reference for the
  // next repaint or the destructor to delete again.
  sample_ = 0;
  // The line is drawn inside a group because the frame is painted from a group reference.
  if (!doc->BeginGroup(1)) return;
  sample_ = DrawTextLine(0, 0, 0, TableText(kStrFontSample), m_font);
  const dt::reference group = doc->EndGroup();
  if (ui::TControl* frame = GetDlgItem(kPicFontSample); frame && group != 0) {
    doc->DrawGroupInWindow(frame->Handle(), group);
  }
}

bool EditFont(CFontParams& font) {
  CDialogFont dialog;
  dialog.m_font = font;
  if (dialog.DoModal() != ui::mfc::IDOK) return false;
  font = dialog.m_font;
  return true;
}

}  // namespace symdoc
