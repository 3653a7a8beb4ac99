/*
 * Streams values both ways through one set of calls: without a reader a call writes the value and
 * returns, otherwise it fills the value and checks the reader at once, so a failure surfaces at
 * the call that met it.
 */
#include "utilnet/settings/archive.h"

namespace utilnet {

void Archive::Check() const {
  if (!in_->Ok()) throw ArchiveError(in_->Why());
}

void Archive::Int(std::int32_t& v) {
  if (!in_) return out_.Int(v);
  in_->Int(v);
  Check();
}

void Archive::U16(std::uint16_t& v) {
  if (!in_) return out_.U16(v);
  in_->U16(v);
  Check();
}

void Archive::U32(std::uint32_t& v) {
  if (!in_) return out_.U32(v);
  in_->U32(v);
  Check();
}

void Archive::Byte(std::uint8_t& v) {
  if (!in_) return out_.Byte(v);
  in_->Byte(v);
  Check();
}

void Archive::Real(double& v) {
  if (!in_) return out_.Real(v);
  in_->Real(v);
  Check();
}

void Archive::Flag(bool& v) {
  std::uint8_t b = v ? 1 : 0;
  Byte(b);
  v = b != 0;
}

void Archive::FlagByte(std::uint8_t& v) {
  // Storing normalises the member too: a 5 is written as 1 and becomes 1 in memory.
  std::uint8_t b = v ? 1 : 0;
  Byte(b);
  v = b != 0 ? 1 : 0;
}

void Archive::RawBytes(void* data, std::size_t n) {
  if (!in_) return out_.Bytes(data, n);
  in_->Bytes(data, n);
  Check();
}

// For a loading archive only, since in_ is used without asking the direction.
std::string_view Archive::View(std::size_t n) {
  std::string_view view;
  in_->View(n, view);
  Check();
  return view;
}

std::size_t Archive::Count(std::size_t n, std::size_t minElementSize) {
  if (!in_) {
    out_.Count(n);
    return n;
  }
  std::uint32_t count = 0;
  in_->Count(count);
  Check();
  // Dividing the bytes left avoids an overflowing product. With 10 bytes left and 4-byte elements,
  // a count of 2 passes and 3 throws; a zero minimum skips the test.
  if (minElementSize && count > Left() / minElementSize)
    throw ArchiveError("a count of " + std::to_string(count) + " does not fit the data left");
  return count;
}

void Archive::Text(std::string& utf8) {
  if (!in_) return out_.Text(utf8);
  in_->Text(utf8);
  Check();
}

void Archive::Text(ShortText& utf8) {
  if (!in_) return out_.Text(utf8.view());
  // The scratch keeps its room from text to text: a short text costs no allocation (not thread_local,
  // which would keep the plug-in from unloading).
  static std::string scratch;
  Text(scratch);
  utf8.Assign(scratch);
}

void SerializeTexts(Archive& ar, std::vector<std::string>& texts) {
  const std::size_t n = ar.Count(texts.size(), 1);
  if (ar.IsLoading()) {
    texts.clear();
    texts.resize(n);
  }
  for (auto& t : texts) ar.Text(t);
}

}  // namespace utilnet
