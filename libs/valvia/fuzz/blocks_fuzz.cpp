// The stored blocks of placed elements, every element command: the first two bytes choose the command
// (its number, or an entry of the table by the number's remainder), the rest is the block a macro holds. A block that reads gives a block that reads back the same, and
// the element draws its preview from it.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "valvia/base/command_table.h"
#include "valvia/base/library_config.h"
#include "valvia/base/lib_files.h"
#include "valvia/element/element.h"
#include "hostapi/api2d.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"

namespace {

dt::reference StoredMacro(const std::uint8_t* block, std::size_t size, int command) {
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference macro = dt::EndObj();
  if (macro != 0) dt::SetMacroParam(macro, block, static_cast<int>(size), "Valvia\\Valvia.dtw", "", command);
  return macro;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static valvia::LibraryConfig* config = nullptr;
  static const bool once = [] {
    platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
    const char* root = std::getenv("DRAFTON_ROOT");
    valvia::SetLibraryDirForTests(std::string(root ? root : "") + "/libs/Valvia");
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    dt::CreateDocument(r);
    config = new valvia::LibraryConfig();
    valvia::SetCurrentConfig(config);
    return true;
  }();
  (void)once;
  if (size < 2) return 0;
  const auto table = valvia::ElementTable();
  const int chosen = data[0] | (data[1] << 8);
  int command = table[static_cast<std::size_t>(chosen) % table.size()].command;
  for (const valvia::ElementEntry& entry : table)
    if (entry.command == chosen) command = chosen;
  const std::unique_ptr<valvia::CElement> element = valvia::CreateElement(command);
  if (!element) return 0;
  element->LoadDefaults();
  const dt::reference macro = StoredMacro(data + 2, size - 2, command);
  if (macro == 0) return 0;
  if (element->ReadFromObject(macro)) {
    const std::vector<std::uint8_t> block = element->Block();
    const dt::reference again = StoredMacro(block.data(), block.size(), command);
    const std::unique_ptr<valvia::CElement> back = valvia::CreateElement(command);
    back->LoadDefaults();
    if (!back->ReadFromObject(again) || back->Block() != block) std::abort();
    dt::DeleteObj(again);
    dt::DeleteGroup(element->MakePreviewGroup());
  }
  dt::DeleteObj(macro);
  return 0;
}
