#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "libkit/byte_stream.h"

namespace libkit {

// One keyed block of a library's settings file.
struct Block {
  std::int32_t key = 0;
  std::vector<std::uint8_t> data;
};

// The last-used parameter blocks of a library's commands, one per key, as the settings files keep
// them: in the order the keys first came, found by key through an index. Record is Block or a
// library's own record with the same `key` and `data` (it may carry more, kept in memory only).
//
// The records section of a file: u16 count of the blocks that hold bytes, then each one as i32 key,
// u16 length and the bytes.
template <class Record = Block>
class BlockStore {
 public:
  // The longest block a record's u16 length holds.
  static constexpr std::size_t kMaxBlock = 0xFFFF;

  // The block of a key (a new key goes last). A block longer than a record holds is refused and the
  // store stays as it was: a cut one would be taken later as a block of another layout.
  bool Set(std::int32_t key, std::span<const std::uint8_t> data) {
    if (data.size() > kMaxBlock) return false;
    Insert(key).data.assign(data.begin(), data.end());
    return true;
  }
  // Copies the block of a key only when it has exactly out.size() bytes (never into an empty span).
  bool Get(std::int32_t key, std::span<std::uint8_t> out) const {
    const Record* r = Find(key);
    if (r == nullptr || out.empty() || r->data.size() != out.size()) return false;
    std::copy(r->data.begin(), r->data.end(), out.begin());
    return true;
  }
  const Record* Find(std::int32_t key) const {
    const std::size_t at = IndexOf(key);
    return at == kNone ? nullptr : &records_[at];
  }
  // The record of a key, made empty at the end when there is none.
  Record& Insert(std::int32_t key) {
    if (const std::size_t at = IndexOf(key); at != kNone) return records_[at];
    records_.push_back(Record{});
    records_.back().key = key;
    index_.insert(LowerBound(key), records_.size() - 1);
    return records_.back();
  }

  const std::vector<Record>& Records() const { return records_; }
  std::size_t Count() const { return records_.size(); }
  void Clear() {
    records_.clear();
    index_.clear();
  }

  // The records section; empty blocks are not written.
  void Write(ByteWriter& out) const {
    std::uint16_t count = 0;
    for (const Record& r : records_) count += r.data.empty() ? 0 : 1;
    out.Put(count);
    for (const Record& r : records_) {
      if (r.data.empty()) continue;
      out.Put(r.key);
      out.Put(static_cast<std::uint16_t>(r.data.size()));
      out.Bytes(r.data.data(), r.data.size());
    }
  }
  // Reads a records section into the store; a key met again takes the later block. False at the first
  // record that does not fit in what is left, with the records before it kept.
  bool Read(ByteReader& in) {
    std::uint16_t count = 0;
    if (!in.Get(count)) return false;
    for (std::uint16_t i = 0; i < count; ++i) {
      std::int32_t key = 0;
      std::uint16_t size = 0;
      if (!in.Get(key) || !in.Get(size) || in.Left() < size) return false;
      std::vector<std::uint8_t> data(size);
      in.Bytes(data.data(), size);
      Insert(key).data = std::move(data);
    }
    return true;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::vector<std::size_t>::const_iterator LowerBound(std::int32_t key) const {
    return std::lower_bound(index_.begin(), index_.end(), key,
                            [&](std::size_t at, std::int32_t k) { return records_[at].key < k; });
  }
  std::size_t IndexOf(std::int32_t key) const {
    const auto it = LowerBound(key);
    return it != index_.end() && records_[*it].key == key ? *it : kNone;
  }

  std::vector<Record> records_;
  std::vector<std::size_t> index_;  // positions in records_, by key
};

}  // namespace libkit
