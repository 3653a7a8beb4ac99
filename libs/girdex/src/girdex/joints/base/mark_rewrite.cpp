/*
 * Lets a redrawing joint reuse the attributes on its members' lines instead of deleting and
 * recreating them. TakeOffMark puts a mark on a shared list while a MarkRewrite object lives, the
 * two write functions overwrite a listed mark and take it off the list, and the end of the
 * outermost rewrite deletes what remains. Marks must therefore be taken off and written again
 * within the lifetime of one such object.
 */
#include "girdex/joints/base/mark_rewrite.h"

#include <algorithm>
#include <vector>

#include "girdex1/attr_types.h"
#include "hostapi/attributes.h"
#include "hostapi/objects.h"
#include "girdex/holes/requests.h"

namespace girdex {
namespace {

struct AsideMark {
  dt::reference owner;
  dt::reference attribute;
};

struct RewriteState {
  int depth = 0;
  std::vector<AsideMark> aside;
};

RewriteState& State() {
  // One state serves the whole process, so nested rewrites share a single list whatever line or
  // document they work on.
  static RewriteState state;
  return state;
}

bool SameKeys(dt::reference attribute, double key, int kind) {
  dt::AttrKeys keys{};
  double type = 0;
  return dt::GetAttrKeysInfo(attribute, keys, type) && type == key && keys.key[0] == kRequestKey1 &&
         keys.key[1] == kRequestKey2 && keys.key[2] == kind && keys.key[3] == 0;
}

}  // namespace

MarkRewrite::MarkRewrite() { ++State().depth; }

MarkRewrite::~MarkRewrite() {
  RewriteState& s = State();
  // Inner rewrites leave the list alone; only the outermost one clears it.
  if (--s.depth > 0) return;
  // The list is emptied before the deletions start, so MarkSetAside no longer reports these marks
  // while they are being deleted.
  const std::vector<AsideMark> left = std::move(s.aside);
  s.aside.clear();
  for (const AsideMark& m : left)
    if (dt::ExistObj(m.owner)) dt::DeleteAttr(m.owner, m.attribute, girdex1::attr::kPassword);
}

bool MarkSetAside(dt::reference attribute) {
  const auto& aside = State().aside;
  return std::any_of(aside.begin(), aside.end(), [&](const AsideMark& m) { return m.attribute == attribute; });
}

bool TakeOffMark(dt::reference owner, dt::reference attribute) {
  RewriteState& s = State();
  if (s.depth == 0) return dt::DeleteAttr(owner, attribute, girdex1::attr::kPassword);
  // A mark is listed once even if taken off twice; a second entry would survive its rewriting and
  // delete the fresh mark at the end.
  if (!MarkSetAside(attribute)) s.aside.push_back({owner, attribute});
  return true;
}

bool RewriteAsideMark(dt::reference owner, double key, const void* row, int size) {
  auto& aside = State().aside;
  for (auto it = aside.begin(); it != aside.end(); ++it) {
    dt::AttrKeys keys{};
    double type = 0;
    // Matches by owner and type alone, where WriteJointMark also compares the four keys and so
    // tells kinds apart.
    if (it->owner != owner || !dt::GetAttrKeysInfo(it->attribute, keys, type) || type != key) continue;
    // A failed write leaves the mark on the list, to be deleted with the rest, and the search goes
    // on.
    if (dt::WriteAttrRow(it->attribute, 0, 0, row, size, girdex1::attr::kPassword) != 1) continue;
    aside.erase(it);
    return true;
  }
  return false;
}

dt::reference WriteJointMark(dt::reference line, int kind, double key, const std::string& library, const void* row,
                             int size) {
  auto& aside = State().aside;
  for (auto it = aside.begin(); it != aside.end(); ++it) {
    if (it->owner != line || !SameKeys(it->attribute, key, kind)) continue;
    if (dt::WriteAttrRow(it->attribute, 0, 0, row, size, girdex1::attr::kPassword) != 1) continue;
    // The reference is copied first because erasing invalidates the iterator.
    const dt::reference kept = it->attribute;
    aside.erase(it);
    return kept;
  }
  return dt::CreateAttrWithRow(line, dt::AttrKeys{{kRequestKey1, kRequestKey2, kind, 0}}, key, library, row, size,
                               girdex1::attr::kPassword);
}

}  // namespace girdex
