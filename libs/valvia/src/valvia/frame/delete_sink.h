#pragma once

// The host's delete of the library's elements: a pipeline left without an element goes with them
// (pipeline/pipeline_deletes.h).
namespace valvia {

// Advises the sink of every 2D document's macros once; true when it is advised.
bool AdviseDeleteSink();
void UnadviseDeleteSink();

}  // namespace valvia
