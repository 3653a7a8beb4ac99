/*
 * Writes a text into one row of an object's attribute in three layers: SetTextOf finds the
 * attribute, SetTextAt writes the value, and EnsureTextRows first creates the attribute or appends
 * rows. Reference and row go down by reference, so a new attribute or a resolved row -1 reaches
 * the write.
 */
#include "zavizadu/base/text_attr_rows.h"

namespace zavizadu {
namespace {

constexpr int kTextColumn = 0;

}  // namespace

bool EnsureTextRows(appbase::CLibAttr& attr, int owner, int& reference, int& row, bool grow, const char* libraryFile,
                    const char* password) {
  int rows = 0;
  bool made = false;
  if (reference == 0) {
    reference = attr.Create(owner, libraryFile, attr.TypeNumber(), "", 0, 0, 0);
    if (reference == 0) return false;
    made = true;
    rows = 1;
  } else {
    rows = attr.GetRowCount(reference);
  }
  if (row == -1) {
    row = made ? 0 : rows;
    return true;
  }
  // Without the grow flag an existing row is written all the same; only a missing one fails.
  if (row < rows) return true;
  if (!grow) return false;
  // The value is emptied before growing, so that the appended rows do not carry a text left from
  // an earlier write.
  attr.SetText("", kTextColumn);
  while (rows <= row) {
    if (!attr.AppendRow(reference, password)) return false;
    const int now = attr.GetRowCount(reference);
    // A count that has not risen ends the loop, which could otherwise run forever.
    if (now <= rows) return false;
    rows = now;
  }
  return true;
}

bool SetTextAt(appbase::CLibAttr& attr, int owner, int& reference, const char* text, int& row, bool grow,
               const char* libraryFile, const char* password) {
  if (!EnsureTextRows(attr, owner, reference, row, grow, libraryFile, password)) return false;
  attr.SetText(text ? text : "", kTextColumn);
  return attr.WriteRow(reference, row, password) != 0;
}

bool SetTextOf(appbase::CLibAttr& attr, int owner, int row, const char* text, bool grow, const char* libraryFile,
               const char* password) {
  if (attr.TypeNumber() < 1) return false;
  int reference = attr.FindOwn(owner);
  return SetTextAt(attr, owner, reference, text, row, grow, libraryFile, password);
}

}  // namespace zavizadu
