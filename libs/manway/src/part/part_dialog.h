#pragma once

#include "part/thing.h"

// The parameter dialog of a part, on its working copy; the modal result (1 OK).
namespace manway {

int ShowPartDialog(TThing& copy);

}  // namespace manway
