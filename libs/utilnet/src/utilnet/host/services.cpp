/*
 * Supplies the library's texts, paths, help, message boxes and small conversions. File and folder
 * names come from the string table through LoadStr, whose cache is the state kept here between
 * calls. ShowingErrors catches what a step throws and reports it, a COM error by way of
 * ShowComError, and both end in LibMessage, which turns the host's task access off while the box
 * is open.
 */
#include "utilnet/host/services.h"

#include "hostapi/processes.h"

#include <cmath>
#include <fstream>
#include <map>

#include "utilnet/host/string_ids.h"
#include "utilnet/host/string_table.h"
#include "hostapi/host.h"
#include "libkit/library_dir.h"
#include "platform/module.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "ui/messagebox.h"

namespace utilnet {
namespace {

constexpr int kHelpTopicCommand = 1;  // show a topic by number
constexpr const char* kMessageCaption = "Сообщение библиотеки";

std::map<int, std::string>& StringCache() {
  static std::map<int, std::string> cache;
  return cache;
}

}  // namespace

// The cache has no lock, so calls must not run on two threads at once.
std::string LoadStr(int id) {
  auto& cache = StringCache();
  if (const auto it = cache.find(id); it != cache.end()) return it->second;
  if (id == 0) return {};
  const char* text = StringResource(id);
  if (!text || !*text) return {};  // a missing string is asked for again next time
  return cache.emplace(id, text).first->second;
}

std::string GetHostPath(const std::string& name, int kind) {
  const std::string path = dt::FullPathOf(kind, name);
  // An empty name asks for the folder itself, and only then is a separator added.
  return name.empty() ? platform::IncludeTrailingPathDelimiter(path) : path;
}

std::string GetHostPath(int stringId, int kind) { return GetHostPath(LoadStr(stringId), kind); }

std::string LibraryFile(const std::string& name) { return libkit::GetLibraryDir() + name; }

// The trailing separator has to go first, or ExtractFileDir would strip just that and answer the
// library's own folder. "C:\Host\Libs\Net\" gives "C:\Host\Libs\".
std::string LibsFolder() {
  return platform::IncludeTrailingPathDelimiter(
      platform::ExtractFileDir(platform::ExcludeTrailingPathDelimiter(libkit::GetLibraryDir())));
}

std::string LibraryModulePath() {
  constexpr int kSystemFolder = 0;
  // The address of this function identifies the module, whatever its file is called.
  const std::string full = platform::ModulePathOf(reinterpret_cast<const void*>(&LibraryModulePath));
  const std::string relative = dt::RelativePathOf(kSystemFolder, full);
  // A relative path starting with a dot, such as "..\Libs\x", leads out of the system folder, so
  // the full path is used instead.
  return !relative.empty() && relative.front() != '.' ? relative : full;
}

std::string GetHelpPath() { return LibsFolder() + LoadStr(ids::kHelpFolder) + LoadStr(ids::kHelpFile); }

bool ShowHelpTopic(int topic) {
  dt::HelpRequest(GetHelpPath(), kHelpTopicCommand, topic);
  return true;
}

int LibMessage(const std::string& text, unsigned type) {
  if (text.empty()) return 0;
  // Access is turned back on only if it was on at entry, so a message shown while a caller holds
  // it off leaves it off.
  const bool disable = dt::TaskAccessEnabled();
  if (disable) dt::EnableTaskAccess(0);
  const int button = ui::MessageBox(dt::MainWindow(), text, kMessageCaption, type);
  if (disable) dt::EnableTaskAccess(1);
  return button;
}

int LibMessageId(int id, unsigned type) { return LibMessage(LoadStr(id), type); }

// The texts come from the table below and not from the system, so they do not change with its
// language.
std::string ComErrorText(dt::com::HResult code) {
  struct Known {
    std::uint32_t code;
    const char* text;
  };
  static constexpr Known kKnown[] = {
      {0x80004001u, "Не реализовано."},
      {0x80004002u, "Интерфейс не поддерживается."},
      {0x80004003u, "Недопустимый указатель."},
      {0x80004004u, "Операция прервана."},
      {0x80004005u, "Неопознанная ошибка."},
      {0x8000FFFFu, "Непредвиденная ошибка."},
      {0x80070005u, "Отказано в доступе."},
      {0x80070006u, "Неверный дескриптор."},
      {0x8007000Eu, "Недостаточно памяти для завершения операции."},
      {0x80070057u, "Параметр задан неверно."},
      {0x80020003u, "Элемент не найден."},
      {0x80020005u, "Несоответствие типов."},
      {0x8002000Eu, "Недопустимое число параметров."},
  };
  const auto value = static_cast<std::uint32_t>(code);
  for (const Known& known : kKnown)
    if (known.code == value) return known.text;
  return platform::Sprintf("Неизвестная ошибка 0x%08X", value);
}

void ShowComError(const dt::com::ComError& error) {
  const auto code = static_cast<std::uint32_t>(error.Code());
  std::string text = platform::Sprintf("Ошибка COM 0x%08X: %s", code, ComErrorText(error.Code()));
  if (!error.Source().empty()) text += "\nИсточник: " + error.Source();
  if (!error.Description().empty()) text += "\nОписание: " + error.Description();
  text += "\nИнтерфейс: " + error.InterfaceId();
  LibMessage(text, ui::MB_ICONERROR);
}

// The COM handler stands first to keep the error's details. Something thrown that is neither a
// ComError nor a std::exception passes through to the caller.
bool ShowingErrors(const std::function<bool()>& step) {
  try {
    return step();
  } catch (const dt::com::ComError& error) {
    ShowComError(error);
  } catch (const std::exception& error) {
    LibMessage(error.what(), ui::MB_ICONERROR);
  }
  return false;
}

std::string LineStateName(int state) {
  // The state is an offset from the first id: 2 reads string 15332, while 7 or -1 falls back to
  // state 0 and string 15330.
  return LoadStr(ids::kStateDesigned + (state >= 1 && state <= 3 ? state : 0));
}

// An unknown name answers 0, which cannot be told apart from the first state's own name.
int LineStateFromName(const std::string& name) {
  for (int state = 0; state <= 3; ++state) {
    if (name == LoadStr(ids::kStateDesigned + state)) return state;
  }
  return 0;
}

bool FileExists(const std::string& text) {
  std::string path = text;
  // "a.lib|3" is tested as "a.lib", but a text starting with the bar is kept whole.
  if (const auto bar = path.find('|'); bar != std::string::npos && bar >= 1) path.resize(bar);
  const std::string real = platform::ResolvePath(path);
  // Folders are ruled out beforehand because on some systems a stream opens one without an error.
  if (real.empty() || platform::DirectoryExists(real)) return false;
  return std::ifstream(real, std::ios::binary).good();
}

bool IsCtrlDown() { return dt::HostKeyDown(dt::kHostKeyCtrl); }

double RadToDeg(double x) { return x / 3.141592653589793 * 180; }

double ParseReal(std::string_view text) {
  std::string copy(text);
  if (const auto comma = copy.find(','); comma != std::string::npos) copy[comma] = '.';
  double value = 0;
  platform::ParseLeadingDouble(copy, value);
  return value;
}

// The step must not be zero. With step 5, 7 has quotient 1.4 and gives 5, while 7.5 has 1.5 and
// gives 10. A negative quotient has a fraction of zero or below and so takes the floor: -6 has
// -1.2 and gives -10.
double RoundToStep(double value, double step) {
  double q = value / step;
  const double f = q - std::trunc(q);  // keeps the sign of q
  // A half step a mirror or a turn left a hair short is still a half: a bill keeps its rows.
  constexpr double kCoordinateNoise = 1e-9;
  q = f < 0.5 - kCoordinateNoise ? std::floor(q) : std::ceil(q);
  return step * q;
}

// A text without a bar gives an empty result, not the whole text.
std::string TextBeforeBar(const std::string& text) {
  const auto bar = text.find('|');
  return bar == std::string::npos ? std::string() : text.substr(0, bar);
}

void StripPrefix(std::string& text, const std::string& prefix) {
  if (text.compare(0, prefix.size(), prefix) == 0) text.erase(0, prefix.size());
}

}  // namespace utilnet
