#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qvbcalc {

// The one text file that the line commands keep open between calculations: read line by line, or
// written line by line. Bytes are Windows-1251, one per character; lines end with CR LF.
class LineFile {
 public:
  enum class Mode { Closed, Read, Write };

  Mode mode() const { return mode_; }
  bool IsOpen() const { return mode_ != Mode::Closed; }

  // False when a file is already open or this one cannot be opened.
  bool OpenRead(std::string_view path);
  // Creates or empties the file, or (append) writes at the end of it, creating it when missing.
  bool OpenWrite(std::string_view path, bool append);

  // The next line (UTF-8) without its end (CR LF, CR or LF); nothing at the end of the file or
  // when no file is open for reading.
  std::optional<std::string> ReadLine();
  // Writes the text as it stands; false when no file is open for writing or a character has no
  // place in Windows-1251.
  bool Write(std::string_view utf8);

  // True when the read position is at the end (a file being written always is); nothing when
  // closed.
  std::optional<bool> AtEnd() const;
  // Length in bytes; nothing when closed.
  std::optional<std::uint64_t> Length() const;

  void Close();

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  Mode mode_ = Mode::Closed;
  std::string bytes_;  // the file being read
  std::size_t position_ = 0;
  std::unique_ptr<std::FILE, FileCloser> out_;
  std::uint64_t written_ = 0;
};

}  // namespace qvbcalc
