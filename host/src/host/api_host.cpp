/*
 * Answers calls about the running host, mostly by reading and writing the shared session, and
 * converts paths through the platform and persist helpers. Result code, task access, background
 * colour and translations live in that session, so a value set through one call is what later
 * calls read back. NewIdentity alone keeps state of its own, in function statics that last as long
 * as the process.
 */
#include <cstring>
#include <random>
#include <algorithm>
#include <filesystem>

#include "host/api_model.h"
#include "host/persist/portable_paths.h"
#include "hostapi/host.h"
#include "ui/driver.h"
#include "platform/codepage.h"
#include "platform/help.h"
#include "platform/paths.h"

namespace dt {
namespace {

// The one window the reference host pretends to have.
constexpr int kMainWindow = 0x10010;

}  // namespace

int MainWindow() { return kMainWindow; }

void EnableTaskAccess(int on) { api::Session().taskAccess = on != 0; }

bool TaskAccessEnabled() { return api::Session().taskAccess; }

// The return value tells whether the text was in the table. On a miss out still receives the text
// itself, and with size 0 or less out is empty even on a hit.
bool ConvertLibText(const std::string& text, std::string& out, int size) {
  const auto& table = api::Session().translations;
  auto it = table.find(text);
  const bool converted = it != table.end();
  const std::string& result = converted ? it->second : text;
  // size counts Windows-1251 bytes with the terminating zero, as a fixed buffer does.
  out = size > 0 ? platform::TruncateUtf8ForCp1251(result, static_cast<std::size_t>(size - 1)) : std::string();
  return converted;
}

std::string FullPathOf(int folderKind, const std::string& name) { return platform::FullPath(folderKind, name); }

std::string RelativePathOf(int folderKind, const std::string& path) {
  const std::string folder = platform::Folder(folderKind);
  if (path.empty() || folder.empty()) return {};
  const std::filesystem::path full(platform::NormalizePath(path));
  // lexically_relative compares spellings only, so neither path has to exist; it gives an empty
  // path when the roots differ.
  std::string relative = full.lexically_relative(std::filesystem::path(platform::NormalizePath(folder))).string();
  if (relative.empty()) relative = full.string();  // another root: nothing to climb
  std::replace(relative.begin(), relative.end(), '/', '\\');
  return relative;
}

std::string KeptLibsPath(const std::string& path) {
  return host::persist::PortableLibrary(path);
}

std::string LibsPathHere(const std::string& kept) {
  const std::string here = host::persist::InstalledLibrary(kept);
  // An absolute result needs no search; only a relative name is looked for in the libs folder.
  if (here.empty() || platform::IsAbsolutePath(here)) return here;
  // A name the libs folder does not hold stays as it was kept.
  const std::string inLibs = platform::ResolvePath(platform::FullPath(platform::kLibsFolder, here));
  return inLibs.empty() ? kept : inLibs;
}

int BackgroundColor() { return api::Session().backgroundColor; }

void NewIdentity(unsigned char* bytes16) {
  static std::mt19937_64 random{std::random_device{}()};
  static std::mt19937_64 scripted;
  static std::size_t scriptedFrom = 0;
  ui::Driver& driver = ui::TheDriver();
  std::mt19937_64* engine = &random;
  if (driver.Scripted()) {
    // A new script starts the repeatable sequence again.
    const std::size_t mark = driver.Pending() + 1;
    // The added 1 keeps the mark above zero, so zero can mean that no script has run yet. An equal
    // or lower mark carries the sequence on; a higher one, say 8 after 3, restarts it from the
    // fixed seed.
    if (scriptedFrom == 0 || mark > scriptedFrom) scripted.seed(0x5EED1D);
    scriptedFrom = mark;
    engine = &scripted;
  }
  // The caller's buffer must hold 16 bytes, filled by two draws of 8 bytes each.
  const std::uint64_t a = (*engine)(), b = (*engine)();
  std::memcpy(bytes16, &a, 8);
  std::memcpy(bytes16 + 8, &b, 8);
}

int ResultCode() { return api::Session().resultCode; }

void ResetResultCode() { api::Session().resultCode = 0; }

void SetResultCode(int code) { api::Session().resultCode = code; }

// Help is recorded, never shown.
void HelpRequest(const std::string& file, int command, int topic) {
  platform::ShowHelp(file, static_cast<std::uint32_t>(command), static_cast<std::uint32_t>(topic));
}

}  // namespace dt
