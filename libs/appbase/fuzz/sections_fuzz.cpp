// The bracketed text files and a catalogue database's sections given the same bytes: one named section
// of a table, several registered sections read in one pass, the database's element tree and its section
// lookups. Properties: every read ends; a section's rows have their fixed column count; every tree row
// is looked up by its data section and its name without harm.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "appbase/files/qvb_file.h"
#include "appbase/text/section_tables.h"
#include "ui/treeview.h"

namespace {

class SectionRows : public appbase::CTextSectionTable {
 public:
  void ParseRow(const std::string& /*field*/, int column) override {
    if (column == 0) ++rows;
    ++fields;
  }
  int rows = 0, fields = 0;
};

class Sections : public appbase::CMultiSectionTable {
 public:
  void ParseRow(const std::string& /*field*/, int /*column*/) override { ++fields; }
  int fields = 0;
};

struct SectionsScratch {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("appbase-sections-fuzz-" + std::to_string(::getpid()));
  ~SectionsScratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

const std::filesystem::path& SectionsFolder() {
  static const SectionsScratch scratch;
  return scratch.folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::filesystem::create_directories(SectionsFolder() / "Cat");
  const auto table = SectionsFolder() / "table.prm";
  const auto database = SectionsFolder() / "Cat" / "cat.qvb";
  for (const auto& path : {table, database}) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  SectionRows rows;
  rows.LoadSection(table.string(), "[ROWS]", 3, true);
  if (rows.fields != rows.rows * 3) std::abort();
  Sections sections;
  sections.AddSection("[FIRST]", 2, true, true);
  sections.AddSection("[SECOND]", 1, false, false);
  sections.LoadSections(table.string());

  const std::string library = (SectionsFolder() / "Cat.lfr").string();
  appbase::QvbSectionHasText(library, "DATA_1", "1");
  ui::TTreeView view(nullptr);
  appbase::CQvbItems items;
  items.LoadTree(&view, library, "[DATA_1]");
  for (const appbase::CQvbTreeItem& row : items.Rows()) {
    std::string first, second, path;
    items.FindBySection(row.dataSection, first, second, path);
    items.FindByName(row.name, path);
  }
  return 0;
}
