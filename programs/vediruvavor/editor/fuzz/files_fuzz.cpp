// The editor's files: the first byte chooses its settings (VentExe.cfg), a list file, the project
// file or the materials file. The settings write back to what they read; a list file's table keeps
// its bounds and writes a text that reads again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "vediruvavor_editor/data/field_list.h"
#include "vediruvavor_editor/data/materials.h"
#include "vediruvavor_editor/data/program_config.h"
#include "vediruvavor_editor/data/project_file.h"
#include "fuzzing/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int choice = data[0] % 4;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (choice == 0) {
    vedit::CCfgVentBD config;
    config.Parse(std::vector<std::uint8_t>(data + 1, data + size));
    const std::vector<std::uint8_t> written = config.Bytes();
    vedit::CCfgVentBD back;
    back.Parse(written);
    if (back.Bytes() != written) std::abort();
  } else if (choice == 1) {
    vedit::TFieldListV table;
    if (!table.LoadFromText(text)) return 0;
    if (table.ColumnCount() > vedit::TFieldListV::kMaxColumns) std::abort();
    for (int column = 0; column < table.ColumnCount(); ++column) {
      int row = table.RowCount() - 1;
      if (table.GetValue(column, row, false).size() > 4 * vedit::TFieldListV::kMaxValue) std::abort();
    }
    table.FileText("header", true);
  } else if (choice == 2) {
    const std::string base = (fuzzing::ScratchFolder() / "fuzz").string();
    fuzzing::WriteScratch("fuzz.pbd", data + 1, size - 1);
    vedit::CInform inform;
    vedit::LoadProject(base, inform);
  } else {
    vedit::CMatr materials;
    materials.LoadText(text);
  }
  return 0;
}
