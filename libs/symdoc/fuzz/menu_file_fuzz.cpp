// The host's menu file (graphic.pmn) of any bytes, read by both menu readers: the tree of one menu
// with its submenus, and the flat items of a menu by number or by name. The first byte picks the
// menu. Properties: every read ends; a tree, loaded or failed, is never deeper than the readers'
// limit; the scale series' items hold no '&'.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzzing/scratch_file.h"
#include "symdoc/forms/pmn_readers.h"

namespace {

std::size_t Depth(const symdoc::CMenuTextNode& node) {
  std::size_t deepest = 0;
  for (const auto& child : node.children) {
    const std::size_t d = Depth(child);
    if (d > deepest) deepest = d;
  }
  return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int menu = data[0] % 40;
  const std::string path = fuzzing::WriteScratch(symdoc::kMenuFileName, data + 1, size - 1);

  symdoc::CMenuTextNode root;
  symdoc::CGraphicParser_veska tree(path);
  tree.Load(&root, menu);
  if (Depth(root) > symdoc::CGraphicParser_veska::kMaxMenuDepth + 2) std::abort();

  // The byte reaches the scale series (8 and 36) as well.
  std::vector<std::string> items;
  symdoc::CGraphicParserW flat(path);
  flat.Load(&items, menu);
  if (menu == symdoc::kMenuScalesMain || menu == symdoc::kMenuScalesOther)
    for (const std::string& item : items)
      if (item.find('&') != std::string::npos) std::abort();
  std::vector<std::string> named;
  symdoc::CGraphicParserW byName(path);
  byName.Load(&named, 0, "MENU");
  return 0;
}
