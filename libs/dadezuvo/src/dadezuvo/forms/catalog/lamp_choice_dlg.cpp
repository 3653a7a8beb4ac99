#include "dadezuvo/forms/catalog/lamp_choice_dlg.h"

#include "dadezuvo/app/dovozoze_app.h"
#include "ui/paintbox.h"
#include "appbase/forms/picture_wnd.h"
#include "ui/radiobutton.h"

namespace dadezuvo {

namespace {

constexpr int kHelpTopic = 2036;
constexpr int kLampSlot = 0;
constexpr int kFirstCriterionTitle = 9067;
constexpr int kPictureIcon = 9042, kPictureTip = 9084, kCurveIcon = 9041, kCurveTip = 9085;

}  // namespace

CDlgChoiceLamp::CDlgChoiceLamp(std::vector<CLampTypeData>* lamps)
    : CDlgChoiceBase(ChoiceLayout(kDialogId, "Выбор светильника", kHelpTopic), kLampSlot), lamps_(lamps) {}

bool CDlgChoiceLamp::OnInitDialog() {
  auto view = std::make_unique<CQvbLampView>();
  const CCfgDovozoze& settings = App().settings;
  view->typeId = settings.typeIdLamp;
  for (int column : kLampCriterionColumns) view->AddCriterion(column, kAnyValue, false);
  const LibrarySlot& slot = settings.slots[kLampSlot];
  view->Setup(slot.current, slot.dataSection, kLampTypes, kLampColumns, lampcol::kName, lampcol::kPicture,
              lampcol::kDocument);
  view_ = std::move(view);
  firstTitleId_ = kFirstCriterionTitle;
  CDlgChoiceBase::OnInitDialog();
  CQvbLampView* lampView = LampView();
  auto* pictureRadio = Item<ui::TRadioButton>(kPictureRadio);
  auto* curveRadio = Item<ui::TRadioButton>(kCurveRadio);
  if (auto* surface = GetDlgItem(kCurveView)) surface->SetVisible(false);
  if (lampView->picture) lampView->picture->SetVisible(true);
  SetButtonTip(kPictureTip, kPictureIcon, kPictureRadio);
  SetButtonTip(kCurveTip, kCurveIcon, kCurveRadio);
  if (pictureRadio) pictureRadio->SetChecked(true);
  lampView->pictureRadio = pictureRadio;
  lampView->curveRadio = curveRadio;
  lampView->curveView = &curve_;
  curve_.surface = Item<ui::TPaintBox>(kCurveView);
  curve_.window = Handle();
  return true;
}

void CDlgChoiceLamp::FillProjectList() {
  if (!projectList_ || !lamps_) return;
  projectList_->Empty();
  for (const CLampTypeData& lamp : *lamps_) {
    CatalogRecord record;
    LampToRecord(lamp, record);
    appbase::CObjLibRecord source;
    LampToSource(lamp, source);
    projectList_->Append(record, source);
    projectList_->Items().Add(lamp.name);
  }
  projectList_->SetItemIndex(projectList_->Items().IndexOf(chosenName));
}

void CDlgChoiceLamp::SwitchPicture() {
  CQvbLampView* view = LampView();
  ui::TControl* surface = GetDlgItem(kCurveView);
  if (!view || !view->pictureRadio || !view->curveRadio || !surface || !view->picture) return;
  const auto showPicture = [&](bool picture) {
    surface->SetVisible(!picture);
    curve_.visible = !picture;
    view->picture->SetVisible(picture);
  };
  if (view->pictureRadio->Checked()) {
    showPicture(true);
    return;
  }
  CatalogRecord record;
  if (view->CurrentRecord(record)) {
    view->ShowRecordPicture(record);
    showPicture(false);
    return;
  }
  view->pictureRadio->SetChecked(true);
  view->ShowCover();
  showPicture(true);
}

bool CDlgChoiceLamp::OnCommand(int id) {
  if (id == kPictureRadio || id == kCurveRadio) {
    SwitchPicture();
    return true;
  }
  return CDlgChoiceBase::OnCommand(id);
}

bool CDlgChoiceLamp::CanClose(bool ok) {
  const bool closes = CDlgChoiceBase::CanClose(ok);
  if (!ok || !lamps_ || !projectList_ || projectList_->Items().Count() == 0) return closes;
  lamps_->clear();
  for (std::size_t i = 0; i < projectList_->records.size(); ++i) {
    CatalogRecord record = projectList_->records[i];
    CLampTypeData lamp;
    if (!RecordToLamp(record, lamp)) continue;
    SourceToLamp(projectList_->sources[i], lamp);
    lamps_->push_back(lamp);
  }
  return closes;
}

bool ChooseLamps(int x, int y, std::vector<CLampTypeData>& lamps, std::string& chosenName) {
  std::vector<CLampTypeData> working = lamps;
  CDlgChoiceLamp dialog(&working);
  dialog.x = x;
  dialog.y = y;
  if (!lamps.empty()) dialog.chosenName = chosenName;
  if (!dialog.DoModalOk()) return false;
  lamps = working;
  chosenName = dialog.chosenName;
  return true;
}

}  // namespace dadezuvo
