// Texts the documents read: the first byte chooses the materials file as the document commands read
// it (Vediruvavor.mtr) or the menu file of posts and surnames; the name menus are then built.
#include <cstdint>
#include <sstream>
#include <string>

#include "vediruvavor/base/frame.h"
#include "vediruvavor/documents/doc_vent.h"
#include "hostapi/api2d.h"
#include "vediruvavor/dialogs/name_menus.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"
#include "fuzz_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    vent::fuzz::OpenFragment();
    return true;
  }();
  (void)once;
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    vent::CDocVent documents(vent::Frame::Instance());
    documents.LoadMaterialsText(text);
  } else {
    std::istringstream in(text);
    const vent::dialogs::NameMenuLines lines = vent::dialogs::ReadNameMenus(in);
    vent::dialogs::BuildNameMenu(lines.posts);
    vent::dialogs::BuildNameMenu(lines.surnames);
  }
  return 0;
}
