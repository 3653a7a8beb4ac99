#include "host/model/spc_numbering.h"

#include <algorithm>

#include "platform/paths.h"

namespace host {

std::string StyleLibraryFile(const std::string& path) {
  if (path.empty()) return {};
  const std::string whole = platform::WholePath(path);
  return platform::ResolvePath(whole.empty() ? path : whole);
}

void SpcNumbering::Clear() {
  styles_.clear();
  slots_.clear();
  libraryKeys_.clear();
}

const std::string& SpcNumbering::LibraryKey(const std::string& library) {
  auto it = libraryKeys_.find(library);
  if (it == libraryKeys_.end()) {
    std::string real = StyleLibraryFile(library);
    it = libraryKeys_.emplace(library, real.empty() ? library : std::move(real)).first;
  }
  return it->second;
}

void SpcNumbering::Drop(Numbers& numbers, int position, ObjectRef spc) {
  const auto it = numbers.taken.find(position);
  if (it == numbers.taken.end()) return;
  it->second.erase(spc);
  if (!it->second.empty()) return;
  numbers.taken.erase(it);
  numbers.below = std::min(numbers.below, position);
}

void SpcNumbering::Take(ObjectRef spc, const SpcStyleKey& key, int position) {
  const auto it = slots_.find(spc);
  if (it != slots_.end() && it->second.key == key && it->second.position == position) return;
  Release(spc);
  if (position <= 0) return;
  styles_[key].taken[position].insert(spc);
  slots_[spc] = Slot{key, position};
}

void SpcNumbering::Release(ObjectRef spc) {
  const auto it = slots_.find(spc);
  if (it == slots_.end()) return;
  if (const auto numbers = styles_.find(it->second.key); numbers != styles_.end())
    Drop(numbers->second, it->second.position, spc);
  slots_.erase(it);
}

void SpcNumbering::ForgetDocument(const Document* document) {
  std::erase_if(styles_, [&](const auto& entry) { return entry.first.document == document; });
  std::erase_if(slots_, [&](const auto& entry) { return entry.second.key.document == document; });
}

int SpcNumbering::LowestFree(const SpcStyleKey& key,
                             const std::function<bool(ObjectRef, const SpcStyleKey&, int)>& holds) {
  Numbers& numbers = styles_[key];
  int n = std::max(numbers.below, 1);
  for (auto it = numbers.taken.lower_bound(n); it != numbers.taken.end() && it->first == n;) {
    std::erase_if(it->second, [&](ObjectRef spc) {
      if (holds(spc, key, n)) return false;
      const auto slot = slots_.find(spc);
      if (slot != slots_.end() && slot->second.key == key && slot->second.position == n) slots_.erase(slot);
      return true;
    });
    if (it->second.empty()) {
      numbers.taken.erase(it);
      break;
    }
    ++it;
    ++n;
  }
  numbers.below = n;
  return n;
}

}  // namespace host
