/*
 * Edits a column whose value is a picture name, and opens the characteristic editor for that
 * picture. UpdateState is the centre: showing a value, releasing a key and choosing a picture go
 * through it, and it sets FilePath, AeroPresent and the state of pBtnEnter together. A red caption
 * on that button means that the picture has no ".aer" file beside it. The visible fix toggle
 * pSbtRecBak stands in for the hidden inherited pSbtRec, and the two must be kept equal because
 * ClearValue reads the inherited one.
 */
#include "vediruvavor_editor/frames/aero_frame.h"

#include "vediruvavor_editor/texts/dic.h"
#include "vediruvavor_editor/texts/text_ids.h"
#include "vediruvavor_editor/main/editor_services.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "ui/jpeg_image.h"

namespace vedit {
namespace {

constexpr int kAeroFrameWidth = 294;
constexpr int kAeroFrameHeight = 42;
constexpr int kSizeText1 = 9417;
constexpr int kSizeText2 = 9418;
constexpr int kSizeText3 = 9419;

// The extension is looked for anywhere in the text, in either letter case.
bool HasPictureExtension(const std::string& text) {
  const std::string lower = platform::ToLowerUtf8(text);
  return lower.find(".jpg") != std::string::npos || lower.find(".jpeg") != std::string::npos;
}

}  // namespace

TFraEdtAer::TFraEdtAer(ui::TComponent* owner) : TFraEdtStr(owner) {
  SetBounds(0, 0, kAeroFrameWidth, kAeroFrameHeight);
  pGroupBox = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBox", ui::TPlace{0, 0, kAeroFrameWidth, kAeroFrameHeight});
  pLblGroup = ui::NewControl<ui::TLabel>(this, pGroupBox, "pLblGroup", "Аэродинамические характеристики", ui::TPlace{8, 0, 200, 13});
  // The inherited edit moves into the group box and becomes read-only, so the name comes from the
  // record or the dialog and not from typing.
  pEdtRec->SetParent(pGroupBox);
  pEdtRec->SetBounds(8, 16, 120, 21);
  pEdtRec->SetReadOnly(true);
  pEdtRec->SetTabStop(false);
  pBtnCho = ui::NewControl<ui::TButton>(this, pGroupBox, "pBtnCho", "Выбрать", ui::TPlace{132, 15, 64, 23});
  pBtnEnter = ui::NewControl<ui::TButton>(this, pGroupBox, "pBtnEnter", "Ввести", ui::TPlace{198, 15, 64, 23});
  pBtnEnter->SetEnabled(false);
  pSbtRecBak = ui::NewControl<ui::TSpeedButton>(this, pGroupBox, "pSbtRecBak", ui::TPlace{266, 15, 22, 22});
  pSbtRecBak->SetAllowAllUp(true);
  pSbtRecBak->SetGroupIndex(1);
  // Hidden but still in use: its Down state decides in ClearValue whether the value is kept.
  pSbtRec->SetVisible(false);
  pSbtRecBak->SetHint(pSbtRec->Hint());
  pSbtRecBak->SetShowHint(pSbtRec->ShowHint());
  pLblRec->SetVisible(false);
  pOPDlg = ui::NewComponent<ui::TOpenPictureDialog>(this, "pOPDlg");
  std::string filter = "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg";
  std::string title = "Открыть";
  Dic().TranslateText(filter);
  Dic().TranslateText(title);
  pOPDlg->SetFilter(filter);
  pOPDlg->SetTitle(title);
  // Remembered before UpdateState can turn the caption red, so that the normal colour can be put
  // back.
  EnterColor = pBtnEnter->Font().Color();
  pSbtRecBak->OnClick = [this](ui::TObject*) {
    pSbtRec->SetDown(pSbtRecBak->Down());
    UpdateGlyph(pSbtRecBak);
  };
  pBtnCho->OnClick = [this](ui::TObject*) { ChoosePicture(); };
  pBtnEnter->OnClick = [this](ui::TObject*) { EnterCharacteristic(); };
}

bool TFraEdtAer::IsFileName(const std::string& value) {
  return !(value.empty() || value == "-" || value == "0" || value == " 0" || value == " " || value == "  ");
}

// True needs both files on disk. With resolve off the path is used as given, and IsFileName then
// only decides between showing the name and showing "-".
bool TFraEdtAer::UpdateState(const std::string& path, bool resolve, bool showName) {
  // A failed lookup leaves the given path here, and the existence test below then works on that.
  FilePath = path;
  bool named = false;
  if (resolve) {
    std::string found = path;
    named = Services().ResolveAeroPicture(found);
    if (named) FilePath = found;
  } else {
    named = IsFileName(path);
  }
  if (showName) pEdtRec->SetText(named ? platform::ExtractFileName(FilePath) : std::string("-"));
  if (FilePath.empty() || !platform::FileExists(FilePath)) {
    pBtnEnter->SetEnabled(false);
    AeroPresent = 0;
    return false;
  }
  pBtnEnter->SetEnabled(true);
  AeroPresent = 1;
  // For "Picture/12.jpg" this tests "Picture/12.aer".
  if (platform::FileExists(platform::ChangeFileExt(FilePath, ".aer"))) {
    pBtnEnter->Font().SetColor(EnterColor);
    pBtnEnter->Invalidate();
    return true;
  }
  pBtnEnter->Font().SetColor(ui::clRed);  // the picture is there, its characteristic is not
  pBtnEnter->Invalidate();
  return false;
}

void TFraEdtAer::ShowValue(const std::string& value) {
  // The name is not shown by UpdateState here, because the edit must hold the record's own text,
  // which GetValue later returns.
  UpdateState(value, true, false);
  pEdtRec->SetText(value.empty() ? std::string("-") : value);
}

std::string TFraEdtAer::GetValue() {
  // The placeholders are unified on reading: an edit holding "0" or nothing is rewritten to "-"
  // and reads as "-".
  if (!IsFileName(pEdtRec->Text())) pEdtRec->SetText("-");
  return pEdtRec->Text();
}

bool TFraEdtAer::ClearValue(bool keepFixed) {
  const bool cleared = !keepFixed || !pSbtRec->Down();
  if (cleared) {
    pEdtRec->SetText(std::string());
    AeroPresent = 0;
    pBtnEnter->SetEnabled(false);
  }
  return cleared;
}

void TFraEdtAer::Bind(int type, int column) {
  TFraEdtStr::Bind(type, column);
  // The inherited Bind leaves its toggle alone when the frame is disabled or not fixable, so both
  // toggles are set here from the stored flag in any case.
  pSbtRecBak->SetDown(Services().IsFieldFixed(type, column));
  pSbtRec->SetDown(pSbtRecBak->Down());
  UpdateGlyph(pSbtRecBak);
}

void TFraEdtAer::StoreFixed() { Services().SetFieldFixed(TableType, Column, pSbtRecBak->Down()); }

void TFraEdtAer::EditKeyUp(ui::WORD key) {
  // The inherited handler notes the change first; the new lookup then brings the button and its
  // colour in line with the text.
  TFraEdtStr::EditKeyUp(key);
  UpdateState(pEdtRec->Text(), true, false);
}

void TFraEdtAer::ChoosePicture() {
  PictureChoice choice = Services().FetchPictureChoice();
  pOPDlg->SetFileName(choice.file);
  pOPDlg->SetInitialDir(choice.folder);
  // A stored filter of 0, the default of PictureChoice, becomes 1, the first filter.
  pOPDlg->SetFilterIndex(choice.filter > 0 ? choice.filter : 1);
  if (!pOPDlg->Execute()) return;
  choice.file = pOPDlg->FileName();
  choice.folder = pOPDlg->InitialDir();
  choice.filter = pOPDlg->FilterIndex();
  // Stored before the picture is checked, so the dialog starts from this choice next time even if
  // the picture is refused below.
  Services().StorePictureChoice(choice);
  ui::TBitmap picture;
  std::string error;
  // An unreadable file and a picture of another size, say 500 x 400, end in the same message and
  // leave the value as it was.
  if (!ui::LoadJpegFile(choice.file, picture, error) || picture.Width() != kAeroPictureSide ||
      picture.Height() != kAeroPictureSide) {
    ui::MessageBox("  " + Str(kSizeText1) + "\n" + Str(kSizeText2) + "\n" + Str(kSizeText3), Str(ids::kErrorCaption),
                   ui::MB_OK | ui::MB_ICONERROR);
    return;
  }
  // The new file name is an edit like any other: the record and the database are changed.
  UserChanged();
  // The dialog's path needs no lookup. A picture without its ".aer" file gives false and leads
  // straight to the characteristic editor.
  if (!UpdateState(choice.file, false, true)) EnterCharacteristic();
}

void TFraEdtAer::EnterCharacteristic() {
  std::string path = pEdtRec->Text();
  // The edit may show only "12.jpg" while FilePath holds the path with its folder, so the fuller
  // one goes to the lookup.
  if (HasPictureExtension(path) || path == platform::ExtractFileName(FilePath)) path = FilePath;
  const bool found = Services().ResolveAeroPicture(path);
  EditCharacteristic(EditorKind, found ? path : std::string());
}

void TFraEdtAer::SetFrameEnabled(bool enabled) {
  if (!enabled) {
    // Must be read before the button is disabled below; enabling the frame again relies on it.
    AeroPresent = pBtnEnter->Enabled() ? 1 : 0;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{this, pSbtRecBak, pSbtRec, pBtnCho, pGroupBox, pEdtRec, pLblGroup})
      c->SetEnabled(false);
    pBtnEnter->SetEnabled(false);
    pEdtRec->SetText(std::string());
    return;
  }
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{this, pSbtRecBak, pSbtRec, pBtnCho, pGroupBox, pEdtRec, pLblGroup})
    c->SetEnabled(true);
  // Disabling emptied the edit, so the button comes back here only if a text has been set since.
  pBtnEnter->SetEnabled(AeroPresent != 0 && !pEdtRec->Text().empty());
}

}  // namespace vedit
