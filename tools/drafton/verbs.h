#pragma once

#include <string>
#include <vector>

namespace drafton {

// Each verb returns the process exit code: 0 done, 1 failed, 2 wrong usage.
int RunVerb(const std::vector<std::string>& args);
int RenderVerb(const std::vector<std::string>& args);
int CommandsVerb(const std::vector<std::string>& args);

}  // namespace drafton
