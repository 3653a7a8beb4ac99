// girdex.cfg: string records (u8 length, bytes) and blocks (u8 presence, then items), little-endian,
// read once per process and written whole.
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "girdex1/config/cfg_ranges.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/host.h"
#include "hostapi/messages.h"
#include "hostapi/types.h"
#include "libkit/byte_stream.h"
#include "girdex1/module/resource_ids.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace girdex1 {

namespace {

constexpr const char* kMagic = "OP02";
constexpr const char* kFileName = "girdex.cfg";
constexpr std::uint32_t kShoeMemberSize = sizeof(ShoeProfileStruct);
constexpr std::uint32_t kGussetMemberSize = sizeof(FashionStruct);
constexpr std::uint32_t kGridListHeadSize = 6;  // f32 length, u16 flags
constexpr std::size_t kMaxStringRecord = 255;

// The reader of one file: every read happens only while nothing has failed.
class CfgReader {
 public:
  explicit CfgReader(const std::string& bytes)
      : in_(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {}

  bool ok = true;

  bool StringRecord(std::string& out) {
    std::uint8_t n = 0;
    if (!ok || !in_.Get(n)) return ok = false;
    std::string text(n, '\0');
    if (!in_.Bytes(text.data(), n)) return ok = false;
    out = platform::FromCp1251(text);
    return true;
  }
  // The presence byte of a block; false when absent or when reading failed.
  bool Present() {
    std::uint8_t flag = 0;
    if (!ok) return false;
    if (!in_.Get(flag)) return ok = false;
    return flag != 0;
  }
  template <class T>
  bool Value(T& out) {
    if (ok && !in_.Get(out)) ok = false;
    return ok;
  }
  // rec(L): a stored length no larger than the record, then that many bytes into its start.
  bool Record(void* record, std::uint32_t size) {
    std::uint32_t length = 0;
    if (!Value(length)) return false;
    return Bytes(record, length, size);
  }
  bool Bytes(void* record, std::uint32_t length, std::uint32_t size) {
    if (!ok) return false;
    if (length > size) return ok = false;
    if (!in_.Bytes(record, length)) return ok = false;
    return true;
  }
  // A list of f32: emptied, then filled value by value until a read fails.
  bool List(SArray<float>& list) {
    std::uint32_t count = 0;
    list.SetCapacity(0, true);
    if (!Value(count)) return false;
    std::vector<float> values;
    values.reserve(std::min<std::size_t>(count, Left() / sizeof(float)));
    for (std::uint32_t i = 0; i < count; ++i) {
      float v = 0;
      if (!Value(v)) break;
      values.push_back(v);
    }
    list.Reserve(static_cast<std::uint32_t>(values.size()));
    for (float v : values) list.Add(v);
    return ok;
  }
  // Member records: each starts as its Init, takes the stored bytes and is appended.
  template <class Member>
  bool Members(SArray<Member>& list) {
    std::uint32_t size = 0, count = 0;
    if (!Value(size) || !Value(count)) return false;
    // A record of no bytes would let a stored count run on without reading anything.
    if (size == 0 || size > sizeof(Member)) return ok = false;
    list.Reserve(static_cast<std::uint32_t>(std::min<std::size_t>(count, Left() / size)));
    for (std::uint32_t i = 0; i < count; ++i) {
      Member m;
      m.Init();
      if (!Bytes(&m, size, sizeof(Member))) break;
      if (!InRange(m)) m.Init();
      list.Add(m);
    }
    return ok;
  }
  std::size_t Left() const { return in_.Left(); }

 private:
  libkit::ByteReader in_;
};

class CfgWriter {
 public:
  void StringRecord(const std::string& text) {
    const std::string bytes = platform::ToCp1251(platform::TruncateUtf8ForCp1251(text, kMaxStringRecord));
    out_.Put(static_cast<std::uint8_t>(bytes.size()));
    out_.Bytes(bytes.data(), bytes.size());
  }
  template <class T>
  void Value(const T& v) {
    out_.Put(v);
  }
  void Record(const void* record, std::uint32_t size) {
    out_.Put(size);
    out_.Bytes(record, size);
  }
  void List(const SArray<float>& list) {
    out_.Put(list.Count());
    for (std::uint32_t i = 0; i < list.Count(); ++i) out_.Put(list[i]);
  }
  template <class Member>
  void Members(const SArray<Member>& list) {
    out_.Put(static_cast<std::uint32_t>(sizeof(Member)));
    out_.Put(list.Count());
    for (std::uint32_t i = 0; i < list.Count(); ++i) out_.Bytes(&list[i], sizeof(Member));
  }
  std::string Bytes() const { return std::string(out_.Data().begin(), out_.Data().end()); }

 private:
  libkit::ByteWriter out_;
};

// The optional blocks as a table. A block present is read into copies of its fields; read whole
// and in range, the copies are taken and the block counts as present; out of range, the block's
// fallback restores its kind's defaults (the project and grid blocks have none: their fields stay).
// What follows the records (a member list) is read after the take or the fallback, and the block
// counts as present only when that list reads too.
enum class BlockRead { kFailed, kOutOfRange, kTaken };

// Each row reads and writes its block, so the file's order is stated once.
struct BlockRow {
  CfgFile::Block block;
  BlockRead (*records)(CfgReader&, CfgFile&);
  void (*write)(CfgWriter&, const CfgFile&);
  void (CfgFile::*fallback)() = nullptr;
  bool (*after)(CfgReader&, CfgFile&) = nullptr;
  void (*writeAfter)(CfgWriter&, const CfgFile&) = nullptr;
};

// Fixed records, one per field named, each rec(L) into a copy of the field; `Check` sees the copies.
template <auto Check, auto... Fields>
BlockRead ReadRecords(CfgReader& in, CfgFile& cfg) {
  auto copies = std::tuple{cfg.*Fields...};
  const bool read = std::apply([&](auto&... v) { return (in.Record(&v, sizeof v) && ...); }, copies);
  if (!read) return BlockRead::kFailed;
  if (!std::apply(Check, copies)) return BlockRead::kOutOfRange;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((cfg.*Fields = std::get<I>(copies)), ...);
  }(std::index_sequence_for<decltype(Fields)...>{});
  return BlockRead::kTaken;
}

template <auto... Fields>
void WriteRecords(CfgWriter& out, const CfgFile& cfg) {
  (out.Record(&(cfg.*Fields), sizeof(cfg.*Fields)), ...);
}

template <auto List>
bool ReadMembers(CfgReader& in, CfgFile& cfg) {
  return in.Members(cfg.*List);
}

template <auto List>
void WriteMembers(CfgWriter& out, const CfgFile& cfg) {
  out.Members(cfg.*List);
}

// A block of fixed records, read and written field by field in the order named.
template <CfgFile::Block B, auto Check, auto... Fields>
constexpr BlockRow RecordsRow(void (CfgFile::*fallback)() = nullptr, bool (*after)(CfgReader&, CfgFile&) = nullptr,
                              void (*writeAfter)(CfgWriter&, const CfgFile&) = nullptr) {
  return {B, ReadRecords<Check, Fields...>, WriteRecords<Fields...>, fallback, after, writeAfter};
}

// The range checks of the rows (they end the copies' text fields, as the dialogs keep them).
constexpr auto kEachInRange = [](auto&... v) { return (InRange(v) && ...); };
constexpr auto kSimpleInRange = [](UnitBaseStruct& base, std::int32_t& bolts) {
  return InRange(base) && bolts >= 0 && bolts <= 1000;
};
constexpr auto kSegmentAInRange = [](SegmentLengthParam& a) { return InSegmentARange(a.length); };
constexpr auto kSegmentBInRange = [](SegmentValueParam& b) { return InSegmentBRange(b); };
constexpr auto kSegmentCInRange = [](SegmentValueParam& c) { return InSegmentCRange(c); };

// The project block: the name as a length and that many bytes, then the bolt standard (0 or 1).
BlockRead ReadProject(CfgReader& in, CfgFile& cfg) {
  std::uint32_t length = 0;
  BaseData project = cfg.projectData;
  std::int32_t bolts = 0;
  if (!(in.Value(length) && in.Bytes(project.projectName, length, sizeof project.projectName) && in.Value(bolts)))
    return BlockRead::kFailed;
  project.projectName[sizeof project.projectName - 1] = '\0';
  if (bolts != 0 && bolts != 1) return BlockRead::kOutOfRange;
  std::memcpy(cfg.projectData.projectName, project.projectName, sizeof project.projectName);
  cfg.projectData.boltStandard = bolts;
  return BlockRead::kTaken;
}

void WriteProject(CfgWriter& out, const CfgFile& cfg) {
  const BaseData& project = cfg.projectData;
  const std::uint32_t length =
      static_cast<std::uint32_t>(strnlen(project.projectName, sizeof project.projectName - 1)) + 1;
  out.Value(length);
  std::string name(project.projectName, length - 1);
  name.push_back('\0');
  for (char c : name) out.Value(c);
  out.Value(std::int32_t{project.boltStandard});  // a copy: the field is packed
}

// The head of a segment's list block: its length and flags (the record's value is not stored).
bool ReadListHead(CfgReader& in, float& length, std::uint16_t& flags) {
  SegmentValueParam head{length, flags, 0};
  if (!in.Record(&head, kGridListHeadSize)) return false;
  length = head.length;
  flags = head.flags;
  return true;
}

void WriteListHead(CfgWriter& out, float length, std::uint16_t flags) {
  const SegmentValueParam head{length, flags, 0};
  out.Record(&head, kGridListHeadSize);
}

// Segment E: the list head, then the lower and the upper spans.
BlockRead ReadSegmentE(CfgReader& in, CfgFile& cfg) {
  Segment2Param e{cfg.grid2.length, cfg.grid2.flags};
  if (!(ReadListHead(in, e.length, e.flags) && in.List(e.lowerSpans) && in.List(e.upperSpans)))
    return BlockRead::kFailed;
  if (!InRange(e)) return BlockRead::kOutOfRange;
  cfg.SetGridParam(&e, kGridKindE);
  return BlockRead::kTaken;
}

void WriteSegmentE(CfgWriter& out, const CfgFile& cfg) {
  WriteListHead(out, cfg.grid2.length, cfg.grid2.flags);
  out.List(cfg.grid2.lowerSpans);
  out.List(cfg.grid2.upperSpans);
}

// Segment D: the list head, then its spans.
BlockRead ReadSegmentD(CfgReader& in, CfgFile& cfg) {
  Segment5Param d{cfg.grid5.length, cfg.grid5.flags};
  if (!(ReadListHead(in, d.length, d.flags) && in.List(d.spans))) return BlockRead::kFailed;
  if (!InRange(d)) return BlockRead::kOutOfRange;
  cfg.SetGridParam(&d, kGridKindD);
  return BlockRead::kTaken;
}

void WriteSegmentD(CfgWriter& out, const CfgFile& cfg) {
  WriteListHead(out, cfg.grid5.length, cfg.grid5.flags);
  out.List(cfg.grid5.spans);
}

// The element blocks, in file order; the three options follow them, then the grid blocks.
const BlockRow kUnitBlocks[] = {
    RecordsRow<CfgFile::kProfile, kEachInRange, &CfgFile::profileDefaults>(&CfgFile::InitProfile),
    RecordsRow<CfgFile::kSimple, kSimpleInRange, &CfgFile::simpleBase, &CfgFile::simpleBoltCount>(
        &CfgFile::InitSimpleUnit),
    RecordsRow<CfgFile::kButt, kEachInRange, &CfgFile::buttJoint, &CfgFile::buttBase>(&CfgFile::InitJointUnit),
    RecordsRow<CfgFile::kCross, kEachInRange, &CfgFile::crossBase, &CfgFile::crossJoint>(&CfgFile::InitCrossUnit),
    RecordsRow<CfgFile::kSpider, kEachInRange, &CfgFile::spiderJoint, &CfgFile::spiderBase>(
        &CfgFile::InitSpiderUnit),
    RecordsRow<CfgFile::kShoe, kEachInRange, &CfgFile::shoeBase, &CfgFile::shoeJoint>(
        &CfgFile::InitShoeUnit, ReadMembers<&CfgFile::shoeProfiles>, WriteMembers<&CfgFile::shoeProfiles>),
    RecordsRow<CfgFile::kGusset, kEachInRange, &CfgFile::gussetBase>(
        &CfgFile::InitFashionUnit, ReadMembers<&CfgFile::gussetProfiles>, WriteMembers<&CfgFile::gussetProfiles>),
    {CfgFile::kProject, ReadProject, WriteProject},
};

const BlockRow kGridBlocks[] = {
    RecordsRow<CfgFile::kGrid0, kEachInRange, &CfgFile::grid0>(),
    RecordsRow<CfgFile::kGrid1, kSegmentAInRange, &CfgFile::grid1>(),
    {CfgFile::kGrid2, ReadSegmentE, WriteSegmentE},
    RecordsRow<CfgFile::kGrid3, kSegmentBInRange, &CfgFile::grid3>(),
    RecordsRow<CfgFile::kGrid4, kSegmentCInRange, &CfgFile::grid4>(),
    {CfgFile::kGrid5, ReadSegmentD, WriteSegmentD},
};

template <std::size_t N>
void ReadBlocks(CfgReader& in, CfgFile& cfg, const BlockRow (&rows)[N]) {
  for (const BlockRow& row : rows) {
    if (!in.Present()) continue;
    const BlockRead read = row.records(in, cfg);
    if (read == BlockRead::kFailed) continue;
    if (read == BlockRead::kOutOfRange && row.fallback) (cfg.*row.fallback)();
    const bool afterRead = row.after == nullptr || row.after(in, cfg);
    if (read == BlockRead::kTaken && afterRead) cfg.blockPresent[row.block] = 1;
  }
}

// A presence byte per row; a present block's records and what follows them.
template <std::size_t N>
void WriteBlocks(CfgWriter& out, const CfgFile& cfg, const BlockRow (&rows)[N]) {
  for (const BlockRow& row : rows) {
    const bool present = cfg.blockPresent[row.block] != 0;
    out.Value<std::uint8_t>(present ? 1 : 0);
    if (!present) continue;
    row.write(out, cfg);
    if (row.writeAfter) row.writeAfter(out, cfg);
  }
}

}  // namespace

std::string CfgFile::FilePath() { return dt::FullPathOf(dt::kFolderSettings, kFileName); }

void CfgFile::ReadCfgFile() {
  if (readDone) return;
  readDone = 1;
  shoeProfiles.SetCapacity(shoeProfiles.Capacity(), true);
  gussetProfiles.SetCapacity(gussetProfiles.Capacity(), true);
  std::string bytes;
  if (!platform::ReadFile(FilePath(), bytes)) return;
  ReadBytes(bytes);
}

bool CfgFile::ReadBytes(const std::string& bytes) {
  CfgReader in(bytes);
  std::string magic;
  if (!in.StringRecord(magic) || magic != kMagic) return true;  // a foreign file: the defaults stay
  std::string folder, logPath;
  if (in.StringRecord(folder) && in.StringRecord(logPath)) {
    profileFolder = folder;
    controlLogPath = logPath;
  }
  ReadBlocks(in, *this, kUnitBlocks);
  std::uint8_t all = 0, open = 1;
  std::int32_t step = 500;
  if (in.Value(all) && in.Value(open) && in.Value(step)) {
    processAll = all != 0 ? 1 : 0;
    openCreated = open != 0 ? 1 : 0;
    zoomStep = InZoomStepRange(step) ? step : 500;
  }
  ReadBlocks(in, *this, kGridBlocks);

  if (in.ok) return true;
  dt::Error(_LoadStr_(ids::kStrCfgDamaged));
  InitFlags();
  Init();
  return false;
}

std::string CfgFile::WriteBytes() const {
  CfgWriter out;
  out.StringRecord(kMagic);
  out.StringRecord(profileFolder);
  out.StringRecord(controlLogPath);
  WriteBlocks(out, *this, kUnitBlocks);
  out.Value<std::uint8_t>(processAll ? 1 : 0);
  out.Value<std::uint8_t>(openCreated ? 1 : 0);
  out.Value(zoomStep);
  WriteBlocks(out, *this, kGridBlocks);
  return out.Bytes();
}

int CfgFile::WriteCfgFile() {
  // Each command writes the file back; one that holds these bytes already is left as it is (a
  // write puts the file and its folder to disk, which a run of joints waited on for each).
  const std::string bytes = WriteBytes();
  std::string stored;
  if (platform::ReadFile(FilePath(), stored) && stored == bytes) return 1;
  return platform::WriteFileAtomic(FilePath(), bytes) ? 1 : 0;
}

}  // namespace girdex1
