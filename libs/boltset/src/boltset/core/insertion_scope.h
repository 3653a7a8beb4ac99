#pragma once

namespace boltset {

class TabstractThing;

// The span of a thing's insertion: the thing is current and knows whether the host edits its macro;
// on every way out no thing is current and the edited macro's specification objects are forgotten
// (an edit's objects are renewed within its own insertion only).
class InsertionScope {
 public:
  explicit InsertionScope(TabstractThing& thing);
  ~InsertionScope();
  InsertionScope(const InsertionScope&) = delete;
  InsertionScope& operator=(const InsertionScope&) = delete;
};

}  // namespace boltset
