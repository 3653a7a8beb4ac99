#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The class library's binary archive, as the libraries' settings, style files and stored blocks keep
// it: little-endian numbers, counts of 16 bits (0xFFFF, then 32 bits), texts with a length prefix
// (one byte; 0xFF and 16 bits; 0xFF 0xFFFF and 32 bits; 0xFF 0xFFFF 0xFFFFFFFF and 64 bits) in
// Windows-1251 on disk and UTF-8 in memory. The wide form (0xFF 0xFFFE, then a length in UTF-16
// units) is read, never written.

namespace libkit {

class ArchiveWriter {
 public:
  void Byte(std::uint8_t value) { data_.push_back(value); }
  void U16(std::uint16_t value) { Le(value, 2); }
  void U32(std::uint32_t value) { Le(value, 4); }
  void Int(std::int32_t value) { Le(static_cast<std::uint32_t>(value), 4); }
  void U64(std::uint64_t value) { Le(value, 8); }
  void Real(double value);
  void Count(std::size_t count);
  void Text(std::string_view utf8);
  void Bytes(const void* data, std::size_t size);

  const std::vector<std::uint8_t>& Data() const { return data_; }
  std::size_t Size() const { return data_.size(); }
  // What was written, moved out (the writer starts empty again).
  std::vector<std::uint8_t> Take() { return std::move(data_); }

 private:
  void Le(std::uint64_t value, int bytes);
  std::vector<std::uint8_t> data_;
};

// Reads with every length held against the bytes left: a read past the end, or a length the bytes
// cannot hold, fails with its reason, and every later read fails too (the values read stay as they
// were).
class ArchiveReader {
 public:
  // Over bytes that outlive the reader.
  explicit ArchiveReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}
  explicit ArchiveReader(std::string_view bytes)
      : in_(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) {}
  // Over bytes of its own.
  explicit ArchiveReader(std::vector<std::uint8_t>&& owned) : owned_(std::move(owned)), in_(owned_) {}
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  bool Byte(std::uint8_t& value) { return Take(&value, 1); }
  bool U16(std::uint16_t& value);
  bool U32(std::uint32_t& value);
  bool Int(std::int32_t& value);
  bool U64(std::uint64_t& value);
  bool Real(double& value);
  bool Count(std::uint32_t& count);
  // Any of the narrow prefixes, or the wide form, which is taken as the code page holds it (a
  // character the code page lacks would not survive the next save either).
  bool Text(std::string& utf8);
  bool Bytes(void* data, std::size_t size) { return Take(data, size); }
  // The next bytes in place, valid while the bytes are.
  bool View(std::size_t size, std::string_view& view);

  bool Ok() const { return why_.empty(); }
  // Why the first failed read failed; empty while none did.
  const std::string& Why() const { return why_; }
  std::size_t Offset() const { return at_; }
  // Bytes not read yet; 0 once a read failed.
  std::size_t Left() const { return Ok() ? in_.size() - at_ : 0; }
  // Fails the reading with a reason of the caller's (a value the bytes hold but the record refuses).
  bool Fail(const char* why);

 private:
  bool Take(void* into, std::size_t size);
  bool Le(std::uint64_t& value, int bytes);
  bool Length(std::uint64_t& length, bool& wide);
  std::vector<std::uint8_t> owned_;
  std::span<const std::uint8_t> in_;
  std::size_t at_ = 0;
  std::string why_;
};

}  // namespace libkit
