#include "platform/program_start.h"

#include "platform/codepage.h"
#include "platform/paths.h"

namespace platform {
namespace {

struct Records {
  std::vector<ProgramStart> starts;
  std::vector<KeySend> keys;
  int active = 0;
  int lastId = 996;  // ids as Windows hands them out: multiples of four
};

Records& Get() {
  static Records records;
  return records;
}

// The program of a command line: the first quoted text, else the text up to the first blank.
std::string ProgramOf(std::string_view commandLine) {
  std::size_t from = commandLine.find_first_not_of(' ');
  if (from == std::string_view::npos) return {};
  if (commandLine[from] == '"') {
    const std::size_t end = commandLine.find('"', from + 1);
    return std::string(commandLine.substr(from + 1, end == std::string_view::npos
                                                        ? std::string_view::npos
                                                        : end - from - 1));
  }
  const std::size_t end = commandLine.find(' ', from);
  return std::string(commandLine.substr(
      from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

std::string TitleOf(std::string_view commandLine) {
  const std::string name = ExtractFileName(ProgramOf(commandLine));
  return ChangeFileExt(name, "");
}

}  // namespace

int StartProgram(std::string_view commandLine, int showCode) {
  Records& r = Get();
  r.lastId += 4;
  r.starts.push_back(ProgramStart{r.lastId, std::string(commandLine), showCode, TitleOf(commandLine)});
  return r.lastId;
}

const std::vector<ProgramStart>& ProgramStartLog() { return Get().starts; }

bool ActivateProgram(int processId) {
  Records& r = Get();
  for (const ProgramStart& s : r.starts) {
    if (s.processId == processId && processId != 0) {
      r.active = processId;
      return true;
    }
  }
  return false;
}

bool ActivateProgram(std::string_view title) {
  Records& r = Get();
  if (title.empty()) return false;
  for (const ProgramStart& s : r.starts) {
    if (EqualsNoCase(s.title, title)) {
      r.active = s.processId;
      return true;
    }
  }
  const std::string lower = ToLowerUtf8(title);
  for (const ProgramStart& s : r.starts) {
    if (ToLowerUtf8(s.title).starts_with(lower)) {
      r.active = s.processId;
      return true;
    }
  }
  return false;
}

int ActiveProgram() { return Get().active; }

bool SendKeys(std::string_view keys, bool wait) {
  Get().keys.push_back(KeySend{std::string(keys), wait});
  return true;
}

const std::vector<KeySend>& KeySendLog() { return Get().keys; }

void ClearProgramRecords() {
  Records& r = Get();
  r.starts.clear();
  r.keys.clear();
  r.active = 0;
}

}  // namespace platform
