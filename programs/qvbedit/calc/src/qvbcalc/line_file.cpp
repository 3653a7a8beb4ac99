#include "qvbcalc/line_file.h"

#include "qvbcalc/cp1251.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qvbcalc {

bool LineFile::OpenRead(std::string_view path) {
  if (IsOpen()) return false;
  std::string bytes;
  if (path.empty() || !platform::ReadFile(path, bytes)) return false;
  bytes_ = std::move(bytes);
  position_ = 0;
  mode_ = Mode::Read;
  return true;
}

bool LineFile::OpenWrite(std::string_view path, bool append) {
  if (IsOpen() || path.empty()) return false;
  const std::string real = platform::ResolvePathForWrite(path);
  std::FILE* f = std::fopen(real.c_str(), append ? "ab" : "wb");
  if (!f) return false;
  out_.reset(f);
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  written_ = size > 0 ? static_cast<std::uint64_t>(size) : 0;
  mode_ = Mode::Write;
  return true;
}

std::optional<std::string> LineFile::ReadLine() {
  if (mode_ != Mode::Read || position_ >= bytes_.size()) return std::nullopt;
  const std::size_t end = bytes_.find_first_of("\r\n", position_);
  std::string line = bytes_.substr(position_, end == std::string::npos ? end : end - position_);
  position_ = end == std::string::npos ? bytes_.size() : end + 1;
  if (end != std::string::npos && bytes_[end] == '\r' && position_ < bytes_.size() &&
      bytes_[position_] == '\n') {
    ++position_;
  }
  return FromBytes(line);
}

bool LineFile::Write(std::string_view utf8) {
  if (mode_ != Mode::Write) return false;
  std::string bytes;
  if (!ToBytes(utf8, bytes)) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), out_.get()) != bytes.size() ||
      std::fflush(out_.get()) != 0) {
    return false;
  }
  written_ += bytes.size();
  return true;
}

std::optional<bool> LineFile::AtEnd() const {
  if (mode_ == Mode::Closed) return std::nullopt;
  return mode_ == Mode::Write || position_ >= bytes_.size();
}

std::optional<std::uint64_t> LineFile::Length() const {
  if (mode_ == Mode::Closed) return std::nullopt;
  return mode_ == Mode::Write ? written_ : bytes_.size();
}

void LineFile::Close() {
  out_.reset();
  bytes_.clear();
  position_ = 0;
  written_ = 0;
  mode_ = Mode::Closed;
}

}  // namespace qvbcalc
