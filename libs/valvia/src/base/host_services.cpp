/*
 * Gives callers one shared HostServices: the override while one is set, otherwise a default object
 * created on first use.
 */
#include "base/host_services.h"

namespace valvia {
namespace {

HostServices*& Override() {
  static HostServices* services = nullptr;
  return services;
}

}  // namespace

HostServices& Services() {
  static HostServices host;
  return Override() ? *Override() : host;
}

void SetServicesForTests(HostServices* services) { Override() = services; }

}  // namespace valvia
