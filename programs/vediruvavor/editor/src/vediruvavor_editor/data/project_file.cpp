/*
 * Turns a record's texts into fixed-column lines and back. Saving builds the whole text in UTF-8,
 * converts it to Windows-1251 and writes it in one atomic step. Loading hands the raw bytes to the
 * line splitter and decodes each value only afterwards.
 */
#include "vediruvavor_editor/data/project_file.h"

#include "vediruvavor/dbfiles/database_files.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace vedit {
namespace {

// Characters, not bytes: the file is Windows-1251, one byte a character.
std::string FitCharacters(const std::string& utf8, std::size_t width, bool pad) {
  // Cutting by code points cannot split a two-byte Cyrillic letter. With width 22 and pad, a label
  // of 30 characters loses 8 and one of 5 gains 17 spaces.
  std::u32string points = platform::Utf8ToCodePoints(utf8);
  if (points.size() > width) points.resize(width);
  if (pad) points.resize(width, U' ');
  return platform::CodePointsToUtf8(points);
}

}  // namespace

std::string ProjectFileText(const CInform& inform, const std::function<std::string(int line)>& label) {
  std::string text;
  for (int i = 0; i < CInform::kCount; ++i)
    text += FitCharacters(label(i), kProjectLabelWidth, true) +
            FitCharacters(inform.texts[static_cast<std::size_t>(i)], kProjectValueMax, false) + "\r\n";
  return text;
}

bool SaveProject(const std::string& projectPath, const CInform& inform,
                 const std::function<std::string(int line)>& label) {
  // An empty path counts as success although nothing is written.
  if (projectPath.empty()) return true;
  return platform::WriteFileAtomic(projectPath + ".pbd", platform::ToCp1251(ProjectFileText(inform, label)));
}

void LoadProject(const std::string& projectPath, CInform& inform) {
  // Cleared before the early return, so a missing file leaves empty texts and not those of the
  // record's earlier use.
  inform.Clear();
  std::string bytes;
  if (projectPath.empty() || !platform::ReadFile(projectPath + ".pbd", bytes)) return;
  const std::vector<std::string> values = vent::files::ProjectValues(bytes);
  for (std::size_t i = 0; i < values.size() && i < CInform::kCount; ++i)
    inform.texts[i] = platform::FromCp1251(values[i]);
}

}  // namespace vedit
