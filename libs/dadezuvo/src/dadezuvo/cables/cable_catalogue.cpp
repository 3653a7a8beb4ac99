#include "dadezuvo/cables/cable_catalogue.h"

#include "dadezuvo/cables/cable_tables.h"
#include "appbase/files/qvb_file.h"
#include "platform/paths.h"
#include "dadezuvo/settings/cfg_dovozoze.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {

// Every data section of the database whose TYPES line is the cable record's becomes a fragment record;
// each of its data lines a row of tokens and, with its kind columns, a catalogue cable kind.
class CCableCatalogueReader final : public appbase::CQvbFile {
 public:
  explicit CCableCatalogueReader(CCableTables& tables) : tables_(tables) {
    AddTypes(std::string("TYPES=") + kCableRecordTypes, true);
  }

  bool IsWantedSection(const std::string& line) override {
    const auto start = line.find("[DATA_");
    if (start == std::string::npos) return false;
    const auto end = line.find(']', start);
    if (end == std::string::npos) return false;
    sectionName_.clear();
    for (char c : line.substr(start, end - start + 1))
      if (c != ' ') sectionName_ += c;
    filling_ = false;
    return true;
  }
  bool IsWantedTypes(const std::string& line) override {
    filling_ = CQvbFile::IsWantedTypes(line);
    if (filling_) tables_.fragments.push_back({sectionName_, {}});
    return filling_;
  }
  bool StopAtSectionEnd() override { return false; }

  void OnDataRow(const std::string& line) override {
    if (!filling_) return;
    std::string copy = line, token;
    int length = static_cast<int>(copy.size());
    std::vector<std::string> row;
    for (int i = 0; GetToken(token, copy, length, i, true); ++i) row.push_back(token);
    // A line short of the record's columns is no cable: its kind columns would be read from nowhere.
    if (static_cast<int>(row.size()) < kCableColumns) return;
    CCableRow kind{row[kCableKindColumn], row[kCableMaterialColumn], row[kCableInsulationColumn], "",
                   row[kCableCoresColumn], row[kCableSectionColumn],
                   appbase::StrToReal(row[kCableTemperatureColumn])};
    tables_.fragments.back().rows.push_back(std::move(row));
    tables_.AddCatalogueKind(kind);
  }

 private:
  CCableTables& tables_;
  bool filling_ = false;
};

}  // namespace

bool ReadCableDatabase(CCableTables& tables, const std::string& databasePath) {
  if (!platform::FileExists(databasePath)) return false;
  CCableCatalogueReader reader(tables);
  return reader.ReadData(databasePath);
}

bool LoadCableCatalogue(CCableTables& tables, CCfgDovozoze& settings, bool reread) {
  if (reread) {
    settings.ReloadConfig();
    settings.ReadCableSettings(settings.cable);
  }
  tables.ClearCatalogue();
  const std::string& library = settings.slots[kCableLibrarySlot].current;
  if (library.empty() || !platform::FileExists(library)) return false;
  std::string folder, database;
  const bool read = appbase::GetQvbPaths(library, folder, database) && ReadCableDatabase(tables, database);
  tables.BuildSheathList();
  return read;
}

}  // namespace dadezuvo
