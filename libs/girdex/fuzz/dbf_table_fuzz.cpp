// A table file is outside input: opening it through the table module and reading, finding, adding
// and deleting records must never crash or read past a record, whatever its header claims.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "girdex/dbf/dbf_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("girdex-dbf-fuzz-" + std::to_string(::getpid()) + ".dbf")).string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  if (auto table = girdex::DbfTable::Open(path)) {
    const auto fields = table->Fields();
    for (int n = 1; n <= table->RecordCount() && n <= 64; ++n) {
      table->Goto(n);
      for (const girdex::DbfFieldDef& f : fields) {
        std::string text;
        table->GetText(f.name, text);
        (void)table->GetReal(f.name);
      }
    }
    if (!fields.empty()) {
      table->Find(fields.front().name, "A");
      if (table->Append()) table->SetText(fields.front().name, "fuzz");
      table->DeleteCurrent();
    }
  }
  std::remove(path.c_str());
  return 0;
}
