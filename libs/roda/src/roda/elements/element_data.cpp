/*
 * Moves an element's record between memory, the parameter block stored with its macro object, and
 * the defaults archive. The field lists a record returns drive all of it: the block code gives
 * each own field the index after the three base items, and the archive code follows the list order
 * with no names or counts. A block has to be declared through ReadParams with kDeclare before
 * WriteParams can fill it. Reading checks library, command, layer and block size before it takes
 * any item from the block.
 */
#include "roda/elements/element_data.h"

#include <algorithm>
#include <cmath>

#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/host_binding.h"

namespace roda {
namespace {

namespace param = dt::automation::param;
constexpr double kLargestReal = 1e10;
constexpr int kLayerHidden = 1, kLayerLocked = 2;
constexpr int kStoreFirst = 0, kStoreSecond = 2, kStoreThird = 0;
constexpr std::int32_t kRedefineInPlace = 3;

// The bare file name a macro object of this library may carry in place of the folder-qualified one.
constexpr const char* kBareLibraryName = "Roda.dtw";

// A property of another type gives an empty text, which then fails the library comparison.
std::string TextOf(const dt::automation::PropertyValue& v) {
  const auto* t = std::get_if<std::string>(&v);
  return t ? *t : std::string();
}

// A property that is not a 32-bit integer counts as 0.
int IntOf(const dt::automation::PropertyValue& v) {
  const auto* i = std::get_if<std::int32_t>(&v);
  return i ? *i : 0;
}

}  // namespace

// The limit itself passes: -1e10 is accepted, 1.1e10 is not, and neither are NaN and the
// infinities.
bool IsSaneReal(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestReal; }

// Answers true whenever the state cannot be found out; only a state that was read as 1 or 2 keeps
// an object from being read.
bool LayerReadable(const appbase::DocumentDriver& doc, int layer) {
  auto& host = appbase::GetDraftonObject();
  if (layer == -1 || !host || !doc) return true;
  const dt::reference layerRef = doc->LayerOfNumber(layer);
  const auto state = layerRef != 0 ? host->NewParamStruct(param::kLayer) : nullptr;
  if (!state) return true;
  state->Init();
  if (!doc->ReadParams(layerRef, *state, -1)) return true;
  const int s = IntOf(state->Property(1));
  return s != kLayerHidden && s != kLayerLocked;
}

// Appends in list order, so that item k lands at the index k + 3 which WriteOwn and ReadOwn use.
void CElementData::DeclareOwn(ParamBlock& block) {
  for (const FieldRef& f : BlockItems()) {
    switch (f.type) {
      case ItemType::kText: block.AppendText(""); break;
      case ItemType::kDouble: block.AppendDouble(0.0); break;
      // The integer kinds share this branch and pass their type on, as the same type is used to
      // set and get the item.
      default: block.AppendInt(0, f.type); break;
    }
  }
}

// The index advances for every field whatever its type, so the first own field is item 3, the next
// item 4.
void CElementData::WriteOwn(ParamBlock& block) {
  int k = 0;
  for (const FieldRef& f : BlockItems()) {
    const int index = ParamIndex(k++);
    if (auto* const* s = std::get_if<std::string*>(&f.field)) block.SetText(index, **s);
    if (auto* const* i = std::get_if<std::int32_t*>(&f.field)) block.SetInt(index, **i, f.type);
    if (auto* const* d = std::get_if<double*>(&f.field)) block.SetDouble(index, **d);
  }
}

bool CElementData::ReadOwn(const ParamBlock& block, int /*blockSize*/) {
  int k = 0;
  for (const FieldRef& f : BlockItems()) {
    const int index = ParamIndex(k++);
    if (auto* const* s = std::get_if<std::string*>(&f.field)) {
      if (!block.GetText(index, **s)) return false;
    } else if (auto* const* i = std::get_if<std::int32_t*>(&f.field)) {
      if (!block.GetInt(index, **i, f.type)) return false;
    } else if (auto* const* d = std::get_if<double*>(&f.field)) {
      // Read into a local first, so a value out of range does not reach the record.
      double v = 0;
      if (!block.GetDouble(index, v) || !IsSaneReal(v)) return false;
      **d = v;
    }
  }
  return true;
}

bool CElementData::ReadParams(const appbase::DocumentDriver& doc, dt::automation::IParamStruct& params,
                              dt::reference ref, bool readPlacement, int command) {
  auto& host = appbase::GetDraftonObject();
  if (!host) return false;
  // Declaring comes before the document check, as it needs only the host. The three base items
  // must be appended in this order, since they are read and written as 0, 1 and 2.
  if (ref == kDeclare) {
    const auto array = host->NewArray(dt::automation::kValueItemArray);
    if (!array || !params.AttachValues(array)) return false;
    ParamBlock block(params);
    block.AppendDouble(0.0);
    block.AppendInt(0);
    block.AppendInt(0, ItemType::kLong);
    DeclareOwn(block);
    return true;
  }
  if (!doc) return false;
  objectRef = static_cast<dt::reference>(ref);
  const dt::reference object = objectRef;  // 0: the object under edit
  if (doc->ReadUserParams(object, params) == 0) return false;
  // Done before the object is known to be this library's, so a refused object can still have
  // changed the position and angle.
  if (readPlacement) doc->ReadPlacement(object, x, y, angle);
  const std::string library = TextOf(params.Property(1));
  if (library != kLibraryName && library != kBareLibraryName) return false;
  if (command != 0 && IntOf(params.Property(3)) != command) return false;
  // The object's layer; a layer switched off or locked (states 1 and 2) keeps its objects unread.
  layer = doc->LayerNumber(object);
  if (!LayerReadable(doc, layer)) return false;
  // A block from a document is outside input: only this record's own layouts are read.
  const int size = doc->UserParamsSize(object);
  const std::vector<int> sizes = BlockSizes();
  // The size also goes to ReadOwn, so a record with several layouts, such as the grid with 52720
  // and 52696, can tell which one it has.
  if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) return false;
  ParamBlock block(params);
  double v = 0;
  std::int32_t type = 0, low = 0;
  // All three base items are fetched before any is assigned, so a bad one leaves value, inputType
  // and stamp as they were.
  if (!block.GetDouble(0, v) || !IsSaneReal(v) || !block.GetInt(1, type) || !block.GetInt(2, low, ItemType::kLong)) {
    return false;
  }
  value = v;
  inputType = type;
  readInputType = type;
  stamp = low;  // the low 32 bits, sign-extended
  return ReadOwn(block, size);
}

// Without a document nothing is stored, yet the answer is still true.
bool CElementData::WriteParams(const appbase::DocumentDriver& doc, dt::automation::IParamStruct& params,
                               dt::reference ref, bool place, int placeFlag) {
  if (!doc) return true;
  ParamBlock block(params);
  WriteOwn(block);
  block.SetDouble(0, value);
  // An object read with type 2 and then redefined has inputType 3 here, but 2 is written again. A
  // record that was never read has readInputType -1 and writes its inputType as it is.
  block.SetInt(1, inputType == kRedefineInPlace && readInputType >= 0 ? readInputType : inputType);
  // Only 32 bits fit: a stamp of 3000000000 is stored as -1294967296 and is read back as that
  // negative number.
  block.SetInt(2, static_cast<std::int32_t>(static_cast<std::uint32_t>(stamp & 0xFFFFFFFF)), ItemType::kLong);
  params.SetProperty(1, kLibraryName);
  params.SetProperty(2, LibText(kStrLibraryName));
  doc->StoreUserParams(ref, params, kStoreFirst, kStoreSecond, kStoreThird);
  if (place) doc->SetMacroPlacement(ref, x, y, angle, placeFlag);
  // Back on the layer it was read from when that is not where it was drawn.
  if (layer != -1 && layer != doc->LayerNumber(ref)) doc->MoveToLayer(ref, layer);
  return true;
}

// Load must take the items in exactly this order, because nothing in the archive names them.
void CElementData::Serialize(libkit::ArchiveWriter& out) {
  out.Real(value);
  out.Int(inputType);
  for (const FieldRef& f : ArchiveItems()) {
    if (auto* const* s = std::get_if<std::string*>(&f.field)) out.Text(**s);
    if (auto* const* i = std::get_if<std::int32_t*>(&f.field)) out.Int(**i);
    if (auto* const* d = std::get_if<double*>(&f.field)) out.Real(**d);
  }
}

bool CElementData::Load(libkit::ArchiveReader& in) {
  if (!in.Real(value) || !in.Int(inputType)) return false;
  for (const FieldRef& f : ArchiveItems()) {
    bool ok = true;
    if (auto* const* s = std::get_if<std::string*>(&f.field)) ok = in.Text(**s);
    if (auto* const* i = std::get_if<std::int32_t*>(&f.field)) ok = in.Int(**i);
    if (auto* const* d = std::get_if<double*>(&f.field)) ok = in.Real(**d);
    if (!ok) return false;
  }
  return true;
}

// Placement, object, stamp, layer and readInputType stay the target's own, so copied settings do
// not tie it to another object. Both records must list the same types in the same order, or
// std::get throws.
void CElementData::CopyArchived(CElementData& from) {
  value = from.value;
  inputType = from.inputType;
  const std::vector<FieldRef> to = ArchiveItems(), src = from.ArchiveItems();
  for (std::size_t i = 0; i < to.size() && i < src.size(); ++i) {
    if (auto* const* s = std::get_if<std::string*>(&to[i].field)) **s = *std::get<std::string*>(src[i].field);
    if (auto* const* n = std::get_if<std::int32_t*>(&to[i].field)) **n = *std::get<std::int32_t*>(src[i].field);
    if (auto* const* d = std::get_if<double*>(&to[i].field)) **d = *std::get<double*>(src[i].field);
  }
}

}  // namespace roda
