// Start-up, the file commands and the end of the program; the dialogs the menus open.
#include "qvbedit/open_em.h"
#include "platform/paths.h"
#include "qvbedit/program_files.h"
#include "qvb/texts.h"
#include "qvbedit/redact.h"
#include "qvbedit/registration.h"
#include "qvbedit/text_lists.h"
#include "ui/messagebox.h"
#include "qvbedit/window_texts.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

// Called from OnCreate, after the constructor has built the grids used here.
void Redact::StartUp() {
  const std::string command = "\"" + App().path + "\\" + App().exeName + ".exe\" %1";
  RegisterFileType(command);
  for (FlexGrid* grid : {MM, PP, SSS}) grid->SetAllowUserResizing(true);
  TabS->SetTab(0);
  SSS->Clear();
  SSS->SetCols(3);
  SSS->SetRows(1);
  const int widths[] = {1100, 6900, 2800};
  for (int c = 0; c < 3; ++c) SSS->SetColWidthTwips(c, widths[c]);

  const std::string commandLine = Trim(App().command);
  // A file name on the command line wins over the template. The name and silentOpen must be set
  // before ReadCatalogue, which takes no arguments.
  Document().fileName = commandLine.empty() ? ProgramFile(qvb::kTemplateFileName) : commandLine;
  Document().silentOpen = 1;
  session_.ReadCatalogue();
  editor_.helpFile = kHelpFile;
  Document().selections.shownDatabase = -1;
}

void Redact::NewFromTemplate() {
  Document().silentOpen = 1;
  FormSlot<OpenEM> chooser;
  // Shown modally, so the catalogue is read after the chooser has closed.
  chooser.Load(this, editor_, Document()).ShowForm(vbModal);
  session_.ReadCatalogue();
}

void Redact::OpenFile() {
  Document().openRequest = true;
  session_.ReadCatalogue();
}

void Redact::SaveFile() {
  // The flag outlives the call, so SaveFile and SaveFileAs both set it before writing.
  Document().saveInPlace = true;
  session_.WriteCatalogue();
}

void Redact::SaveFileAs() {
  Document().saveInPlace = false;
  session_.WriteCatalogue();
}

// True means the program may close. Answering No clears the modified flag too, so a later call
// does not ask again.
bool Redact::ConfirmExit() {
  if (!Document().modified) return true;
  const int answer = MessageBox(kSaveBeforeExit + Document().fileName + kSaveBeforeExitEnd, qvb::kSaveQuestionTitle,
                                MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer != IDYES && answer != IDNO) return false;
  // Changes that could not be saved keep the program open, as a cancel does.
  if (answer == IDYES && session_.WriteCatalogue() != qvb::SaveResult::Saved) return false;
  Document().modified = false;
  return true;
}

void Redact::ExitProgram() {
  if (ConfirmExit()) CloseProgram();
}

void Redact::CloseProgram() {
  // Set before Unload so that QueryUnload does not ask a second time. If the window refuses to
  // unload, the flag is taken back and a later close asks again.
  closing_ = true;
  if (!Unload()) closing_ = false;
}

void Redact::ShowCatalogueInfo() { info.Load(this, editor_, Model(), Document()).ShowForm(vbModeless); }

void Redact::AnalyseStructure() { analysis.Load(Model(), Document()).ShowForm(vbModeless); }

}  // namespace qvbedit
