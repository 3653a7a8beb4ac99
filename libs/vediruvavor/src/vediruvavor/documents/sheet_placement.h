#pragma once

#include "vediruvavor/documents/doc_vent.h"
#include "hostapi/records.h"
#include "vediruvavor/documents/scheme_shift.h"

// What the documents made from the model (schemes, floor plans) share: their new drawing on a
// chosen sheet, the move that centres their contents on it, and the row that keeps that move.

namespace vent {

class Dictionary;

// A new drawing made from the model's parameters, in the configured style library and sheet style,
// hidden unless documents are made visible; 0 when the host refuses.
dt::reference CreateDocumentOnSheet(CDocVent& command, const dt::DocumentRecord& model, const SheetChoice& sheet);
// Moves the group's objects so that the centre of their extent lands on the sheet's point; the move.
SchemeShift CentreOnSheet(dt::reference group, const SheetChoice& sheet);
// The document-kind row of the active document: its kind and the move that placed its contents.
void WriteDocKindRow(dt::reference document, int kind, const SchemeShift& shift, Dictionary& dic);

}  // namespace vent
