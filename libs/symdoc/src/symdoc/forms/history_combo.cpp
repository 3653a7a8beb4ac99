/*
 * Converts a combo box's list to and from one stored string and keeps that list in step with what
 * is typed or chosen.
 */
#include "symdoc/forms/history_combo.h"

namespace symdoc {
namespace {

constexpr char kHistoryEnd = '$';

}  // namespace

void FillHistory(ui::TComboBox& box, const std::string& stored) {
  std::size_t start = 0;
  for (std::size_t end = stored.find(kHistoryEnd); end != std::string::npos; end = stored.find(kHistoryEnd, start)) {
    box.Items().Add(stored.substr(start, end - start));
    start = end + 1;
  }
}

std::string StoredHistory(const ui::TComboBox& box) {
  std::string list;
  for (int i = 0; i < box.Items().Count(); ++i) {
    const std::string item = box.Items()[i];
    // An empty entry would store as a bare end mark, so it is skipped.
    if (!item.empty()) list += item + kHistoryEnd;
  }
  return list;
}

void LeaveHistory(ui::TComboBox& box, std::string& last) {
  const std::string text = box.Text();
  if (!last.empty() && text.empty()) {
    if (const int at = box.Items().IndexOf(last); at >= 0) box.Items().Delete(at);
  }
  // A text already listed is not added twice.
  if (!text.empty() && box.Items().IndexOf(text) < 0) box.Items().Add(text);
  last = text;
}

void ChooseHistory(const ui::TComboBox& box, std::string& last) {
  // Remembered so that LeaveHistory can drop it once emptied.
  if (box.ItemIndex() >= 0) last = box.Items()[box.ItemIndex()];
}

}  // namespace symdoc
