#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "libkit/archive.h"
#include "utilnet/settings/short_text.h"

// The class library's archive as the settings file and the stored blocks use it (the format is the
// shared library's), with one-byte flags on top. One object reads or writes, as its direction says, so
// each record streams its members in one function for both; a failed read raises ArchiveError.

namespace utilnet {

// A read that ran past the end or met a coding that cannot be decoded.
class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Archive {
 public:
  // A reading archive over the bytes (which must outlive it).
  explicit Archive(std::span<const std::uint8_t> bytes) : in_(std::in_place, bytes) {}
  explicit Archive(std::vector<std::uint8_t>&&) = delete;  // the bytes would be gone before the reads
  // A writing archive; Bytes() gives what was written.
  Archive() = default;

  bool IsStoring() const { return !in_; }
  bool IsLoading() const { return in_.has_value(); }
  std::size_t Left() const { return in_ ? in_->Left() : 0; }
  const std::vector<std::uint8_t>& Bytes() const { return out_.Data(); }
  // What was written, moved out (the archive is spent).
  std::vector<std::uint8_t> TakeBytes() { return out_.Take(); }

  void Int(std::int32_t& v);
  void U16(std::uint16_t& v);
  void U32(std::uint32_t& v);
  void Byte(std::uint8_t& v);
  void Real(double& v);
  // 0 or 1 written; any non-zero byte reads as true.
  void Flag(bool& v);
  // A byte flag kept as 0/1 in a byte member.
  void FlagByte(std::uint8_t& v);
  void Text(std::string& utf8);
  void Text(ShortText& utf8);
  // Writes a text (a storing archive only).
  void PutText(std::string_view utf8) { out_.Text(utf8); }
  // An element count. On reading, a count that the bytes left cannot hold (every element takes at
  // least `minElementSize` bytes) fails before anything is allocated.
  std::size_t Count(std::size_t n, std::size_t minElementSize = 1);

  // Writes/reads raw bytes (reading fails past the end).
  void RawBytes(void* data, std::size_t n);
  // The next n bytes read in place, valid while the bytes are (reading fails past the end).
  std::string_view View(std::size_t n);

  // A value's bytes as the machine holds them.
  template <typename T>
  void Raw(T& v) {
    RawBytes(&v, sizeof(T));
  }

 private:
  // Raises the reader's failure, if it failed.
  void Check() const;
  libkit::ArchiveWriter out_;
  std::optional<libkit::ArchiveReader> in_;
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
