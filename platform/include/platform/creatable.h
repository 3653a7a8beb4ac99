#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/export.h"

// Objects created by class name, as late-bound automation creates an outside application's object.
// A class that no one registered is not installed: creating it fails with error 429.
namespace platform {

// A failure of an automation call: its number and description, as the caller's messages show them.
class AutomationError : public std::runtime_error {
 public:
  AutomationError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

// Error numbers of the automation layer.
inline constexpr int kErrCannotCreateObject = 429;
inline constexpr int kErrSubscriptOutOfRange = 9;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrAutomation = 1004;

using CreatableFactory = std::function<std::shared_ptr<void>()>;

// Registers (or replaces) the class; an empty factory removes it.
PLATFORM_API void RegisterCreatable(const std::string& className, CreatableFactory factory);
// A new object of the class; AutomationError 429 when the class is not registered.
PLATFORM_API std::shared_ptr<void> CreateObject(const std::string& className);

template <class T>
std::shared_ptr<T> CreateObjectAs(const std::string& className) {
  return std::static_pointer_cast<T>(CreateObject(className));
}

}  // namespace platform
