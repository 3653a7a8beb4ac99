#pragma once

// The host's delete of the library's elements. The host tells its 2D object sinks of each object the
// person deletes, before anything goes and after everything has; the library reads then what the
// element's placement made beside it (formwork/placement_leftovers.h) and takes that too afterwards,
// so a deleted mesh leaves neither its corner points nor its formwork's name for the next one.
namespace zavizadu {

// Advises the sink of every 2D document's macros once; true when it is advised.
bool AdviseDeleteSink();
// Takes the advice back and forgets what was noted.
void UnadviseDeleteSink();

}  // namespace zavizadu
