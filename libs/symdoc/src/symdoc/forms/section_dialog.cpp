#include "symdoc/forms/section_dialog.h"

#include <cstdlib>
#include <limits>

#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "libkit/whole_number.h"
#include "symdoc/symbols/section_line.h"
#include "symdoc/symbols/uni_marker.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/message_map.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
constexpr const char* kSectionDialogSection = "DlgSection";
constexpr int kDlgSection = 318, kHelpSection = 2039;
constexpr int kCmbSectionKind = 6002, kEdtSectionLabel = 1179, kPicSection = 1053, kChkSectionCut = 1014,
              kChkSectionFacade = 1012, kChkSectionOrtho = 1011, kIcoSectionKind = 1178;
constexpr int kIconSectionKind = 297, kIconSectionCut = 319, kIconSectionFacade = 320, kBmpSection = 321;
constexpr int kStrSectionCut = 162, kStrSectionFacade = 163, kStrSectionOrtho = 22;
constexpr std::size_t kSectionMaxDigits = 3;
constexpr ui::TChar kSectionBackspace = 8;
constexpr ui::TChar kSectionCyrA = 0x410, kSectionCyrYa = 0x42F, kSectionCyrSmallA = 0x430, kSectionCyrSmallYa = 0x44F;
const char* const kSectionKinds[] = {"1, 2, 3, ...", "А, Б, В, ...", "A, B, C, ...", "Пользовательский"};

ui::mfc::DialogTemplate SectionLayout() {
  return {kDlgSection,
          "Линия разреза",
          390,
          150,
          {
              {0, Kind::GroupBox, {8, 8, 250, 100}, "Параметры", 0},
              {kIcoSectionKind, Kind::Picture, {16, 26, 44, 54}, "", 0},
              {kCmbSectionKind, Kind::ComboDropList, {48, 30, 170, 52}, "", 0},
              {kEdtSectionLabel, Kind::Edit, {176, 30, 240, 52}, "", 0},
              {kPicSection, Kind::Picture, {16, 60, 240, 92}, "", 0},
              {0, Kind::GroupBox, {256, 8, 382, 100}, "Отображение", 0},
              {kChkSectionCut, Kind::CheckBox, {264, 28, 290, 54}, "", ui::mfc::kPushLike},
              {kChkSectionFacade, Kind::CheckBox, {294, 28, 320, 54}, "", ui::mfc::kPushLike},
              {kChkSectionOrtho, Kind::CheckBox, {324, 28, 350, 54}, "", ui::mfc::kPushLike},
              {kCmbLayer, Kind::ComboDropList, {264, 64, 374, 86}, "", ui::mfc::kOwnerDraw},
              {ui::mfc::IDOK, Kind::Button, {140, 112, 215, 136}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {222, 112, 297, 136}, "Cancel", 0},
              {kBtnSettingsHelp, Kind::Button, {305, 112, 380, 136}, "Справка", 0},
          }};
}

const ui::TMessageMap<CDialogSection>& SectionMessageMap() {
  static const ui::TMessageMap<CDialogSection> map{
      {kCmbSectionKind, ui::TNotify::SelChange, &CDialogSection::OnKindChosen},
      {kEdtSectionLabel, ui::TNotify::Change, &CDialogSection::OnLabelChanged},
  };
  return map;
}

ui::TChar SectionFirstCodePoint(const std::string& text) {
  if (text.empty()) return 0;
  const auto c = static_cast<unsigned char>(text[0]);
  if (c < 0x80 || text.size() < 2) return c;
  return static_cast<ui::TChar>(((c & 0x1F) << 6) | (static_cast<unsigned char>(text[1]) & 0x3F));
}

// The number after the document's last one; a last number at the top of the range stays there.
std::int32_t NextNumber(double last) {
  const auto n = libkit::WholeOr0<std::int32_t>(last);
  return n < std::numeric_limits<std::int32_t>::max() ? n + 1 : n;
}

}  // namespace

CDialogSection::CDialogSection(CSection& section, bool isNew)
    : CSymdocDialog(SectionLayout(), kSectionDialogSection, kHelpSection), section_(section), isNew_(isNew) {
  SectionMessageMap().Connect(*this);
}

bool CDialogSection::OnInitDialog() {
  InitCommon(kCmbLayer);
  SetButtonIcon(kIcoSectionKind, kIconSectionKind);
  SetButtonIcon(kPicSection, kBmpSection);
  AddPictureButton(kChkSectionCut, kIconSectionCut, kStrSectionCut);
  AddPictureButton(kChkSectionFacade, kIconSectionFacade, kStrSectionFacade);
  AddPictureButton(kChkSectionOrtho, kIconNormal, kStrSectionOrtho);
  auto* kinds = Item<ui::TComboBox>(kCmbSectionKind);
  for (const char* item : kSectionKinds) kinds->Items().Add(item);
  CSectionData& d = section_.Line();
  if (isNew_) {
    if (const std::string style = ReadSetting("SectionStyle"); !style.empty()) d.numberingKind = std::atoi(style.c_str());
  }
  Show();
  if (isNew_) {
    // The label proposed: numbering goes on from the document's last labelled section line.
    auto& doc = appbase::GetDocument2D();
    const double last = doc ? ReadAttrDouble(doc->Reference(), kLastSectionNumberKey) : -1;
    const int kind = d.numberingKind;
    if (const std::string symbol = ReadSetting("SectionSymbol"); !symbol.empty()) {
      if (kind == kSectionCustom) label = symbol;
      else if (last != -1) label = CUniMarker::FormatLabel(NextNumber(last), kind);
    }
    if ((kind == kSectionCyrillic || kind == kSectionLatin) && last == -1) label = CUniMarker::FormatLabel(0, kind);
    RestoreLayer();
    if (const std::string style = ReadSetting("SectionStyle"); !style.empty()) kinds->SetItemIndex(std::atoi(style.c_str()));
    if (const std::string normal = ReadSetting("SectionNormal"); !normal.empty()) ortho = normal == "1";
    const std::string type = ReadSetting("SectionType");
    if (type == "1") section = 1, facade = 0;
    if (type == "2") section = 0, facade = 1;
    Refresh();
  }
  accepted_ = label;
  Item<ui::TEdit>(kEdtSectionLabel)->OnKeyPress = [this](ui::TObject*, ui::TChar& key) { key = FilterKey(key); };
  Apply();
  if (!isNew_) GetDlgItem(kChkSectionOrtho)->SetEnabled(false);
  return true;
}

void CDialogSection::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtSectionLabel, label);
  ui::mfc::DDX_Check(dx, kChkSectionOrtho, ortho);
  ui::mfc::DDX_Check(dx, kChkSectionCut, section);
  ui::mfc::DDX_Check(dx, kChkSectionFacade, facade);
}

void CDialogSection::Show() {
  const CSectionData& d = section_.Line();
  Item<ui::TComboBox>(kCmbSectionKind)->SetItemIndex(d.numberingKind >= 0 && d.numberingKind < 4 ? d.numberingKind : -1);
  label = d.numberingKind == kSectionCustom ? d.customText : CUniMarker::FormatLabel(d.number, d.numberingKind);
  ortho = d.ortho ? 1 : 0;
  section = d.sectionKind == 0 ? 1 : 0;
  facade = d.sectionKind == 1 ? 1 : 0;
  Refresh();
}

void CDialogSection::Refresh() {
  filling_ = true;
  UpdateData(false);
  filling_ = false;
}

void CDialogSection::Apply() {
  UpdateData(true);
  CSectionData& d = section_.Line();
  d.numberingKind = Item<ui::TComboBox>(kCmbSectionKind)->ItemIndex();
  d.number = CUniMarker::ParseLabel(label, d.numberingKind);
  d.customText = label;
  d.ortho = ortho != 0;
  d.sectionKind = section != 0 ? 0 : 1;
}

ui::TChar CDialogSection::FilterKey(ui::TChar key) const {
  if (key == kSectionBackspace) return key;
  const int kind = Item<ui::TComboBox>(kCmbSectionKind)->ItemIndex();
  const std::string text = Item<ui::TEdit>(kEdtSectionLabel)->Text();
  const auto sameLetter = [&](ui::TChar letter) {
    for (const std::string& c : Utf8Characters(text)) {
      if (SectionFirstCodePoint(c) != letter) return false;
    }
    return true;
  };
  switch (kind) {
    case kSectionDigits: return key >= '0' && key <= '9' ? key : 0;
    case kSectionCyrillic:
      if (key >= kSectionCyrSmallA && key <= kSectionCyrSmallYa) key -= 0x20;
      if (key < kSectionCyrA || key > kSectionCyrYa) return 0;
      return sameLetter(key) ? key : 0;
    case kSectionLatin:
      if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
      if (key < 'A' || key > 'Z') return 0;
      return sameLetter(key) ? key : 0;
    default: return key;
  }
}

void CDialogSection::OnLabelChanged() {
  // The controls being filled from the record tell their changes too: those are no typing.
  if (filling_) return;
  const std::string text = Item<ui::TEdit>(kEdtSectionLabel)->Text();
  if (Item<ui::TComboBox>(kCmbSectionKind)->ItemIndex() == kSectionDigits && text.size() > kSectionMaxDigits) {
    // Digit labels have at most three characters: the last accepted text comes back.
    label = accepted_;
    Refresh();
    return;
  }
  accepted_ = text;
  Apply();
}

void CDialogSection::OnKindChosen() {
  const int kind = Item<ui::TComboBox>(kCmbSectionKind)->ItemIndex();
  if (kind == kSectionDigits) label = std::string(kDigitAlphabet, 1);
  else if (kind == kSectionCyrillic) label = Utf8Characters(kCyrillicAlphabet).front();
  else if (kind == kSectionLatin) label = std::string(kLatinAlphabet, 1);
  else label.clear();
  Refresh();
  accepted_ = label;
  Apply();
}

bool CDialogSection::OnCommand(int id) {
  if (id == kChkSectionCut || id == kChkSectionFacade) {
    UpdateData(true);
    section = id == kChkSectionCut ? 1 : 0;
    facade = id == kChkSectionFacade ? 1 : 0;
    Refresh();
    return true;
  }
  if (id == kBtnSettingsHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

// Every close writes the settings and the document's last number, Cancel and edits of placed lines
// included: the next new line proposes that number + 1.
void CDialogSection::SaveSettings() {
  const CSectionData& d = section_.Line();
  StoreLayer();
  WriteSetting("SectionStyle", d.numberingKind);
  WriteSetting("SectionNormal", d.ortho ? "1" : "0");
  WriteSetting("SectionType", d.sectionKind == 0 ? "1" : "2");
  WriteSetting("SectionSymbol", label);
  WriteDocumentNumber(kLastSectionNumberKey, d.number, !isNew_);
}

void CDialogSection::OnOK() {
  Apply();
  SaveSettings();
  EndDialog(ui::mfc::IDOK);
}

void CDialogSection::OnCancel() {
  SaveSettings();
  CSymdocDialog::OnCancel();
}

}  // namespace symdoc
