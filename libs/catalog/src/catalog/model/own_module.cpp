/*
 * Asks the platform which loaded module holds this function's own address.
 */
#include "catalog/model/own_module.h"

#include "platform/module.h"

namespace catalog {

std::string OwnModulePath() { return platform::ModulePathOf(reinterpret_cast<const void*>(&OwnModulePath)); }

}  // namespace catalog
