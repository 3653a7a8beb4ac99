#pragma once

#include <unordered_map>

#include "host/model/document.h"
#include "host/model/ref_source.h"

namespace host {

// New references for the numbers a file (or another run) gave: each old number gets one fresh
// reference of the one counter, and every link that named it names that one.
class Renumbering {
 public:
  explicit Renumbering(RefSource& refs) : refs_(refs) {}

  // The fresh reference for an old number (made on first sight); none for none.
  template <typename R>
  R Fresh(R old) {
    if (!old) return R{};
    const auto [it, made] = map_.try_emplace(old.value(), 0);
    if (made) it->second = refs_.New<R>().value();
    return R{it->second};
  }
  // What an old number is now; none when nothing of that number was renumbered.
  template <typename R>
  R Relink(R old) const {
    const auto it = old ? map_.find(old.value()) : map_.end();
    return it == map_.end() ? R{} : R{it->second};
  }

 private:
  RefSource& refs_;
  std::unordered_map<dt::reference, dt::reference> map_;
};

// Calls `link` on every reference an object holds to another object or view: its view and owner, and
// what a specification object names (its geometry and position leaders). Library blocks are the
// library's own business and are not looked into.
template <typename F>
void ForEachObjectLink(Object& object, F&& link) {
  link(object.view);
  link(object.owner);
  if (auto* spc = std::get_if<SpcObjectData>(&object.data)) {
    for (ObjectRef& r : spc->geometry) link(r);
    for (ObjectRef& r : spc->leaders) link(r);
  }
}

// Gives a document read from a file fresh references for itself and everything in it (views,
// objects, requirements, attributes, stored groups, layers) and relinks every reference held inside
// it; a link to a number the file does not hold is dropped (a specification object's geometry and
// leaders lose it, an owner or view becomes none).
void RenumberRead(Document& doc, RefSource& refs);

}  // namespace host
