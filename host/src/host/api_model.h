#pragma once

#include "host/model/model.h"

// What the hostapi adapters (api_*.cpp) share: the model, and the one place where a library's plain
// reference becomes a typed one.

namespace dt::api {

inline host::Model& Model() { return host::Model::Get(); }
inline host::Documents& Docs() { return host::Model::Get().documents; }
inline host::Registries& Registries() { return host::Model::Get().registries; }
inline host::SessionContext& Session() { return host::Model::Get().session; }

inline host::ObjectRef ObjectRef(reference r) { return host::ObjectRef{r}; }
inline host::DocumentRef DocumentRef(reference r) { return host::DocumentRef{r}; }
inline host::ViewRef ViewRef(reference r) { return host::ViewRef{r}; }
inline host::GroupRef GroupRef(reference r) { return host::GroupRef{r}; }
inline host::AttributeRef AttributeRef(reference r) { return host::AttributeRef{r}; }
inline host::ArrayRef ArrayRef(reference r) { return host::ArrayRef{r}; }
inline host::IteratorRef IteratorRef(reference r) { return host::IteratorRef{r}; }
inline host::TableRef TableRef(reference r) { return host::TableRef{r}; }
inline host::RelationRef RelationRef(reference r) { return host::RelationRef{r}; }

// Tells the pick index that an object (with its parts), or each member of a group, changes its drawn
// geometry (api_object_picking.cpp).
void GeometryChanging(reference objectOrGroup);

// The active document's drawing context; nullptr when no document is open.
inline host::DrawingContext* Context() { return Docs().ActiveContext(); }
// The local systems in force in the active document (none without one).
inline host::Transform Current() {
  const host::DrawingContext* c = Context();
  return c ? c->Current() : host::Transform{};
}

// Closes a B-spline opened by Nurbs (api_nurbs.cpp): into the open hatch's boundary, else a new
// object. Answers the object, 1 for a boundary, 0 when it has too few control points.
reference EndSpline(host::OpenObject open);

// Deletes the host's own copy of what an array's item names (a text line's items, api_arrays.cpp)
// when that item leaves the array.
void ReleaseArrayItemCopy(host::HostArray& array, const std::vector<std::uint8_t>& item);

}  // namespace dt::api
