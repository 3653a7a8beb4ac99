#pragma once

#include "elements/elem_records.h"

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
// The round transition; its element is not built yet, so nothing opens it so far.
bool ShowCirCirDlg(int mode, CElemData& data);
}  // namespace fit

using fit::ShowConCirDlg;
using fit::ShowConRectDlg;
using fit::ShowInsertCirDlg;
using fit::ShowInsertRectDlg;
using fit::ShowShiftCirDlg;
using fit::ShowShiftRectDlg;

}  // namespace vent
