#pragma once

#include <string>

// The materials and sortaments reference server (a COM server outside the system), as its type
// library shows it to clients. A client creates the provider through the server module's
// StockrefCreateObject export, found by the ProgID "Materials.StockrefProvider" in the registry
// (HKEY_CLASSES_ROOT\Materials.StockrefProvider\CLSID -> HKEY_CLASSES_ROOT\CLSID\{...}\InprocServer32).

namespace stockref {

inline constexpr const char* kProgId = "Materials.StockrefProvider";
inline constexpr const char* kClsid = "{6F1C2E8A-3B47-4D2E-9C51-7A0E4B9D2F10}";
inline constexpr const char* kIidProvider = "IStockrefProvider";

// Reference counting as COM has it.
class IUnknown {
 public:
  virtual long AddRef() = 0;
  virtual long Release() = 0;
  // The object's interface by name; nullptr when it has none (the reference is added otherwise).
  virtual void* QueryInterface(const char* iid) = 0;

 protected:
  virtual ~IUnknown() = default;
};

class IStockrefAttributes;

// An attribute of a server object: a value, and its own attributes (a table's rows, a row's cells).
class IStockrefAttribute {
 public:
  virtual std::string Value() const = 0;
  virtual const IStockrefAttributes* Attributes() const = 0;

 protected:
  virtual ~IStockrefAttribute() = default;
};

class IStockrefAttributes {
 public:
  virtual int Count() const = 0;
  // nullptr past the end.
  virtual const IStockrefAttribute* Item(int index) const = 0;

 protected:
  virtual ~IStockrefAttributes() = default;
};

class IStockrefObject {
 public:
  virtual const IStockrefAttributes* Attributes() const = 0;

 protected:
  virtual ~IStockrefObject() = default;
};

class IStockrefResponse {
 public:
  virtual int Count() const = 0;
  virtual const IStockrefObject* Item(int index) const = 0;

 protected:
  virtual ~IStockrefResponse() = default;
};

// What the library uses of the provider. Objects handed out live as long as the provider and until
// its next GetObject.
class IStockrefProvider : public IUnknown {
 public:
  // 0 ready; 1 the materials database, 2 the units database, 4 the access manager failed.
  virtual long Status() = 0;
  // The selection window, opened at `location`; true when the user chose an object, whose reference
  // then replaces `location`.
  virtual bool Select(bool modal, std::string& location, int clientWindow) = 0;
  // "class:object" into its two parts; false when the text has no such form.
  virtual bool SplitLocation(const std::string& location, std::string& classId, std::string& objectId) = 0;
  virtual bool GetObject(const std::string& classId, const std::string& objectId, int options) = 0;
  virtual const IStockrefResponse* Response() = 0;
};

// The server module's factory: a new object of the class the ProgID names, with one reference;
// nullptr for an unknown ProgID.
using CreateObjectFn = IUnknown* (*)(const char* progId);
// Writes the server's registry entries with the module's own path (as regsvr32 does).
using RegisterServerFn = int (*)();
// The text of the error that made the last export fail; empty when it did not.
using LastErrorFn = const char* (*)();

}  // namespace stockref
