// Stored member blocks and joint request rows are outside input: reading and laying them out must
// never crash, loop without bound or read past a field.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/holes/hole_layout.h"
#include "girdex/members/profile_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  girdex::ProfileStruct block{};
  const std::size_t blockSize = std::min(size, sizeof block);
  if (!girdex::ReadBlockBytes(data, blockSize, block)) return 0;
  (void)girdex::FieldText(block.designation);
  (void)girdex::FieldText(block.marking);
  if (!girdex::BlockIsSound(block)) return 0;
  // The rest: request rows, one kind byte and its row each.
  girdex::LineRequests line;
  for (std::size_t at = blockSize; at < size;) {
    const int kind = data[at++] % 18;
    const int rowSize = girdex::RequestRowSize(kind);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(rowSize), size - at);
    line.requests.push_back(girdex::MakeMark(kind, 0, data + at, static_cast<int>(n)));
    at += n;
  }
  float length = 1000;
  const std::vector<girdex::AttrMark> marks = girdex::OrderMarks({line}, length);
  girdex::HoleLayout layout(block);
  layout.Layout(marks);
  return 0;
}
