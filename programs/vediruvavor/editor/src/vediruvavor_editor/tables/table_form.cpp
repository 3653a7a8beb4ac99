#include "vediruvavor_editor/tables/table_form.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "vediruvavor_editor/frames/aero_frame.h"
#include "vediruvavor_editor/tables/column_layouts.h"
#include "vediruvavor_editor/texts/dic.h"
#include "vediruvavor_editor/texts/text_ids.h"
#include "vediruvavor_editor/main/editor_services.h"
#include "vediruvavor/dbfiles/list_columns.h"
#include "platform/paths.h"
#include "vediruvavor_editor/data/program_folder.h"
#include "ui/jpeg_image.h"

namespace vedit {
namespace {

constexpr int kClientWidth = 572;
constexpr int kClientHeight = 469;
constexpr int kPagesClientWidth = 610;
constexpr int kPagesClientHeight = 520;
constexpr int kFramesLeft = 290;
constexpr int kRowPitch = 24;
constexpr int kFirstInterval = 200;
constexpr int kButtonRowHeight = 30;
constexpr int kIncompleteText1 = 9094;
constexpr int kIncompleteText2 = 9095;
constexpr int kDeleteQuestion = 9365;

TFraBase* NewFrame(ui::TComponent* owner, Editor editor) {
  switch (editor) {
    case Editor::EdtStr: return new TFraEdtStr(owner);
    case Editor::EdtDbl: return new TFraEdtDbl(owner);
    case Editor::EdtInt: return new TFraEdtInt(owner);
    case Editor::EdtInt2: return new TFraEdtInt2(owner);
    case Editor::EdtIntUD: return new TFraEdtIntUD(owner);
    case Editor::EdtAer: return new TFraEdtAer(owner);
    case Editor::CmbInd: return new TFraCmbInd(owner);
    case Editor::CmbVal: return new TFraCmbVal(owner);
    case Editor::CmbMtr: return new TFraCmbMtr(owner);
    case Editor::CmbMtrV: return new TFraCmbMtrV(owner);
    case Editor::Btn: return new TFraBtn(owner);
    case Editor::Btn4: return new TFraBtn4(owner);
    case Editor::Btn0: return new TFraBtn0(owner);
    case Editor::Check: return new TFraCheck(owner);
  }
  return new TFraEdtStr(owner);
}

const char* FrameClassName(Editor editor) {
  switch (editor) {
    case Editor::EdtStr: return "FraEdtStr";
    case Editor::EdtDbl: return "FraEdtDbl";
    case Editor::EdtInt: return "FraEdtInt";
    case Editor::EdtInt2: return "FraEdtInt2";
    case Editor::EdtIntUD: return "FraEdtIntUD";
    case Editor::EdtAer: return "FraEdtAer";
    case Editor::CmbInd: return "FraCmbInd";
    case Editor::CmbVal: return "FraCmbVal";
    case Editor::CmbMtr: return "FraCmbMtr";
    case Editor::CmbMtrV: return "FraCmbMtrV";
    case Editor::Btn: return "FraBtn";
    case Editor::Btn4: return "FraBtn4";
    case Editor::Btn0: return "FraBtn0";
    case Editor::Check: return "FraCheck";
  }
  return "Fra";
}

}  // namespace

int NumberAfterUnderscore(const std::string& name) {
  const std::size_t at = name.find('_');
  if (at == std::string::npos) return 0;
  const std::string digits = name.substr(at + 1, 3);
  int n = 0;
  for (const char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

TFormBase::TFormBase(ui::TComponent* owner, int type, TFieldListV& table) : ui::TForm(owner), table_(table) {
  SetName("FormElem_" + std::to_string(type));
  SetBorderStyle(ui::bsSingle);
  SetPosition(ui::poScreenCenter);
  const bool pages = FormLayoutOf(type).pages;
  SetClientWidth(pages ? kPagesClientWidth : kClientWidth);
  SetClientHeight(pages ? kPagesClientHeight : kClientHeight);
  const int buttonRow = ui::Screen().Scaled(kButtonRowHeight);
  pPanelBtn = ui::NewControl<ui::TPanel>(this, this, "pPanelBtn",
                                         ui::TPlace{0, ClientHeight() - buttonRow, ClientWidth(), buttonRow});
  pPanelBtn->SetAlign(ui::alBottom);
  pPanelMain = ui::NewControl<ui::TPanel>(this, this, "pPanelMain", ui::TPlace{0, 0, ClientWidth(), ClientHeight() - 30});
  pPanelMain->SetAlign(ui::alClient);
  pPanelMain->SetBevelOuter(ui::bvLowered);
  pLblPos = ui::NewControl<ui::TLabel>(this, pPanelMain, "pLblPos", "Номер записи", ui::TPlace{8, 180, 80, 13});
  pCmbPos = ui::NewControl<ui::TComboBox>(this, pPanelMain, "pCmbPos", ui::TPlace{8, 196, 100, 21});
  pCmbPos->SetStyle(ui::csDropDownList);
  pCmbPos->SetTabStop(false);
  pPanelImage = ui::NewControl<ui::TPanel>(this, pPanelMain, "pPanelImage", ui::TPlace{1, 1, 282, 170});
  pPanelImage->SetBevelOuter(ui::bvLowered);
  pImageBack = ui::NewControl<ui::TImage>(this, pPanelImage, "pImageBack", ui::TPlace{41, 13, 200, 144});
  pImage = ui::NewControl<ui::TImage>(this, pPanelImage, "pImage", ui::TPlace{41, 13, 200, 144});
  const char* names[] = {"pButtonStart", "pButtonBack", "pButtonForv", "pButtonEnd", "pButtonAdd", "pButtonDel"};
  const char* hints[] = {"К первой записи", "Назад", "Вперед", "К последней записи", "Создать новую запись", "Удалить запись"};
  ui::TSpeedButton** buttons[] = {&pButtonStart, &pButtonBack, &pButtonForv, &pButtonEnd, &pButtonAdd, &pButtonDel};
  for (int i = 0; i < 6; ++i) {
    *buttons[i] = ui::NewControl<ui::TSpeedButton>(this, pPanelBtn, names[i], ui::TPlace{4 + i * 26 + (i >= 4 ? 12 : 0), 3, 24, 24});
    (*buttons[i])->SetFlat(true);
    (*buttons[i])->SetHint(hints[i]);
    (*buttons[i])->SetShowHint(true);
  }
  pTimer = ui::NewControl<ui::TTimer>(this, this, "pTimer", ui::TPlace{0, 0, 0, 0});
  pTimer->SetEnabled(false);
  pTimer->SetInterval(kFirstInterval);
  LargeFonts = pPanelBtn->Height() >= 32 ? 1 : 0;
  TypeNumber = 0;
  SetLeft(Left() - kOffScreen);
  BuildFrames();

  pCmbPos->OnClick = [this](ui::TObject*) { StoreAndShow(false, false); };
  pButtonStart->OnClick = [this](ui::TObject*) { GoToRecord(0); };
  pButtonBack->OnClick = [this](ui::TObject*) { GoToRecord(SelectedPosition() - 1); };
  pButtonForv->OnClick = [this](ui::TObject*) { GoToRecord(SelectedPosition() + 1); };
  pButtonEnd->OnClick = [this](ui::TObject*) { GoToRecord(table_.RowCount() - 1); };
  pButtonAdd->OnClick = [this](ui::TObject*) { AddRecord(); };
  pButtonDel->OnClick = [this](ui::TObject*) { DeleteRecord(); };
  const auto press = [this](short direction) {
    RepeatCount = 0;
    RepeatDirection = direction;
    pTimer->SetInterval(kFirstInterval);
    pTimer->SetEnabled(true);
  };
  pButtonBack->OnMouseDown = [press](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { press(-1); };
  pButtonForv->OnMouseDown = [press](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { press(1); };
  const auto release = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    pTimer->SetEnabled(false);
    RepeatDirection = 0;
  };
  pButtonBack->OnMouseUp = release;
  pButtonForv->OnMouseUp = release;
  pTimer->OnTimer = [this](ui::TObject*) { TimerTick(); };
  OnActivate = [this](ui::TObject*) {
    RefreshPosition();
    Dic().TranslateComponent(this);
  };
  OnDeactivate = [this](ui::TObject*) {
    // An incomplete record is stored as it stands: nothing typed is lost when the form hides.
    if (!StoreRecord(false, true, CurrentIndex)) StoreRecord(false, false, CurrentIndex);
    Services().RefreshRecordCount(false);
    Hide();
  };
  OnPaint = [this](ui::TObject*) { DrawPictures(); };
}

void TFormBase::BuildFrames() {
  const FormLayout& layout = FormLayoutOf(FormLayoutOf(NumberAfterUnderscore(Name())).type);
  std::map<std::string, ui::TTabSheet*> sheets;
  std::map<std::string, int> nextTop;
  std::map<std::string, ui::TGroupBox*> groups;
  if (layout.pages) {
    pPages = ui::NewControl<ui::TPageControl>(this, pPanelMain, "pPageControl",
                                              ui::TPlace{286, 2, pPanelMain->Width() - 290, pPanelMain->Height() - 4});
  }
  int row = 0;
  for (const ColumnLayout& c : layout.columns) {
    const std::string name = std::string(FrameClassName(c.editor)) + "_" + std::to_string(c.column);
    TFraBase* frame = NewFrame(this, c.editor);
    frame->SetName(name);
    if (!layout.pages) {
      const int top = (layout.type == 1 ? 32 : 30) + row * kRowPitch;
      frame->SetParent(pPanelMain);
      frame->SetLeft(kFramesLeft);
      frame->SetTop(top);
      row += c.editor == Editor::EdtAer ? 2 : 1;
    } else {
      const std::string page = c.page != nullptr ? c.page : "Основные";
      ui::TTabSheet*& sheet = sheets[page];
      if (sheet == nullptr) sheet = ui::NewTabSheet(this, pPages, "pPage" + std::to_string(sheets.size()), page.c_str());
      ui::TWinControl* parent = sheet;
      std::string slot = page;
      if (c.group != nullptr) {
        ui::TGroupBox*& box = groups[page + "|" + c.group];
        if (box == nullptr) {
          box = ui::NewControl<ui::TGroupBox>(this, sheet, "pGroupBox" + std::to_string(groups.size()), c.group,
                                              ui::TPlace{4, nextTop[page] + 4, sheet->Width() - 8, 20});
          nextTop[page] += 28;
        }
        parent = box;
        slot = page + "|" + c.group;
        box->SetHeight(box->Height() + kRowPitch + (c.editor == Editor::EdtAer ? 20 : 0));
        nextTop[page] += kRowPitch + (c.editor == Editor::EdtAer ? 20 : 0);
        frame->SetParent(parent);
        frame->SetLeft(6);
        frame->SetTop(box->Height() - kRowPitch - (c.editor == Editor::EdtAer ? 20 : 0) - 2);
      } else {
        frame->SetParent(parent);
        frame->SetLeft(4);
        frame->SetTop(nextTop[page] + 4);
        nextTop[page] += kRowPitch + (c.editor == Editor::EdtAer ? 20 : 0);
      }
    }
    if (auto* base1 = dynamic_cast<TFraBase1*>(frame)) {
      if (c.caption != nullptr) base1->pLblRec->SetCaption(c.caption);
      if (c.caption2 != nullptr)
        if (auto* two = dynamic_cast<TFraEdtInt2*>(frame)) two->pLblRec2->SetCaption(c.caption2);
      if (auto* aer = dynamic_cast<TFraEdtAer*>(frame); aer != nullptr && c.caption != nullptr)
        aer->pLblGroup->SetCaption(c.caption);
    }
  }
}

void TFormBase::CollectFrames(ui::TComponent* root, std::vector<std::string>& kinds) {
  const std::string& name = root->Name();
  if (name.find("Fra") != std::string::npos) {
    const int n = NumberAfterUnderscore(name);
    auto* frame = dynamic_cast<TFraBase*>(root);
    if (n > 0 && n <= kMaxFrames && frame != nullptr) {
      Frames[static_cast<std::size_t>(n - 1)] = frame;
      FieldCount = std::max(FieldCount, n);
      if (frame->ValueKind != 0) kinds.push_back(std::to_string(frame->ValueKind * (n - 1)));
    }
  }
  for (int i = 0; i < root->ComponentCount(); ++i) CollectFrames(root->Components(i), kinds);
}

void TFormBase::PlaceOnScreen() {
  if (placedOnScreen) return;
  placedOnScreen = true;
  SetBounds((ui::Screen().Width() - Width()) / 2, (ui::Screen().Height() - Height()) / 2, Width(), Height());
}

void TFormBase::InitForm(ui::TComponent* root) {
  TypeNumber = NumberAfterUnderscore(Name());
  SetCaption(Str(ids::kTypeTitleBase + TypeNumber));
  std::vector<std::string> kinds;
  if (FieldCount == 0) CollectFrames(root, kinds);
  const bool firstUse = table_.ColumnCount() == 0;
  if (FieldCount > 0) {
    Services().EnsureFixedFlags(TypeNumber, FieldCount);
    table_.Init(FieldCount, kinds, firstUse);
    if (!firstUse) {
      ClearAll(false);
      SetupFields();
      FillPositionList(0);
    }
    for (int i = 1; i <= FieldCount; ++i) {
      TFraBase* frame = Frame(i);
      if (frame == nullptr) continue;
      frame->Bind(TypeNumber, i - 1);
      if (!firstUse) {
        int row = 0;
        frame->ShowValue(table_.GetValue(i - 1, row, false));
      }
    }
  }
  if (firstUse) SetupFields();
  Initialized = 1;
  DrawPictures();
}

void TFormBase::ClearAll(bool clearTable) {
  if (FieldCount == 0) return;
  pCmbPos->Items().Clear();
  pCmbPos->Items().Add("1");
  pCmbPos->SetItemIndex(0);
  CurrentIndex = 0;
  if (clearTable) table_.Clear();
  for (int i = 1; i <= FieldCount; ++i)
    if (TFraBase* frame = Frame(i)) {
      frame->ClearValue(false);
      frame->Changed = 0;
    }
  Changed = 0;
}

std::string TFormBase::BuildHeader() { return ListFileHeader(TypeNumber); }

TFieldListV::SaveResult TFormBase::SaveTable(const std::string& path) {
  if (FieldCount == 0) return TFieldListV::SaveResult::NoColumns;
  return table_.SaveToFile(path, BuildHeader(), true);
}

bool TFormBase::LoadTable(const std::string& path, int index) {
  if (FieldCount == 0) return false;
  const bool loaded = table_.LoadFromFile(path);
  FillPositionList(index);
  ShowRecord(index);
  return loaded;
}

void TFormBase::StoreFixedFlags() {
  for (int i = 1; i <= FieldCount; ++i)
    if (TFraBase* frame = Frame(i)) frame->StoreFixed();
}

void TFormBase::ShowRecord(int index) {
  for (int i = 1; i <= FieldCount; ++i) {
    TFraBase* frame = Frame(i);
    if (frame == nullptr) continue;
    int row = index;
    frame->ShowValue(table_.GetValue(i - 1, row, false));
  }
}

void TFormBase::RefreshPosition() {
  if (pCmbPos->Text().empty() && pCmbPos->Items().Count() == 0) {
    pCmbPos->Items().Add("1");
    pCmbPos->SetItemIndex(0);
  }
  UpdateNavigation();
}

void TFormBase::FillPositionList(int index) {
  CurrentIndex = index;
  pCmbPos->Items().Clear();
  for (int i = 1; i <= table_.RowCount(); ++i) pCmbPos->Items().Add(std::to_string(i));
  if (pCmbPos->Items().Count() == 0) {
    pCmbPos->Items().Add("1");
    pCmbPos->SetItemIndex(0);
  } else {
    pCmbPos->SetItemIndex(std::clamp(index, 0, pCmbPos->Items().Count() - 1));
  }
}

void TFormBase::UpdateNavigation() {
  const std::string p = pCmbPos->Text();
  const int count = FieldCount == 0 ? 0 : table_.RowCount();
  const int at = TFraBtn0::ToInt(p);
  pButtonStart->SetEnabled(!(p == "1" || p.empty()));
  pButtonBack->SetEnabled(!(p == "1" || p.empty()));
  pButtonForv->SetEnabled(!p.empty() && at < count);
  pButtonEnd->SetEnabled(!p.empty() && at < count);
  pButtonDel->SetEnabled(!(p.empty() || (count <= 1 && p == "1")));
}

bool TFormBase::StoreRecord(bool showMessage, bool strict, int index) {
  std::vector<std::string> values;
  Changed = 0;
  bool ok = true;
  for (int i = 1; i <= FieldCount; ++i) {
    TFraBase* frame = Frame(i);
    std::string value = frame != nullptr ? frame->GetValue() : std::string();
    if (frame != nullptr && frame->Changed != 0 && Changed == 0) Changed = 1;
    if (strict && value.empty()) {
      ok = false;
      break;
    }
    values.push_back(std::move(value));
  }
  if (!ok) {
    if (showMessage) ShowIncompleteMessage();
    return false;
  }
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    int row = index;
    table_.SetValue(values[static_cast<std::size_t>(i)], i, row);
  }
  return true;
}

void TFormBase::ShowIncompleteMessage() {
  ui::MessageBox(Str(kIncompleteText1) + "\n" + Str(kIncompleteText2), Str(ids::kErrorCaption), ui::MB_OK | ui::MB_ICONERROR);
}

bool TFormBase::StoreAndShow(bool showMessage, bool strict) {
  if (!StoreRecord(showMessage, strict, CurrentIndex)) {
    pCmbPos->SetItemIndex(CurrentIndex);
    UpdateNavigation();
    return false;
  }
  CurrentIndex = std::max(0, pCmbPos->ItemIndex());
  ShowRecord(CurrentIndex);
  UpdateNavigation();
  return true;
}

void TFormBase::GoToRecord(int index) {
  const int remembered = pCmbPos->ItemIndex();
  if (index < 0 || index >= pCmbPos->Items().Count()) return;
  pCmbPos->SetItemIndex(index);
  if (!StoreAndShow(false, false)) {
    pCmbPos->SetItemIndex(remembered);
    CurrentIndex = remembered;
    UpdateNavigation();
  }
}

void TFormBase::TimerTick() {
  if (RepeatDirection == 0) return;
  const int selected = pCmbPos->ItemIndex();
  const int last = pCmbPos->Items().Count() - 1;
  const bool atEnd = RepeatDirection < 0 ? selected <= 0 : selected >= last;
  if (atEnd) {
    pTimer->SetEnabled(false);
    RepeatDirection = 0;
    RepeatCount = 0;
    UpdateNavigation();
    return;
  }
  pCmbPos->SetItemIndex(selected + RepeatDirection);
  StoreAndShow(true, true);
  ++RepeatCount;
  pTimer->SetInterval(RepeatCount <= 8 ? 150 : RepeatCount <= 17 ? 100 : 50);
}

void TFormBase::AddRecord() {
  if (!StoreRecord(true, true, CurrentIndex)) return;
  const int last = pCmbPos->Items().Count() - 1;
  if (pCmbPos->ItemIndex() != last) {
    pCmbPos->SetItemIndex(last);
    if (!StoreAndShow(true, true)) return;
  }
  pCmbPos->Items().Add(std::to_string(pCmbPos->Items().Count() + 1));
  pCmbPos->SetItemIndex(pCmbPos->Items().Count() - 1);
  CurrentIndex = pCmbPos->ItemIndex();
  UpdateNavigation();
  for (int i = 1; i <= FieldCount; ++i)
    if (TFraBase* frame = Frame(i)) frame->ClearValue(true);
  Services().RefreshRecordCount(true);
}

void TFormBase::DeleteRecord() {
  if (FieldCount == 0) {
    UpdateNavigation();
    return;
  }
  if (ui::MessageBox(Str(kDeleteQuestion), Str(ids::kMessageCaption), ui::MB_OKCANCEL | ui::MB_ICONQUESTION) != ui::IDOK) return;
  const std::string p = pCmbPos->Text();
  if (p == "1" && table_.RowCount() == 1) {
    UpdateNavigation();
    for (int i = 1; i <= FieldCount; ++i)
      if (TFraBase* frame = Frame(i)) frame->ClearValue(true);
  } else {
    CurrentIndex = TFraBtn0::ToInt(p) - 1;
    table_.DeleteRow(CurrentIndex);
    if (CurrentIndex > table_.RowCount() - 1) CurrentIndex = std::max(0, table_.RowCount() - 1);
    FillPositionList(CurrentIndex);
    ShowRecord(CurrentIndex);
    UpdateNavigation();
  }
  Services().RefreshRecordCount(true);
}

void TFormBase::DrawPictures() {
  if (Initialized == 0) return;
  PicturePanelPlaced = 1;
  pPanelImage->SetBounds(1, 1, pPanelImage->Width(), pPanelBtn->Top() > 3 ? std::min(170, pPanelBtn->Top() - 3) : 170);
  std::string error;
  const std::string back = ProgramFilePath("Picture/BackGround.jpg");
  if (platform::FileExists(back) && pImageBack->LoadFromFile(back, error)) {
    pImageBack->SetBounds(0, 0, pPanelImage->Width(), pPanelImage->Height());
    pImageBack->SetStretch(true);
  }
  const std::string own = ProgramFilePath("Picture/" + std::to_string(TypeNumber) + ".jpg");
  if (!platform::FileExists(own) || !pImage->LoadFromFile(own, error)) {
    pImage->SetVisible(false);
    return;
  }
  pImage->SetVisible(true);
  if (PictureSized == 0) {
    PictureSized = 1;
    const int w = pImage->Picture().Width();
    const int h = pImage->Picture().Height();
    pImage->SetBounds((pPanelImage->Width() - w) / 2, ((pPanelImage->Height() - h) / 2) / 3, w, h);
  }
}

void TFormBase::SetFieldLabel(int id, int column) {
  if (column < 1) return;
  if (auto* frame = dynamic_cast<TFraBase1*>(Frame(column))) frame->pLblRec->SetCaption(Str(id));
}

}  // namespace vedit
