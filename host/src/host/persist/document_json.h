#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "hostapi/export.h"
#include "host/model/document.h"
#include "host/persist/file_error.h"
#include "host/persist/json_tree.h"

// Documents as versioned JSON files: {"format": "drafton-document", "version": 1, ...}.

namespace host {

inline constexpr const char* kDocumentFormat = "drafton-document";
inline constexpr int kDocumentVersion = 1;

// Every field of the model as the file's text (members in name order, one tab of indent per level);
// Document::path is not stored (it is where the file is). Throws persist::JsonWriteError when a text
// of the document is not UTF-8.
DT_API std::string DocumentText(const Document& doc);
// The same as the JSON model.
DT_API nlohmann::json DocumentToJson(const Document& doc);
// Throws FileError naming the offending field when the JSON is not a document of this version.
DT_API Document DocumentFromTree(const persist::JsonTree& tree);
// The same from the JSON model (tests).
DT_API Document DocumentFromJson(const nlohmann::json& json);

// Writes a temporary file beside the target (created new, never through an existing name) and renames
// it over the target, so a failed save leaves the old file whole and no temporary file behind. False with a message in *error (when given) on failure.
DT_API bool SaveDocumentFile(const Document& doc, const std::filesystem::path& path, std::string* error);
// The document with its path set to the file; nullopt with a message in *error on failure.
DT_API std::optional<Document> LoadDocumentFile(const std::filesystem::path& path, std::string* error);
// A document from the file's text; nullopt with the reason in *error when it is damaged (not JSON, a
// number JSON cannot hold, nesting too deep, a field missing or of the wrong kind).
DT_API std::optional<Document> ParseDocumentText(std::string_view text, std::string* error);

}  // namespace host
