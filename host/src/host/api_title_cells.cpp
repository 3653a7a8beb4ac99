/*
 * Fills title block cells of the active document and keeps the session's list of text styles.
 * Lines and fonts go to the cell chosen in the drawing context while the stamp is open, whereas
 * the queries take a document and a cell number. Text, fonts and styles sit in separate maps keyed
 * by cell.
 */
#include <algorithm>

#include "host/api_model.h"
#include "hostapi/documents.h"
#include "hostapi/title_cells.h"

namespace dt {
namespace {

// Sheets and specifications carry a title block.
host::Document* StampDocument() {
  host::Document* doc = api::Docs().Active();
  if (!doc || (doc->type != kDocSheetStandard && doc->type != kDocSheetUser && doc->type != kDocSpecification))
    return nullptr;
  return doc;
}

bool SameStyle(const TextItemFont& a, const TextItemFont& b) {
  // The style number is not compared, as it is what the search in AddTextStyle is meant to find.
  return a.height100 == b.height100 && a.widthFactor100 == b.widthFactor100 && a.color == b.color &&
         a.flags == b.flags;
}

// A font item's record holds the name in 128 bytes, zero-terminated.
constexpr std::size_t kFontNameField = 128;

// New texts take the settings' first style unless told otherwise.
constexpr int kCurrentTextStyle = 3;

}  // namespace

bool StampAddLine(const std::string& text) {
  host::Document* doc = StampDocument();
  host::DrawingContext* context = api::Context();
  if (!doc || !context->stampOpen || context->stampCell <= 0) return false;
  std::string& cell = doc->stamp[context->stampCell];
  // The first line replaces the old text and later ones are appended: "A" then "B" leaves "A\nB",
  // whatever the cell held before.
  cell = context->stampLineAdded ? cell + "\n" + text : text;
  context->stampLineAdded = true;
  return true;
}

bool StampAddFont(const std::string& fontName) {
  host::Document* doc = StampDocument();
  host::DrawingContext* context = api::Context();
  if (!doc || !context->stampOpen || context->stampCell <= 0) return false;
  // A name may have at most 127 bytes, which leaves one for the terminating zero.
  if (fontName.empty() || fontName.size() >= kFontNameField) return false;
  doc->stampFonts[context->stampCell] = fontName;
  return true;
}

std::string StampCellFont(reference document, int cell) {
  const host::Document* doc = api::Docs().Find(api::DocumentRef(document));
  if (!doc) return {};
  const auto it = doc->stampFonts.find(cell);
  return it == doc->stampFonts.end() ? std::string() : it->second;
}

int StampCellLines(reference document, int cell) {
  const host::Document* doc = api::Docs().Find(api::DocumentRef(document));
  if (!doc) return 0;
  const auto it = doc->stamp.find(cell);
  if (it == doc->stamp.end() || it->second.empty()) return 0;
  // Lines are one more than the breaks, so "A\nB" counts as 2; empty text was already answered
  // with 0.
  return static_cast<int>(std::ranges::count(it->second, '\n')) + 1;
}

bool SetStampCellStyle(int cell, int style) {
  host::Document* doc = StampDocument();
  // A style is accepted only for a cell that already has text, so the lines must be added first.
  if (!doc || StampCellLines(doc->ref.value(), cell) == 0) return false;
  doc->stampStyles[cell] = style;
  return true;
}

int StampCellStyle(reference document, int cell) {
  const host::Document* doc = api::Docs().Find(api::DocumentRef(document));
  if (!doc) return 0;
  const auto it = doc->stampStyles.find(cell);
  return it == doc->stampStyles.end() ? 0 : it->second;
}

bool CurrentTextStyle(TextItemFont& font) {
  return GetTextStyle(kCurrentTextStyle, font);
}

int AddTextStyle(const TextItemFont& font) {
  auto& styles = api::Session().textStyles;
  for (const auto& [number, style] : styles) {
    if (SameStyle(style, font)) return number;
  }
  // Takes the highest number plus one and leaves gaps unfilled: after 1, 2 and 5 comes 6. This
  // relies on the map being ordered by number.
  const int number = styles.empty() ? 1 : styles.rbegin()->first + 1;
  TextItemFont added = font;
  // The number in the caller's record is replaced, so the stored style agrees with its key.
  added.styleNumber = number;
  styles[number] = added;
  return number;
}

}  // namespace dt
