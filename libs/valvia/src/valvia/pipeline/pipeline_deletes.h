#pragma once

#include "hostapi/types.h"

// A pipeline whose every element the person deleted with the host goes too: its group (the seed with
// it) and its record. Otherwise a copy made and deleted again would leave an empty pipeline in the
// drawing, and the list of 16 would come upon it later.
namespace valvia {

// Told of each macro before the host's delete removes anything: the pipelines holding it are noted.
void PipeLineElementGoing(dt::reference macro);
// Told after everything has gone: a noted pipeline left without an element goes.
void PipeLineElementGone(dt::reference macro);

}  // namespace valvia
