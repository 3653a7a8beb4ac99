#include "dxf/dxf_buffer.h"

#include <cstdio>
#include <cstring>

namespace host::dxf {

// The base's own file is never written to: every group goes to the buffer.
BufferWriter::BufferWriter(DL_Codes::version version) : DL_WriterA("/dev/null", version) { text_.reserve(1 << 16); }

void BufferWriter::Code(int gc) const {
  // Group codes right-aligned in three places.
  text_ += gc < 10 ? "  " : (gc < 100 ? " " : "");
  text_ += std::to_string(gc);
  text_ += '\n';
}

void BufferWriter::dxfReal(int gc, double value) const {
  // As dxflib: 16 decimals (6 for R12), a comma made a point, trailing zeros cut to one decimal.
  char str[512];
  std::snprintf(str, sizeof str, version == DL_Codes::AC1009_MIN ? "%.6f" : "%.16f", value);
  strReplace(str, ',', '.');
  bool dot = false;
  int end = -1;
  const int length = static_cast<int>(std::strlen(str));
  for (int i = 0; i < length; ++i) {
    if (str[i] == '.') {
      dot = true;
      end = i + 2;
    } else if (dot && str[i] != '0') {
      end = i + 1;
    }
  }
  if (end > 0 && end < length) str[end] = '\0';
  dxfString(gc, str);
}

void BufferWriter::dxfInt(int gc, int value) const {
  Code(gc);
  text_ += std::to_string(value);
  text_ += '\n';
}

void BufferWriter::dxfHex(int gc, int value) const {
  char str[16];
  std::snprintf(str, sizeof str, "%0X", static_cast<unsigned>(value));
  dxfString(gc, str);
}

void BufferWriter::dxfString(int gc, const char* value) const {
  if (value == nullptr) return;
  Code(gc);
  text_ += value;
  text_ += '\n';
}

void BufferWriter::dxfString(int gc, const std::string& value) const { dxfString(gc, value.c_str()); }

bool BufferWriter::SetHandleSeed() {
  static const std::string kSeedName = "  9\n$HANDSEED\n  5\n";
  const std::size_t at = text_.find(kSeedName);
  if (at == std::string::npos) return false;
  const std::size_t value = at + kSeedName.size();
  const std::size_t end = text_.find('\n', value);
  if (end == std::string::npos) return false;
  char seed[16];
  std::snprintf(seed, sizeof seed, "%lX", m_handle);
  text_.replace(value, end - value, seed);
  return true;
}

}  // namespace host::dxf
