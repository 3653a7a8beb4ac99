/*
 * Starts the interactive marking of a scheme and holds the mode while it runs. The mode goes into
 * processState before the cursor process begins, because the static callback reaches it through
 * libraryObject, and it returns to 0 afterwards.
 */
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/document_ids.h"
#include "vediruvavor/elements/context_menus.h"
#include "hostapi/processes.h"
#include "vediruvavor/base/resource_ids.h"

namespace vent {
namespace {

constexpr std::int16_t kHeightMarks = 1;
constexpr std::int16_t kDesignations = 2;

}  // namespace

bool CDocVent::MarkScheme(int command) {
  if (!CheckDocKind(2, true)) return false;
  dt::RequestInfo request;
  // A command other than kMarkElements selects height marks.
  const bool designations = command == cmd::kMarkElements;
  request.title = Text(designations ? docs::kMarkTitleDesignations : docs::kMarkTitleHeights);
  request.prompt = Text(docs::kMarkPrompt);
  request.menu = ContextMenu(docs::kMarkMenu);  // its one item (command 0) ends the process
  request.callback = &CDocVent::CallBackForAkson;
  request.libraryObject = this;
  processState = designations ? kDesignations : kHeightMarks;
  double x = 0, y = 0;
  dt::SetCriticalProcess();
  dt::Cursor(request, x, y, nullptr);
  processState = 0;
  return true;
}

}  // namespace vent
