/*
 * Settles where calculation results are written and tells the user how a calculation ended. The
 * folder functions share WritesInRun, which resolves links before it tests a path, so a link
 * inside the run that leads elsewhere counts as outside. ChooseResultFolder reuses or creates a
 * folder and falls back on ReportUnwritten when creation fails.
 */
#include "dadezuvo/pointcalc/point_run.h"

#include <filesystem>

#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "platform/paths.h"
#include "platform/run_folders.h"
#include "dadezuvo/pointcalc/point_method.h"
#include "dadezuvo/pointcalc/result_folder.h"

namespace dadezuvo {

namespace {

constexpr int kTextAllBelow = 9325;
constexpr int kTextCaption = 9095;
constexpr int kTextReplaceFolder = 9326, kTextResultFolder = 9327;
constexpr int kTextCannotWrite = 9401;
constexpr const char* kUnknownError = "Ошибка 516";

bool FolderExists(const std::string& folder) {
  std::error_code ec;
  const std::string resolved = platform::ResolvePath(folder);
  return !resolved.empty() && std::filesystem::is_directory(resolved, ec);
}

// A folder whose files land in the run's folders: every link on the way followed, the folder's own too.
bool WritesInRun(const std::string& folder) {
  // A file name is joined on so that the test covers a path within the folder, not just the folder
  // itself.
  return platform::InsideRunFolders(platform::JoinPath(platform::ResolvePathForWrite(folder), "_"));
}

// A folder that cannot take the results: there already, or leading out of the run.
bool FolderTaken(const std::string& folder) { return FolderExists(folder) || !WritesInRun(folder); }

}  // namespace

int PointProgressSteps(const CParamCalc& params, const CCalcOptions& options) {
  // With nCountRow 10 a surface takes 13 steps. Ceiling and walls on give 13 + 13 + 52 = 78,
  // created documents add 2 + 2 + 8 = 12, and the closing step makes 91.
  const int perSurface = params.nCountRow + 3;
  int n = perSurface + (options.bTop ? perSurface : 0) + (options.bWall ? 4 * perSurface : 0);
  if (options.bCreateDoc) n += 2 + (options.bTop ? 2 : 0) + (options.bWall ? 8 : 0);
  return n + 1;
}

void ReportPointResult(int code, bool allBelow) {
  if (code > 0) return;
  if (code == kPointNoLamps && allBelow) appbase::ShowHostMessage(kTextAllBelow);
  if (const int text = PointErrorTextId(code)) appbase::ShowHostMessage(text);
  else appbase::ShowWarning(kUnknownError);
}

std::string ResultBaseInRun(const std::string& base) {
  if (WritesInRun(base)) return base;
  const std::string kept =
      platform::KeptInRunFolders(platform::ExcludeTrailingPathDelimiter(platform::ResolvePathForWrite(base)));
  // Tested again because the name under the run's folder may itself be a link leading out.
  if (WritesInRun(kept)) return kept + "/";
  return platform::RunFolders().front() + "/";
}

std::string ChooseResultFolder(const std::string& folder, bool timingLog) {
  // The question stands last in the condition, so the user is asked only when reuse is really
  // possible.
  if (FolderExists(folder) && WritesInRun(folder) && !timingLog &&
      appbase::AskYesNoText(folder + "\n" + appbase::LoadLibString(kTextReplaceFolder), kTextCaption))
    return folder + "\\";
  const std::string fresh = NextResultFolder(folder, FolderTaken);
  std::error_code ec;
  std::filesystem::create_directories(platform::ResolvePathForWrite(fresh), ec);
  // Success is judged by the folder being there, not by ec.
  if (!FolderExists(fresh)) {
    ReportUnwritten(fresh);
    return {};
  }
  if (!timingLog) appbase::ShowInfo(fresh + "\n" + appbase::LoadLibString(kTextResultFolder), kTextCaption);
  return fresh + "\\";
}

void ReportUnwritten(const std::string& path) {
  appbase::ShowWarning(appbase::LoadLibString(kTextCannotWrite) + "\n" + path, kTextCaption);
}

}  // namespace dadezuvo
