#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace roda {

// The class library's binary archive: little-endian 32-bit integers and IEEE doubles, counts and
// strings with their length prefixes. Strings are UTF-8 in memory and Windows-1251 on disk.
class ArchiveWriter {
 public:
  void Int(std::int32_t value);
  void Real(double value);
  void Count(std::uint32_t count);
  void Text(std::string_view utf8);
  void Bytes(const void* data, std::size_t size);
  const std::vector<std::uint8_t>& Data() const { return data_; }

 private:
  std::vector<std::uint8_t> data_;
};

// Reads an archive with every length checked: a read past the end, or a length the data cannot hold,
// fails and every later read fails too (the values read stay as they were).
class ArchiveReader {
 public:
  explicit ArchiveReader(std::vector<std::uint8_t> data) : data_(std::move(data)) {}
  bool Int(std::int32_t& value);
  bool Real(double& value);
  bool Count(std::uint32_t& count);
  // Any of the three narrow prefixes, or the wide form (0xFF, 0xFFFE, then a length in characters),
  // which is converted.
  bool Text(std::string& utf8);
  bool Bytes(void* data, std::size_t size);
  bool Ok() const { return ok_; }
  std::size_t Offset() const { return offset_; }
  // Bytes not read yet; 0 once a read failed.
  std::size_t Left() const { return ok_ ? data_.size() - offset_ : 0; }

 private:
  bool Take(void* into, std::size_t size);
  bool Length(std::uint32_t& length, bool& wide);
  std::vector<std::uint8_t> data_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

}  // namespace roda
