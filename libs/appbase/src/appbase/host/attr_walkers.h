#pragma once

#include <string>
#include <utility>
#include <vector>

#include "appbase/host/lib_attr.h"
#include "appbase/host/obj_walkers.h"

namespace appbase {

// Group kinds as the document reports them.
inline constexpr int kGroupKind128 = 128;
inline constexpr int kGroupKind129 = 129;

// An object that carries an attribute of the walked type: (object, attribute, text).
struct CAttrItem {
  dt::reference object = 0;
  dt::reference attribute = 0;
  std::string text;
};

// Collects the carriers of one attribute type, sorts them into groups and members and hands each
// group, each member found in a group and each member outside every group to a virtual decision.
class CAttrWalkerBase : public CObjWalker {
 public:
  CAttrWalkerBase() = default;
  bool OnObject(const DocumentDriver& document, dt::reference object) override;
  // False when the attribute search cannot be prepared.
  bool Scan(const DocumentDriver& document, double type, bool walk128, bool walk129, bool groups128, bool groups129);
  virtual void OnGroup(dt::reference /*object*/, dt::reference /*attribute*/, double /*type*/) {}
  virtual bool OnMember(const CAttrItem& /*member*/, const CAttrItem& /*group*/, double /*type*/) { return true; }
  virtual bool OnNamedObject(const CAttrItem& /*member*/, double /*type*/) { return true; }

  const std::vector<CAttrItem>& Groups() const { return groups_; }
  const std::vector<CAttrItem>& Members() const { return members_; }
  int CurrentIndex() const { return currentIndex_; }
  CLibAttr& Accessor() { return accessor_; }

 protected:
  dt::reference currentObject_ = 0;
  dt::reference currentAttr_ = 0;
  std::string currentText_;
  std::vector<CAttrItem> groups_;
  std::vector<CAttrItem> members_;
  int currentIndex_ = -1;
  double type_ = 0.0;
  CLibAttr accessor_;
};

// One group per key: a name list from key texts to group references, and the operations that create,
// fill, empty and remove such groups.
class CAttrWalker : public CAttrWalkerBase {
 public:
  void OnGroup(dt::reference object, dt::reference attribute, double type) override;
  bool OnNamedObject(const CAttrItem& member, double type) override;
  // Returns the last index for an index past the end.
  virtual int ForgetGroup(int index, double type);
  virtual void ForgetGroups(int first, double type, int last);
  virtual int RemoveGroup(dt::reference group, double type);
  virtual bool ReadKey(dt::reference /*attribute*/, std::string& /*key*/) { return true; }
  virtual bool WriteKey(dt::reference /*object*/, const std::string& /*key*/, const char* /*libraryFile*/,
                        double /*type*/) {
    return true;
  }
  virtual int NewGroup(dt::reference& group, const std::string& key, const char* libraryFile, double type);
  virtual bool AddToGroup(dt::reference& group, dt::reference object, const std::string& key, const char* libraryFile,
                          double type);
  virtual bool Collect(double type);

  int FindNameIndex(const char* key) const;
  bool FindName(dt::reference& group, const char* key, bool add);
  int AddName(dt::reference group, const char* key);
  bool SetName(dt::reference& group, const char* key, bool add);
  void LeaveGroup(dt::reference object, double type, int key1, int key2, int key3);

  bool AnyFound() const { return anyFound_; }
  const std::vector<std::pair<std::string, dt::reference>>& Names() const { return names_; }
  const std::string& LastKey() const { return lastKey_; }
  dt::reference LastGroup() const { return lastGroup_; }

 protected:
  bool anyFound_ = false;
  std::string keyText_;
  int counter_ = 0;
  std::vector<std::pair<std::string, dt::reference>> names_;
  std::string lastKey_;
  dt::reference lastGroup_ = 0;
};

// Keys held as texts in a text column.
class CTextKeyWalker : public CAttrWalker {
 public:
  CTextKeyWalker();
  bool ReadKey(dt::reference attribute, std::string& key) override;
  bool WriteKey(dt::reference object, const std::string& key, const char* libraryFile, double type) override;
};

// Keys held as reals; the key text of a value is the value written with one decimal.
class CRealKeyWalker : public CAttrWalker {
 public:
  CRealKeyWalker();
  bool ReadKey(dt::reference attribute, std::string& key) override;
  bool WriteKey(dt::reference object, const std::string& key, const char* libraryFile, double type) override;

  static std::string KeyText(double value);
  bool SetFirstReal(dt::reference object, double value, const char* libraryFile, double type);
  int FindNumericName(double value) const;
  int AddNumericName(dt::reference group, double value);
  void NewNumericGroup(double value, const char* libraryFile, double type);
  bool AddToNumericGroup(dt::reference group, dt::reference object, double value, const char* libraryFile,
                         double type);
};

}  // namespace appbase
