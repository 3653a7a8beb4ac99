#pragma once

#include <vector>

#include "hostapi/object_notify.h"
#include "hostapi/types.h"

// A pipeline copied with the host's own copy is a pipeline of its own. The host copies objects and
// the attributes they own, not the stored groups they lie in: the copied elements would lie in no
// pipeline group, so continuing (16) would list none of them and snap to none of their ends. Each
// pipeline group holding a copied element gets a counterpart holding the copies of its members, with
// the pipeline's record (its name and parameters kept) under an identity of its own.
namespace valvia {

struct CopiedObject {
  dt::reference source = 0;
  dt::reference copy = 0;
};

// The copies of one host copy by their sources: the copies are made in the selection's order, each
// its source moved by the copy's shift in its own view (`notice`, told on the sheet). A macro is
// taken only where its copy stands at its place moved; another object only where every copy of the
// selection was made, by its place in the order.
std::vector<CopiedObject> PairCopies(const std::vector<dt::reference>& sources,
                                     const std::vector<dt::reference>& copies,
                                     const dt::Object2DNotifyResult& notice);

// Gives the copied elements pipelines of their own, one for every pipeline group of the active
// document holding a copied element macro. Answers the groups made; the sources and their groups are
// left as they are.
std::vector<dt::reference> GroupPipeLineCopies(const std::vector<CopiedObject>& copied);

}  // namespace valvia
