#pragma once

// The host's copy of the library's elements. The host tells its 2D object sinks once after a copy, the
// copies in a group and their sources still selected; the library gives each copied element groups of
// its own as its source lies in (formwork/element_copies.h), so the copy edits as an element of its own.
namespace zavizadu {

// Advises the sink of every 2D document's macros once; true when it is advised.
bool AdviseCopySink();
void UnadviseCopySink();

}  // namespace zavizadu
