/*
 * Constructs a splitter, aligned left at first, and a plain bevel.
 */
#include "ui/splitter.h"

namespace ui {

TSplitter::TSplitter(TComponent* AOwner) : TControl(AOwner) { SetAlign(alLeft); }

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner) {}

}  // namespace ui
