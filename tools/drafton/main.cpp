// drafton: runs library commands from session scripts, renders documents and lists a library's commands.

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "verbs.h"

namespace {

const char* kUsage =
    "usage: drafton <verb> [arguments]\n"
    "\n"
    "verbs:\n"
    "  run SCRIPT.json [--trace] [--strict] [--out DIR] [--settings DIR] [--library PATH]\n"
    "                     open or create a document, load a library, run its commands with the\n"
    "                     script's input, then save and render what the script names\n"
    "  render DOC [-o OUT]  render a saved document to PNG, SVG or PDF (by OUT's extension)\n"
    "  commands LIBRARY     print a library's name, menu and toolbar\n"
    "\n"
    "Each verb takes --help.\n";

}  // namespace

int main(int argc, char** argv) {
  // The program's own name is left out.
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help asked for succeeds; a call with no verb prints the same text but returns 2.
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::cout << kUsage;
    return args.empty() ? 2 : 0;
  }
  // Copied before the erase, which shifts the next argument into args[0].
  const std::string verb = args[0];
  // The verbs count from their own first argument: CommandsVerb expects exactly one.
  args.erase(args.begin());
  if (verb == "run") return drafton::RunVerb(args);
  if (verb == "render") return drafton::RenderVerb(args);
  if (verb == "commands") return drafton::CommandsVerb(args);
  // A wrong verb goes to stderr, so stdout stays empty.
  std::cerr << "drafton: unknown verb \"" << verb << "\"\n\n" << kUsage;
  return 2;
}
