// The layer's readers of outside text: a text table, a section, a menu and a catalogue database given
// the same bytes. Properties: every reader ends, the table rows have their fixed column count, and the
// rows a catalogue read collects have the column count asked for.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "appbase/files/qvb_file.h"
#include "appbase/text/pmn_reader.h"
#include "appbase/text/section_tables.h"
#include "ui/treeview.h"

namespace {

class Rows : public appbase::CTextTable {
 public:
  void ParseRow(const std::string& /*field*/, int column) override {
    if (column == 0) ++rows;
    ++fields;
  }
  int rows = 0, fields = 0;
};

class Items : public appbase::CPmnFile {
 public:
  void AddMenuItem(const std::string&, const std::string&, int) override {}
};

// The harness's own scratch folder, removed when the run ends.
struct Scratch {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("appbase-fuzz-" + std::to_string(::getpid()));
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

const std::filesystem::path& Folder() {
  static const Scratch scratch;
  return scratch.folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::filesystem::create_directories(Folder() / "Cat");
  const auto table = Folder() / "table.prm";
  const auto database = Folder() / "Cat" / "cat.qvb";
  for (const auto& path : {table, database}) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Rows rows;
  rows.Load(table.string(), 3, true);
  if (rows.fields != rows.rows * 3) std::abort();
  Items menus;
  menus.AddMenu("59", '|');
  menus.Load(table.string(), true, true);

  appbase::CQvbTree tree;
  tree.AddSectionName("DATA_1", true);
  appbase::CObjLibRecord record;
  record.texts[0] = (Folder() / "Cat.lfr").string();
  tree.ReadRecords(record, true, 4);
  for (int i = 0; i < tree.CollectedRows().GetCount(); ++i) {
    if (tree.CollectedRows().GetRow(i).GetCount() != 4) std::abort();
  }
  ui::TTreeView view(nullptr);
  appbase::CQvbItems items;
  items.LoadTree(&view, record.texts[0], "[DATA_1]");
  std::string section = "DATA_1";
  std::vector<appbase::CTextList> definitions;
  appbase::ReadSpecDefs(record.texts[0], section, definitions, true);
  return 0;
}
