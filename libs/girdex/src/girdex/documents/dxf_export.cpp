/*
 * Converts a list of documents to DXF through a converter object obtained from a host module.
 * ConvertToDxf opens the module, gets the object from its exported function and calls it through
 * the object's function table. DxfTargets names the whole list beforehand, so sources[i] and
 * targets[i] belong together. Whether a file was written is judged by its time on disk before and
 * after the call.
 */
#include "girdex/documents/dxf_export.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "hostapi/application7.h"
#include "girdex/documents/unwritten_file.h"
#include "hostapi/dxf_converter.h"
#include "hostapi/host.h"
#include "hostapi/messages.h"
#include "platform/codepage.h"
#include "platform/module.h"

namespace girdex {
namespace {

std::string DxfLowerCase(std::string text) {
  // std::tolower is undefined for negative values other than EOF, hence the unsigned char
  // parameter.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

// The sources a.cdw, A.cdw, a.cdw give a.dxf, A_1.dxf, a_2.dxf: the key ignores case, while the
// target keeps the source's own spelling.
std::vector<std::string> DxfTargets(const std::vector<std::string>& sources) {
  std::vector<std::string> seen;
  std::vector<int> repeats;
  std::vector<std::string> targets;
  for (const std::string& source : sources) {
    const std::string key = DxfLowerCase(source);
    // Stays -1 for a path met for the first time; otherwise it becomes the repeat's number,
    // counted from 1.
    int repeat = -1;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (seen[i] == key) repeat = ++repeats[i];
    }
    if (repeat < 0) {
      seen.push_back(key);
      repeats.push_back(0);
    }
    const std::size_t dot = source.find_last_of('.');
    const std::size_t slash = source.find_last_of("/\\");
    // A dot before the last separator belongs to a folder name and must not cut the path.
    std::string target = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                             ? source.substr(0, dot)
                             : source;
    if (repeat > 0) target += "_" + std::to_string(repeat);
    targets.push_back(target + ".dxf");
  }
  return targets;
}

namespace {

// When the file was last written; none when there is no such file.
std::optional<std::filesystem::file_time_type> WrittenAt(const std::string& path) {
  std::error_code ec;
  const std::filesystem::file_time_type t = std::filesystem::last_write_time(std::filesystem::path(path), ec);
  if (ec) return std::nullopt;
  return t;
}

}  // namespace

bool ConvertToDxf(const std::vector<std::string>& sources) {
  if (sources.empty()) return true;
  const std::string file = dt::FullPathOf(dt::kFolderRoot, dt::kDxfConverterModule);
  platform::Module module;
  if (file.empty() || !module.Open(file)) {
    dt::Error(Text(ids::kStrNoDxfConverter));
    return false;
  }
  const auto get = module.Function<dt::GetConverterFn>(dt::kDxfConverterExport);
  dt::IDraftonConverter* converter = get != nullptr ? get() : nullptr;
  if (converter == nullptr) return false;
  // The table holds untyped entries, so the slot index and the function type must match the
  // converter's interface. The object itself goes in as the first argument.
  const auto convert = reinterpret_cast<dt::ConverterConvertFn>(converter->table[dt::kConverterConvert]);
  const auto release = reinterpret_cast<dt::ConverterReleaseFn>(converter->table[dt::kConverterRelease]);
  const std::vector<std::string> targets = DxfTargets(sources);
  bool called = false;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const std::u16string source = platform::ToWide(sources[i]), target = platform::ToWide(targets[i]);
    std::int32_t status = 0;
    // The converter's answer tells nothing: a file it did not write is named, and the next one is
    // converted.
    const std::optional<std::filesystem::file_time_type> before = WrittenAt(targets[i]);
    convert(converter, source.c_str(), target.c_str(), 0, 0, &status);
    dt::ResetResultCode();
    const std::optional<std::filesystem::file_time_type> after = WrittenAt(targets[i]);
    // An unchanged time means an older file is still lying there. A file that appeared during the
    // call compares unequal to the empty `before` and counts as written.
    if (!after || after == before) SayNotWritten(targets[i]);
    called = true;
  }
  release(converter);
  return called;
}

}  // namespace girdex
