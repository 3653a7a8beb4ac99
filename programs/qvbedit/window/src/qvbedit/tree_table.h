#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qvb/model.h"

// The tree table's rules and row commands, on the model alone: the main window runs them and
// redraws. A used slot holds the row whose record number is the slot number.
namespace qvbedit {

// The first word of a name: from its first non-blank character up to the next blank; "" when no
// blank follows.
std::string FirstWord(std::string_view name);
// The object number: the first word read as a number.
int ObjectNumber(std::string_view name);
// A valid name's first word and its first two characters both read as non-zero numbers.
bool NameIsValid(std::string_view name);
// What a name that breaks the rule becomes in slot `record`: "0", the record number, a blank, the name.
std::string RepairedName(int record, std::string_view name);
// The view name of view column k of a row: its first word and k as two digits.
std::string ViewName(std::string_view rowName, int column);

int ObjectCount(const qvb::Catalogue& model);

// The first free slot from `from` (at least 1) up to 1000; when none is free there, the first free
// slot from 1. Nothing when the table is full.
std::optional<int> FreeSlotFrom(const qvb::Catalogue& model, int from);

// A new row in a free slot as a sibling of `current` (0: none, a root row); answers the slot.
std::optional<int> AddRow(qvb::Catalogue& model, int current);
// A copy of row `current` (name, views, parent and link; not its children) in a free slot.
std::optional<int> CopyRow(qvb::Catalogue& model, int current);
// Clears the slot; its children move to its parent.
void DeleteRow(qvb::Catalogue& model, int slot);
// Every row whose parent is `from` gets `to`; when one did, row `to` loses its database link.
void RelinkChildren(qvb::Catalogue& model, int from, int to);
// Exchanges the row in `slot` with the nearest used slot below it (up) or above it (down), with their
// children; answers the other slot, nothing when there is none.
std::optional<int> MoveRowUp(qvb::Catalogue& model, int slot);
std::optional<int> MoveRowDown(qvb::Catalogue& model, int slot);
// Moves the row of slot `from` to slot `to` (its record number `to`), children following.
void MoveRowToSlot(qvb::Catalogue& model, int from, int to);

}  // namespace qvbedit
