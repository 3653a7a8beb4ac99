#include "appbase/host/macro_param.h"

#include "appbase/host/param_values.h"
#include "ui/driver.h"

namespace appbase {
namespace {

namespace param = dt::automation::param;

constexpr int kMacroObjectType = 27;

// A subclass that exchanges nothing: ReadMacro on any macro object.
class CAnyMacro final : public CMacroParam {
 public:
  void Exchange() override {}
};

int PropertyOf(int kind) {
  switch (kind) {
    case 0: return 4;  // integer
    case 1: return 5;  // long
    case 2: return 7;  // double
    default: return 2;  // text
  }
}

}  // namespace

CMacroParam::~CMacroParam() = default;

void CMacroParam::Reset() {
  record_.reset();
  item_.reset();
  array_.reset();
  index_ = 0;
  write_ = true;
}

bool CMacroParam::Init() {
  index_ = -1;
  write_ = true;
  const HostDriver& host = GetDraftonObject();
  if (!host) return false;
  record_ = host->NewParamStruct(param::kUserParams);
  if (!record_) return false;
  item_ = host->NewParamStruct(param::kVariant);
  array_ = host->NewArray(dt::automation::kValueItemArray);
  if (!item_ || !array_) return false;
  record_->Init();
  record_->AttachValues(array_);
  item_->Init();
  Exchange();
  initialised_ = true;
  return true;
}

bool CMacroParam::BeginExchange(bool write) {
  if (!initialised_) Init();
  write_ = write;
  index_ = 0;
  shortfall_ = 0;
  array_ = record_ ? record_->Values() : nullptr;
  // A write lays the values out anew, so a record whose value count changed since Init (a list of
  // pieces) is stored whole, with nothing of the last layout left behind it.
  if (write && array_) {
    array_->Clear();
    index_ = -1;
  }
  return item_ && array_;
}

template <typename T>
void CMacroParam::Step(Value kind, T& value) {
  if (!item_ || !array_) return;
  const int property = PropertyOf(static_cast<int>(kind));
  if (write_) {
    item_->SetProperty(property, value);
    if (index_ == -1) array_->Add(-1, *item_);
    else array_->Replace(index_, *item_);
  } else if (array_->Read(index_, *item_)) {
    const auto stored = item_->Property(property);
    if constexpr (std::is_same_v<T, std::string>) value = TextOf(stored);
    else if constexpr (std::is_same_v<T, double>) value = RealOf(stored);
    else value = IntOf(stored);
  } else {
    // Past the end of an older, shorter block: the field keeps what it had.
    ++shortfall_;
  }
  if (index_ >= 0) ++index_;
}

int CMacroParam::ValuesLeft() const {
  if (write_ || !array_ || index_ < 0) return 0;
  const int left = array_->Count() - index_;
  return left > 0 ? left : 0;
}

int CMacroParam::StoredCount() const { return write_ || !array_ ? 0 : array_->Count(); }

void CMacroParam::ExchangeInt(std::int32_t& value) { Step(Value::kInt, value); }
void CMacroParam::ExchangeLong(std::int32_t& value) { Step(Value::kLong, value); }
void CMacroParam::ExchangeReal(double& value) { Step(Value::kReal, value); }
void CMacroParam::ExchangeText(std::string& value) { Step(Value::kText, value); }

bool CMacroParam::WriteToMacro(const DocumentDriver& document, dt::reference macro, int command, const char* library,
                               const char* name, bool flag, bool switch1, bool switch2) {
  if (!document || !BeginExchange(true)) return false;
  Exchange();
  record_->SetProperty(1, std::string(library ? library : ""));
  record_->SetProperty(2, std::string(name ? name : ""));
  record_->SetProperty(3, std::int32_t{command});
  return document->StoreUserParams(macro, *record_, !flag, switch1, switch2) != 0;
}

bool CMacroParam::ReadFromMacro(const DocumentDriver& document, dt::reference macro) {
  if (!initialised_) Init();
  if (!document) return false;
  if (macro == 0) macro = document->CurrentObject();
  if (macro == 0 || !record_) return false;
  if (document->ReadUserParams(macro, *record_) == 0) return false;
  if (!BeginExchange(false)) return false;
  Exchange();
  if (shortfall_ > 0)
    ui::TheDriver().Trace("macro " + std::to_string(macro) + ": its stored block lacks " + std::to_string(shortfall_) +
                          " values; those fields keep their defaults");
  return true;
}

bool CMacroParam::WriteToMacroDoc(dt::reference macro, int command, const char* library, const char* name, bool flag,
                                  bool switch1, bool switch2) {
  return WriteToMacro(GetDocument2D(), macro, command, library, name, flag, switch1, switch2);
}

bool CMacroParam::ReadFromMacroDoc(dt::reference macro) { return ReadFromMacro(GetDocument2D(), macro); }

int CMacroParam::ReadMacro(const DocumentDriver& document, dt::reference macro, std::string& library,
                           std::string& name, bool namesMode) {
  if (!document || document->ObjectType(macro) != kMacroObjectType) return 0;
  if (!record_) {
    const HostDriver& host = GetDraftonObject();
    record_ = host ? host->NewParamStruct(param::kUserParams) : nullptr;
    if (!record_) return 0;
  }
  // A macro without a stored record reads as empty, never as the one read before.
  record_->Init();
  document->ReadUserParams(macro, *record_);
  const std::string storedLibrary = TextOf(record_->Property(1));
  const std::string storedName = TextOf(record_->Property(2));
  if (namesMode) {
    library = storedLibrary;
    name = storedName;
  } else {
    if (storedLibrary.find(library) == std::string::npos) return 0;
    if (!storedName.empty() && storedName != name) return 0;
  }
  return IntOf(record_->Property(3));
}

int CMacroParam::ReadMacroDoc(dt::reference macro, std::string& library, std::string& name, bool namesMode) {
  return ReadMacro(GetDocument2D(), macro, library, name, namesMode);
}

bool CMacroParam::DocCall157(dt::reference macro, double* x, double* y, double* angle) {
  const DocumentDriver& document = GetDocument2D();
  double px = 0, py = 0, pa = 0;
  if (!document || !document->ReadPlacement(macro, px, py, pa)) return false;
  if (x) *x = px;
  if (y) *y = py;
  if (angle) *angle = pa;
  return true;
}

bool CMacroParam::DocCall158(dt::reference macro, double x, double y, double angle, bool flag) {
  const DocumentDriver& document = GetDocument2D();
  return document && document->SetMacroPlacement(macro, x, y, angle, flag ? 1 : 0);
}

int ReadMacroParams(const DocumentDriver& document, dt::reference macro, std::string& library, std::string& name,
                    bool namesMode) {
  CAnyMacro any;
  return any.ReadMacro(document, macro, library, name, namesMode);
}

int ReadMacroParamsDoc(dt::reference macro, std::string& library, std::string& name, bool namesMode) {
  return ReadMacroParams(GetDocument2D(), macro, library, name, namesMode);
}

}  // namespace appbase
