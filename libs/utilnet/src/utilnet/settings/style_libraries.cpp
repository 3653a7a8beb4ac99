// The line-style library brought into the document, and the sections of a specification style.

#include <fstream>

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "utilnet/host/style_host.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "utilnet/settings/lib_param.h"
#include "ui/messagebox.h"

namespace utilnet {
namespace {

constexpr int kLineStyleType = 1;
constexpr const char* kCannotOpenSpecStyles = "Невозможно открыть файл стилей спецификаций ";

bool Readable(const std::string& path) {
  if (path.empty()) return false;
  const std::string real = platform::ResolvePath(path);
  return !real.empty() && !platform::DirectoryExists(real) && std::ifstream(real, std::ios::binary).good();
}

}  // namespace

bool CLibParam::CheckLineStyles() {
  if (!Readable(platform::GetFixedCp1251(lineStyleLib.library, sizeof lineStyleLib.library))) {
    LibMessageId(ids::kCannotOpenLineStyles, ui::MB_ICONERROR);
    return false;
  }
  RegisterLineStyles();
  return true;
}

bool CLibParam::CheckSpecStyles() const {
  if (Readable(libProp.specStyleFile)) return true;
  LibMessage(kCannotOpenSpecStyles + libProp.specStyleFile, ui::MB_ICONERROR);
  return false;
}

bool CLibParam::RegisterLineStyles() {
  const std::string library = platform::GetFixedCp1251(lineStyleLib.library, sizeof lineStyleLib.library);
  const auto styles = Styles().ListStyles(library, kLineStyleType);
  if (!styles) return true;
  for (const LibraryStyle& style : *styles) {
    lineStyleLib.number = style.number;
    if (Styles().AddStyle(lineStyleLib) == 0) return false;  // the later styles are not brought in
  }
  return true;
}

int CSpcColArr::FindSection(const std::string& name, int specStyle, const std::string& specStyleFile) {
  const auto sections = Styles().SpecSections(specStyleFile, specStyle);
  if (!sections) return -1;
  for (const auto& section : *sections) {
    if (section.name == name) {
      sectionNumber = section.number;
      return sectionNumber;
    }
  }
  return -1;
}

}  // namespace utilnet
