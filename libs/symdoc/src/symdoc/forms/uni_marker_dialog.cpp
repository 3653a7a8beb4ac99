#include "symdoc/forms/uni_marker_dialog.h"

#include <cmath>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/forms/font_dialog.h"
#include "symdoc/forms/layer_combo.h"
#include "symdoc/symbols/uni_marker.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/message_map.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
constexpr const char* kUniMarkerSection = "DlgUniMarker";
constexpr const char* kUniMarkerSettingsSection = "DlgUniMarkerSettings";
constexpr int kMaxDigits = 3;
constexpr int kMaxVertices = kMaxMarkerVertices, kMaxMarkerSize = 100;
constexpr ui::TChar kBackspace = 8;
// Cyrillic letters by their Windows-1251 codes: capitals 0xC0-0xDF, small ones 0xE0-0xFF (U+0410-U+044F).
constexpr ui::TChar kCyrillicCapitalA = 0x410, kCyrillicCapitalYa = 0x42F, kCyrillicSmallA = 0x430,
                    kCyrillicSmallYa = 0x44F;
constexpr ui::TChar kCaseStep = 0x20;
const char* const kKindItems[] = {"1, 2, 3, ...", "А, Б, В, ...", "A, B, C, ...", "Пользовательский"};

ui::mfc::DialogTemplate MarkerLayout() {
  return {kDlgUniMarker,
          "Маркер универсальный",
          390,
          166,
          {
              {kPicUmPreview, Kind::Picture, {10, 10, 110, 110}, "", 0},
              {0, Kind::GroupBox, {120, 8, 380, 112}, "Параметры", 0},
              {kPicUmKind, Kind::Picture, {128, 26, 156, 54}, "", 0},
              {kCmbUmKind, Kind::ComboDropList, {160, 30, 292, 52}, "", 0},
              {kEdtUmLabel, Kind::Edit, {300, 30, 370, 52}, "", 0},
              {kCmbLayer, Kind::ComboDropList, {128, 76, 370, 98}, "", ui::mfc::kOwnerDraw},
              {kBtnUmSettings, Kind::Button, {10, 126, 36, 152}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {140, 128, 215, 152}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {222, 128, 297, 152}, "Отмена", 0},
              {kBtnHelp, Kind::Button, {305, 128, 380, 152}, "Справка", 0},
          }};
}

ui::mfc::DialogTemplate MarkerSettingsLayout() {
  ui::mfc::DialogTemplate t{kDlgUniMarkerSettings, "Символ маркера универсального", 440, 240, {}};
  auto& items = t.items;
  items.push_back({kPicUmSettings, Kind::Picture, {10, 10, 200, 180}, "", 0});
  items.push_back({0, Kind::Static, {215, 18, 335, 38}, "Параметры текста:", 0});
  items.push_back({kBtnUmFont, Kind::Button, {342, 14, 430, 38}, "Шрифт...", 0});
  items.push_back({0, Kind::Static, {215, 46, 385, 66}, "Использовать сужение", 0});
  items.push_back({kChkUmNarrowing, Kind::CheckBox, {392, 46, 412, 66}, "", 0});
  items.push_back({0, Kind::GroupBox, {210, 74, 432, 182}, "Параметры символа", 0});
  items.push_back({0, Kind::Static, {218, 96, 340, 116}, "Количество вершин", 0});
  items.push_back({kChkUmRhomb, Kind::CheckBox, {342, 94, 364, 116}, "", ui::mfc::kPushLike});
  items.push_back({kEdtUmVertices, Kind::Edit, {366, 94, 404, 116}, "", 0});
  items.push_back({kSpnUmVertices, Kind::Spin, {404, 94, 420, 116}, "", ui::mfc::kAutoBuddy});
  items.push_back({0, Kind::Static, {218, 124, 340, 144}, "Размер (А), мм", 0});
  items.push_back({kEdtUmFrame, Kind::Edit, {346, 122, 404, 144}, "", 0});
  items.push_back({kSpnUmFrame, Kind::Spin, {404, 122, 420, 144}, "", ui::mfc::kAutoBuddy});
  items.push_back({0, Kind::Static, {218, 152, 340, 172}, "Размер (B), мм", 0});
  items.push_back({kEdtUmMargin, Kind::Edit, {346, 150, 404, 172}, "", 0});
  items.push_back({kSpnUmMargin, Kind::Spin, {404, 150, 420, 172}, "", ui::mfc::kAutoBuddy});
  items.push_back({ui::mfc::IDOK, Kind::Button, {196, 200, 272, 226}, "OK", ui::mfc::kDefault});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, {276, 200, 352, 226}, "Отмена", 0});
  items.push_back({kBtnUmSettingsHelp, Kind::Button, {356, 200, 432, 226}, "Справка", 0});
  return t;
}

const ui::TMessageMap<CDialogUniMarker>& MarkerMessageMap() {
  static const ui::TMessageMap<CDialogUniMarker> map{
      {kCmbUmKind, ui::TNotify::SelChange, &CDialogUniMarker::OnKindChosen},
      {kEdtUmLabel, ui::TNotify::Change, &CDialogUniMarker::OnLabelChanged},
  };
  return map;
}

const ui::TMessageMap<CDialogUniMarkerSettings>& SettingsMessageMap() {
  static const ui::TMessageMap<CDialogUniMarkerSettings> map{
      {kEdtUmVertices, ui::TNotify::Change, &CDialogUniMarkerSettings::OnVerticesChanged},
  };
  return map;
}

// The first character of a UTF-8 label as a code point; 0 for an empty label.
ui::TChar FirstCodePoint(const std::string& text) {
  if (text.empty()) return 0;
  const auto c = static_cast<unsigned char>(text[0]);
  if (c < 0x80 || text.size() < 2) return c;
  return static_cast<ui::TChar>(((c & 0x1F) << 6) | (static_cast<unsigned char>(text[1]) & 0x3F));
}

}  // namespace

CDialogUniMarker::CDialogUniMarker(CUniMarker& marker, bool newSymbol)
    : CSymdocDialog(MarkerLayout(), kUniMarkerSection, kHelpUniMarker), marker_(marker), newSymbol_(newSymbol) {
  MarkerMessageMap().Connect(*this);
}

CDialogUniMarker::~CDialogUniMarker() {
  RestoreScale();
  if (preview_ != 0 && appbase::GetDocument2D()) appbase::GetDocument2D()->DeleteObject(preview_);
}

void CDialogUniMarker::RestoreScale() {
  if (!scaleSaved_) return;
  GetSymdocApp().viewScale = savedScale_;
  scaleSaved_ = false;
}

bool CDialogUniMarker::OnInitDialog() {
  InitCommon(kCmbLayer);
  AddPictureButton(kBtnUmSettings, kIconParameters, kStrParameters);
  SetButtonIcon(kPicUmKind, kIconUmKind);
  auto* kinds = Item<ui::TComboBox>(kCmbUmKind);
  for (const char* item : kKindItems) kinds->Items().Add(item);
  const CUniMarkerData& d = marker_.Marker();
  kinds->SetItemIndex(d.labelKind >= 0 && d.labelKind < 4 ? d.labelKind : -1);
  label = marker_.Label();
  if (newSymbol_) {
    RestoreLayer();
    if (const std::string style = ReadSetting("UMStyle"); !style.empty()) kinds->SetItemIndex(std::atoi(style.c_str()));
    if (const std::string symbol = ReadSetting("UMSymbol"); !symbol.empty()) label = symbol;
  }
  Item<ui::TEdit>(kEdtUmLabel)->OnKeyPress = [this](ui::TObject*, ui::TChar& key) { key = FilterKey(key); };
  UpdateData(false);
  Apply();
  // The preview is drawn at scale 1; the view's scale comes back on every way out.
  savedScale_ = GetSymdocApp().viewScale;
  scaleSaved_ = true;
  GetSymdocApp().viewScale = 1.0;
  DrawPreview();
  return true;
}

void CDialogUniMarker::DoDataExchange(ui::mfc::CDataExchange& dx) { ui::mfc::DDX_Text(dx, kEdtUmLabel, label); }

void CDialogUniMarker::Apply() {
  UpdateData(true);
  CUniMarkerData& d = marker_.Marker();
  d.labelKind = Item<ui::TComboBox>(kCmbUmKind)->ItemIndex();
  d.labelNumber = CUniMarker::ParseLabel(label, d.labelKind);
  d.labelText = label;
}

ui::TChar CDialogUniMarker::FilterKey(ui::TChar key) const {
  const int kind = Item<ui::TComboBox>(kCmbUmKind)->ItemIndex();
  if (key == kBackspace) return key;
  const std::string text = Item<ui::TEdit>(kEdtUmLabel)->Text();
  // A letter label is one letter repeated.
  const auto sameLetter = [&](ui::TChar letter) {
    for (const std::string& c : Utf8Characters(text)) {
      if (FirstCodePoint(c) != letter) return false;
    }
    return true;
  };
  switch (kind) {
    case kLabelNumbers: return key >= '0' && key <= '9' ? key : 0;
    case kLabelCyrillic:
      if (key >= kCyrillicSmallA && key <= kCyrillicSmallYa) key -= kCaseStep;
      if (key < kCyrillicCapitalA || key > kCyrillicCapitalYa) return 0;
      return sameLetter(key) ? key : 0;
    case kLabelLatin:
      if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
      if (key < 'A' || key > 'Z') return 0;
      return sameLetter(key) ? key : 0;
    default: return key;
  }
}

void CDialogUniMarker::OnLabelChanged() {
  const std::string text = Item<ui::TEdit>(kEdtUmLabel)->Text();
  if (Item<ui::TComboBox>(kCmbUmKind)->ItemIndex() == kLabelNumbers && text.size() > kMaxDigits) {
    UpdateData(false);
    return;
  }
  Apply();
  DrawPreview();
}

void CDialogUniMarker::OnKindChosen() {
  const int kind = Item<ui::TComboBox>(kCmbUmKind)->ItemIndex();
  if (kind == kLabelNumbers) label = std::string(kDigitAlphabet, 1);
  else if (kind == kLabelCyrillic) label = Utf8Characters(kCyrillicAlphabet).front();
  else if (kind == kLabelLatin) label = std::string(kLatinAlphabet, 1);
  else label.clear();
  UpdateData(false);
  Apply();
  DrawPreview();
}

bool CDialogUniMarker::OnCommand(int id) {
  if (id == kBtnUmSettings) {
    CDialogUniMarkerSettings settings(marker_.Marker());
    if (settings.DoModal() == ui::mfc::IDOK) DrawPreview();
    return true;
  }
  if (id == kBtnHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialogUniMarker::OnOK() {
  Apply();
  if (newSymbol_) {
    StoreLayer();
    WriteSetting("UMStyle", Item<ui::TComboBox>(kCmbUmKind)->ItemIndex());
    WriteSetting("UMSymbol", label);
  }
  RestoreScale();
  EndDialog(ui::mfc::IDOK);
}

void CDialogUniMarker::OnCancel() {
  RestoreScale();
  CSymdocDialog::OnCancel();
}

void CDialogUniMarker::DrawPreview() {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return;
  if (preview_ != 0) doc->DeleteObject(preview_);
  preview_ = 0;
  if (!doc->BeginGroup(1)) return;
  doc->BeginMacro(0);
  marker_.Draw();
  preview_ = static_cast<std::int32_t>(doc->EndText());
  const dt::reference group = doc->EndGroup();
  if (ui::TControl* frame = GetDlgItem(kPicUmPreview); frame && group != 0) {
    doc->DrawGroupInWindow(frame->Handle(), group);
  }
}

CDialogUniMarkerSettings::CDialogUniMarkerSettings(CUniMarkerData& data)
    : CSymdocDialog(MarkerSettingsLayout(), kUniMarkerSettingsSection, kHelpUniMarkerSettings), data_(data) {
  SettingsMessageMap().Connect(*this);
}

bool CDialogUniMarkerSettings::OnInitDialog() {
  InitCommon(0);
  SetButtonIcon(kPicUmSettings, kBmpUmSettings);
  if (ToolTip()) ToolTip()->AddTool(GetDlgItem(kChkUmRhomb), TableText(kStrRhomb));
  const std::pair<int, int> ranges[] = {{kSpnUmVertices, kMaxVertices}, {kSpnUmFrame, kMaxMarkerSize},
                                        {kSpnUmMargin, kMaxMarkerSize}};
  for (auto [spin, max] : ranges) {
    Item<ui::TUpDown>(spin)->SetMin(0);
    Item<ui::TUpDown>(spin)->SetMax(max);
  }
  useNarrowing = data_.useNarrowing;
  rhombFrame = data_.rhombFrame;
  vertexCount = data_.vertexCount;
  frameSize = static_cast<int>(std::fabs(data_.frameSize));
  textMargin = static_cast<int>(std::fabs(data_.textMargin));
  UpdateData(false);
  GetDlgItem(kChkUmRhomb)->SetEnabled(vertexCount == 4);
  SetButtonIcon(kChkUmRhomb, rhombFrame ? kIconUmRhombOn : kIconUmRhombOff);
  return true;
}

void CDialogUniMarkerSettings::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkUmNarrowing, useNarrowing);
  ui::mfc::DDX_Check(dx, kChkUmRhomb, rhombFrame);
  ui::mfc::DDX_Text(dx, kEdtUmVertices, vertexCount);
  ui::mfc::DDV_MinMaxInt(dx, vertexCount, 0, kMaxVertices);
  ui::mfc::DDX_Text(dx, kEdtUmFrame, frameSize);
  ui::mfc::DDV_MinMaxInt(dx, frameSize, 0, kMaxMarkerSize);
  ui::mfc::DDX_Text(dx, kEdtUmMargin, textMargin);
  ui::mfc::DDV_MinMaxInt(dx, textMargin, 0, kMaxMarkerSize);
}

void CDialogUniMarkerSettings::OnVerticesChanged() {
  GetDlgItem(kChkUmRhomb)->SetEnabled(GetDlgItemText(kEdtUmVertices) == "4");
}

bool CDialogUniMarkerSettings::OnCommand(int id) {
  switch (id) {
    case kChkUmRhomb:
      rhombFrame = IsDlgButtonChecked(kChkUmRhomb);
      SetButtonIcon(kChkUmRhomb, rhombFrame ? kIconUmRhombOn : kIconUmRhombOff);
      return true;
    case kBtnUmFont: EditFont(data_.labelFont); return true;
    case kBtnUmSettingsHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogUniMarkerSettings::OnOK() {
  if (!UpdateData(true)) return;
  data_.useNarrowing = useNarrowing != 0;
  data_.rhombFrame = rhombFrame != 0;
  data_.vertexCount = vertexCount;
  data_.frameSize = frameSize;
  data_.textMargin = textMargin;
  if (data_.obj == -1) {
    WriteSetting("UMUseNarrowing", useNarrowing != 0 ? 1 : 0);
    WriteSetting("UMRhomb", rhombFrame != 0 ? 1 : 0);
    WriteSetting("UMVertex", vertexCount);
    WriteSetting("UMA", frameSize);
    WriteSetting("UMC", textMargin);
  }
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
