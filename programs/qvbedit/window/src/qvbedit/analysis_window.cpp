/*
 * Builds the analysis window in code and runs the analysis from its create handler, so the list is
 * filled as the form loads. An empty result gives a message box; otherwise the document is marked
 * as modified.
 */
#include "qvbedit/analysis_window.h"

#include "qvbedit/analysis_texts.h"
#include "qvb/texts.h"
#include "qvbedit/structure_analysis.h"
#include "ui/messagebox.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

L::L(qvb::Catalogue& model, qvb::DocumentState& document) : Form(nullptr) {
  SetName("L");
  SetCaption("Анализ базы");
  SetBorderStyle(bsSingle);
  SetKeyPreview(true);
  MoveTwips(0, 0, 7725, 7950);
  NewControl<Label>(this, this, "Label1", "Список обнаруженных ошибок:", {8, 8, 300, 16});
  List1 = NewControl<ListBox>(this, this, "List1", {8, 26, 490, 400});
  NewControl<Label>(this, this, "Label2", "Все обнаруженные ошибки были автоматически исправлены!", {8, 436, 490, 16});
  Command1 = NewControl<CommandButton>(this, this, "Command1", "Выход", {400, 460, 98, 25});

  // Model and document are captured by reference and must still exist when this handler runs.
  OnCreate = [this, &model, &document](TObject*) {
    const std::vector<std::string> lines = AnalyseStructure(model);
    for (const std::string& line : lines) List1->AddItem(line);
    if (lines.empty()) MessageBox(kNoFaults, qvb::kProgramTitle, MB_OK);
    // The repairs are changes to the catalogue like any other.
    else document.modified = true;
  };
  Command1->OnClick = [this](TObject*) { Unload(); };
  // Key preview, set above, lets the form see Escape while a child control has the focus.
  OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key == VK_ESCAPE) Unload();
  };
}

}  // namespace qvbedit
