/*
 * A multi-line edit that keeps its text as one string with CR LF between lines; other keys go on
 * to TEdit.
 */
#include "ui/memo.h"

#include "ui/application.h"
#include "utf8.h"

namespace ui {

TMemo::TMemo(TComponent* AOwner) : TEdit(AOwner) {
  SetBounds(0, 0, 185, 89);
  SetAutoSelect(false);
}

std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  const std::string& text = Text();
  std::size_t start = 0;
  // "a\r\n\r\nb" gives "a", "" and "b". A closing CR LF adds no empty last line, and empty text
  // gives no lines.
  while (start <= text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      if (start < text.size()) lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

void TMemo::DefaultChar(TChar key) {
  // Enter is used up here even when it is refused.
  if (key == 13) {
    if (ReadOnly() || !wantReturns_) return;
    SetSelText("\r\n");
    return;
  }
  if (key == 27) return;
  TEdit::DefaultChar(key);
}

void TMemo::WMPaste() {
  if (ReadOnly() || !Clipboard().HasText()) return;
  SetSelText(Clipboard().AsText());
}

}  // namespace ui
