#pragma once

// What the dispatcher asks of a command object (a communication segment or a placed element).

namespace utilnet {

class CBaseItem {
 public:
  virtual ~CBaseItem() = default;
  virtual void Run() = 0;
  // The item edits an existing object (its command was started by the host on that object).
  virtual bool IsEditing() const = 0;
};

}  // namespace utilnet
