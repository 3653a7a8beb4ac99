/*
 * Builds the modal dialog for the maker's particulars, with one label and one edit per text of the
 * record. It works on the caller's record by reference, so that record must outlive the dialog.
 */
#include "vediruvavor_editor/main/info_dialog.h"

#include "vediruvavor_editor/texts/dic.h"
#include "platform/codepage.h"

namespace vedit {
namespace {

// Entry i here, in kLabels and in inform_.texts stands for the same field, so the three orders
// must stay in step.
constexpr const char* kEditNames[CInform::kCount] = {"pEditName", "pEditAdres", "pEditFace", "pEditPhone",
                                                     "pEditFax",  "pEditMail",  "pEditWWW"};
constexpr const char* kLabels[CInform::kCount] = {"Название", "Адрес", "Контактное лицо", "Телефон", "Факс", "E-mail", "WWW"};

}  // namespace

TFormInfoDlg::TFormInfoDlg(ui::TComponent* owner, CInform& inform, std::function<void()> markModified)
    : ui::TForm(owner), inform_(inform) {
  SetName("FormInfoDlg");
  SetCaption("Сведения об изготовителе");
  SetBorderStyle(ui::bsSingle);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(312);
  SetClientHeight(240);
  pGroupBox = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBox", "Предприятие", ui::TPlace{8, 4, 296, 196});
  for (int i = 0; i < CInform::kCount; ++i) {
    // Rows are 24 apart: for i = 2 the label's top is 22 + 48 = 70 and the edit's is 18 + 48 = 66.
    ui::NewControl<ui::TLabel>(this, pGroupBox, std::string("pLabel") + std::to_string(i + 1), kLabels[i],
                               ui::TPlace{8, 22 + i * 24, 96, 13});
    ui::TEdit* edit = ui::NewControl<ui::TEdit>(this, pGroupBox, kEditNames[i], ui::TPlace{108, 18 + i * 24, 180, 21});
    // The handler holds its own copy of the callback, which may be empty. It fires on the key
    // press without comparing texts, so retyping the same text also counts as a change.
    edit->OnKeyPress = [markModified](ui::TObject*, ui::TChar&) {
      if (markModified) markModified();
    };
    pEdits[static_cast<std::size_t>(i)] = edit;
  }
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", ui::TPlace{116, 208, 80, 24});
  pButtonOk->SetDefault(true);
  pButtonOk->SetModalResult(ui::mrOk);
  OnActivate = [this](ui::TObject*) {
    Dic().TranslateComponent(this);
    for (int i = 0; i < CInform::kCount; ++i)
      pEdits[static_cast<std::size_t>(i)]->SetText(inform_.texts[static_cast<std::size_t>(i)]);
  };
  OnClose = [this](ui::TObject*, ui::TCloseAction&) {
    for (int i = 0; i < CInform::kCount; ++i)
      inform_.texts[static_cast<std::size_t>(i)] = platform::TruncateUtf8(pEdits[static_cast<std::size_t>(i)]->Text(), CInform::kMaxText);
  };
}

}  // namespace vedit
