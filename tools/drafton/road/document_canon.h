#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "findings.h"

// A saved document with its references replaced by what they name: an object by its place in the
// document's list, a view by its number, a group or attribute by its place. References are handed
// out anew on every reading, so two documents are the same when these forms are.

namespace road {

struct Canon {
  nlohmann::json objects = nlohmann::json::array();  // each without "ref"; owner, view and links by place
  nlohmann::json rest = nlohmann::json::object();      // groups, attributes, layers, sheet, views, ...
  std::vector<int> libraryMacros;                      // places of the top-level library macros
};

// Reads the saved document; nullopt with the reason in *error.
std::optional<Canon> ReadCanon(const std::filesystem::path& path, std::string* error);

// Every difference of `after` from `before` (numbers equal within 1e-6 are the same): of the count
// of objects ("objects", the kinds it has more or fewer of), of each object at a place of both by
// the path inside it (found on the library macro it is part of, "macro 2", else on "object 14
// (line)"), of the document's other records ("views[1]" and the path inside it).
Findings DocumentFindings(const Canon& before, const Canon& after, const std::string& check);

// The differences of the objects at places [0, count) of both (the rest of `after` is left out).
Findings DocumentFindingsInFirst(const Canon& before, const Canon& after, std::size_t count, const std::string& check);

// Where the stored groups of `after`, the document with a copy of the macro at `place` of `before`,
// are not what a copy leaves: every group of `before` as it was, and no more groups holding copied
// objects than `before` has holding the macro or its parts ("" when they are so).
std::string CopyGroupDifferences(const Canon& before, const Canon& after, int place);

// Where the bill of `after` is not that of `before`: the rows (columns) of their specification
// objects, whatever objects they name and wherever those stand ("" when the same rows).
std::string BillDifferences(const Canon& before, const Canon& after, std::size_t most = 4);

int CountOfKind(const Canon& c, const std::string& kind);

// The places of the objects owned by the object at `place`, at any depth, itself included.
std::vector<int> WithParts(const Canon& c, int place);

}  // namespace road
