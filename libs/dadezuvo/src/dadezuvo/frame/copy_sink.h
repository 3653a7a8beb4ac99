#pragma once

// The host's copy of the lighting plan. The host tells its 2D object sinks once after a copy, the copies
// in a group and their sources still selected; the library makes each copied board, consumer and cable
// an element of its own (copies/plan_copies.h), so the board and group-line commands find the copy as
// a plan of its own.
namespace dadezuvo {

// Advises the sink of every 2D document's macros once; true when it is advised.
bool AdviseCopySink();
void UnadviseCopySink();

}  // namespace dadezuvo
