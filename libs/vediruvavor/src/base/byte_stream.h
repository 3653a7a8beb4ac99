/*
 * Copies fields between memory and packed byte buffers as raw bytes, without conversion, so fields
 * must be read in the order and with the types they were written.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace vent {

static_assert(std::endian::native == std::endian::little, "stored records are little-endian");

// Reads fixed-width little-endian fields; every read checks the bytes left and fails past the end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Left() const { return bytes_.size() - pos_; }
  bool Bytes(void* out, std::size_t n) {
    // Comparing with Left() avoids overflow in pos_ + n; a failed read leaves both the output and
    // the position unchanged.
    if (n > Left()) return false;
    if (n) std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
    return true;
  }
  template <typename T>
  bool Get(T& value) {
    return Bytes(&value, sizeof(T));
  }

 private:
  // Not owned: the bytes must outlive the reader.
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

class ByteWriter {
 public:
  void Bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    out_.insert(out_.end(), p, p + n);
  }
  template <typename T>
  void Put(const T& value) {
    Bytes(&value, sizeof(T));
  }
  std::vector<std::uint8_t>& Data() { return out_; }

 private:
  std::vector<std::uint8_t> out_;
};

}  // namespace vent
