#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "appbase/binding/host_binding.h"

namespace appbase {

// Walks the objects of a group (0: the whole document) of one host object type (0: all) and hands each
// to OnObject until it answers false. In collect mode the references are gathered first and visited
// after the host's walk has ended, so OnObject may change or delete objects.
class CObjWalker {
 public:
  virtual ~CObjWalker();
  // Sets collect mode (it stays set) and walks.
  virtual bool Walk(const DocumentDriver& document, dt::reference group, int objectType);
  virtual bool WalkGroup(const DocumentDriver& document, dt::reference group, int objectType);
  // Every attribute of the type in the active document goes to OnAttr with its owner.
  virtual bool WalkAttrs(double type);
  virtual bool OnObject(const DocumentDriver& document, dt::reference object) = 0;
  virtual bool OnAttr(dt::reference object, dt::reference attribute);

  bool Collecting() const { return collect_; }

 protected:
  bool collect_ = false;
  std::vector<dt::reference> collected_;
};

// Stops at the first object that passes Accept.
class CFilterWalker : public CObjWalker {
 public:
  bool OnObject(const DocumentDriver& document, dt::reference object) override;
  virtual bool Accept(dt::reference /*object*/) { return true; }
  // The first accepted object of the type near (x, y): within the square of the half size.
  virtual dt::reference FindInRect(const DocumentDriver& document, double x, double y, double halfSize, int objectType,
                                   bool secondSelection);
  // The first accepted owner of an attribute of the type.
  virtual dt::reference FindByAttr(double type);

  dt::reference found = 0;
};

// Looks for one reference (or any value the objects are compared with).
class CRefWalker : public CObjWalker {
 public:
  bool OnObject(const DocumentDriver& document, dt::reference object) override;
  bool Run(const DocumentDriver& document, std::int32_t value, dt::reference group, int objectType);
  bool RunClear(const DocumentDriver& document, dt::reference group, int objectType);

  std::int32_t value = 0;
  bool found = false;
};

// Hands every object it walks to its owner's object hook.
class CForwardWalker : public CObjWalker {
 public:
  using Hook = std::function<void(const DocumentDriver&, dt::reference)>;
  explicit CForwardWalker(Hook hook) : hook_(std::move(hook)) {}
  bool OnObject(const DocumentDriver& document, dt::reference object) override;

 private:
  Hook hook_;
};

// Walkers for one call.
dt::reference FindFirstMacro(const DocumentDriver& document, dt::reference group);
// Every object of the type in the group, gathered first and then visited until `visit` answers false
// (a visit may change or delete objects). False when the host cannot walk the document.
bool ForEachObject(const DocumentDriver& document, dt::reference group, int objectType,
                   const std::function<bool(dt::reference)>& visit);
// A new group holding every object of the document.
dt::reference CollectToNewGroup(const DocumentDriver& document);
bool GroupContains(const DocumentDriver& document, dt::reference object, dt::reference group, int objectType);

// The document's 69: the group's objects copied to the host's buffer (they stay) or moved there.
inline constexpr int kBufferCopy = 1;
inline constexpr int kBufferMove = 0;
// The document's 158: placed at a point, turned by an angle.
inline constexpr int kPlaceAt = 0;

// Host object types of the iterator.
inline constexpr int kAnyObject = 0;
inline constexpr int kMacroObject = 27;

}  // namespace appbase
