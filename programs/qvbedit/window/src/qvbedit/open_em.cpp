/*
 * Lists the template files of the program's folder and turns a choice into a request to open one.
 * The dialog reads no template itself: it puts the path into the document state, raises
 * openRequest and unloads. Both filling the list and accepting a choice require silentOpen to be
 * 1.
 */
#include "qvbedit/open_em.h"

#include "platform/paths.h"
#include "qvbedit/program_files.h"
#include "qvbedit/window_texts.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

OpenEM::OpenEM(TForm* owner, EditorState& editor, qvb::DocumentState& document) : Form(nullptr), document_(document) {
  SetName("OpenEM");
  SetCaption("Открыть");
  SetBorderStyle(bsSingle);
  SetKeyPreview(true);
  MoveTwips(0, 0, 4800, 4200);
  CentreOn(owner);
  NewControl<Label>(this, this, "Label1", "Выберите шаблон:", {8, 8, 200, 16});
  List1 = NewControl<FileListBox>(this, this, "List1", {8, 26, 300, 180});
  Command1 = NewControl<CommandButton>(this, this, "Command1", "&Открыть", {8, 214, 96, 25});
  Command1->SetHint("Открыть выбранный шаблон");
  Command2 = NewControl<CommandButton>(this, this, "Command2", "О&тмена", {112, 214, 96, 25});
  Command2->SetHint("Закрыть текущий выбор");

  OnCreate = [this](TObject*) {
    if (document_.silentOpen != 1) return;
    List1->SetPattern("*.qvb");
    List1->SetPath(App().path);
    // No row is chosen yet; clicking one enables the button.
    Command1->SetEnabled(false);
  };
  List1->OnClick = [this](TObject*) { Command1->SetEnabled(List1->ListIndex() >= 0); };
  List1->OnDblClick = [this](TObject*) { OpenTemplate(); };
  Command1->OnClick = [this](TObject*) { OpenTemplate(); };
  Command2->OnClick = [this](TObject*) { Unload(); };
  OnKeyDown = [this, &editor](TObject*, WORD& key, TShiftState) {
    if (key == VK_F1) ShowHelpTopic(editor.helpFile, kTopicTemplates);
    else if (key == VK_ESCAPE) Unload();
  };
}

void OpenEM::OpenTemplate() {
  if (document_.silentOpen != 1 || List1->ListIndex() < 0) return;
  const std::string chosen = List1->FileName();
  // The old name has to be saved before the next statement overwrites it.
  document_.previousFileName = document_.fileName;
  // The list may give a bare name, which is joined to the program's folder; an absolute path is
  // taken as it is.
  document_.fileName = platform::IsAbsolutePath(chosen) ? chosen : platform::JoinPath(App().path, chosen);
  document_.openRequest = true;
  Unload();
}

}  // namespace qvbedit
