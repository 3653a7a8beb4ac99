#include "platform/creatable.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

std::mutex& TableLock() {
  static std::mutex lock;
  return lock;
}

std::map<std::string, CreatableFactory>& Table() {
  static std::map<std::string, CreatableFactory> table;
  return table;
}

}  // namespace

void RegisterCreatable(const std::string& className, CreatableFactory factory) {
  std::lock_guard<std::mutex> guard(TableLock());
  if (factory) Table()[className] = std::move(factory);
  else Table().erase(className);
}

std::shared_ptr<void> CreateObject(const std::string& className) {
  CreatableFactory factory;
  {
    std::lock_guard<std::mutex> guard(TableLock());
    const auto found = Table().find(className);
    if (found != Table().end()) factory = found->second;
  }
  if (!factory) throw AutomationError(kErrCannotCreateObject, "ActiveX component can't create object");
  return factory();
}

}  // namespace platform
