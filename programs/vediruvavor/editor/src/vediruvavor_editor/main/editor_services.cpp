/*
 * Keeps one process-wide pointer to the installed services and answers with a function-local
 * default object while that pointer is null.
 */
#include "vediruvavor_editor/main/editor_services.h"

namespace vedit {
namespace {

EditorServices*& Installed() {
  static EditorServices* installed = nullptr;
  return installed;
}

}  // namespace

EditorServices& Services() {
  static EditorServices quiet;
  return Installed() != nullptr ? *Installed() : quiet;
}

void SetServices(EditorServices* services) { Installed() = services; }

}  // namespace vedit
