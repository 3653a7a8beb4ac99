#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "appbase/binding/host_binding.h"

namespace appbase {

// The parameters of a library object, stored with its macro object as the host's user-parameter record:
// the library file, the object name, the command and one value item per exchange call. A subclass
// names its fields once, in Exchange; the same sequence writes and reads them.
class CMacroParam {
 public:
  CMacroParam() = default;
  virtual ~CMacroParam();
  CMacroParam(const CMacroParam&) = delete;
  CMacroParam& operator=(const CMacroParam&) = delete;

  // Builds the record, the item and the array and appends one item per value Exchange names.
  virtual bool Init();
  virtual void Reset();
  virtual void Exchange() = 0;

  bool BeginExchange(bool write);
  void ExchangeInt(std::int32_t& value);
  void ExchangeLong(std::int32_t& value);
  void ExchangeReal(double& value);
  void ExchangeText(std::string& value);

  // Stores the fields with the macro object (the host's 136 with !flag and the two switches).
  bool WriteToMacro(const DocumentDriver& document, dt::reference macro, int command, const char* library,
                    const char* name, bool flag, bool switch1, bool switch2);
  // Reads the fields stored with the macro object (0: the document's current one). A block stored with
  // fewer values than Exchange names leaves the fields past its end as they were.
  bool ReadFromMacro(const DocumentDriver& document, dt::reference macro);
  bool WriteToMacroDoc(dt::reference macro, int command, const char* library, const char* name, bool flag,
                       bool switch1, bool switch2);
  bool ReadFromMacroDoc(dt::reference macro);
  // The stored command of a macro object whose library text holds `library` and whose object name is
  // `name` or empty (names mode: the texts are read out instead); 0 otherwise.
  int ReadMacro(const DocumentDriver& document, dt::reference macro, std::string& library, std::string& name,
                bool namesMode);
  int ReadMacroDoc(dt::reference macro, std::string& library, std::string& name, bool namesMode);

  // The placement of an object in the active document, and putting it back there.
  bool DocCall157(dt::reference macro, double* x, double* y, double* angle);
  bool DocCall158(dt::reference macro, double x, double y, double angle, bool flag);

  // Values a read found missing at the end of the stored block.
  int Shortfall() const { return shortfall_; }
  // The stored values a read has not taken yet (0 while writing), so that a count read from a block
  // sizes nothing beyond what the block holds.
  int ValuesLeft() const;
  // The number of values the block last read holds (0 while writing): a reader that accepts a block of
  // one exact size asks this instead of reading past its end.
  int StoredCount() const;
  bool IsWriting() const { return write_; }

 private:
  enum class Value { kInt, kLong, kReal, kText };
  template <typename T>
  void Step(Value kind, T& value);

  bool initialised_ = false;
  std::shared_ptr<dt::automation::IParamStruct> record_;
  std::shared_ptr<dt::automation::IParamStruct> item_;
  std::shared_ptr<dt::automation::IValueArray> array_;
  std::int32_t index_ = 0;
  bool write_ = true;
  int shortfall_ = 0;
};

int ReadMacroParams(const DocumentDriver& document, dt::reference macro, std::string& library, std::string& name,
                    bool namesMode);
int ReadMacroParamsDoc(dt::reference macro, std::string& library, std::string& name, bool namesMode);

}  // namespace appbase
