/*
 * Answers a style number from a table kept for the life of the process and asks the host to add
 * the style only on a miss. An added style's number stays in the table until ForgetResolvedStyles
 * empties it for all documents at once.
 */
#include "utilnet/commands/line_style_lookup.h"

#include <map>
#include <utility>

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "utilnet/host/style_host.h"
#include "platform/numtext.h"
#include "ui/messagebox.h"

namespace utilnet {
namespace {

constexpr int kFirstHostStyle = 1;
constexpr int kLastHostStyle = 11;

// Keyed by the document too: another document numbers its styles its own way.
std::map<std::pair<dt::reference, int>, int>& Resolved() {
  static std::map<std::pair<dt::reference, int>, int> resolved;
  return resolved;
}

}  // namespace

int ResolveStyle(LibStyleRecord& library, int number) {
  const auto key = std::make_pair(Styles().ActiveDocument(), number);
  if (const auto it = Resolved().find(key); it != Resolved().end()) return it->second;
  library.number = number;
  const int document = Styles().AddStyle(library);
  if (document != 0) {
    Resolved()[key] = document;
    return document;
  }
  // A refused 15 shows the message, a refused 7 returns 0 silently; neither is stored, so the next
  // call asks the host again.
  if (number < kFirstHostStyle || number > kLastHostStyle)
    LibMessage(LoadStr(ids::kCannotAddStyle) + platform::Sprintf("%i", number), ui::MB_ICONERROR);
  return 0;
}

void ForgetResolvedStyles() { Resolved().clear(); }

}  // namespace utilnet
