/*
 * Stores the editing time as its general date-time text with kBaseLineOffset added to each
 * Windows-1251 byte, and reads it back by subtracting the same offset, so both directions must
 * change together.
 */
#include "qvb/base_line.h"

#include "platform/codepage.h"
#include "qvb/system_formats.h"

namespace qvb {

std::string ScrambleEditingTime(double days) {
  std::string bytes = platform::ToCp1251(FormatGeneralDateTime(days));
  for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) + kBaseLineOffset);
  return platform::FromCp1251(bytes);
}

std::optional<double> UnscrambleEditingTime(std::string_view text) {
  std::string bytes = platform::ToCp1251(text);
  for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) - kBaseLineOffset);
  return ParseGeneralDateTime(bytes);
}

}  // namespace qvb
