#pragma once

#include <string>

namespace qvb {

// Why a read or a save failed. Each has a number and a text; the messages show both.
enum class ErrorCode {
  FileNotFound,       // the file to read does not exist
  FileAccess,         // it cannot be read, or the target or its backup cannot be written
  OutOfRange,         // a number outside the capacities of the model
  Overflow,           // a number too large for its field
  BadEditingTime,     // BASE_LINE does not convert to a date-time
  NoDatabase,         // no [DATA_n] section, or no closing [END]
  TreeFull,           // no free slot for the row read as record 1001
  NotInCodePage,      // a text holds a character Windows-1251 cannot hold
};

struct ErrorInfo {
  int number;
  const char* text;
};

ErrorInfo Describe(ErrorCode code);

// "Ошибка загрузки базы. Ошибка № N : text" CR LF and the advice to check the file.
std::string LoadErrorMessage(ErrorCode code);
// "Непредвиденная ошибка. Err N : text".
std::string SaveErrorMessage(ErrorCode code);

}  // namespace qvb
