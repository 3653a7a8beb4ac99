#pragma once

#include <vector>

#include "libkit/copy_pairs.h"

// A pipeline copied with the host's own copy is a pipeline of its own. The host copies objects and
// the attributes they own, not the stored groups they lie in: the copied elements would lie in no
// pipeline group, so continuing (16) would list none of them and snap to none of their ends. Each
// pipeline group holding a copied element gets a counterpart holding the copies of its members, with
// the pipeline's record (its name and parameters kept) under an identity of its own.
namespace valvia {

// Gives the copied elements pipelines of their own, one for every pipeline group of the active
// document holding a copied element macro. Answers the groups made; the sources and their groups are
// left as they are.
std::vector<dt::reference> GroupPipeLineCopies(const std::vector<libkit::CopyPair>& copied);

}  // namespace valvia
