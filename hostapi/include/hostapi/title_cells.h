#pragma once

#include <string>

#include "hostapi/export.h"
#include "hostapi/records.h"
#include "hostapi/types.h"

// Title-block cells line by line, their text style, and text styles made from the current text
// parameters.

namespace dt {

// Adds a line to the cell chosen with StampColumn in the open title block: the first line after
// StampColumn replaces what the cell held, each further one goes below it. False without a chosen cell.
DT_API bool StampAddLine(const std::string& text);
// The text lines (items) of a title-block cell of a document; 0 for an empty cell or no such document.
DT_API int StampCellLines(reference document, int cell);
// Adds a font item to the cell chosen with StampColumn: the cell's text is set in that font (a font
// name of at most 127 bytes). False without a chosen cell or with an empty or longer name.
DT_API bool StampAddFont(const std::string& fontName);
// The font a title-block cell of a document is set in; empty when it keeps the title block's own.
DT_API std::string StampCellFont(reference document, int cell);
// The text style of a cell's text in the active sheet; false without a sheet or text in the cell.
DT_API bool SetStampCellStyle(int cell, int style);
// The text style of a cell's text; 0 when the cell keeps the title block's own.
DT_API int StampCellStyle(reference document, int cell);
// The host's current text parameters (those new texts take).
DT_API bool CurrentTextStyle(TextItemFont& font);
// A text style with these values: the number of an equal one already known, else a new number.
DT_API int AddTextStyle(const TextItemFont& font);

}  // namespace dt
