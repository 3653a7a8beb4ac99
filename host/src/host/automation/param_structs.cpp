/*
 * Keeps the parameter structures and value arrays that callers fill in and read back by property
 * number. A table gives each known type its properties with their defaults, and the kind of a
 * default fixes the kind of its property from then on. A structure starts out sharing its type's
 * defaults and takes its own copy at the first change, so making, cloning and reading items stays
 * cheap. Arrays clone what they are given, so a later change to the caller's structure does not
 * reach the stored item. The free functions at the end are the way in, since the classes are local
 * to this source.
 */
#include "host/automation/param_structs.h"

#include "host/model/object.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace dt::automation {
IValueArray::~IValueArray() = default;
IParamStruct::~IParamStruct() = default;
IIterator::~IIterator() = default;
}  // namespace dt::automation

namespace host {
namespace {

using dt::automation::IParamStruct;
using dt::automation::IValueArray;
using dt::automation::PropertyValue;
namespace param = dt::automation::param;

// The properties a type has, each with its default (the value its initialising call sets).
// The parts of a linear dimension's structure: types of the host's own, never asked for by number.
constexpr std::int16_t kDimTextType = 4501;
constexpr std::int16_t kDimSettingsType = 4503;
constexpr std::int16_t kDimGeometryType = 4505;

// The defaults go into a variant, so each number is spelled as an exact std::int32_t or double:
// the alternative stored here decides whether SetProperty later widens, cuts or refuses a value.
// The result is an ordered map because Properties searches its items by halving and needs them in
// rising order of number.
std::map<int, PropertyValue> DefaultsOf(std::int16_t type) {
  const PropertyValue integer = std::int32_t{0}, real = 0.0, text = std::string();
  switch (type) {
    case param::kView: return {{1, real}, {2, real}, {3, real}, {4, 1.0}, {5, integer}, {6, integer}, {7, text}};
    case param::kLayer: return {{1, integer}, {3, text}};
    case param::kTextPlacement:
      return {{1, integer}, {2, real}, {3, real}, {4, real}, {5, real}, {6, real}, {7, integer}, {8, integer}};
    case param::kTextFont: return {{1, text}, {2, real}, {3, real}, {4, integer}, {5, integer}};
    // Also the item of a leader's text line: 1 its kind (17 special), 3 a special item's code.
    case param::kTextLineItem: return {{1, integer}, {2, text}, {3, integer}};
    case param::kDocument:
      return {{1, text},    {2, text},          {3, text},    {4, integer},           {5, std::int32_t{1}},
              {8, text},    {9, std::int32_t{1}}, {10, std::int32_t{3}}, {11, std::int32_t{1}}, {12, std::int32_t{1}}};
    case param::kBox: return {{1, real}, {2, real}, {3, real}, {4, real}};
    case param::kPoint: return {{1, real}, {2, real}};
    case param::kRegularPolygon:
      return {{1, integer}, {2, real}, {3, real}, {4, real}, {5, real}, {6, integer}, {7, std::int32_t{1}}};
    case param::kPhantom: return {{1, integer}, {2, integer}};
    case param::kPhantomWholeParams: return {{1, real}, {2, real}, {3, 1.0}, {4, real}, {5, integer}};
    case param::kPhantomGroupParams: return {{1, integer}};
    case param::kCursorRequest:
      return {{1, text}, {2, text}, {5, integer}, {7, integer}, {8, integer}, {9, integer}, {12, text}, {13, text},
              {14, text}, {15, text}};
    case param::kOffsetCurve:
      return {{1, integer}, {2, integer}, {3, integer}, {4, integer}, {5, real}, {6, real}, {7, integer}};
    case param::kRectangle: return {{1, real}, {2, real}, {3, real}, {4, real}, {5, real}, {6, std::int32_t{1}}};
    case param::kCopyTransform:
      return {{2, integer}, {3, real}, {4, real}, {5, real}, {6, real}, {7, 1.0}, {8, real}, {9, integer}, {10, integer}};
    // Property 0 is the item's type: the number of the value property set last.
    case param::kVariant:
      return {{0, integer}, {2, text}, {3, integer}, {4, integer}, {5, integer}, {6, real}, {7, real}, {9, integer}};
    case param::kAttrType: return {{1, integer}, {2, integer}, {3, integer}, {5, text}};
    case param::kUserParams: return {{1, text}, {2, text}, {3, integer}};
    case param::kSegmentParams: return {{1, real}, {2, real}, {3, real}, {4, real}, {5, integer}};
    case param::kCircleParams: return {{1, real}, {2, real}, {3, real}, {4, integer}};
    case param::kArcParams:
      return {{1, real}, {2, real}, {3, real}, {4, real}, {5, real}, {6, std::int32_t{1}}, {7, integer}};
    case param::kPointParams: return {{1, real}, {2, real}, {3, integer}};
    case param::kLeaderText:
      return {{1, real}, {2, real}, {3, integer}, {4, integer}, {7, integer}, {8, integer}, {9, integer},
              {10, integer}};
    case param::kSectionLine: return {{3, real}, {4, real}, {5, real}, {6, real}, {7, integer}, {8, text}};
    case param::kHostSettings: return {{5, real}};
    case param::kPolylineParams: return {{1, integer}};
    case param::kAuxLineParams: return {{1, integer}, {2, real}, {3, real}, {4, real}};
    case param::kEllipseParams: return {{1, real}, {2, real}, {3, real}, {4, real}, {5, real}, {6, integer}};
    case param::kSplineParams: return {{3, integer}};
    case param::kFragmentPlacement: return {{1, real}, {2, real}, {3, 1.0}, {4, real}};
    case param::kFragmentVariable: return {{1, real}};
    // An empty list still means a known type: this one has no properties of its own, only the
    // three parts its constructor makes. An unknown type is told apart by the -1 key of the
    // default case.
    case param::kLinearDimension: return {};
    case param::kDimensionTextItem: return {{1, text}};
    case kDimTextType: return {{2, integer}};
    case kDimSettingsType:
      return {{1, std::int32_t{1}}, {2, std::int32_t{1}}, {3, integer}, {4, integer}, {5, integer},
              {6, std::int32_t{1}}, {8, real}, {9, integer}, {10, integer}};
    case kDimGeometryType:
      return {{1, real}, {2, real}, {3, real}, {4, real}, {5, real}, {6, real}, {8, integer}};
    case param::kCurveStyleDescriptor: return {{1, text}, {2, integer}, {3, integer}};
    // Property 1 starts as 65535, not -1, because the literal is held in 32 bits.
    case param::kLeaderBlock:
      return {{1, std::int32_t{0xFFFF}}, {2, real}, {3, real}, {4, integer}, {5, std::int32_t{1}}, {6, std::int32_t{1}}};
    case param::kLeaderLine: return {{1, integer}};
    case param::kHatchParams: return {{1, integer}, {2, real}, {3, real}, {7, integer}};
    case param::kTextSettings: return {{1, integer}, {2, real}, {3, 1.0}};
    case param::kFigureMeasures: return {{1, real}, {2, real}, {3, real}};
    default: return {{-1, integer}};  // unknown: marked for NewParamStruct
  }
}

// The highest property number of any structure type.
constexpr int kMaxProperty = 16;

// A structure's properties by number, kept flat and shared until one changes: a stored block clones and
// reads one item per value, and copying every item's properties made that the cost of every block.
class Properties {
 public:
  using Items = std::vector<std::pair<int, PropertyValue>>;
  // Even an empty set points to a list, so Find can dereference items_ without a null check.
  Properties() : items_(std::make_shared<Items>()) {}
  // The map yields its entries in rising order of key, which gives the sorted order that both
  // lower_bound searches rely on.
  explicit Properties(const std::map<int, PropertyValue>& from) : items_(std::make_shared<Items>(from.begin(), from.end())) {}
  // lower_bound stops at the first number not below the id, so the equality test is what tells a
  // missing property from its neighbour. With items 1, 3 and 5, asking for 4 stops at 5 and gives
  // null.
  const PropertyValue* Find(int id) const {
    const Items& items = *items_;
    const auto it = std::lower_bound(items.begin(), items.end(), id, [](const auto& p, int key) { return p.first < key; });
    return it != items.end() && it->first == id ? &it->second : nullptr;
  }
  // The property to change: the items are made this structure's own first.
  PropertyValue* FindToChange(int id) {
    // An unknown number is turned away before the copy below, so a failed lookup never costs a
    // list of its own.
    if (!Find(id)) return nullptr;
    // More than one owner means that the type's defaults or another structure also read this list,
    // and writing to it would change them too. The search is repeated afterwards because a
    // position found before the copy would point into the old list. Use the returned pointer at
    // once: after this object is copied again, a write through it would reach the copy as well.
    if (items_.use_count() > 1) items_ = std::make_shared<Items>(*items_);
    const auto at = std::lower_bound(items_->begin(), items_->end(), id, [](const auto& p, int key) { return p.first < key; });
    return &at->second;
  }

 private:
  std::shared_ptr<Items> items_;
};

// Every type's defaults, made once.
const Properties& DefaultsFor(std::int16_t type) {
  // The lock covers both the search and the insertion. The reference returned stays valid after it
  // is released, since map entries do not move when others are added and none is erased here. The
  // cached entry also keeps one share of the list, so a structure's first change always finds a
  // second owner and makes its own copy.
  static std::mutex guard;
  static std::map<std::int16_t, Properties> made;
  const std::lock_guard<std::mutex> lock(guard);
  auto it = made.find(type);
  if (it == made.end()) it = made.emplace(type, Properties(DefaultsOf(type))).first;
  return it->second;
}

// An ordered list of structures, held as const clones. An item is replaced as a whole and not
// edited in place, so a pointer obtained from Item keeps its old content after Replace or Clear.
class ValueArray final : public IValueArray {
 public:
  void Clear() override { items_.clear(); }
  bool Add(int index, const IParamStruct& item) override {
    // An index of -1 appends, and so does Count() itself. With three items, 0 to 3 and -1 are
    // accepted, while 4 and -2 are refused.
    if (index == -1) index = Count();
    if (index < 0 || index > Count()) return false;
    items_.insert(items_.begin() + index, item.Clone());
    return true;
  }
  int Count() const override { return static_cast<int>(items_.size()); }
  std::shared_ptr<const IParamStruct> Item(int index) const override {
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)] : nullptr;
  }
  // Copies the item's properties into a structure the caller already has. The types must match,
  // and a bad index or another type leaves the target as it was. The direct copy serves the host's
  // own structures; the loop below serves any other implementation of the interface, one property
  // at a time.
  bool Read(int index, IParamStruct& into) const override {
    const auto item = Item(index);
    if (!item || item->Type() != into.Type()) return false;
    if (CopyProperties(*item, into)) return true;
    into.Init();
    // The numbers a type lacks come back as monostate and are skipped, so one range serves all
    // types. A property numbered above kMaxProperty would be lost on this path. Property 0 is left
    // out and handled after the loop.
    for (int id = 1; id <= kMaxProperty; ++id) {
      if (const PropertyValue v = item->Property(id); !std::holds_alternative<std::monostate>(v)) into.SetProperty(id, v);
    }
    // The type last: setting the values above retyped the copy.
    if (const PropertyValue v = item->Property(0); !std::holds_alternative<std::monostate>(v)) into.SetProperty(0, v);
    return true;
  }
  bool Replace(int index, const IParamStruct& item) override {
    // Unlike Add, the index equal to Count() is refused here, as there is no item there to
    // replace.
    if (index < 0 || index >= Count()) return false;
    items_[static_cast<std::size_t>(index)] = item.Clone();
    return true;
  }

 private:
  // The host's own items of one type have the same properties of the same kinds: the read is a copy.
  static bool CopyProperties(const IParamStruct& from, IParamStruct& into);
 public:
  // A stored block's value as a new item of its own, made in place.
  bool Append(const UserValue& value);

 private:
  std::vector<std::shared_ptr<const IParamStruct>> items_;
};

// One class stands for all structure types: type_ decides which arrays and parts exist and which
// operations answer. An operation that does not belong to the type returns false or null and
// changes nothing.
class ParamStruct final : public IParamStruct {
 public:
  // Arrays and parts are made together with the structure, so the accessors only hand them out and
  // callers can fill them straight away. The parts are structures of this same class, but none of
  // the part types has parts itself, so the construction ends after one level.
  explicit ParamStruct(std::int16_t type) : type_(type), properties_(DefaultsFor(type)) {
    if (type_ == param::kUserParams) values_ = std::make_shared<ValueArray>();
    if (type_ == kDimTextType || type_ == param::kSectionLine) values_ = std::make_shared<ValueArray>();
    if (type_ == param::kLeaderBlock) {
      arrays_[param::kLeaderBlockLines] = std::make_shared<ValueArray>();
      arrays_[param::kLeaderBlockBranches] = std::make_shared<ValueArray>();
    }
    if (type_ == param::kLeaderLine) arrays_[param::kLeaderLineItems] = std::make_shared<ValueArray>();
    if (type_ == param::kLeaderText) {
      arrays_[kLeaderTextLines] = std::make_shared<ValueArray>();
      arrays_[kLeaderTextBranches] = std::make_shared<ValueArray>();
    }
    // An item's font (its operation 5).
    if (type_ == param::kTextLineItem) parts_[kItemFontPart] = std::make_shared<ParamStruct>(param::kTextFont);
    if (type_ == param::kLinearDimension) {
      parts_[dt::automation::kDimensionTextPart] = std::make_shared<ParamStruct>(kDimTextType);
      parts_[dt::automation::kDimensionSettingsPart] = std::make_shared<ParamStruct>(kDimSettingsType);
      parts_[dt::automation::kDimensionGeometryPart] = std::make_shared<ParamStruct>(kDimGeometryType);
    }
  }
  // The structure's arrays, parts and phantom parameters are copied deeply, so changing the clone
  // leaves the source alone. The user parameters and both column arrays of an attribute type stay
  // shared with the source. The properties are shared too, but separate at the first change. A new
  // member must be added here by hand, or clones will silently lose it.
  ParamStruct(const ParamStruct& other)
      : type_(other.type_), properties_(other.properties_), userParams_(other.userParams_),
        columns_(other.columns_), spare_(other.spare_), hostValue_(other.hostValue_), hidden_(other.hidden_) {
    if (other.phantomParams_) phantomParams_ = std::make_shared<ParamStruct>(*other.phantomParams_);
    if (other.values_) {
      values_ = std::make_shared<ValueArray>();
      for (int i = 0; i < other.values_->Count(); ++i) values_->Add(-1, *other.values_->Item(i));
    }
    for (const auto& [id, part] : other.parts_) parts_[id] = std::make_shared<ParamStruct>(*part);
    for (const auto& [id, array] : other.arrays_) {
      auto copy = std::make_shared<ValueArray>();
      for (int i = 0; i < array->Count(); ++i) copy->Add(-1, *array->Item(i));
      arrays_[id] = std::move(copy);
    }
  }
  ParamStruct& operator=(const ParamStruct&) = delete;

  std::int16_t Type() const override { return type_; }
  void Init() override {
    properties_ = DefaultsFor(type_);
    ResetParts();
  }
  // What an initialisation clears besides the properties.
  void ResetParts() {
    // The font is replaced by a new structure rather than reset, so a font pointer taken before
    // the initialisation no longer belongs to this item.
    if (type_ == param::kTextLineItem) parts_[kItemFontPart] = std::make_shared<ParamStruct>(param::kTextFont);
    userParams_.reset();
    columns_.reset();
    spare_.reset();
    phantomParams_.reset();
    // The arrays are emptied in place and not replaced, so an array a caller took earlier is still
    // the one this structure uses.
    if (values_) values_->Clear();
    for (auto& [id, array] : arrays_) array->Clear();
    hostValue_ = true;
    hidden_ = 0;
  }
  std::shared_ptr<IParamStruct> PhantomParams() override {
    if (type_ != param::kPhantom) return nullptr;
    constexpr std::int32_t kMovedWhole = 1;
    const PropertyValue kind = Property(1);
    const auto* k = std::get_if<std::int32_t>(&kind);
    const std::int16_t wanted = k && *k == kMovedWhole ? param::kPhantomWholeParams : param::kPhantomGroupParams;
    // The parameters are made anew only when the kind in property 1 asks for another type, so
    // repeated calls give the same object and keep what was set in it. Set property 1 first:
    // changing it from 0 to 1 and asking again drops the group parameters and returns whole
    // parameters with their defaults.
    if (!phantomParams_ || phantomParams_->Type() != wanted) phantomParams_ = std::make_shared<ParamStruct>(wanted);
    return phantomParams_;
  }
  bool SetFlag(std::int32_t flag, bool on) override {
    constexpr int kFontFlags = 5;
    if (type_ != param::kTextFont) return false;
    // The type check above makes both steps sound: a text font always has property 5, and it is
    // always an integer. Bits combine, so from 0, switching on 4 and then 1 gives 5, and switching
    // off 4 leaves 1.
    auto& flags = std::get<std::int32_t>(*properties_.FindToChange(kFontFlags));
    flags = on ? (flags | flag) : (flags & ~flag);
    return true;
  }
  PropertyValue Property(int id) const override {
    const PropertyValue* found = properties_.Find(id);
    return found ? *found : PropertyValue{};
  }
  // Sets only a property the type already has; numbers are never added. An empty value is refused,
  // and so is a text given to a number or a number given to a text, with the old value kept.
  bool SetProperty(int id, const PropertyValue& value) override {
    if (!properties_.Find(id) || std::holds_alternative<std::monostate>(value)) return false;
    PropertyValue* const found = properties_.FindToChange(id);
    PropertyValue& property = *found;
    // A property keeps its kind: an integer given to a real is widened, a real to an integer cut.
    if (std::holds_alternative<double>(property) && std::holds_alternative<std::int32_t>(value)) {
      property = static_cast<double>(std::get<std::int32_t>(value));
    } else if (std::holds_alternative<std::int32_t>(property) && std::holds_alternative<double>(value)) {
      // The cut is towards zero, not a rounding: 2.9 becomes 2 and -2.9 becomes -2.
      property = static_cast<std::int32_t>(std::get<double>(value));
    } else if (property.index() == value.index()) {
      property = value;
    } else {
      return false;
    }
    // Setting a variant's property 6 makes property 0 read 6. Writing property 0 itself is exempt,
    // so the type can be corrected after the values are in.
    if (type_ == param::kVariant && id != 0) *properties_.FindToChange(0) = std::int32_t{id};
    return true;
  }
  std::shared_ptr<IValueArray> Values() override {
    // A dimension's text part holds values_ too, but gives it out through TextItems, so it answers
    // null here.
    return type_ == param::kUserParams || type_ == param::kSectionLine ? values_ : nullptr;
  }
  std::shared_ptr<IValueArray> Array(int dispid) override {
    const auto it = arrays_.find(dispid);
    return it == arrays_.end() ? nullptr : it->second;
  }
  std::shared_ptr<IParamStruct> Part(int dispid) override {
    const auto it = parts_.find(dispid);
    return it == parts_.end() ? nullptr : it->second;
  }
  bool SetHostValue(bool host) override {
    if (type_ != kDimTextType) return false;
    hostValue_ = host;
    return true;
  }
  bool SetShown(int bit, bool shown) override {
    if (type_ != kDimTextType) return false;
    // The bits are stored inverted, as what is hidden, so 0 means that everything is shown. Hiding
    // 4 gives 4, and showing 4 again gives 0.
    hidden_ = shown ? hidden_ & ~bit : hidden_ | bit;
    return true;
  }
  std::shared_ptr<IValueArray> TextItems() override { return type_ == kDimTextType ? values_ : nullptr; }
  bool ReadText(DimensionTextPart& out) const {
    if (type_ != kDimTextType) return false;
    out.hostValue = hostValue_;
    out.hidden = hidden_;
    out.items.clear();
    for (int i = 0; values_ && i < values_->Count(); ++i) {
      const PropertyValue text = values_->Item(i)->Property(1);
      // An item whose property 1 is not a text is left out, so the result can be shorter than the
      // array. The host-value flag and the hidden bits are filled in even when there are no items.
      if (const auto* t = std::get_if<std::string>(&text)) out.items.push_back(*t);
    }
    return true;
  }
  // The array is shared with the caller and not copied, so items added to it later appear in this
  // structure as well. Only a copy of the structure gets an array of its own.
  bool AttachValues(std::shared_ptr<IValueArray> values) override {
    if (type_ != param::kUserParams || !values) return false;
    // The host's own arrays only: a structure keeps its values in the one kind it copies.
    auto own = std::dynamic_pointer_cast<ValueArray>(values);
    if (!own) return false;
    values_ = std::move(own);
    return true;
  }
  // An item's 6: its font becomes a copy of the given one.
  bool AddItem(const IParamStruct& item) override {
    if (type_ != param::kTextLineItem || item.Type() != param::kTextFont) return false;
    const auto* font = dynamic_cast<const ParamStruct*>(&item);
    if (!font) return false;
    parts_[kItemFontPart] = std::make_shared<ParamStruct>(*font);
    return true;
  }
  // An item's one font at index 0.
  std::shared_ptr<const IParamStruct> ItemAt(int index) const override {
    const auto it = parts_.find(kItemFontPart);
    return type_ == param::kTextLineItem && index == 0 && it != parts_.end() ? it->second : nullptr;
  }
  std::shared_ptr<IParamStruct> Clone() const override { return std::make_shared<ParamStruct>(*this); }
  bool TakeUserParams(std::shared_ptr<IParamStruct> userParams) override {
    if (type_ != param::kAttrType) return false;
    // The pointer is taken as it is, so the caller's later changes are seen here, and a null one
    // clears what was set before.
    userParams_ = std::move(userParams);
    return true;
  }
  bool TakeColumns(std::shared_ptr<IValueArray> columns) override {
    if (type_ != param::kAttrType) return false;
    columns_ = std::move(columns);
    return true;
  }
  bool TakeSpareColumns(std::shared_ptr<IValueArray> spare) override {
    if (type_ != param::kAttrType) return false;
    spare_ = std::move(spare);
    return true;
  }
  std::shared_ptr<IValueArray> Columns() const override { return columns_; }
  std::shared_ptr<IParamStruct> UserParams() const override { return userParams_; }

 private:
  std::int16_t type_;
  // The array needs the private properties for its two direct paths, CopyProperties and Append,
  // which bypass SetProperty.
  friend class ValueArray;
  Properties properties_;
  std::shared_ptr<ValueArray> values_;
  // What an attribute type was given (shared, as the caller's arrays are).
  std::shared_ptr<IParamStruct> userParams_;
  std::shared_ptr<ParamStruct> phantomParams_;  // a phantom's, made on first asking
  std::shared_ptr<IValueArray> columns_, spare_;
  // A linear dimension's parts, and what its text part says.
  std::map<int, std::shared_ptr<ParamStruct>> parts_;
  // The arrays a leader and its lines hold, by dispatch id.
  std::map<int, std::shared_ptr<ValueArray>> arrays_;
  bool hostValue_ = true;
  int hidden_ = 0;
};

// Defined after ParamStruct because it needs the complete class. Assigning the properties only
// shares the source's list, so the cost does not grow with their number. The target's arrays are
// emptied and its font renewed; only the numbered properties come across.
bool ValueArray::CopyProperties(const IParamStruct& from, IParamStruct& into) {
  const auto* source = dynamic_cast<const ParamStruct*>(&from);
  auto* target = dynamic_cast<ParamStruct*>(&into);
  if (!source || !target || source->type_ != target->type_) return false;
  target->ResetParts();
  target->properties_ = source->properties_;
  return true;
}

// Fills the properties directly rather than through SetProperty, which would retype the item at
// each step. Each std::get must name the kind that DefaultsOf gives that property of a variant, or
// it throws.
bool ValueArray::Append(const UserValue& value) {
  constexpr int kShortValue = 3, kRealValue = 7;
  auto item = std::make_shared<ParamStruct>(param::kVariant);
  Properties& p = item->properties_;
  std::get<std::string>(*p.FindToChange(2)) = value.text;
  std::get<std::int32_t>(*p.FindToChange(4)) = value.integer;
  std::get<std::int32_t>(*p.FindToChange(5)) = value.longValue;
  std::get<double>(*p.FindToChange(6)) = value.single;
  std::get<double>(*p.FindToChange(7)) = value.real;
  if (value.kind == kShortValue) std::get<std::int32_t>(*p.FindToChange(3)) = value.integer;
  // A kind of 0 is stored as 7, so the item reads as its real value. A kind of 3 also has its
  // integer copied to property 3 above, so the property named by the type holds the value.
  std::get<std::int32_t>(*p.FindToChange(0)) = value.kind != 0 ? value.kind : kRealValue;
  items_.push_back(std::move(item));
  return true;
}

}  // namespace

std::shared_ptr<IValueArray> NewValueArray() { return std::make_shared<ValueArray>(); }

// Works only on arrays made here, as the item is placed without going through the interface.
// Another implementation gives false and is left unchanged.
bool AppendValueItem(IValueArray& array, const UserValue& value) {
  auto* own = dynamic_cast<ValueArray*>(&array);
  return own && own->Append(value);
}

bool ReadDimensionText(const IParamStruct& text, DimensionTextPart& out) {
  const auto* own = dynamic_cast<const ParamStruct*>(&text);
  return own && own->ReadText(out);
}

std::shared_ptr<IParamStruct> NewParamStruct(std::int16_t type) {
  // The three dimension part types are in the defaults table, so they must be refused by number;
  // they come only as parts of a linear dimension.
  if (type == kDimTextType || type == kDimSettingsType || type == kDimGeometryType) return nullptr;
  // The table is asked directly and not through DefaultsFor, so an unknown number does not leave
  // an entry in the cache.
  if (DefaultsOf(type).count(-1)) return nullptr;
  return std::make_shared<ParamStruct>(type);
}

}  // namespace host
