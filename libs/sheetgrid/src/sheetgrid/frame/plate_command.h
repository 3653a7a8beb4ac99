#pragma once

namespace sheetgrid {

// The plate command: on a sheet or fragment, the main form, modal, over the host's window; on any other
// document an error and nothing more. Commands other than the plate's are ignored.
void RunPlateCommand(unsigned command);

}  // namespace sheetgrid
