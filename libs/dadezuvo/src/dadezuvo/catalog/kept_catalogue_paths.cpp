/*
 * Passes the part of a name before its first bar through the host and keeps the rest unchanged.
 */
#include "dadezuvo/catalog/kept_catalogue_paths.h"

#include "hostapi/host.h"

namespace dadezuvo {

std::string KeptCatalogueName(const std::string& name) {
  const std::size_t bar = name.find('|');
  const std::string library = name.substr(0, bar);
  return dt::KeptLibsPath(library) + (bar == std::string::npos ? std::string() : name.substr(bar));
}

}  // namespace dadezuvo
