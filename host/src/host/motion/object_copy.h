#pragma once

#include <utility>
#include <vector>

#include "host/model/object.h"
#include "host/model/document_set.h"
#include "host/model/ref_source.h"
#include "host/motion/object_motion.h"

namespace host {

// What a copy made: each source object (parts included) with its copy, in the order they were made.
using CopyNames = std::vector<std::pair<ObjectRef, ObjectRef>>;

// Copies an object with every part below it into the active document, moved; the copy of the root
// goes where Add puts a new object (the open macro and groups), each copy in its source's view when
// the source lies in the active document. Answers the root's copy (none on failure) and appends
// every source with its copy to `names`.
ObjectRef CopyWithParts(Documents& docs, ObjectRef source, const Motion& motion, CopyNames& names);

// Makes each copied specification object whose source named some of the copied objects name their
// copies alone, and its position leaders the copies of those copied too; one copied without anything
// it names is left naming what its source names. Answers how many were so carried over.
std::size_t CarryCopiedSpecifications(Documents& docs, const CopyNames& names);

// Gives the copies their own specification objects: the copied ones are carried over first
// (CarryCopiedSpecifications); then each one of the active document, not itself copied, that names a
// copied object gets a copy naming the copies of what it named (and the copies of its position
// leaders, where those were copied too), with its position number. So every copy is named by as
// many as its source. Answers how many were made.
std::size_t CopySpecifications(Documents& docs, const CopyNames& names);

// Gives each copy (parts included) copies of the attributes its source owns, in the copy's document:
// a library keeps an element's data beside its block in them (a marker's count of leaders), which an
// edit of the copy reads. Answers how many were made.
std::size_t CopyAttributes(Documents& docs, RefSource& refs, const CopyNames& names);

}  // namespace host
