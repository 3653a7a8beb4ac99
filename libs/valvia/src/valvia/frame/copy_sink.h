#pragma once

// The host's copy of the library's elements. The host tells its 2D object sinks once after a copy, the
// copies in a group and their sources still selected; the library gives the copied elements pipelines
// of their own as their sources lie in (pipeline/pipeline_copies.h), so 16 lists and continues them.
namespace valvia {

// Advises the sink of every 2D document's macros once; true when it is advised.
bool AdviseCopySink();
void UnadviseCopySink();

}  // namespace valvia
