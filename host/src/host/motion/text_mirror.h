#pragma once

#include "host/model/object.h"
#include "host/motion/object_motion.h"

namespace host {

// The host's mirror of a text: its place is reflected, its letters are not. The text takes the
// reflected place of its lines and reads from the bottom or the right of the sheet there: along the
// reflected base line with its lines hanging the other way, or, where that would read upside down,
// the other way along it, starting from where it ended. `viewScale` and `viewAngle` are its view's
// (text sizes are sheet millimetres, its reading is judged on the sheet).
void MirrorTextReadable(TextData& text, const Mirror& mirror, double viewScale, double viewAngle);

// A text the host turned so that a reader must turn the sheet for it (it reads downwards or upside
// down on the sheet) turned half round in its own box, so it reads from the bottom or the right.
void TurnTextReadable(TextData& text, double viewScale, double viewAngle);

}  // namespace host
