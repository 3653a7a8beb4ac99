#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

// Stored records are built in the bytes that carry them, never filled in a local and copied out
// whole: GCC 12 at -O2 copies a large local of alignment 1 (a packed record) into memory of unknown
// alignment with an inline `rep movsq` and then drops, as dead, the field stores that copy reads, so
// the optimised build stored zeros where the tested one stored the values.

namespace dt {

// Makes a zeroed `Record` at `offset` of `bytes`, which must hold it, and answers it to be filled.
template <class Record>
Record& NewRecordIn(std::vector<std::uint8_t>& bytes, std::size_t offset = 0) {
  static_assert(alignof(Record) == 1 && std::is_trivially_copyable_v<Record>, "a packed record");
  if (offset > bytes.size() || bytes.size() - offset < sizeof(Record)) throw std::out_of_range("record past its bytes");
  return *::new (bytes.data() + offset) Record{};
}

// The bytes of one `Record` that `fill` fills in place.
template <class Record, class Fill>
std::vector<std::uint8_t> RecordBytes(Fill&& fill) {
  std::vector<std::uint8_t> bytes(sizeof(Record));
  fill(NewRecordIn<Record>(bytes));
  return bytes;
}

}  // namespace dt
