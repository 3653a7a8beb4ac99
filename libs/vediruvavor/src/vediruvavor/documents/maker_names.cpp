/*
 * Looks up the maker's name of a database in the first line of its ".pbd" file, once per database
 * name, and answers from two parallel lists afterwards.
 */
#include "vediruvavor/dbfiles/database_files.h"
#include "vediruvavor/base/database_paths.h"
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/base/frame.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace vent {
std::string CDocVent::DatabaseMakerName(const std::string& database) {
  for (std::size_t i = 0; i < databaseNames.size(); ++i) {
    if (databaseNames[i] == database) return databaseMakers[i];
  }
  std::string maker = " ";
  std::string path;
  std::string text;
  if (GetBasePath(frame_.Config(), database, path) && platform::ReadFile(path + ".pbd", text)) {
    // The caption is cut off before decoding: in Windows-1251 a character is one byte, so its
    // width is also a byte count.
    const std::vector<std::string> lines = files::SplitLines(text, docs::kTextLineMax);
    if (!lines.empty() && lines[0].size() > files::kProjectCaptionWidth)
      maker = platform::FromCp1251(lines[0].substr(files::kProjectCaptionWidth));
  }
  // A failed lookup is remembered as " " too, so the file is not tried again. Both lists must grow
  // together, as they share their index.
  databaseNames.push_back(database);
  databaseMakers.push_back(maker);
  return maker;
}

}  // namespace vent
