// The spreadsheet exchange of the current internal database: export to a new workbook of the
// spreadsheet application, import from a workbook, and the converter to a text file.
#include "platform/creatable.h"
#include "platform/files.h"
#include "qvb/texts.h"
#include "qvb/writer.h"
#include "qvbedit/redact.h"
#include "qvbedit/spreadsheet_exchange.h"
#include "ui/messagebox.h"
#include "qvbedit/window_ids.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {

constexpr const char* kWorkbookFilter = "Лист Microsoft Excel (*.xls;*.xlsx)|*.xls;*.xlsx";
constexpr const char* kExportFailed = "Ошибка сохранения таблицы в формате Microsoft Excel.";
constexpr const char* kInstallSpreadsheet = " Для корректной работы необходимо установить Microsoft Excel. Error ";
constexpr const char* kUnexpectedErr = "Непредвиденная ошибка. Err ";
constexpr const char* kUnexpectedError = "Непредвиденная ошибка. Error ";
constexpr int kConverterRows = qvb::kMaxTypeSizes + 1;

// The progress bar runs from 30 to 100 over the first type sizes, then cycles from 20.
void Advance(ProgressBar& bar) { bar.SetPosition(bar.Position() >= 100 ? 20 : bar.Position() + 1); }

struct ProgressView {
  ProgressBar* bar;
  Label* count;
};

void ShowProgress(void* context, int rows) {
  auto* view = static_cast<ProgressView*>(context);
  Advance(*view->bar);
  view->count->SetCaption(std::to_string(rows));
}

std::string ErrorText(const platform::AutomationError& e) { return std::to_string(e.Number()) + " : " + e.what(); }

}  // namespace

std::optional<std::string> Redact::AskWorkbook() {
  CommonDialog1->filter = kWorkbookFilter;
  CommonDialog1->fileName.clear();
  CommonDialog1->options = ofFileMustExist;
  if (!CommonDialog1->ShowOpen()) return std::nullopt;
  return CommonDialog1->fileName;
}

void Redact::ExportToSpreadsheet() {
  PB->SetPosition(0);
  PB->SetVisible(true);
  ProgressView view{PB, LabP};
  try {
    auto app = platform::CreateObjectAs<spreadsheet::Application>(spreadsheet::kClassName);
    app->SetVisible(false);
    app->WorkbooksAdd();
    PB->SetPosition(10);
    PB->SetPosition(30);
    ExportSheet(*app, CurrentDatabase(), Document().selections.currentDatabase, ShowProgress, &view);
    PB->SetPosition(95);
    app->SetVisible(true);
    app->SetScreenUpdating(true);
    app.reset();
    PB->SetPosition(99);
    PB->SetVisible(false);
    LabP->SetCaption("");
  } catch (const platform::AutomationError& e) {
    PB->SetVisible(false);
    const std::string text = e.Number() == platform::kErrCannotCreateObject
                                 ? std::string(kExportFailed) + "\r\n" + kInstallSpreadsheet + ErrorText(e)
                                 : kUnexpectedErr + ErrorText(e);
    MessageBox(text, qvb::kProgramTitle, MB_OK);
  }
}

void Redact::ImportFromSpreadsheet() {
  Document().refresh = true;
  PB->SetPosition(0);
  PB->SetVisible(true);
  const auto file = AskWorkbook();
  if (!file) {
    PB->SetVisible(false);
    Document().refresh = false;
    return;
  }
  ProgressView view{PB, LabP};
  try {
    auto app = platform::CreateObjectAs<spreadsheet::Application>(spreadsheet::kClassName);
    app->WorkbooksOpen(*file);
    PB->SetPosition(20);
    const SheetTable table = ReadSheet(*app, qvb::kMaxTypeSizes, ShowProgress, &view);
    // The user's workbook is left as it was.
    app->CloseActiveWorkbook(false);
    app->Quit();
    app.reset();
    // Taken only now that the whole sheet was read.
    qvb::Database& db = CurrentDatabase();
    db.names = {};
    db.formats = {};
    db.rows.clear();
    for (std::size_t c = 0; c < table.names.size(); ++c) {
      db.names[c] = table.names[c];
      db.formats[c] = table.formats[c];
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      const int row = static_cast<int>(r);
      for (std::size_t c = 0; c < table.names.size(); ++c)
        db.ValueSlot(row, static_cast<int>(c)) = ImportedValue(table.rows[r][c], table.formats[c]);
      std::string& binding = db.ValueSlot(row, 0);
      if (binding == " ") binding = "0";
      binding = PaddedBinding(binding);
    }
    Document().modified = true;
    Document().selections.shownDatabase = -1;
    LabP->SetCaption("");
    PB->SetVisible(false);
    Refresh(true);
  } catch (const platform::AutomationError& e) {
    MessageBox(kUnexpectedError + ErrorText(e), qvb::kProgramTitle, MB_OK);
    PB->SetVisible(false);
    Document().refresh = false;
  }
}

void Redact::ConvertSpreadsheetToText() {
  const auto file = AskWorkbook();
  if (!file) return;
  try {
    auto app = platform::CreateObjectAs<spreadsheet::Application>(spreadsheet::kClassName);
    app->WorkbooksOpen(*file);
    const SheetTable table = ReadSheet(*app, kConverterRows, nullptr, nullptr);
    app->CloseActiveWorkbook(false);
    app->Quit();
    app.reset();
    const auto bytes = qvb::ToFileBytes(ConverterText(table));
    if (!bytes || !platform::WriteFileAtomic(*file + ".txt", *bytes))
      throw platform::AutomationError(platform::kErrAutomation, "Не удаётся записать файл " + *file + ".txt");
  } catch (const platform::AutomationError& e) {
    MessageBox(kUnexpectedError + ErrorText(e), qvb::kProgramTitle, MB_OK);
  }
}

}  // namespace qvbedit
