#pragma once

#include <string>

#include "stockref/stockref.h"

namespace rizizi {

class TBaseDlg;

// The materials server's selection for a form's working copy. True when the material was handled
// (chosen, or the choice cancelled in the server's window); false when the caller shall fall back.
// Throws EOleSysError when the server cannot be created.
bool LookupMaterial(TBaseDlg& form);

// Attribute access on a server object.
std::string ReadObjectText(const stockref::IStockrefObject& object, int index);
double ReadObjectNumber(const stockref::IStockrefObject& object, const std::string& name);
double ReadSizeNumber(const stockref::IStockrefObject& object, const std::string& name);

}  // namespace rizizi
