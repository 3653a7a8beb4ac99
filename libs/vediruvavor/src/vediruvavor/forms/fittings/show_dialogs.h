#pragma once

#include "vediruvavor/elements/elem_records.h"

// The Show functions through which the elements open their fitting dialogs: each makes the dialog
// over the element's block, runs it and copies the edited block back only after OK.

namespace vent {

namespace fit {
// Straight ducts: `resultMode` comes back 3 when the user asked to measure the length in the drawing.
bool ShowConCirDlg(int mode, CElemData& data, int& resultMode);
bool ShowConRectDlg(int mode, CElemData& data, int& resultMode);
bool ShowShiftCirDlg(int mode, CElemData& data);
bool ShowShiftRectDlg(int mode, CElemData& data);
bool ShowInsertCirDlg(int mode, CElemData& data);
bool ShowInsertRectDlg(int mode, CElemData& data);
bool ShowCirCirDlg(int mode, CElemData& data);
bool ShowCirRectDlg(int mode, CElemData& data);
bool ShowRectRectDlg(int mode, CElemData& data);
// Bends: a bend anchored at its second end without rotation comes back described from its first.
// The rectangular ones also tell whether the chosen smaller side exists in the other execution.
bool ShowTurnCirDlg(int mode, CElemData& data);
bool ShowTurnRectDlg(int mode, CElemData& data, bool& otherExecution);
bool ShowTurnSRectDlg(int mode, CElemData& data, bool& otherExecution);
bool ShowThreeCirDlg(int mode, CElemData& data);
bool ShowThreeRectDlg(int mode, CElemData& data);
}  // namespace fit

}  // namespace vent
