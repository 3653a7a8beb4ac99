#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/model/document.h"

namespace host {

// A style library's file as one spelling: found as the file system finds it, absolute and lexically
// normal, so a path relative to the working folder, the same path made whole and one spelt in another
// case or with other separators name one file; "" when no such file exists.
std::string StyleLibraryFile(const std::string& path);

// One specification style of one document: its rows are numbered on their own.
struct SpcStyleKey {
  const Document* document = nullptr;
  std::string library;  // the style library as one file, however it was written
  int style = 0;
  bool operator==(const SpcStyleKey&) const = default;
  bool operator<(const SpcStyleKey& o) const {
    if (document != o.document) return std::less<const Document*>{}(document, o.document);
    return std::tie(library, style) < std::tie(o.library, o.style);
  }
};

// The position numbers taken in each specification style of each document's own list, so that a
// new object's number (the lowest free one) never walks the drawing.
class SpcNumbering {
 public:
  void Clear();
  // The key of a style library path: its file (StyleLibraryFile) when it exists, else the path as
  // written.
  const std::string& LibraryKey(const std::string& library);
  // Notes the number an object holds now, in place of what it held before.
  void Take(ObjectRef spc, const SpcStyleKey& key, int position);
  // The object holds no number any more (deleted, waiting in a temporary group, numbered 0).
  void Release(ObjectRef spc);
  void ForgetDocument(const Document* document);
  // The lowest number free in a style. An entry `holds` denies (its object changed without being
  // noted again) is dropped on the way.
  int LowestFree(const SpcStyleKey& key, const std::function<bool(ObjectRef, const SpcStyleKey&, int)>& holds);

 private:
  struct Numbers {
    // A set per number: many objects may share one (a copied specification), each noted in constant time.
    std::map<int, std::unordered_set<ObjectRef>> taken;
    int below = 1;  // every number under it was taken when last looked at
  };
  struct Slot {
    SpcStyleKey key;
    int position = 0;
  };
  void Drop(Numbers& numbers, int position, ObjectRef spc);

  std::map<SpcStyleKey, Numbers> styles_;
  std::unordered_map<ObjectRef, Slot> slots_;
  std::unordered_map<std::string, std::string> libraryKeys_;
};

}  // namespace host
