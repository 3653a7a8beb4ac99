/*
 * Reads a document name and an optional output name, loads the document and renders it to that
 * file. Wrong arguments return 2, a failed load or rendering 1.
 */
#include <iostream>

#include "host/persist/document_json.h"
#include "platform/paths.h"
#include "host/render/render.h"
#include "verbs.h"

namespace drafton {

int RenderVerb(const std::vector<std::string>& args) {
  std::string doc;
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help") {
      std::cout << "usage: drafton render DOC [-o OUT]\n"
                   "  Renders a saved document (.hdw, .hfr ...) to OUT: .png, .svg or .pdf by its extension.\n"
                   "  Without -o the PNG goes beside the document.\n";
      return 0;
    }
    if (args[i] == "-o" && i + 1 < args.size()) {
      out = args[++i];
    } else if (doc.empty()) {
      doc = args[i];
    } else {
      std::cerr << "drafton render: unexpected argument \"" << args[i] << "\"\n";
      return 2;
    }
  }
  if (doc.empty()) {
    std::cerr << "drafton render: name a document (see --help)\n";
    return 2;
  }
  // plan.hdw gives plan.png in the same folder.
  if (out.empty()) out = platform::ChangeFileExt(doc, ".png");
  // Both calls below put their reason here when they fail.
  std::string error;
  const auto document = host::LoadDocumentFile(doc, &error);
  if (!document) {
    std::cerr << "drafton render: " << error << "\n";
    return 1;
  }
  if (!host::RenderDocument(*document, out, &error)) {
    std::cerr << "drafton render: " << error << "\n";
    return 1;
  }
  // The path alone goes to stdout, and only once the file is rendered.
  std::cout << out << "\n";
  return 0;
}

}  // namespace drafton
