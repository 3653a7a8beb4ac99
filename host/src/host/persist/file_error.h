#pragma once

#include <stdexcept>
#include <string>

#include "hostapi/export.h"

namespace host {

// A document file that cannot be read: damaged, of another format or version, or unreadable.
class DT_API FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace host
