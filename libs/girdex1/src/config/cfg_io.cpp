// girdex.cfg: string records (u8 length, bytes) and blocks (u8 presence, then items), little-endian,
// read once per process and written whole.
#include <cstring>
#include <vector>

#include "config/cfg_ranges.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/host.h"
#include "hostapi/messages.h"
#include "hostapi/types.h"
#include "libkit/byte_stream.h"
#include "module/resource_ids.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace {

// Written as an ordinary string record: the byte 4, then the four letters.
constexpr const char* kMagic = "OP02";
constexpr const char* kFileName = "girdex.cfg";
constexpr std::uint32_t kShoeMemberSize = sizeof(ShoeProfileStruct);
constexpr std::uint32_t kGussetMemberSize = sizeof(FashionStruct);
constexpr std::uint32_t kGridListHeadSize = 6;  // f32 length, u16 flags
// The length of a string record is one byte, so 255 is the most it can state.
constexpr std::size_t kMaxStringRecord = 255;

// The reader of one file: every read happens only while nothing has failed.
class CfgReader {
 public:
  // The reader views the caller's bytes without copying them, so the string must outlive it.
  explicit CfgReader(const std::string& bytes)
      : in_(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {}

  // Once false it stays false, and later reads return without touching the input. A chain of reads
  // can therefore be judged once at its end, as ReadBytes does.
  bool ok = true;

  // The text is stored in Windows-1251 and handed out converted. `out` changes only when the whole
  // record was read; a length of 0 gives an empty text.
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
  // Takes a bare value with no length before it, as many bytes as T has. On failure the result is
  // false, so callers use `out` only after a true.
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
  // A length above `size` fails before a byte is copied, so a damaged length cannot write past the
  // record. A shorter one fills only the front: 40 stored bytes read into a 48-byte record leave
  // its last 8 as the caller had them.
  bool Bytes(void* record, std::uint32_t length, std::uint32_t size) {
    if (!ok) return false;
    if (length > size) return ok = false;
    if (!in_.Bytes(record, length)) return ok = false;
    return true;
  }
  // A list of f32: emptied, then filled value by value until a read fails.
  bool List(girdex::SArray<float>& list) {
    std::uint32_t count = 0;
    list.SetCapacity(0, true);
    if (!Value(count)) return false;
    std::vector<float> values;
    // The stored count is not believed until the bytes bear it out: a count of 1000000 with 40
    // bytes left reserves room for 10 floats, and the loop then stops at the first read that
    // fails.
    values.reserve(std::min<std::size_t>(count, Left() / sizeof(float)));
    for (std::uint32_t i = 0; i < count; ++i) {
      float v = 0;
      if (!Value(v)) break;
      values.push_back(v);
    }
    // SArray would otherwise grow by its step, allocating and copying again and again; reserving
    // the final count makes it one allocation.
    list.Reserve(static_cast<std::uint32_t>(values.size()));
    for (float v : values) list.Add(v);
    return ok;
  }
  // Member records: each starts as its Init, takes the stored bytes and is appended.
  template <class Member>
  bool Members(girdex::SArray<Member>& list) {
    // One size serves all the records of the list. Records are appended to what the list holds, so
    // it has to be empty beforehand; ReadCfgFile sees to that.
    std::uint32_t size = 0, count = 0;
    if (!Value(size) || !Value(count)) return false;
    // A record of no bytes would let a stored count run on without reading anything.
    if (size == 0 || size > sizeof(Member)) return ok = false;
    list.Reserve(static_cast<std::uint32_t>(std::min<std::size_t>(count, Left() / size)));
    for (std::uint32_t i = 0; i < count; ++i) {
      Member m;
      m.Init();
      if (!Bytes(&m, size, sizeof(Member))) break;
      // A record out of range is replaced by defaults, not dropped, so the members after it keep
      // their index. Its bytes are already consumed, and the next record starts at the right
      // place.
      if (!girdex1::InRange(m)) m.Init();
      list.Add(m);
    }
    return ok;
  }
  std::size_t Left() const { return in_.Left(); }

 private:
  libkit::ByteReader in_;
};

// The counterpart of CfgReader: each method puts out the layout that the reader's method of the
// same name takes in, so the two must change together.
class CfgWriter {
 public:
  // The text is shortened before its size is cast to one byte. A size of 256 would be cast to 0,
  // and the reader would then take the text itself for the records that follow.
  void StringRecord(const std::string& text) {
    const std::string bytes = platform::ToCp1251(platform::TruncateUtf8ForCp1251(text, kMaxStringRecord));
    out_.Put(static_cast<std::uint8_t>(bytes.size()));
    out_.Bytes(bytes.data(), bytes.size());
  }
  // The type of the argument decides how many bytes are written, which is why callers name
  // std::uint8_t or std::int32_t where the field's own type might differ from what the reader
  // expects.
  template <class T>
  void Value(const T& v) {
    out_.Put(v);
  }
  void Record(const void* record, std::uint32_t size) {
    out_.Put(size);
    out_.Bytes(record, size);
  }
  void List(const girdex::SArray<float>& list) {
    out_.Put(list.Count());
    for (std::uint32_t i = 0; i < list.Count(); ++i) out_.Put(list[i]);
  }
  // Layout: u32 record size, u32 count, then the records without gaps. Storing the size lets the
  // reader accept shorter records and fill their tail from Init.
  template <class Member>
  void Members(const girdex::SArray<Member>& list) {
    out_.Put(static_cast<std::uint32_t>(sizeof(Member)));
    out_.Put(list.Count());
    for (std::uint32_t i = 0; i < list.Count(); ++i) out_.Bytes(&list[i], sizeof(Member));
  }
  std::string Bytes() const { return std::string(out_.Data().begin(), out_.Data().end()); }

 private:
  libkit::ByteWriter out_;
};

}  // namespace

std::string CfgFile::FilePath() { return dt::FullPathOf(dt::kFolderSettings, kFileName); }

// The flag is set before anything is read, so a missing or damaged file is not tried again in this
// process. Without a file the values set by the constructor stay in force.
void CfgFile::ReadCfgFile() {
  if (readDone) return;
  readDone = 1;
  // Passing the present capacity takes SetCapacity's clearing branch: the count becomes 0 and the
  // allocated block is kept for Members to fill.
  shoeProfiles.SetCapacity(shoeProfiles.Capacity(), true);
  gussetProfiles.SetCapacity(gussetProfiles.Capacity(), true);
  std::string bytes;
  if (!platform::ReadFile(FilePath(), bytes)) return;
  ReadBytes(bytes);
}

// Takes the blocks in exactly the order WriteBytes puts them out; nothing in the file names a
// block, so a change of order or size in one method needs the same change in the other. Returns
// false only when a read failed after the magic was accepted.
bool CfgFile::ReadBytes(const std::string& bytes) {
  using namespace girdex1;
  CfgReader in(bytes);
  std::string magic;
  if (!in.StringRecord(magic) || magic != kMagic) return true;  // a foreign file: the defaults stay
  std::string folder, logPath;
  // Both texts are read before either is stored, so a file that ends between them changes neither.
  if (in.StringRecord(folder) && in.StringRecord(logPath)) {
    profileFolder = folder;
    controlLogPath = logPath;
  }

  if (in.Present()) {
    // Each block is read into a copy of the current settings. A shorter stored record thus keeps
    // current values in its tail, and a failed or out-of-range read never leaves a half-filled
    // record in the settings.
    ProfileStruct p = profileDefaults;
    if (in.Record(&p, sizeof p)) {
      if (InRange(p)) {
        profileDefaults = p;
        blockPresent[kProfile] = 1;
      } else {
        // Values out of range cost only this block: its bytes have been consumed, so reading goes
        // on with the next one, and its presence flag is not set.
        InitProfile();
      }
    }
  }
  if (in.Present()) {
    UnitBaseStruct base = simpleBase;
    // The count is stored as a record of its own, a u32 length of 4 and then the value, unlike the
    // bare bolt value of the project block.
    std::int32_t bolts = simpleBoltCount;
    if (in.Record(&base, sizeof base) && in.Record(&bolts, sizeof bolts)) {
      if (InRange(base) && bolts >= 0 && bolts <= 1000) {
        simpleBase = base;
        simpleBoltCount = bolts;
        blockPresent[kSimple] = 1;
      } else {
        InitSimpleUnit();
      }
    }
  }
  if (in.Present()) {
    // Here and in the spider block the joint comes before the base; in the cross and shoe blocks
    // the base comes first.
    JointStruct joint = buttJoint;
    UnitBaseStruct base = buttBase;
    if (in.Record(&joint, sizeof joint) && in.Record(&base, sizeof base)) {
      if (InRange(joint) && InRange(base)) {
        buttJoint = joint;
        buttBase = base;
        blockPresent[kButt] = 1;
      } else {
        InitJointUnit();
      }
    }
  }
  if (in.Present()) {
    UnitBaseStruct base = crossBase;
    CrosUnitStruct cross = crossJoint;
    if (in.Record(&base, sizeof base) && in.Record(&cross, sizeof cross)) {
      if (InRange(base) && InRange(cross)) {
        crossBase = base;
        crossJoint = cross;
        blockPresent[kCross] = 1;
      } else {
        InitCrossUnit();
      }
    }
  }
  if (in.Present()) {
    SpiderStruct spider = spiderJoint;
    UnitBaseStruct base = spiderBase;
    if (in.Record(&spider, sizeof spider) && in.Record(&base, sizeof base)) {
      if (InRange(spider) && InRange(base)) {
        spiderJoint = spider;
        spiderBase = base;
        blockPresent[kSpider] = 1;
      } else {
        InitSpiderUnit();
      }
    }
  }
  if (in.Present()) {
    UnitBaseStruct base = shoeBase;
    ShoeUnitStruct shoe = shoeJoint;
    if (in.Record(&base, sizeof base) && in.Record(&shoe, sizeof shoe)) {
      const bool inRange = InRange(base) && InRange(shoe);
      if (inRange) {
        shoeBase = base;
        shoeJoint = shoe;
      } else {
        InitShoeUnit();
      }
      // The members are read even when the base was out of range, since their bytes lie before the
      // next block's presence byte. Members must stay the left operand, or the list would be
      // skipped and all later blocks misread.
      if (in.Members(shoeProfiles) && inRange) blockPresent[kShoe] = 1;
    }
  }
  if (in.Present()) {
    UnitBaseStruct base = gussetBase;
    if (in.Record(&base, sizeof base)) {
      const bool inRange = InRange(base);
      if (inRange) gussetBase = base;
      else InitFashionUnit();
      if (in.Members(gussetProfiles) && inRange) blockPresent[kGusset] = 1;
    }
  }
  if (in.Present()) {
    std::uint32_t length = 0;
    BaseData project = projectData;
    std::int32_t bolts = 0;
    // The name carries its own length, at most the size of the field, and the bolt value follows
    // bare.
    if (in.Value(length) && in.Bytes(project.projectName, length, sizeof project.projectName) && in.Value(bolts)) {
      // The stored bytes need not hold a terminator, so the last byte of the field is made one.
      project.projectName[sizeof project.projectName - 1] = '\0';
      if (bolts == 0 || bolts == 1) {
        std::memcpy(projectData.projectName, project.projectName, sizeof project.projectName);
        projectData.boltStandard = bolts;
        blockPresent[kProject] = 1;
      }
    }
  }
  // These three values have no presence byte and are in every file. They are stored only when all
  // three could be read.
  std::uint8_t all = 0, open = 1;
  std::int32_t step = 500;
  if (in.Value(all) && in.Value(open) && in.Value(step)) {
    processAll = all != 0 ? 1 : 0;
    openCreated = open != 0 ? 1 : 0;
    zoomStep = InZoomStepRange(step) ? step : 500;
  }

  // Unlike the unit blocks, a grid block out of range is not reset: the grid keeps the values it
  // had, and its flag stays unset.
  if (in.Present()) {
    GridWidthsParam widths = grid0;
    if (in.Record(&widths, sizeof widths) && InRange(widths)) {
      grid0 = widths;
      blockPresent[kGrid0] = 1;
    }
  }
  if (in.Present()) {
    SegmentLengthParam a = grid1;
    if (in.Record(&a, sizeof a) && InSegmentARange(a.length)) {
      grid1 = a;
      blockPresent[kGrid1] = 1;
    }
  }
  if (in.Present()) {
    Segment2Param e;
    e.length = grid2.length;
    e.flags = grid2.flags;
    // Only the first 6 bytes of this record are in the file, the 4 of the length and the 2 of the
    // flags. The third member just completes the initializer and is not read.
    SegmentValueParam head{e.length, e.flags, 0};
    if (in.Record(&head, kGridListHeadSize) && in.List(e.lowerSpans) && in.List(e.upperSpans)) {
      e.length = head.length;
      e.flags = head.flags;
      if (InRange(e)) {
        // SetGridParam copies both lists into grid2 and sets the presence flag, so neither is done
        // here.
        SetGridParam(&e, kGridKindE);
      }
    }
  }
  if (in.Present()) {
    SegmentValueParam b = grid3;
    if (in.Record(&b, sizeof b) && InSegmentBRange(b)) {
      grid3 = b;
      blockPresent[kGrid3] = 1;
    }
  }
  if (in.Present()) {
    SegmentValueParam c = grid4;
    if (in.Record(&c, sizeof c) && InSegmentCRange(c)) {
      grid4 = c;
      blockPresent[kGrid4] = 1;
    }
  }
  if (in.Present()) {
    Segment5Param d;
    SegmentValueParam head{grid5.length, grid5.flags, 0};
    if (in.Record(&head, kGridListHeadSize) && in.List(d.spans)) {
      d.length = head.length;
      d.flags = head.flags;
      if (InRange(d)) SetGridParam(&d, kGridKindD);
    }
  }

  // The one place where an absent block and a failed read are told apart, as Present returns false
  // for both.
  if (in.ok) return true;
  dt::Error(_LoadStr_(ids::kStrCfgDamaged));
  // With the presence flags cleared, a following write stores none of the optional blocks until a
  // setter marks one again.
  InitFlags();
  Init();
  return false;
}

std::string CfgFile::WriteBytes() const {
  CfgWriter out;
  out.StringRecord(kMagic);
  out.StringRecord(profileFolder);
  out.StringRecord(controlLogPath);
  // Writes the presence byte and tells whether the block's items must follow. An absent block
  // therefore takes one byte, and the call has to be made for it too.
  auto block = [&](Block b) {
    out.Value<std::uint8_t>(blockPresent[b] ? 1 : 0);
    return blockPresent[b] != 0;
  };
  if (block(kProfile)) out.Record(&profileDefaults, sizeof profileDefaults);
  if (block(kSimple)) {
    out.Record(&simpleBase, sizeof simpleBase);
    out.Record(&simpleBoltCount, sizeof simpleBoltCount);
  }
  if (block(kButt)) {
    out.Record(&buttJoint, sizeof buttJoint);
    out.Record(&buttBase, sizeof buttBase);
  }
  if (block(kCross)) {
    out.Record(&crossBase, sizeof crossBase);
    out.Record(&crossJoint, sizeof crossJoint);
  }
  if (block(kSpider)) {
    out.Record(&spiderJoint, sizeof spiderJoint);
    out.Record(&spiderBase, sizeof spiderBase);
  }
  if (block(kShoe)) {
    out.Record(&shoeBase, sizeof shoeBase);
    out.Record(&shoeJoint, sizeof shoeJoint);
    out.Members(shoeProfiles);
  }
  if (block(kGusset)) {
    out.Record(&gussetBase, sizeof gussetBase);
    out.Members(gussetProfiles);
  }
  if (block(kProject)) {
    // The length includes the terminator: the name "Abc" gives 4 and the bytes A, b, c, 0.
    // Searching one byte less than the field keeps the length within the field's size, the most
    // the reader accepts.
    const std::uint32_t length = static_cast<std::uint32_t>(strnlen(projectData.projectName, sizeof projectData.projectName - 1)) + 1;
    out.Value(length);
    std::string name(projectData.projectName, length - 1);
    name.push_back('\0');
    for (char c : name) out.Value(c);
    out.Value(std::int32_t{projectData.boltStandard});  // a copy: the field is packed
  }
  out.Value<std::uint8_t>(processAll ? 1 : 0);
  out.Value<std::uint8_t>(openCreated ? 1 : 0);
  out.Value(zoomStep);
  if (block(kGrid0)) out.Record(&grid0, sizeof grid0);
  if (block(kGrid1)) out.Record(&grid1, sizeof grid1);
  if (block(kGrid2)) {
    // The counterpart of the 6-byte head in ReadBytes; the two lists follow it, lower spans first.
    const girdex1::SegmentValueParam head{grid2.length, grid2.flags, 0};
    out.Record(&head, kGridListHeadSize);
    out.List(grid2.lowerSpans);
    out.List(grid2.upperSpans);
  }
  if (block(kGrid3)) out.Record(&grid3, sizeof grid3);
  if (block(kGrid4)) out.Record(&grid4, sizeof grid4);
  if (block(kGrid5)) {
    const girdex1::SegmentValueParam head{grid5.length, grid5.flags, 0};
    out.Record(&head, kGridListHeadSize);
    out.List(grid5.spans);
  }
  return out.Bytes();
}

// Returns 1 when the file holds the current settings afterwards, 0 when it could not be written.
int CfgFile::WriteCfgFile() {
  // Each command writes the file back; one that holds these bytes already is left as it is (a
  // write puts the file and its folder to disk, which a run of joints waited on for each).
  const std::string bytes = WriteBytes();
  std::string stored;
  if (platform::ReadFile(FilePath(), stored) && stored == bytes) return 1;
  return platform::WriteFileAtomic(FilePath(), bytes) ? 1 : 0;
}
