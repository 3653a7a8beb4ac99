#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qvb/errors.h"
#include "qvb/model.h"

namespace qvb {

enum class ReadStatus {
  Loaded,
  Failed,            // `error` says why
  TooManyTypeSizes,  // a database holds more than 3000 type sizes
};

// A text read into a fresh model. Only a Loaded outcome carries a usable catalogue.
struct ReadOutcome {
  ReadStatus status = ReadStatus::Loaded;
  ErrorCode error = ErrorCode::FileAccess;
  Catalogue catalogue;
  std::vector<std::string> databaseEntries;       // "База [DATA_n]" in list order
  std::vector<std::string> specificationEntries;  // "Спецификация " and the title, per slot
};

// Reads the bytes of a QVB file (Windows-1251).
ReadOutcome ReadCatalogueBytes(std::string_view cp1251);

// Reads a QVB text held as UTF-8.
ReadOutcome ReadCatalogueText(std::string_view utf8);

// Reads a QVB file: FileNotFound or FileAccess when it cannot be read.
ReadOutcome ReadCatalogueFile(std::string_view path);

}  // namespace qvb
