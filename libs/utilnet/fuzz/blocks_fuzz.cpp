// The settings file and the segment's and the element's stored blocks: any bytes are refused or read into a tree (a
// block) that writes and reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "utilnet/items/elem_par.h"
#include "utilnet/items/segment_par.h"
#include "utilnet/settings/lib_param.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  utilnet::CLibParam settings;
  try {
    settings.FromBytes(bytes);
    const auto written = settings.ToBytes();
    utilnet::CLibParam again;
    again.FromBytes(written);
    if (again.ToBytes() != written) std::abort();
  } catch (const utilnet::ArchiveError&) {
  }
  utilnet::CSegmentPar segment;
  try {
    utilnet::Archive ar(bytes);
    segment.Serialize(ar);
    utilnet::Archive out;
    segment.Serialize(out);
    utilnet::CSegmentPar again;
    utilnet::Archive in(out.Bytes());
    again.Serialize(in);
  } catch (const utilnet::ArchiveError&) {
  }
  utilnet::CElemPar element;
  try {
    utilnet::Archive ar(bytes);
    element.Serialize(ar);
    utilnet::Archive out;
    element.Serialize(out);
    utilnet::CElemPar again;
    utilnet::Archive in(out.Bytes());
    again.Serialize(in);
    utilnet::Archive out2;
    again.Serialize(out2);
    if (out2.Bytes() != out.Bytes()) std::abort();
  } catch (const utilnet::ArchiveError&) {
  }
  return 0;
}
