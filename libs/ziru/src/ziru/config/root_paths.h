#pragma once

#include <string>

// Paths of installed files as the library keeps them: relative to the host's root when they lie inside
// it (the host's short form), so a drawing or a settings file names no folder of the machine.

namespace ziru {

// The short form of a full path: relative to the host's root when inside it, else the path whole.
std::string RootRelativeForm(const std::string& full);
// The full path of a kept one: a relative one lies below the host's root, an absolute one is itself.
std::string RootFullForm(const std::string& kept);

}  // namespace ziru
