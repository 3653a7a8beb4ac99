#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <ostream>

#include "hostapi/types.h"

// Typed references inside the host. Each kind is its own type, so handing a view where an object is
// wanted does not compile; the plain 32-bit dt::reference appears only where the host meets a library
// (the hostapi adapters), by an explicit conversion either way.

namespace host {

template <typename Kind>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr explicit Ref(dt::reference value) : value_(value) {}

  constexpr dt::reference value() const { return value_; }
  constexpr explicit operator bool() const { return value_ != 0; }

  friend constexpr bool operator==(Ref, Ref) = default;
  friend constexpr auto operator<=>(Ref, Ref) = default;
  friend std::ostream& operator<<(std::ostream& out, Ref r) { return out << r.value_; }

 private:
  dt::reference value_ = 0;
};

using ObjectRef = Ref<struct ObjectKind>;
using DocumentRef = Ref<struct DocumentKind>;
using ViewRef = Ref<struct ViewKind>;
using GroupRef = Ref<struct GroupKind>;
using TableRef = Ref<struct TableKind>;        // a text database
using RelationRef = Ref<struct RelationKind>;  // a relation declared in a text database
using AttributeRef = Ref<struct AttributeKind>;
using ArrayRef = Ref<struct ArrayKind>;
using IteratorRef = Ref<struct IteratorKind>;
using LayerRef = Ref<struct LayerKind>;

}  // namespace host

template <typename Kind>
struct std::hash<host::Ref<Kind>> {
  std::size_t operator()(host::Ref<Kind> r) const noexcept { return std::hash<dt::reference>{}(r.value()); }
};
