// The common style files of walls, columns and stairs given the same bytes. Properties: every read
// ends; a file read whole writes, and that file reads to the same styles (a map puts new names in
// front of their bucket, as the files always had it, so the order within a bucket turns at a save).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "roda/styles/style_file.h"

namespace {

// One style as a map, so that its bytes compare (a NaN stays the bytes it was).
template <class T>
roda::StyleMap<T> Single(const std::string& name, const T& style) {
  roda::StyleMap<T> one;
  one.Set(name, style);
  return one;
}

template <class T>
void RoundTrip(const std::vector<std::uint8_t>& data) {
  roda::StyleMap<T> styles;
  if (!roda::ReadStyles(data, styles)) return;
  const std::vector<std::uint8_t> written = roda::WriteStyles(styles);
  roda::StyleMap<T> back;
  if (!roda::ReadStyles(written, back) || back.Size() != styles.Size()) std::abort();
  styles.ForEach([&](const std::string& name, const T& style) {
    const T* again = back.Find(name);
    if (!again || roda::WriteStyles(Single(name, *again)) != roda::WriteStyles(Single(name, style))) std::abort();
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  RoundTrip<roda::CWallStyle>(bytes);
  RoundTrip<roda::CPoleStyle>(bytes);
  RoundTrip<roda::CLadderStyle>(bytes);
  return 0;
}
