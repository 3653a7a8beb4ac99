#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "persist/document_json.h"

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
    text = DocumentToJson(doc).dump(1, '\t') + "\n";
  } catch (const nlohmann::json::exception& e) {
    // Texts that are not UTF-8 cannot go into the file; better to refuse than to write them changed.
    SetError(error, "cannot save " + path.string() + ": " + e.what());
    return false;
  }
  std::filesystem::path temp = path;
  temp += ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "cannot write " + path.string() + ": " + std::strerror(errno));
    return false;
  }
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
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    SetError(error, "cannot read " + path.string());
    return std::nullopt;
  }
  try {
    const nlohmann::json json = nlohmann::json::parse(buffer.str());
    Document doc = DocumentFromJson(json);
    doc.path = path.string();
    return doc;
  } catch (const nlohmann::json::parse_error& e) {
    SetError(error, path.string() + " is damaged (not valid JSON): " + e.what());
  } catch (const FileError& e) {
    SetError(error, "cannot read " + path.string() + ": " + e.what());
  }
  return std::nullopt;
}

}  // namespace host
