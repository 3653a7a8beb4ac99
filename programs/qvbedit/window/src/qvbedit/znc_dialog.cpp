/*
 * Edits the properties of the current internal database: three edit fields, the control parameter
 * and two marking texts. LoadProperties fills the controls when the form is created, and each
 * change is then written straight to the database. Closing therefore has nothing left to store and
 * only marks the document modified, and there is no way to cancel.
 */
#include "qvbedit/znc_dialog.h"

#include <algorithm>

#include "platform/codepage.h"
#include "qvbedit/program_files.h"
#include "qvb/check_text.h"
#include "qvb/text_routines.h"
#include "qvb/texts.h"
#include "ui/messagebox.h"
#include "qvbedit/window_texts.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {

constexpr const char* kCaption = "Свойства базы ";
constexpr const char* kTemplateMark = "Шаблон";
constexpr int kCaptionTail = 50;

}  // namespace

// Takes the file's name from the end of its path for the caption. Forward slashes are turned into
// backslashes first, so that one delimiter serves for both kinds of path.
std::string DatabasePropertiesCaption(const std::string& fileName) {
  std::string path = fileName;
  std::replace(path.begin(), path.end(), '/', '\\');
  const auto length = static_cast<std::int32_t>(platform::Utf8ToCodePoints(path).size());
  // The length is counted in characters, not bytes, so Cyrillic folder names do not shift the
  // start. A path of 120 characters is searched from 70, and one of 30 from 1.
  std::int32_t start = std::max<std::int32_t>(1, length - kCaptionTail);
  qvb::ArgCursor cursor;
  const std::string part = qvb::Between(path, start, "\\", ".qvb", cursor);
  // A name containing the template mark is left out, and the caption stays without brackets.
  if (part.find(kTemplateMark) != std::string::npos) return kCaption;
  return std::string(kCaption) + "(" + part + ")";
}

ZnC::ZnC(EditorState& editor, qvb::Catalogue& model, qvb::DocumentState& document)
    : Form(nullptr), editor_(editor), model_(model), document_(document) {
  SetName("ZnC");
  SetCaption(kCaption);
  SetBorderStyle(bsSingle);
  SetKeyPreview(true);
  MoveTwips(0, 0, 8100, 3135);
  CentreOn(nullptr);
  // Pointers to the three members let one loop create the boxes and store them. The loop index is
  // also the index into editFields, which the change handlers below rely on.
  TextBox** edits[] = {&Ed1, &Ed2, &Ed3};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    NewControl<Label>(this, this, "LEd" + n, ("EDIT_" + n + "=").c_str(), {24, 8 + 24 * i, 60, 16});
    *edits[i] = NewControl<TextBox>(this, this, "Ed" + n, {88, 8 + 24 * i, 97, 21});
    (*edits[i])->Font().SetName("Courier New");
  }
  NewControl<Label>(this, this, "LCP", "CONTROLPARAM=", {200, 35, 110, 16});
  CSTyp = NewControl<ComboBox>(this, this, "CSTyp", {312, 32, 169, 21});
  CSTyp->SetStyle(csDropDownList);
  CSTyp->Font().SetName("Courier New");
  CP = NewControl<Label>(this, this, "CP", "", {488, 32, 40, 21});
  NewControl<Label>(this, this, "LMark", "Маркировка объектов", {24, 96, 81, 41});
  Mark1 = NewControl<TextBox>(this, this, "Mark1", {144, 88, 153, 21});
  Mark2 = NewControl<TextBox>(this, this, "Mark2", {144, 120, 153, 21});
  Mark1->Font().SetName("Courier New");
  Mark2->Font().SetName("Courier New");
  Command19 = NewControl<CommandButton>(this, this, "Command19", "?", {408, 176, 25, 25});
  Command19->SetHint("Справка");
  Command19->Font().SetStyle(fsBold);
  Command1 = NewControl<CommandButton>(this, this, "Command1", "Закрыть", {440, 176, 89, 25});

  // The index is captured by value, because the loop variable is gone by the time a handler runs.
  for (int i = 0; i < 3; ++i) (*edits[i])->OnChange = [this, i](TObject*) { StoreEditField(i); };
  Mark1->OnChange = [this](TObject*) { Db().commentField1 = Mark1->Text(); };
  Mark2->OnChange = [this](TObject*) { Db().commentField2 = Mark2->Text(); };
  CSTyp->OnClick = [this](TObject*) { ChooseControlParameter(); };
  Command1->OnClick = [this](TObject*) { Unload(); };
  Command19->OnClick = [this](TObject*) { ShowHelpTopic(editor_.helpFile, kTopicDatabaseProperties); };
  OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key == VK_ESCAPE) Unload();
    else if (key == VK_F1) ShowHelpTopic(editor_.helpFile, kTopicDatabaseProperties);
  };
  // Every way of closing marks the catalogue modified, the close box too.
  OnUnload = [this](int&) { document_.modified = true; };
  OnCreate = [this](TObject*) { LoadProperties(); };
}

// Looked up on each use and not kept, so the handlers follow the current selection.
qvb::Database& ZnC::Db() { return model_.DatabaseSlot(document_.selections.currentDatabase); }

void ZnC::LoadProperties() {
  qvb::Database& db = Db();
  Ed1->SetText(db.editFields[0]);
  Ed2->SetText(db.editFields[1]);
  Ed3->SetText(db.editFields[2]);
  CP->SetCaption(std::to_string(db.controlParam));
  Mark1->SetText(db.commentField1);
  Mark2->SetText(db.commentField2);
  CSTyp->Clear();
  const int row = document_.selections.currentTypeSize;
  // Lists the values of the current type size up to the first empty one, so a list index equals
  // its parameter number. A negative row means that no type size is chosen, and the list stays
  // empty.
  for (int c = 0; row >= 0 && c < qvb::kParameterCount && !db.Value(row, c).empty(); ++c) CSTyp->AddItem(db.Value(row, c));
  // A control parameter beyond the listed values selects nothing, though its number still shows in
  // CP.
  if (db.controlParam < CSTyp->ListCount()) CSTyp->SetListIndex(db.controlParam);
  SetCaption(DatabasePropertiesCaption(document_.fileName));
}

void ZnC::StoreEditField(int index) {
  TextBox* box = index == 0 ? Ed1 : index == 1 ? Ed2 : Ed3;
  std::string& field = Db().editFields[static_cast<std::size_t>(index)];
  // CheckText answers with the text that the field may not hold, or with nothing when the text is
  // acceptable.
  const std::string_view refused = qvb::CheckText(qvb::TextField::PText, box->Text());
  if (refused.empty()) {
    field = box->Text();
    return;
  }
  MessageBox(kRefusedText + ("'" + std::string(refused) + "'"), qvb::kWarningTitle, MB_OK | MB_ICONWARNING);
  // The database still has the last accepted text, and the box goes back to it.
  box->SetText(field);
}

void ZnC::ChooseControlParameter() {
  qvb::Database& db = Db();
  const int index = CSTyp->ListIndex();
  // An index of -1 means no selection and leaves the stored parameter as it was.
  if (index != -1) db.controlParam = static_cast<std::int16_t>(index);
  // The clamp keeps a stored number outside the parameter range from reading past the names. The
  // hint then gives the name of the chosen parameter, since the list itself shows only values.
  CSTyp->SetHint(db.names[static_cast<std::size_t>(std::clamp<int>(db.controlParam, 0, qvb::kParameterCount - 1))]);
  CP->SetCaption(std::to_string(db.controlParam));
}

}  // namespace qvbedit
