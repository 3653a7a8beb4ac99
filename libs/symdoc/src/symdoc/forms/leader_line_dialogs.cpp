#include "symdoc/forms/leader_line_dialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/base/text_block_width.h"
#include "symdoc/forms/messages.h"
#include "symdoc/forms/end_menus.h"
#include "symdoc/symbols/chain_leader.h"
#include "symdoc/symbols/comb_leader.h"
#include "symdoc/symbols/leader_texts.h"
#include "symdoc/symbols/slope_text.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
constexpr int kDlgChainLine = 254, kDlgCombLine = 251, kDlgCombSettings = 273;
constexpr int kHelpChainLine = 2033, kHelpCombLine = 2031, kHelpCombSettings = 2032;
constexpr int kEdtClAbove = 1163, kEdtClBelow = 1164, kPicClShelf = 1129, kChkClNormal = 1011, kBtnClTip = 1162,
              kIcoClLayer = 1182;
constexpr int kEdtCbAbove = 1160, kEdtCbBelow = 1161, kPicCbShelf = 1129, kBtnCbTip = 1162, kChkCbShelf = 9026,
              kChkCbNoShelf = 1159, kChkCbHorizontal = 1009, kChkCbVertical = 1010, kChkCbAny = 1023,
              kChkCbParallel = 9025, kIcoCbLayer = 1182, kBtnCbSettings = 1099, kBtnCbHelp = 1029;
constexpr int kPicCsDrawing = 1164, kEdtCsAngle = 1165;
constexpr int kBmpClShelf = 271, kBmpCbShelf = 264, kBmpCsDrawing = 272, kIconLayerBox = 112;
constexpr int kIconCbShelf = 256, kIconCbNoShelf = 257, kIconCbHorizontal = 260, kIconCbVertical = 261,
              kIconCbAny = 262, kIconCbParallel = 263;
constexpr int kStrTip = 109, kStrCbShelf = 119, kStrCbNoShelf = 120, kStrCbHorizontal = 121, kStrCbVertical = 122,
              kStrCbAny = 123, kStrCbParallel = 124;
constexpr int kFirstTipCommand = 12020;
constexpr int kMinToothDegrees = 20, kMaxToothDegrees = 160;
constexpr double kCombShelfGapMm = 10, kTeethSlack = 0.0001;

ui::TRect LlDu(int x, int y, int w, int h) {
  constexpr double k = 1.5;
  return {static_cast<int>(x * k), static_cast<int>(y * k), static_cast<int>((x + w) * k), static_cast<int>((y + h) * k)};
}

ui::mfc::DialogTemplate ChainLineLayout() {
  ui::mfc::DialogTemplate t{kDlgChainLine, "Линия-выноска цепная", 350, 173, {}};
  auto& items = t.items;
  items.push_back({0, Kind::GroupBox, LlDu(7, 7, 154, 57), "Параметры", 0});
  items.push_back({kEdtClAbove, Kind::Edit, LlDu(49, 21, 99, 12), "", 0});
  items.push_back({kPicClShelf, Kind::Picture, LlDu(31, 34, 117, 6), "", 0});
  items.push_back({kEdtClBelow, Kind::Edit, LlDu(49, 41, 99, 12), "", 0});
  items.push_back({0, Kind::GroupBox, LlDu(163, 7, 63, 57), "Отображение", 0});
  items.push_back({kChkClNormal, Kind::CheckBox, LlDu(183, 24, 25, 25), "", ui::mfc::kPushLike});
  items.push_back({kBtnClTip, Kind::Button, LlDu(9, 71, 16, 16), "", 0});
  items.push_back({kIcoClLayer, Kind::Picture, LlDu(105, 68, 20, 20), "", 0});
  items.push_back({kCmbLayer, Kind::ComboDropList, LlDu(125, 71, 101, 14), "", ui::mfc::kOwnerDraw});
  items.push_back({ui::mfc::IDOK, Kind::Button, LlDu(72, 94, 50, 14), "OK", ui::mfc::kDefault});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, LlDu(124, 94, 50, 14), "Отмена", 0});
  items.push_back({kBtnHelp, Kind::Button, LlDu(176, 94, 50, 14), "Справка", 0});
  return t;
}

ui::mfc::DialogTemplate CombLineLayout() {
  ui::mfc::DialogTemplate t{kDlgCombLine, "Линия-выноска гребенчатая", 474, 218, {}};
  auto& items = t.items;
  items.push_back({0, Kind::GroupBox, LlDu(7, 7, 167, 106), "Параметры", 0});
  items.push_back({kEdtCbAbove, Kind::Edit, LlDu(69, 24, 97, 14), "", 0});
  items.push_back({kPicCbShelf, Kind::Picture, LlDu(29, 40, 137, 3), "", 0});
  items.push_back({kEdtCbBelow, Kind::Edit, LlDu(69, 44, 97, 14), "", 0});
  items.push_back({kBtnCbTip, Kind::Button, LlDu(17, 59, 16, 16), "", 0});
  items.push_back({0, Kind::GroupBox, LlDu(177, 7, 132, 85), "Отображение", 0});
  items.push_back({kChkCbShelf, Kind::CheckBox, LlDu(218, 23, 25, 25), "", ui::mfc::kPushLike});
  items.push_back({kChkCbNoShelf, Kind::CheckBox, LlDu(244, 23, 25, 25), "", ui::mfc::kPushLike});
  items.push_back({kChkCbHorizontal, Kind::CheckBox, LlDu(192, 53, 25, 25), "", ui::mfc::kPushLike});
  items.push_back({kChkCbVertical, Kind::CheckBox, LlDu(218, 53, 25, 25), "", ui::mfc::kPushLike});
  items.push_back({kChkCbAny, Kind::CheckBox, LlDu(244, 53, 25, 25), "", ui::mfc::kPushLike});
  items.push_back({kChkCbParallel, Kind::CheckBox, LlDu(270, 53, 25, 25), "", ui::mfc::kPushLike});
  items.push_back({kIcoCbLayer, Kind::Picture, LlDu(176, 95, 14, 14), "", 0});
  items.push_back({kCmbLayer, Kind::ComboDropList, LlDu(192, 98, 117, 14), "", ui::mfc::kOwnerDraw});
  items.push_back({kBtnCbSettings, Kind::Button, LlDu(7, 122, 16, 16), "", 0});
  items.push_back({ui::mfc::IDOK, Kind::Button, LlDu(155, 124, 50, 14), "OK", ui::mfc::kDefault});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, LlDu(207, 124, 50, 14), "Отмена", 0});
  items.push_back({kBtnCbHelp, Kind::Button, LlDu(259, 124, 50, 14), "Справка", 0});
  return t;
}

ui::mfc::DialogTemplate CombSettingsLayout() {
  ui::mfc::DialogTemplate t{kDlgCombSettings, "Символ линии-выноски гребенчатой", 466, 198, {}};
  auto& items = t.items;
  items.push_back({kPicCsDrawing, Kind::Picture, LlDu(7, 7, 167, 92), "", 0});
  items.push_back({0, Kind::GroupBox, LlDu(179, 7, 125, 43), "Параметры символа", 0});
  items.push_back({0, Kind::Static, LlDu(184, 25, 70, 10), "Размер (А), град.", 0});
  items.push_back({kEdtCsAngle, Kind::Edit, LlDu(255, 23, 40, 12), "", 0});
  items.push_back({ui::mfc::IDOK, Kind::Button, LlDu(150, 111, 50, 14), "OK", ui::mfc::kDefault});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, LlDu(202, 111, 50, 14), "Отмена", 0});
  items.push_back({kBtnCbHelp, Kind::Button, LlDu(254, 111, 50, 14), "Справка", 0});
  return t;
}

const std::vector<EndMenuItem> kChainLineTips{{"  Стрелка", 2}, {"  Точка", 1}};
const std::vector<EndMenuItem> kCombTips{{"  Стрелка", 2}, {"  Точка", 1}, {"  Без стрелки", 0}};

}  // namespace

CDialogChainLine::CDialogChainLine(CChainLine& line, bool isNew)
    : CSymdocDialog(ChainLineLayout(), "DlgChainLine", kHelpChainLine), line_(line), isNew_(isNew) {}

void CDialogChainLine::SetTip(int code) {
  tip = static_cast<std::int16_t>(code);
  SetButtonIcon(kBtnClTip, ArrowIconId(code));
}

bool CDialogChainLine::OnInitDialog() {
  InitCommon(kCmbLayer);
  AddPictureButton(kChkClNormal, kIconNormal, kStrNormalToElement);
  AddPictureButton(kBtnClTip, ArrowIconId(2), kStrTip);
  SetButtonIcon(kPicClShelf, kBmpClShelf);
  SetButtonIcon(kIcoClLayer, kIconLayerBox);
  MakeEndMenu(GetDlgItem(kBtnClTip), kChainLineTips, kFirstTipCommand, [this](int code) { SetTip(code); });
  const CChainLineData& d = line_.Line();
  textAbove = d.textAbove, textBelow = d.textBelow, normal = d.normalToElement ? 1 : 0;
  SetTip(d.tipType);
  if (!isNew_) GetDlgItem(kChkClNormal)->SetEnabled(false);
  UpdateData(false);
  if (isNew_) {
    RestoreLayer();
    if (const std::string v = ReadSetting("CLTextUp"); !v.empty()) textAbove = v;
    if (const std::string v = ReadSetting("CLTextDown"); !v.empty()) textBelow = v;
    if (const std::string v = ReadSetting("CLNormal"); !v.empty()) normal = v == "0" ? 1 : 0;
    if (const std::string v = ReadSetting("CLTip"); !v.empty()) SetTip(std::atoi(v.c_str()));
    UpdateData(false);
  }
  return true;
}

void CDialogChainLine::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtClAbove, textAbove);
  ui::mfc::DDX_Text(dx, kEdtClBelow, textBelow);
  ui::mfc::DDX_Check(dx, kChkClNormal, normal);
}

bool CDialogChainLine::OnCommand(int id) {
  if (id == kBtnHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialogChainLine::OnOK() {
  UpdateData(true);
  CChainLineData& d = line_.Line();
  d.textAbove = textAbove, d.textBelow = textBelow, d.normalToElement = normal == 1, d.tipType = tip;
  if (isNew_) {
    StoreLayer();
    WriteSetting("CLTextUp", textAbove);
    WriteSetting("CLTextDown", textBelow);
    WriteSetting("CLNormal", normal == 1 ? "0" : "1");
    WriteSetting("CLTip", static_cast<int>(tip));
  }
  EndDialog(ui::mfc::IDOK);
}

CDialogCombLine::CDialogCombLine(CCombLine& comb, bool isNew)
    : CSymdocDialog(CombLineLayout(), "DlgCombLine", kHelpCombLine), comb_(comb), isNew_(isNew) {}

void CDialogCombLine::SetTip(int code) {
  tip = static_cast<std::int16_t>(code);
  SetButtonIcon(kBtnCbTip, ArrowIconId(code));
}

bool CDialogCombLine::OnInitDialog() {
  InitCommon(kCmbLayer);
  SetButtonIcon(kPicCbShelf, kBmpCbShelf);
  SetButtonIcon(kIcoCbLayer, kIconLayerBox);
  const std::pair<int, std::pair<int, int>> pictures[] = {
      {kChkCbShelf, {kIconCbShelf, kStrCbShelf}},       {kChkCbNoShelf, {kIconCbNoShelf, kStrCbNoShelf}},
      {kChkCbHorizontal, {kIconCbHorizontal, kStrCbHorizontal}}, {kChkCbVertical, {kIconCbVertical, kStrCbVertical}},
      {kChkCbAny, {kIconCbAny, kStrCbAny}},             {kChkCbParallel, {kIconCbParallel, kStrCbParallel}},
      {kBtnCbSettings, {kIconParameters, kStrParameters}}, {kBtnCbTip, {ArrowIconId(2), kStrTip}}};
  for (const auto& [id, picture] : pictures) AddPictureButton(id, picture.first, picture.second);
  MakeEndMenu(GetDlgItem(kBtnCbTip), kCombTips, kFirstTipCommand, [this](int code) { SetTip(code); });
  const CCombLineData& d = comb_.Comb();
  if (!isNew_) {
    for (const int id : {kChkCbHorizontal, kChkCbVertical, kChkCbAny, kChkCbParallel}) GetDlgItem(id)->SetEnabled(false);
  }
  textAbove = d.textAbove, textBelow = d.textBelow;
  shelf = d.hasShelf ? 1 : 0, noShelf = d.hasShelf ? 0 : 1;
  horizontal = d.orientation == kCombHorizontal, vertical = d.orientation == kCombVertical;
  parallel = d.orientation == kCombAlongElement, any = d.orientation == kCombAlongPoints;
  SetTip(d.tipType);
  if (!isNew_ && d.hasShelf && (d.orientation == kCombAlongElement || d.orientation == kCombAlongPoints)) {
    GetDlgItem(kChkCbShelf)->SetEnabled(false);
    GetDlgItem(kChkCbNoShelf)->SetEnabled(false);
  }
  UpdateData(false);
  if (isNew_) {
    RestoreLayer();
    if (const std::string v = ReadSetting("CLTextUp"); !v.empty()) textAbove = v;
    if (const std::string v = ReadSetting("CLTextDown"); !v.empty()) textBelow = v;
    if (const std::string v = ReadSetting("CLTip"); !v.empty()) SetTip(std::atoi(v.c_str()));
    if (const std::string v = ReadSetting("CLType"); !v.empty()) {
      horizontal = v == "0", vertical = v == "1", any = v == "2", parallel = v == "3";
    }
    if (const std::string v = ReadSetting("CLShelf"); !v.empty()) shelf = v == "0", noShelf = v != "0";
    UpdateData(false);
  }
  return true;
}

void CDialogCombLine::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtCbAbove, textAbove);
  ui::mfc::DDX_Text(dx, kEdtCbBelow, textBelow);
  ui::mfc::DDX_Check(dx, kChkCbShelf, shelf);
  ui::mfc::DDX_Check(dx, kChkCbNoShelf, noShelf);
  ui::mfc::DDX_Check(dx, kChkCbHorizontal, horizontal);
  ui::mfc::DDX_Check(dx, kChkCbVertical, vertical);
  ui::mfc::DDX_Check(dx, kChkCbAny, any);
  ui::mfc::DDX_Check(dx, kChkCbParallel, parallel);
}

void CDialogCombLine::ChooseShelf(bool on) {
  UpdateData(true);
  shelf = on ? 1 : 0, noShelf = on ? 0 : 1;
  if (isNew_) {
    GetDlgItem(kChkCbAny)->SetEnabled(on);
    GetDlgItem(kChkCbParallel)->SetEnabled(on);
    // Without a shelf the text lies along the spine: only a horizontal or vertical one.
    if (!on && (any || parallel)) any = parallel = 0, horizontal = 1;
  }
  UpdateData(false);
}

bool CDialogCombLine::OnCommand(int id) {
  switch (id) {
    case kChkCbShelf: ChooseShelf(true); return true;
    case kChkCbNoShelf: ChooseShelf(false); return true;
    case kChkCbHorizontal:
    case kChkCbVertical:
    case kChkCbAny:
    case kChkCbParallel:
      UpdateData(true);
      horizontal = id == kChkCbHorizontal, vertical = id == kChkCbVertical, any = id == kChkCbAny,
      parallel = id == kChkCbParallel;
      UpdateData(false);
      return true;
    case kBtnCbSettings: CDialogCombLineSettings(comb_).DoModal(); return true;
    case kBtnCbHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogCombLine::OnOK() {
  UpdateData(true);
  if (isNew_) {
    StoreLayer();
    WriteSetting("CLTextUp", textAbove);
    WriteSetting("CLTextDown", textBelow);
    WriteSetting("CLTip", static_cast<int>(tip));
    WriteSetting("CLType", horizontal ? "0" : vertical ? "1" : any ? "2" : parallel ? "3" : "");
    WriteSetting("CLShelf", shelf ? "0" : "1");
  }
  CCombLineData& d = comb_.Comb();
  d.textAbove = textAbove, d.textBelow = textBelow, d.tipType = tip;
  if (horizontal) d.orientation = kCombHorizontal;
  else if (vertical) d.orientation = kCombVertical;
  else if (any) d.orientation = kCombAlongPoints;
  else if (parallel) d.orientation = kCombAlongElement;
  const bool wantShelf = shelf != 0;
  if (isNew_) {
    if (d.orientation == kCombHorizontal) d.shelfDirection = 1;
    if (d.orientation == kCombVertical) d.shelfDirection = 2;
    d.hasShelf = wantShelf;
  } else if (wantShelf != d.hasShelf && !d.teeth.empty()) {
    double lo = d.teeth.front().toothBase, hi = lo;
    for (const CombTooth& t : d.teeth) lo = std::min(lo, t.toothBase), hi = std::max(hi, t.toothBase);
    const double s = DrawingScale();
    if (wantShelf) {
      d.shelfStart = hi + kCombShelfGapMm / s;
      d.hasShelf = true;
    } else {
      const double t = TextBlockWidth(FirstLeaderText(d.obj));
      if (t / s > hi - lo) {
        WarnBox(kStrCombTooLong);
      } else {
        d.shelfStart = (lo + hi) / 2 - t / (2 * s);
        d.hasShelf = false;
      }
    }
  } else {
    d.hasShelf = wantShelf;
  }
  EndDialog(ui::mfc::IDOK);
}

CDialogCombLineSettings::CDialogCombLineSettings(CCombLine& comb)
    : CSymdocDialog(CombSettingsLayout(), "DlgCombLineSettings", kHelpCombSettings), comb_(comb) {}

bool CDialogCombLineSettings::OnInitDialog() {
  InitCommon(0);
  SetButtonIcon(kPicCsDrawing, kBmpCsDrawing);
  const auto& teeth = comb_.Comb().teeth;
  const double angle = teeth.empty() ? comb_.toothAngle : std::fabs(teeth.front().toothDirection);
  degrees = static_cast<int>(RoundHalfUp(angle * kDegreesPerRadian));
  for (const CombTooth& t : teeth) {
    if (std::fabs(t.toothDirection - teeth.front().toothDirection) > kTeethSlack) teethDiffer = true;
  }
  UpdateData(false);
  // Teeth of different angles: the one shown is the first tooth's, told by the grey text.
  if (teethDiffer) GetDlgItem(kEdtCsAngle)->Font().SetColor(ui::clGrayText);
  return true;
}

void CDialogCombLineSettings::DoDataExchange(ui::mfc::CDataExchange& dx) { ui::mfc::DDX_Text(dx, kEdtCsAngle, degrees); }

bool CDialogCombLineSettings::OnCommand(int id) {
  if (id == kBtnCbHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialogCombLineSettings::OnOK() {
  if (!UpdateData(true)) return;
  degrees = std::clamp(degrees, kMinToothDegrees, kMaxToothDegrees);
  comb_.toothAngle = degrees * kRadiansPerDegree;
  comb_.ChangeToothAngle(comb_.toothAngle);
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
