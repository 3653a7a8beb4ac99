#include "sheetgrid/plate/plate_block.h"

#include <bit>
#include <cstring>

namespace sheetgrid {
namespace {

// Walks the block's fields in stored order; the same walk writes and reads, so the two cannot drift.
template <typename Params, typename Visit>
constexpr void Fields(Params& p, Visit visit) {
  visit(p.PlateId);
  visit(p.PyIndex);
  visit(p.DyIndex);
  visit(p.DtIndex);
  visit(p.FixedPlate);
  visit(p.Triangular);
  visit(p.RowOffset);
  visit(p.DrawFace);
  visit(p.AskPlace);
  visit(p.Placed);
  visit(p.Dy);
  visit(p.Py);
  visit(p.Do);
  visit(p.Angle);
  visit(p.TubeDiameter);
  visit(p.TubeLength);
  visit(p.Reserved);
  visit(p.HoleDiameter);
  visit(p.Pitch);
  visit(p.OffsetX);
  visit(p.Surface);
  visit(p.PlaceX);
  visit(p.PlaceY);
  visit(p.LabelHeight);
  visit(p.HolesLaidOut);
  visit(p.HolesNow);
  visit(p.HolesRemoved);
  visit(p.ReportMode);
  visit(p.NumberMark);
  visit(p.Separator);
  visit(p.Notation);
  visit(p.WriteZ);
  visit(p.ZValue);
}

// The platforms we build for are little-endian, as the stored block is.
static_assert(std::endian::native == std::endian::little);

constexpr std::size_t StoredSize() {
  PlateParams p;
  std::size_t size = 0;
  Fields(p, [&](const auto& field) { size += sizeof field; });
  return size;
}
static_assert(StoredSize() == kPlateBlockSize);

}  // namespace

PlateBlockBytes EncodePlateBlock(const PlateParams& params) {
  PlateBlockBytes bytes{};
  std::size_t at = 0;
  Fields(params, [&](const auto& field) {
    std::memcpy(bytes.data() + at, &field, sizeof field);
    at += sizeof field;
  });
  return bytes;
}

std::optional<PlateParams> DecodePlateBlock(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kPlateBlockSize) return std::nullopt;
  PlateParams p;
  std::size_t at = 0;
  Fields(p, [&](auto& field) {
    std::memcpy(&field, bytes.data() + at, sizeof field);
    at += sizeof field;
  });
  return p;
}

}  // namespace sheetgrid
