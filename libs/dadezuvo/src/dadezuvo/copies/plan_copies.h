#pragma once

#include <vector>

#include "hostapi/object_notify.h"
#include "libkit/copy_pairs.h"

namespace dadezuvo {

// A board, consumer, switch, box or cable copied with the host's copy is an element of its own. The
// host copies objects and the attributes they own, never the stored groups they lie in: the copies
// would keep their sources' identifiers (so their links, box lists, switching records and marks name
// the sources, and a copied board is taken for a second board of the same number, its data dropped),
// and lie in no consumer group and no cable group. So every copy that carries an object record gets
// an identifier of its own; what the copies keep of each other (links and their points, box lists,
// switching records, the switching marks' tags, the board's number in board links) names the copies,
// moved by the copy's offset in their view; what names an object left out of the copy is dropped. Each
// consumer group whose board was copied gets a counterpart of the copy's board holding the copies of
// its members, and each cable group a counterpart of the same mark holding the copied cables. The
// sources and their groups are left as they are. `onSheet` is the host's notice of the copy (its
// offset on the sheet). Answers the number of groups made.
int OwnCopies(const std::vector<libkit::CopyPair>& copies, const dt::Object2DNotifyResult& onSheet);

}  // namespace dadezuvo
