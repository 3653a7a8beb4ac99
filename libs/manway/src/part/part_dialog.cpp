#include "part/part_dialog.h"

#include "ui/types.h"

namespace manway {

// The assembly dialog that edits parts comes with the assemblies; until then a part's parameters
// cannot be confirmed and its command places nothing.
int ShowPartDialog(TThing&) { return ui::mrCancel; }

}  // namespace manway
