#pragma once

#include <string>
#include <vector>

namespace symdoc {

// One entry of a menu of the host's menu file: an item, or a submenu when it has children.
struct CMenuTextNode {
  std::string text;
  std::vector<CMenuTextNode> children;
};

}  // namespace symdoc
