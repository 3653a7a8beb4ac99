/*
 * Loads one library and prints what it offers: name, path, menu id, menu items indented by level,
 * and the toolbar with the bars its buttons open. It returns 0 for a listing or help, 2 for a
 * wrong argument count and 1 for a failure, whose text goes to stderr.
 */
#include <iostream>

#include "host/library_boundary.h"
#include "host/library_loader.h"
#include "verbs.h"

namespace drafton {

int CommandsVerb(const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0] == "--help") {
    std::cout << "usage: drafton commands LIBRARY\n"
                 "  LIBRARY is a library's name (its folder under the host's libs folder) or a .dtw (or .dll) path.\n"
                 "  Prints the library's name, menu id, menu items with their commands and the toolbar.\n";
    return args.size() == 1 ? 0 : 2;
  }
  try {
    const auto lib = host::LoadedLibrary::Load(args[0]);
    std::cout << "library: " << lib->Name() << "\n";
    std::cout << "file: " << lib->Path() << "\n";
    std::cout << "menu id: " << lib->Id() << "\n";
    std::cout << "menu:\n";
    for (const auto& item : lib->Menu()) {
      // Level 0 is indented by 2 spaces, level 1 by 4.
      std::cout << std::string(2 + 2 * item.level, ' ');
      // An item without a command is a heading, or a separator when it has no caption.
      if (item.command) {
        std::cout << item.command << "  " << item.caption << "\n";
      } else {
        std::cout << (item.caption.empty() ? "-" : item.caption + ":") << "\n";
      }
    }
    const auto toolbar = lib->Toolbar();
    if (!toolbar.empty()) {
      std::cout << "toolbar " << lib->ToolbarId() << ":";
      for (auto c : toolbar) std::cout << ' ' << (c == 0 ? std::string("|") : std::to_string(c));
      std::cout << "\n";
      for (auto c : toolbar) {
        // Button 5 would open bar 1005; 0 is a separator and has none.
        const auto sub = c == 0 ? std::vector<std::uint16_t>{} : lib->SubToolbar(1000 + c);
        if (sub.empty()) continue;
        std::cout << "  button " << c << " opens " << 1000 + c << ":";
        for (auto s : sub) std::cout << ' ' << (s == 0 ? std::string("|") : std::to_string(s));
        std::cout << "\n";
      }
    }
    // A library may record an error without throwing, so it is asked for after the last call into
    // it.
    if (const auto error = host::TakeLibraryError()) {
      std::cerr << "drafton: " << error->Message() << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "drafton: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace drafton
