#include "appbase/host/attr_walkers.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace appbase {
namespace {

bool HasObject(const std::vector<CAttrItem>& items, dt::reference object) {
  for (const CAttrItem& i : items) {
    if (i.object == object) return true;
  }
  return false;
}

int IndexOf(const std::vector<CAttrItem>& items, dt::reference object) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].object == object) return static_cast<int>(i);
  }
  return -1;
}

// A new empty group kept in the document.
dt::reference NewEmptyGroup(const DocumentDriver& document) {
  if (!document || !document->BeginGroup(0)) return 0;
  return document->EndGroup();
}

}  // namespace

bool CAttrWalkerBase::OnObject(const DocumentDriver& /*document*/, dt::reference object) {
  currentAttr_ = accessor_.Find(object, type_, 0, 0, 0);
  if (currentAttr_ != 0) {
    currentObject_ = object;
    if (!HasObject(groups_, object)) groups_.push_back({object, currentAttr_, currentText_});
  }
  return true;
}

bool CAttrWalkerBase::Scan(const DocumentDriver& document, double type, bool walk128, bool walk129, bool groups128,
                           bool groups129) {
  type_ = type;
  groups_.clear();
  if (walk129) WalkGroup(document, 0, kGroupKind129);
  if (walk128) WalkGroup(document, 0, kGroupKind128);

  const HostDriver& host = GetDraftonObject();
  const auto iterator = host ? host->NewIterator() : nullptr;
  if (!iterator || !document || !iterator->PrepareAttributes(0, 0, 0, 0, 0, type)) return false;
  members_.clear();
  dt::reference owner = 0;
  for (dt::reference a = iterator->StepAttribute("F", &owner); a != 0; a = iterator->StepAttribute("N", &owner)) {
    if (!document->Exists(owner)) continue;
    const int kind = document->ObjectType(owner);
    if ((kind == kGroupKind129 && groups129) || (kind == kGroupKind128 && groups128)) {
      currentIndex_ = IndexOf(groups_, owner);
      if (currentIndex_ < 0) {
        groups_.push_back({owner, a, currentText_});
        currentIndex_ = static_cast<int>(groups_.size()) - 1;
      }
    } else if (kind != kGroupKind128 && kind != kGroupKind129) {
      if (!HasObject(members_, owner)) members_.push_back({owner, a, currentText_});
    }
  }
  iterator->Delete();

  for (std::size_t i = 0; i < groups_.size(); ++i) {
    currentIndex_ = static_cast<int>(i);
    const CAttrItem group = groups_[i];
    OnGroup(group.object, group.attribute, type);
  }

  // Which groups hold each member, read once for the whole scan (groups in list order).
  std::map<dt::reference, std::vector<std::size_t>> holders;
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    const auto walk = host->NewIterator();
    if (!walk || !walk->Prepare(0, groups_[g].object)) continue;
    for (dt::reference o = walk->Step("F"); o != 0 && document->Exists(o); o = walk->Step("N")) {
      auto& list = holders[o];
      if (list.empty() || list.back() != g) list.push_back(g);
    }
    walk->Delete();
  }
  const std::vector<CAttrItem> members = members_;
  for (const CAttrItem& member : members) {
    bool placed = false;
    if (const auto it = holders.find(member.object); it != holders.end()) {
      for (const std::size_t g : it->second) {
        if (g < groups_.size() && OnMember(member, groups_[g], type)) {
          placed = true;
          break;
        }
      }
    }
    if (!placed && OnNamedObject(member, type)) accessor_.DeleteAll(member.object, type, 0, 0, 0, "");
  }
  return true;
}

void CAttrWalker::OnGroup(dt::reference object, dt::reference attribute, double type) {
  if (!ReadKey(attribute, keyText_)) return;
  dt::reference group = object;
  if (FindName(group, keyText_.c_str(), true)) RemoveGroup(object, type);
}

bool CAttrWalker::OnNamedObject(const CAttrItem& member, double /*type*/) {
  if (!ReadKey(member.attribute, keyText_)) return true;
  if (FindNameIndex(keyText_.c_str()) >= 0) return true;
  const DocumentDriver& document = GetDocument2D();
  const dt::reference group = NewEmptyGroup(document);
  if (group != 0) document->AddToGroup(group, member.object);
  AddName(group, keyText_.c_str());
  return false;
}

int CAttrWalker::FindNameIndex(const char* key) const {
  const std::string wanted = key ? key : "";
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i].first == wanted) return static_cast<int>(i);
  }
  return -1;
}

bool CAttrWalker::FindName(dt::reference& group, const char* key, bool add) {
  const int index = FindNameIndex(key);
  if (index >= 0) {
    group = names_[static_cast<std::size_t>(index)].second;
    return true;
  }
  if (add) AddName(group, key);
  else group = 0;
  return false;
}

int CAttrWalker::AddName(dt::reference group, const char* key) {
  names_.emplace_back(key ? key : "", group);
  lastKey_ = names_.back().first;
  lastGroup_ = group;
  return static_cast<int>(names_.size()) - 1;
}

bool CAttrWalker::SetName(dt::reference& group, const char* key, bool add) {
  const int index = FindNameIndex(key);
  if (index >= 0) {
    names_[static_cast<std::size_t>(index)].second = group;
    return true;
  }
  if (!add) return false;
  AddName(group, key);
  return true;
}

void CAttrWalker::LeaveGroup(dt::reference object, double type, int key1, int key2, int key3) {
  const dt::reference attribute = accessor_.Find(object, type, key1, key2, key3);
  std::string key;
  ReadKey(attribute, key);
  dt::reference group = 0;
  const DocumentDriver& document = GetDocument2D();
  if (FindName(group, key.c_str(), false) && document) document->GroupItem(group, object);
}

int CAttrWalker::ForgetGroup(int index, double type) {
  const int last = static_cast<int>(names_.size()) - 1;
  // A negative index is a caller's fault: it changes nothing.
  if (index > last || index < 0) return last;
  const dt::reference group = names_[static_cast<std::size_t>(index)].second;
  if (group != 0) accessor_.DeleteAll(group, type, 0, 0, 0, "");
  names_.erase(names_.begin() + index);
  return index;
}

void CAttrWalker::ForgetGroups(int first, double type, int last) {
  const int end = static_cast<int>(names_.size()) - 1;
  if (last < 0 || last > end) last = end;
  for (int i = last; i >= first && i >= 0; --i) ForgetGroup(i, type);
}

int CAttrWalker::RemoveGroup(dt::reference group, double type) {
  accessor_.DeleteAll(group, type, 0, 0, 0, "");
  const DocumentDriver& document = GetDocument2D();
  if (!document) return 0;
  document->DissolveGroup(group, 0);
  return document->DeleteObject(group) ? 1 : 0;
}

int CAttrWalker::NewGroup(dt::reference& group, const std::string& key, const char* libraryFile, double type) {
  group = NewEmptyGroup(GetDocument2D());
  WriteKey(group, key, libraryFile, type);
  return AddName(group, key.c_str());
}

bool CAttrWalker::AddToGroup(dt::reference& group, dt::reference object, const std::string& key,
                             const char* libraryFile, double type) {
  const DocumentDriver& document = GetDocument2D();
  if (!document) return false;
  if (group != 0 && document->Exists(group)) {
    accessor_.DeleteAll(group, type, 0, 0, 0, "");
  } else {
    group = NewEmptyGroup(document);
    AddName(group, key.c_str());
  }
  document->AddToGroup(group, object);
  return WriteKey(group, key, libraryFile, type);
}

bool CAttrWalker::Collect(double type) {
  keyText_.clear();
  counter_ = 0;
  names_.clear();
  anyFound_ = false;
  Scan(GetDocument2D(), type, false, false, false, true);
  anyFound_ = !groups_.empty();
  return anyFound_;
}

CTextKeyWalker::CTextKeyWalker() { accessor_.SetText("-", -1); }

bool CTextKeyWalker::ReadKey(dt::reference attribute, std::string& key) {
  if (!accessor_.ReadRow(attribute, 0)) return false;
  accessor_.GetText(key, 0);
  return true;
}

bool CTextKeyWalker::WriteKey(dt::reference object, const std::string& key, const char* libraryFile, double type) {
  const dt::reference attribute = accessor_.Find(object, type, 0, 0, 0);
  accessor_.SetText(key.c_str(), 0);
  if (attribute == 0) return accessor_.Create(object, libraryFile, type, "", 0, 0, 0) != 0;
  accessor_.WriteRow(attribute, 0, "");
  return true;
}

CRealKeyWalker::CRealKeyWalker() { accessor_.SetDouble(0.0, -1); }

std::string CRealKeyWalker::KeyText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

bool CRealKeyWalker::ReadKey(dt::reference attribute, std::string& key) {
  if (!accessor_.ReadRow(attribute, 0)) return false;
  key = KeyText(accessor_.GetColumnDouble(0));
  return true;
}

bool CRealKeyWalker::WriteKey(dt::reference object, const std::string& key, const char* libraryFile, double type) {
  return SetFirstReal(object, std::atof(key.c_str()), libraryFile, type);
}

bool CRealKeyWalker::SetFirstReal(dt::reference object, double value, const char* libraryFile, double type) {
  const dt::reference attribute = accessor_.Find(object, type, 0, 0, 0);
  accessor_.SetDouble(value, 0);
  if (attribute == 0) return accessor_.Create(object, libraryFile, type, "", 0, 0, 0) != 0;
  accessor_.WriteRow(attribute, 0, "");
  return true;
}

int CRealKeyWalker::FindNumericName(double value) const { return FindNameIndex(KeyText(value).c_str()); }

int CRealKeyWalker::AddNumericName(dt::reference group, double value) { return AddName(group, KeyText(value).c_str()); }

void CRealKeyWalker::NewNumericGroup(double value, const char* libraryFile, double type) {
  const dt::reference group = NewEmptyGroup(GetDocument2D());
  SetFirstReal(group, value, libraryFile, type);
  AddNumericName(group, value);
}

bool CRealKeyWalker::AddToNumericGroup(dt::reference group, dt::reference object, double value,
                                       const char* libraryFile, double type) {
  const DocumentDriver& document = GetDocument2D();
  if (!document) return false;
  if (group != 0 && document->Exists(group)) {
    accessor_.DeleteAll(group, type, 0, 0, 0, "");
  } else if (const int index = FindNumericName(value); index < 0) {
    group = NewEmptyGroup(document);
    AddNumericName(group, value);
  } else {
    group = names_[static_cast<std::size_t>(index)].second;
    accessor_.DeleteAll(group, type, 0, 0, 0, "");
  }
  document->AddToGroup(group, object);
  return SetFirstReal(group, value, libraryFile, type);
}

}  // namespace appbase
