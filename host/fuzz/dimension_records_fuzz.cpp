// Dimension byte records handed to the host by a library: any bytes make a dimension or are refused.
#include <cstdint>
#include <cstring>

#include "hostapi/dimension_records.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"

namespace {

// Short input leaves the rest of the record zero and longer input is cut at its size. Record must
// be trivially copyable.
template <typename Record>
Record From(const std::uint8_t* data, std::size_t size) {
  Record r;
  std::memset(&r, 0, sizeof r);
  std::memcpy(&r, data, size < sizeof r ? size : sizeof r);
  return r;
}

}  // namespace

// The first byte picks the kind, 7 % 3 = 1 being a diameter, and the rest fills the record. The
// document is created once and shared by all runs, so a dimension made is deleted again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const dt::reference document = [] {
    dt::DocumentRecord record;
    dt::ZeroRecord(record);
    record.type = dt::kDocFragment;
    return dt::CreateDocument(record);
  }();
  if (!document || size < 1) return 0;
  const std::uint8_t kind = data[0] % 3;
  ++data;
  --size;
  dt::reference made = 0;
  if (kind == 0) made = dt::LinDimension(From<dt::LinDimRecord>(data, size));
  if (kind == 1) made = dt::DiamDimension(From<dt::DiamDimRecord>(data, size));
  if (kind == 2) made = dt::AngDimension(From<dt::AngDimRecord>(data, size));
  if (made) dt::DeleteObj(made);
  return 0;
}
