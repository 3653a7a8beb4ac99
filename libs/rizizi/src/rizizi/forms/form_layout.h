#pragma once

namespace rizizi {

class TBaseDlg;

// Lays a development form out from what its controls show, once they are all made: on every page
// but the material one, controls keep their order and rows (a label and its edit, a switch, a
// group), each row as high as its tallest control; edits stand in one column right of the widest
// label, groups hold their contents and radio groups their items; the pictures stand right of
// everything and the buttons under the pages. The positions of the form's code are the order, not
// the pixels: the texts' widths decide those.
void ArrangeForm(TBaseDlg& form);

}  // namespace rizizi
