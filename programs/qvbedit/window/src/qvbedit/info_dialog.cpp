/*
 * Splits a header comment into three fields, lets them be edited in a dialog and writes the
 * comment back. On creation the stored comment fills the locked text box and, through
 * ReadCatalogueInfo, the two combo boxes and the name box. When one of those three loses focus,
 * the locked text is composed afresh from all of them. Closing stores that locked text, not the
 * fields, in the model. The form keeps references to the model and the states, so they must
 * outlive it.
 */
#include "qvbedit/info_dialog.h"

#include "qvbedit/program_files.h"
#include "qvb/text_routines.h"
#include "qvbedit/text_lists.h"
#include "qvbedit/window_texts.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {

const char* const kCatalogues[] = {
    "Каталог: Архитектурно-строительные элементы",
    "Каталог: Сортаменты металлопроката",
    "Каталог: Узлы металлоконструкций",
    "Каталог: Типовые металлоконструкции",
    "Каталог: Железобетонные конструкции",
    "Каталог: Деревянные конструкции",
    "Каталог: Технологическое оборудование и коммуникации",
    "Каталог: Элементы химических производств",
    "Каталог: Элементы сосудов и аппаратов",
    "Каталог: Элементы систем отопления и вентиляции",
    "Каталог: Элементы систем водоснабжения и канализации",
    "Каталог: Элементы систем электроосвещения",
    "Каталог: Элементы систем электроснабжения",
    "Каталог: Элементы автоматизации технологических процессов",
    "Каталог: Строительные машины и механизмы",
    "Каталог: Объекты ПОС/ППР",
};
const char* const kVersions[] = {"ДРАФТОН-Объект v1.0", "ДРАФТОН-Объект v1.1", "ДРАФТОН-Объект v2.0"};

}  // namespace

CatalogueInfo ReadCatalogueInfo(const std::string& comment) {
  CatalogueInfo info;
  std::int32_t start = 1;
  qvb::ArgCursor cursor;
  std::string* fields[] = {&info.catalogue, &info.version, &info.fullName};
  for (std::string* field : fields) {
    // Reset for each field, or the position left by the previous one would pass for a hit.
    cursor.value = 0;
    const std::string value = qvb::Between(comment, start, "|", "|", cursor);
    // A field counts only with its closing "|".
    if (cursor.value == 0) break;
    *field = Trim(value);
    start = cursor.value + 1;
  }
  return info;
}

// An empty field still gets both of its bars, so the fields after it keep their places when the
// text is read back.
std::string ComposeCatalogueInfo(const CatalogueInfo& info) {
  return "/*   | " + info.catalogue + " |\r\n     | " + info.version + " |\r\n     | " + info.fullName + " |\r\n*/";
}

Info::Info(TForm* owner, EditorState& editor, qvb::Catalogue& model, qvb::DocumentState& document)
    : Form(nullptr), editor_(editor), model_(model), document_(document) {
  SetName("Info");
  SetCaption("Информация / комментарии базы");
  SetBorderStyle(bsSingle);
  SetKeyPreview(true);
  MoveTwips(0, 0, 10350, 5430);
  CentreOn(owner);
  auto* label4 = NewControl<Label>(this, this, "Label4", "Каталог:", {8, 8, 120, 16});
  label4->Font().SetStyle(fsBold);
  Combo1 = NewControl<ComboBox>(this, this, "Combo1", {130, 6, 540, 21});
  for (const char* c : kCatalogues) Combo1->AddItem(c);
  NewControl<Label>(this, this, "Label3", "Верия ДРАФТОН-Объекта:", {8, 36, 120, 16});
  Combo2 = NewControl<ComboBox>(this, this, "Combo2", {130, 34, 540, 21});
  for (const char* v : kVersions) Combo2->AddItem(v);
  NewControl<Label>(this, this, "Label2", "Полное наименование базы:", {8, 64, 120, 16});
  Text1 = NewControl<TextBox>(this, this, "Text1", {130, 62, 540, 21});
  Text1->Font().SetStyle(fsBold);
  NewControl<Label>(this, this, "Label1", "Все комментарии:", {8, 92, 120, 16});
  Text = NewControl<TextBox>(this, this, "Text", {8, 110, 662, 180});
  Text->SetMultiLine(true);
  Text->SetScrollBars(ssBoth);
  Text->SetLocked(true);
  Text->Font().SetName("Courier New");
  Text->Font().SetSize(12);
  Command19 = NewControl<CommandButton>(this, this, "Command19", "?", {560, 300, 30, 25});
  Command19->SetHint("Справка");
  Command1 = NewControl<CommandButton>(this, this, "Command1", "Закрыть", {596, 300, 74, 25});

  // The stored comment is shown whole, with any text outside the bars. That text lasts only until
  // one of the three boxes loses focus, because Compose writes nothing but the fields.
  OnCreate = [this](TObject*) {
    Text->SetText(model_.headerComment);
    const CatalogueInfo info = ReadCatalogueInfo(model_.headerComment);
    Combo1->SetText(info.catalogue);
    Combo2->SetText(info.version);
    Text1->SetText(info.fullName);
  };
  // The boxes have different classes; the cast to their common event base lets one loop bind them
  // all.
  for (auto* box : {static_cast<FocusEvents*>(Combo1), static_cast<FocusEvents*>(Combo2),
                    static_cast<FocusEvents*>(Text1)})
    box->LostFocus = [this](TObject*) { Compose(); };
  Command1->OnClick = [this](TObject*) { CloseDialog(); };
  Command19->OnClick = [this](TObject*) { ShowHelpTopic(editor_.helpFile, kTopicInfo); };
  OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key == VK_ESCAPE) CloseDialog();
    else if (key == VK_F1) ShowHelpTopic(editor_.helpFile, kTopicInfo);
  };
}

void Info::Compose() { Text->SetText(ComposeCatalogueInfo({Combo1->Text(), Combo2->Text(), Text1->Text()})); }

// The text must be read before Unload, while the box still belongs to a loaded form. The document
// is marked modified even when the text is unchanged.
void Info::CloseDialog() {
  model_.headerComment = Text->Text();
  document_.modified = true;
  Unload();
}

}  // namespace qvbedit
