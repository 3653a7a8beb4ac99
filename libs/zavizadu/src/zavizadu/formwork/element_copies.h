#pragma once

#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "libkit/copy_pairs.h"
#include "zavizadu/formwork/formwork_attrs.h"

// An element copied with the host's own copy is an element of its own. The host copies objects, their
// parts and the attributes they own, not the stored groups they lie in: an element's views and its
// formwork's name (its group's attributes) would stay the original's alone, and the copy, edited,
// would find no formwork or the original's. So each group of the library holding a copied element
// gets a counterpart holding the copies of its members, and a formwork's counterpart is named with
// the original's designation and an identity of its own.
namespace zavizadu {

using CopiedObject = libkit::CopyPair;

// What the library groups, and so pairs with its copy: its element macros and points.
bool IsLibraryGrouped(const appbase::DocumentDriver& document, dt::reference object);

// Gives the copied elements groups of their own, as their sources lie in: one for each of the
// library's groups (a view's, a formwork's) holding a copied element macro, with the copies of that
// group's members; a formwork's new group named by its designation and a fresh identity. Answers the
// groups made. The sources and their groups are left as they are.
std::vector<dt::reference> GroupElementCopies(const appbase::DocumentDriver& document,
                                              const std::vector<CopiedObject>& copied);

// The name and identity types of the formwork a group of the library carries a name of; none (both
// 0) for a group without one.
FormworkAttrTypes FormworkTypesOf(dt::reference group);

// In an edit: a view of an element that lies in no formwork of its kind (copied where the library did
// not hear of it, or by a layout) becomes a formwork of its own, named by the designation with a fresh
// identity. Answers the new group; 0 when the macro carries no view number.
dt::reference FormworkOfLoneView(const appbase::DocumentDriver& document, dt::reference macro,
                                 const std::string& designation, const FormworkAttrTypes& types);

}  // namespace zavizadu
