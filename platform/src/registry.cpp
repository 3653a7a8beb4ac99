#include "platform/registry.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace platform {
namespace {

struct RegValue {
  std::string name;
  bool isDword = false;
  std::string text;
  std::uint32_t dword = 0;
};

struct RegKey {
  std::string path;  // full path as first written, root in its long form
  std::vector<RegValue> values;
};

constexpr std::array<std::pair<const char*, const char*>, 5> kRoots = {{
    {"HKEY_CLASSES_ROOT", "HKCR"},
    {"HKEY_CURRENT_USER", "HKCU"},
    {"HKEY_LOCAL_MACHINE", "HKLM"},
    {"HKEY_USERS", "HKU"},
    {"HKEY_CURRENT_CONFIG", "HKCC"},
}};

// Windows' own limits: a key is at most 512 levels deep and a key name at most 255 characters.
constexpr std::size_t kMaxKeyDepth = 512;
constexpr std::size_t kMaxKeyNameLength = 255;

// The key path with its root in the long form, without empty parts; empty when the root is
// unknown or the path breaks the limits.
std::string NormalizeKey(std::string_view key) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i <= key.size()) {
    std::size_t end = key.find('\\', i);
    if (end == std::string_view::npos) end = key.size();
    if (end > i) parts.push_back(key.substr(i, end - i));
    if (parts.size() > kMaxKeyDepth + 1) return {};  // the root and its sub keys
    i = end + 1;
  }
  if (parts.empty()) return {};
  std::string out;
  for (const auto& [longName, shortName] : kRoots) {
    if (EqualsNoCase(parts[0], longName) || EqualsNoCase(parts[0], shortName)) out = longName;
  }
  if (out.empty()) return {};
  for (std::size_t k = 1; k < parts.size(); ++k) {
    if (parts[k].find_first_of("\r\n") != std::string_view::npos) return {};
    if (Utf8ToCodePoints(parts[k]).size() > kMaxKeyNameLength) return {};
    out += '\\';
    out += parts[k];
  }
  return out;
}

bool IsRoot(std::string_view normal) { return normal.find('\\') == std::string_view::npos; }

std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Reads a quoted string starting at s[i] == '"'; i ends after the closing quote.
bool ReadQuoted(std::string_view s, std::size_t& i, std::string& out) {
  if (i >= s.size() || s[i] != '"') return false;
  ++i;
  out.clear();
  while (i < s.size()) {
    const char c = s[i++];
    if (c == '"') return true;
    if (c == '\\' && i < s.size()) {
      const char e = s[i++];
      out += e == 'n' ? '\n' : e == 'r' ? '\r' : e;
    } else {
      out += c;
    }
  }
  return false;
}

class Store {
 public:
  void Load() {
    keys_.clear();
    Reindex();
    std::string bytes;
    if (!ReadFile(RegistryFilePath(), bytes)) return;
    const std::string text = FromCp1251(bytes);
    RegKey* current = nullptr;
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t end = text.find('\n', i);
      if (end == std::string::npos) end = text.size();
      std::string_view line(text.data() + i, end - i);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      i = end + 1;
      if (!line.empty() && line.front() == '[' && line.back() == ']') {
        const std::string normal = NormalizeKey(line.substr(1, line.size() - 2));
        current = normal.empty() ? nullptr : &Create(normal);
        continue;
      }
      if (current) ParseValue(line, *current);
    }
  }

  bool Save() const {
    std::string text = "REGEDIT4\r\n";
    for (const RegKey& key : keys_) {
      text += "\r\n[";
      text += key.path;
      text += "]\r\n";
      for (const RegValue& v : key.values) {
        if (v.name.empty()) {
          text += '@';
        } else {
          text += '"';
          text += Escape(v.name);
          text += '"';
        }
        if (v.isDword) {
          char buf[16];
          std::snprintf(buf, sizeof buf, "%08x", v.dword);
          text += std::string("=dword:") + buf + "\r\n";
        } else {
          text += "=\"";
          text += Escape(v.text);
          text += "\"\r\n";
        }
      }
    }
    return EnsureFolder(Folder(kSysFolder)) && WriteFileAtomic(RegistryFilePath(), ToCp1251(text));
  }

  // Paths are found through an index of their case folds: a deep key has hundreds of parents sharing
  // long prefixes, and comparing each path character by character made loading and creating such keys
  // cubic (in any script, not only ASCII).
  RegKey* Find(std::string_view normal) {
    const auto it = index_.find(FoldNoCase(normal));
    return it != index_.end() ? it->second : nullptr;
  }

  // Creates the key and its missing parents; root keys exist without an entry of their own. A key's
  // parents exist whenever it does, so the search stops at the deepest one there is.
  RegKey& Create(const std::string& normal) {
    if (RegKey* k = Find(normal)) return *k;
    std::size_t from = normal.size();
    while (true) {
      const std::size_t slash = normal.rfind('\\', from - 1);
      if (slash == std::string::npos || slash == 0) break;
      const std::string_view parent(normal.data(), slash);
      if (IsRoot(parent) || Find(parent)) break;
      from = slash;
    }
    // Parents first, from the deepest existing one down.
    for (std::size_t slash = normal.find('\\', from); slash != std::string::npos; slash = normal.find('\\', slash + 1))
      Add(normal.substr(0, slash));
    return Add(normal);
  }

  bool Exists(std::string_view normal) { return IsRoot(normal) || Find(normal) != nullptr; }

  bool Delete(std::string_view normal) {
    const std::size_t before = keys_.size();
    std::erase_if(keys_, [&](const RegKey& k) {
      return EqualsNoCase(k.path, normal) ||
             (k.path.size() > normal.size() && k.path[normal.size()] == '\\' &&
              EqualsNoCase(std::string_view(k.path).substr(0, normal.size()), normal));
    });
    Reindex();
    return keys_.size() != before;
  }

  std::vector<std::string> Children(std::string_view normal) const {
    std::vector<std::string> names;
    for (const RegKey& k : keys_) {
      if (k.path.size() <= normal.size() + 1 || k.path[normal.size()] != '\\') continue;
      if (!EqualsNoCase(std::string_view(k.path).substr(0, normal.size()), normal)) continue;
      const std::string_view rest = std::string_view(k.path).substr(normal.size() + 1);
      if (rest.find('\\') == std::string_view::npos) names.emplace_back(rest);
    }
    return names;
  }

 private:
  RegKey& Add(std::string path) {
    keys_.push_back(RegKey{std::move(path), {}});
    Index(keys_.back());
    return keys_.back();
  }

  // The first key of a name is the one found, as a search in file order would.
  void Index(RegKey& key) { index_.emplace(FoldNoCase(key.path), &key); }

  void Reindex() {
    index_.clear();
    for (RegKey& k : keys_) Index(k);
  }

  static void ParseValue(std::string_view line, RegKey& key) {
    RegValue v;
    std::size_t i = 0;
    if (!line.empty() && line[0] == '@') {
      i = 1;
    } else if (!ReadQuoted(line, i, v.name)) {
      return;
    }
    if (i >= line.size() || line[i] != '=') return;
    ++i;
    const std::string_view rest = line.substr(i);
    if (rest.substr(0, 6) == "dword:") {
      unsigned long long d = 0;
      std::size_t digits = 0;
      for (char c : rest.substr(6)) {
        unsigned x = 0;
        if (c >= '0' && c <= '9') x = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') x = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') x = static_cast<unsigned>(c - 'A' + 10);
        else return;
        d = d * 16 + x;
        if (++digits > 8) return;
      }
      if (digits == 0) return;
      v.isDword = true;
      v.dword = static_cast<std::uint32_t>(d);
    } else if (!ReadQuoted(line, i, v.text)) {
      return;
    }
    for (RegValue& old : key.values) {
      if (EqualsNoCase(old.name, v.name)) {
        old = std::move(v);
        return;
      }
    }
    key.values.push_back(std::move(v));
  }

  std::deque<RegKey> keys_;  // a deque keeps references to keys valid while parents are added
  std::unordered_map<std::u32string, RegKey*> index_;  // paths by their case folds
};

RegValue* FindValue(RegKey* key, std::string_view name) {
  if (!key) return nullptr;
  for (RegValue& v : key->values) {
    if (EqualsNoCase(v.name, name)) return &v;
  }
  return nullptr;
}

bool SetValue(std::string_view key, std::string_view name, RegValue value) {
  const std::string normal = NormalizeKey(key);
  if (normal.empty() || IsRoot(normal)) return false;
  Store store;
  store.Load();
  RegKey& k = store.Create(normal);
  value.name = std::string(name);
  if (RegValue* old = FindValue(&k, name)) {
    value.name = old->name;
    *old = std::move(value);
  } else {
    k.values.push_back(std::move(value));
  }
  return store.Save();
}

}  // namespace

std::string RegistryFilePath() { return FullPath(kSysFolder, "registry.reg"); }

bool RegSetString(std::string_view key, std::string_view name, std::string_view value) {
  RegValue v;
  v.text = std::string(value);
  return SetValue(key, name, std::move(v));
}

bool RegSetDword(std::string_view key, std::string_view name, std::uint32_t value) {
  RegValue v;
  v.isDword = true;
  v.dword = value;
  return SetValue(key, name, std::move(v));
}

std::optional<std::string> RegGetString(std::string_view key, std::string_view name) {
  Store store;
  store.Load();
  const RegValue* v = FindValue(store.Find(NormalizeKey(key)), name);
  if (!v || v->isDword) return std::nullopt;
  return v->text;
}

std::optional<std::uint32_t> RegGetDword(std::string_view key, std::string_view name) {
  Store store;
  store.Load();
  const RegValue* v = FindValue(store.Find(NormalizeKey(key)), name);
  if (!v || !v->isDword) return std::nullopt;
  return v->dword;
}

bool RegCreateKey(std::string_view key) {
  const std::string normal = NormalizeKey(key);
  if (normal.empty()) return false;
  if (IsRoot(normal)) return true;
  Store store;
  store.Load();
  if (store.Find(normal)) return true;
  store.Create(normal);
  return store.Save();
}

bool RegKeyExists(std::string_view key) {
  const std::string normal = NormalizeKey(key);
  if (normal.empty()) return false;
  Store store;
  store.Load();
  return store.Exists(normal);
}

bool RegDeleteKey(std::string_view key) {
  const std::string normal = NormalizeKey(key);
  if (normal.empty() || IsRoot(normal)) return false;
  Store store;
  store.Load();
  return store.Delete(normal) && store.Save();
}

bool RegDeleteValue(std::string_view key, std::string_view name) {
  const std::string normal = NormalizeKey(key);
  if (normal.empty()) return false;
  Store store;
  store.Load();
  RegKey* k = store.Find(normal);
  if (!FindValue(k, name)) return false;
  std::erase_if(k->values, [&](const RegValue& v) { return EqualsNoCase(v.name, name); });
  return store.Save();
}

std::vector<std::string> RegSubKeys(std::string_view key) {
  const std::string normal = NormalizeKey(key);
  if (normal.empty()) return {};
  Store store;
  store.Load();
  return store.Children(normal);
}

std::vector<std::string> RegValueNames(std::string_view key) {
  Store store;
  store.Load();
  std::vector<std::string> names;
  if (const RegKey* k = store.Find(NormalizeKey(key))) {
    for (const RegValue& v : k->values) names.push_back(v.name);
  }
  return names;
}

}  // namespace platform
