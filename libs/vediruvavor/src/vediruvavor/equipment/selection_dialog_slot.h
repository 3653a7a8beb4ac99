#pragma once

#include <functional>

#include "vediruvavor/elements/elem_records.h"

namespace vent::equip {

// A selection dialog that edits a block and a catalogue row. Tests put their own in a slot; an
// empty slot runs the library's dialog through its hook (none: Cancel).
template <class Row>
using SelectionDialog = std::function<bool(int mode, CElemData& block, Row& row)>;

template <class Row, int Slot>
SelectionDialog<Row>& DialogSlot() {
  static SelectionDialog<Row> dialog;
  return dialog;
}

template <class Row, int Slot>
bool ShowThroughSlot(int mode, CElemData& block, Row& row, bool (*own)(int, CElemData&, Row&)) {
  const SelectionDialog<Row>& replaced = DialogSlot<Row, Slot>();
  return replaced ? replaced(mode, block, row) : own != nullptr && own(mode, block, row);
}

}  // namespace vent::equip
