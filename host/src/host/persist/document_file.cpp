#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/files.h"
#include "host/persist/document_json.h"
#include "host/persist/json_text.h"
#include "host/persist/json_writer.h"

namespace host {
namespace {

void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool SaveDocumentFile(const Document& doc, const std::filesystem::path& path, std::string* error) {
  std::string text;
  try {
    text = DocumentText(doc);
    text += '\n';
  } catch (const persist::JsonWriteError& e) {
    // Texts that are not UTF-8 cannot go into the file; better to refuse than to write them changed.
    SetError(error, "cannot save " + path.string() + ": " + e.what());
    return false;
  }
  // The temporary file is made new (never an existing file or a planted link) beside the target, so
  // the rename is atomic; under a short name where the target's is too long to carry its marks.
  std::string temp;
  const int fd = platform::OpenTemporaryBeside(path.parent_path().string(), path.filename().string(), temp, {});
  if (fd < 0) {
    SetError(error, "cannot write " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    const int e = written && closed ? errno : savedErrno;
    ::unlink(temp.c_str());
    SetError(error, "cannot write " + path.string() + ": " + std::strerror(e));
    return false;
  }
  return true;
}

std::optional<Document> LoadDocumentFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, "cannot open " + path.string());
    return std::nullopt;
  }
  // Read in one copy: a large document's text is tens of megabytes.
  std::string text;
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(path, sizeError);
  if (!sizeError) text.reserve(static_cast<std::size_t>(size));
  std::array<char, 1 << 16> block;
  while (in.read(block.data(), block.size()) || in.gcount() > 0) text.append(block.data(), static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    SetError(error, "cannot read " + path.string());
    return std::nullopt;
  }
  auto doc = ParseDocumentText(text, error);
  if (!doc) {
    if (error) *error = path.string() + " is damaged: " + *error;
    return std::nullopt;
  }
  doc->path = path.string();
  return doc;
}

std::optional<Document> ParseDocumentText(std::string_view text, std::string* error) {
  try {
    return DocumentFromTree(persist::JsonTree(text));
  } catch (const persist::JsonTextError& e) {
    SetError(error, e.what());
  } catch (const FileError& e) {
    SetError(error, e.what());
  }
  return std::nullopt;
}

}  // namespace host
