#include "dadezuvo/forms/catalog/lamp_extracts.h"

#include <algorithm>

#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_module.h"
#include "appbase/binding/lib_strings.h"
#include "appbase/files/qvb_file.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "platform/paths.h"
#include "ui/file_dialogs.h"
#include "appbase/forms/progress_dlg.h"

namespace dadezuvo {

namespace {

constexpr int kTextNoData = 9330;
constexpr int kTextNoLibrary = 9331, kTextFindIt = 9332, kTextFragments = 9086;
constexpr int kExtractsLoading = 9263;
constexpr int kProgressRange = 500;

// The rows of the data sections whose names the selection lists, each with its section's place in the
// catalogue tree.
class CLampExtractReader final : public appbase::CQvbItems {
 public:
  CLampExtractReader(std::vector<CLampTypeData>& target, std::vector<std::string> names, std::string library)
      : target_(target), names_(std::move(names)), library_(std::move(library)) {
    columns_ = kLampColumns;
    AddTypes(std::string("TYPES=") + kLampTypes + "\n", true);
  }
  bool IsWantedSection(const std::string& line) override {
    const auto start = line.find("[DATA_");
    if (start == std::string::npos) return false;
    const auto end = line.find(']', start);
    if (end == std::string::npos) return false;
    sectionName_.clear();
    for (char c : line.substr(start + 1, end - start - 1)) {
      if (c != ' ') sectionName_ += c;
    }
    return true;
  }
  bool StopAtSectionEnd() override { return false; }
  void OnDataRow(const std::string& line) override {
    appbase::StepProgress();
    CatalogRecord record(kLampColumns);
    std::string copy = line, token;
    int length = static_cast<int>(copy.size());
    for (int i = 0; i < kLampColumns && GetToken(token, copy, length, i, true); ++i)
      record[static_cast<std::size_t>(i)] = token;
    if (std::find(names_.begin(), names_.end(), record[lampcol::kName]) == names_.end()) return;
    CLampTypeData lamp;
    if (!RecordToLamp(record, lamp)) return;
    lamp.library = library_;
    lamp.section = sectionName_;
    lamp.header = {comment1_, comment2_, edit1_, edit2_, edit3_};
    FindBySection(sectionName_, lamp.standardSymbol, lamp.scaledSymbol, lamp.treePath);
    target_.push_back(lamp);
  }

 private:
  std::vector<CLampTypeData>& target_;
  std::vector<std::string> names_;
  std::string library_;
};

std::string FileName(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool LocateLibrary(std::string& path) {
  if (platform::FileExists(path)) return true;
  const std::string question = appbase::LoadLibString(kTextNoLibrary) + "\n" + path + ".\n" +
                               appbase::LoadLibString(kTextFindIt);
  if (!appbase::AskYesNoText(question, 9095)) return false;
  ui::TOpenDialog dialog(nullptr);
  dialog.SetFilter(appbase::LoadLibString(kTextFragments) + " (*.lfr)|*.lfr|");
  dialog.SetInitialDir(appbase::GetLibDir());
  dialog.SetFileName(FileName(path));
  if (!dialog.Execute()) return false;
  path = dialog.FileName();
  return true;
}

bool LoadLampExtracts(std::vector<CLampTypeData>& target) {
  target.clear();
  appbase::OpenProgress(kProgressRange, kExtractsLoading);
  std::string library;
  std::vector<std::string> names;
  App().settings.ReadLampExtracts(kLampExtractsSection, library, names);
  if (names.empty()) {
    appbase::CloseProgress();
    appbase::ShowHostMessage(kTextNoData);
    return false;
  }
  if (!LocateLibrary(library)) {
    appbase::CloseProgress();
    return false;
  }
  CLampExtractReader reader(target, names, library);
  reader.LoadTree(nullptr, library, "");
  reader.AddSectionName("[DATA_", true);
  reader.ReadData(reader.DatabasePath());
  appbase::CloseProgress();
  return true;
}

}  // namespace dadezuvo
