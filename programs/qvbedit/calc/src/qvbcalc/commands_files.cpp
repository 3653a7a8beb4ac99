#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "qvbcalc/commands.h"
#include "qvbcalc/cp1251.h"
#include "platform/file_attributes.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "qvb/system_formats.h"
#include "qvbcalc/failure.h"
#include "qvbcalc/numbers.h"
#include "qvbcalc/texts.h"

namespace qvbcalc {
namespace {

constexpr const char* kLineEnd = "\r\n";

[[noreturn]] void Fail(const char* what) { throw CalcFailure(what); }

void CheckPathLength(const std::string& utf8) {
  if (U32(utf8).size() > static_cast<std::size_t>(kMaxTextLength)) Fail("text too long");
}

void OpenForWriting(CommandRun& run, bool append) {
  const std::string path = run.Next().value_or("");
  run.result() = kNotDone;
  if (!run.state.lineFile.OpenWrite(path, append)) Fail("cannot open");
  run.result() = kDone;
}

void WriteLine(CommandRun& run, bool quoted) {
  std::string text = run.Next().value_or("");
  if (quoted) text = "\"" + text + "\"";
  run.result() = kNotDone;
  if (!run.state.lineFile.Write(text + kLineEnd)) Fail("cannot write");
  run.result() = kDone;
}

// The folder part of a path as written, with its separator ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

}  // namespace

void Open(CommandRun& run) {
  const std::string path = run.Next().value_or("");
  run.result() = kNotDone;
  if (!run.state.lineFile.OpenRead(path)) Fail("cannot open");
  run.result() = kDone;
}

void Append(CommandRun& run) { OpenForWriting(run, true); }
void Save(CommandRun& run) { OpenForWriting(run, false); }

void Read(CommandRun& run) {
  run.result() = kEmptyTextForm;
  const std::optional<std::string> line = run.state.lineFile.ReadLine();
  if (!line) Fail("nothing to read");
  CheckPathLength(*line);
  run.result() = TextForm(*line);
}

void Write(CommandRun& run) { WriteLine(run, false); }
void WriteQuoted(CommandRun& run) { WriteLine(run, true); }

void Eof(CommandRun& run) {
  run.result() = kNotDone;
  const std::optional<bool> end = run.state.lineFile.AtEnd();
  if (!end) Fail("no file");
  run.result() = *end ? kTrue : kFalse;
}

void Lof(CommandRun& run) {
  run.result() = kNotDone;
  const auto length = run.state.lineFile.Length();
  if (!length) Fail("no file");
  run.result() = WriteNumber(static_cast<double>(*length));
}

void Close(CommandRun& run) {
  run.state.lineFile.Close();
  run.result() = kDone;
}

void OpenWhole(CommandRun& run) {
  const std::string path = run.Next().value_or("");
  run.result() = kEmptyTextForm;
  std::string bytes;
  if (path.empty() || !platform::ReadFile(path, bytes)) Fail("cannot read");
  const std::string text = FromBytes(bytes);
  CheckPathLength(text);
  run.result() = TextForm(text);
}

void SaveWhole(CommandRun& run) {
  const std::string path = run.Next().value_or("");
  const std::string text = run.Next().value_or("");
  run.result() = kNotDone;
  std::string bytes;
  if (path.empty() || !ToBytes(text + kLineEnd, bytes)) Fail("cannot write");
  if (!platform::WriteFileAtomic(platform::ResolvePathForWrite(path), bytes)) Fail("cannot write");
  run.result() = kDone;
}

void FileLength(CommandRun& run) {
  const std::string path = run.Next().value_or("");
  run.result() = kNotDone;
  const auto size = platform::FileSize(path);
  if (!size) Fail("no file");
  run.result() = WriteNumber(static_cast<double>(*size));
}

void FileDate(CommandRun& run) {
  const std::string path = run.Next().value_or("");
  run.result() = kEmptyTextForm;
  const auto time = platform::FileModificationTime(path);
  if (!time) Fail("no file");
  run.result() = TextForm(qvb::FormatDateTime(*time));
}

void Attributes(CommandRun& run) {
  const std::string path = run.Next().value_or("");
  run.result() = kNotDone;
  const auto bits = platform::FileAttributes(path);
  if (!bits) Fail("no file");
  run.result() = WriteNumber(*bits);
}

void SetAttributes(CommandRun& run) {
  const std::string path = run.Next().value_or("");
  const std::optional<std::string> bits = run.Next();
  const int value = bits ? RoundToWidth(ReadNumber(*bits), 32) : 0;
  run.result() = kNotDone;
  if (value < 0 || !platform::SetFileAttributes(path, static_cast<unsigned>(value))) Fail("attributes");
  run.result() = kDone;
}

void Kill(CommandRun& run) {
  const std::string path = run.Next().value_or("");
  run.result() = kNotDone;
  const std::vector<std::string> names = platform::FindEntries(path, 0);
  if (path.empty() || names.empty()) Fail("nothing matches");
  const std::string folder = FolderOf(path);
  for (const std::string& name : names) {
    if (!platform::DeleteFile(folder + name)) Fail("cannot delete");
  }
  run.result() = kDone;
}

void Rename(CommandRun& run) {
  const std::string from = run.Next().value_or("");
  const std::optional<std::string> to = run.Next();
  run.result() = kNotDone;
  if (!to) return;
  const std::string source = platform::ResolvePath(from);
  // Windows renames only onto a free name.
  if (source.empty() || platform::FileExists(*to) || platform::DirectoryExists(*to)) Fail("rename");
  if (std::rename(source.c_str(), platform::ResolvePathForWrite(*to).c_str()) != 0) Fail("rename");
  run.result() = kDone;
}

void Copy(CommandRun& run) {
  const std::string from = run.Next().value_or("");
  const std::optional<std::string> to = run.Next();
  run.result() = kNotDone;
  if (!to) return;
  if (!platform::CopyFile(from, platform::ResolvePathForWrite(*to), false)) Fail("copy");
  run.result() = kDone;
}

void MakeDir(CommandRun& run) {
  const std::string path = run.Next().value_or("");
  run.result() = kNotDone;
  const std::string real = platform::ResolvePathForWrite(path);
  if (path.empty() || platform::FileExists(path) || platform::DirectoryExists(path) ||
      ::mkdir(real.c_str(), 0777) != 0) {
    Fail("mkdir");
  }
  run.result() = kDone;
}

void RemoveDir(CommandRun& run) {
  const std::string path = run.Next().value_or("");
  run.result() = kNotDone;
  const std::string real = platform::ResolvePath(path);
  if (real.empty() || ::rmdir(real.c_str()) != 0) Fail("rmdir");
  run.result() = kDone;
}

void ListDir(CommandRun& run) {
  const std::string pattern = run.Next().value_or("");
  const std::optional<std::string> mask = run.Next();
  const int bits = mask ? RoundToWidth(ReadNumber(*mask), 32) : 0;
  run.result() = kEmptyTextForm;
  if (pattern.empty() || bits < 0) return;
  std::string list;
  for (const std::string& name : platform::FindEntries(pattern, static_cast<unsigned>(bits))) {
    list += name + "|";
  }
  CheckPathLength(list);
  if (!list.empty()) run.result() = TextForm(list);
}

void ProgramPath(CommandRun& run) {
  run.result() = TextForm(platform::ExtractFileDir(platform::ExecutablePath()) + "\\");
}

}  // namespace qvbcalc
