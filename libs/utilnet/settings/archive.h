#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "settings/short_text.h"

// The class library's archive as the settings file and the stored blocks use it: little-endian
// numbers, one-byte flags, counts of 16 bits (0xFFFF then 32 bits), texts with a length prefix in
// Windows-1251 (UTF-8 in memory). One object reads or writes, as its direction says, so each record
// streams its members in one function for both.

namespace utilnet {

// A read that ran past the end or met a coding that cannot be decoded.
class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Archive {
 public:
  // A reading archive over the bytes (which must outlive it).
  explicit Archive(std::span<const std::uint8_t> bytes) : in_(bytes), storing_(false) {}
  explicit Archive(std::vector<std::uint8_t>&&) = delete;  // the bytes would be gone before the reads
  // A writing archive; Bytes() gives what was written.
  Archive() : storing_(true) {}

  bool IsStoring() const { return storing_; }
  bool IsLoading() const { return !storing_; }
  std::size_t Left() const { return in_.size() - pos_; }
  const std::vector<std::uint8_t>& Bytes() const {
    out_.resize(used_);
    return out_;
  }
  // What was written, moved out (the archive is spent).
  std::vector<std::uint8_t> TakeBytes() {
    out_.resize(used_);
    used_ = 0;
    return std::move(out_);
  }

  void Int(std::int32_t& v) { Raw(v); }
  void U16(std::uint16_t& v) { Raw(v); }
  void U32(std::uint32_t& v) { Raw(v); }
  void Byte(std::uint8_t& v) { Raw(v); }
  void Real(double& v) { Raw(v); }
  // 0 or 1 written; any non-zero byte reads as true.
  void Flag(bool& v);
  // A byte flag kept as 0/1 in a byte member.
  void FlagByte(std::uint8_t& v);
  void Text(std::string& utf8);
  void Text(ShortText& utf8);
  // Writes a text (a storing archive only).
  void PutText(std::string_view utf8);
  // An element count. On reading, a count that the bytes left cannot hold (every element takes at
  // least `minElementSize` bytes) fails before anything is allocated.
  std::size_t Count(std::size_t n, std::size_t minElementSize = 1);

  // Writes/reads raw bytes (reading fails past the end).
  void RawBytes(void* data, std::size_t n);
  // The next n bytes read in place, valid while the bytes are (reading fails past the end).
  std::string_view View(std::size_t n) {
    if (n > Left()) throw ArchiveError("the data end early");
    const std::string_view view(reinterpret_cast<const char*>(in_.data()) + pos_, n);
    pos_ += n;
    return view;
  }

  template <typename T>
  void Raw(T& v) {
    if (storing_) {
      Put(&v, sizeof(T));
    } else {
      if (sizeof(T) > Left()) throw ArchiveError("the data end early");
      std::memcpy(&v, in_.data() + pos_, sizeof(T));
      pos_ += sizeof(T);
    }
  }

 private:
  // Appends to what was written; the buffer grows by doubling and is cut to size when handed out.
  void Put(const void* data, std::size_t n) {
    Grow(n);
    std::memcpy(out_.data() + used_, data, n);
    used_ += n;
  }
  // Room for n more bytes after those written.
  void Grow(std::size_t n) {
    if (n > out_.size() - used_) out_.resize(std::max({2 * out_.size(), used_ + n, kFirstBuffer}));
  }
  template <typename T>
  void PutValue(const T& v) {
    Put(&v, sizeof(T));
  }
  static constexpr std::size_t kFirstBuffer = 4096;
  std::size_t ReadLength();
  void PutLength(std::size_t n);
  std::string scratch_;  // the code-page bytes of the text at hand
  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  mutable std::vector<std::uint8_t> out_;  // written bytes in [0, used_)
  std::size_t used_ = 0;
  bool storing_;
};

// Streams an array of records (each with Serialize(Archive&)): its count, then every element.
template <typename T>
void SerializeArray(Archive& ar, std::vector<T>& items, std::size_t minElementSize = 1) {
  const std::size_t n = ar.Count(items.size(), minElementSize);
  if (ar.IsLoading()) {
    items.clear();
    items.resize(n);
  }
  for (auto& item : items) item.Serialize(ar);
}

void SerializeTexts(Archive& ar, std::vector<std::string>& texts);

}  // namespace utilnet
