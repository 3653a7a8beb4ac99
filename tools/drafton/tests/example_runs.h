#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/model/document.h"
#include "host/persist/document_json.h"

// The examples and the documents their runs saved (the example tests run first: they are this
// program's fixture, each into runs/example.<name>).

namespace drafton_examples {

struct Example {
  std::string name;                 // the script's file name without ".json"
  std::filesystem::path document;  // what the run saved; empty when the script saves nothing
};

inline std::vector<Example> Examples() {
  std::vector<Example> found;
  for (const auto& entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json script = nlohmann::json::parse(in);
    Example e{entry.path().stem().string(), {}};
    if (script.contains("save") && script["save"].is_string())
      e.document = std::filesystem::path(EXAMPLE_RUNS_DIR) / ("example." + e.name) / script["save"].get<std::string>();
    found.push_back(e);
  }
  std::sort(found.begin(), found.end(), [](const Example& a, const Example& b) { return a.name < b.name; });
  return found;
}

inline void PrintTo(const Example& e, std::ostream* out) { *out << e.name; }

// The examples that save a document.
inline std::vector<Example> SavingExamples() {
  std::vector<Example> saving;
  for (Example& e : Examples())
    if (!e.document.empty()) saving.push_back(std::move(e));
  return saving;
}

// A test name of the example's name: its letters and digits, anything else an underscore.
inline std::string TestNameOf(const testing::TestParamInfo<Example>& info) {
  std::string name = info.param.name;
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

// A file's bytes; empty when it cannot be read.
inline std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The saved document; nullopt with the reason in *error.
inline std::optional<host::Document> SavedDocument(const Example& e, std::string* error) {
  if (!std::filesystem::exists(e.document)) {
    *error = e.document.string() + " is missing: the example did not run, or saved nothing";
    return std::nullopt;
  }
  return host::LoadDocumentFile(e.document, error);
}

// The document the example of that name saved; nullopt, with a test failure saying why, when it has none.
inline std::optional<host::Document> SavedByName(const std::string& name) {
  for (const Example& e : Examples()) {
    if (e.name != name) continue;
    std::string error;
    auto doc = SavedDocument(e, &error);
    if (!doc) ADD_FAILURE() << name << ": " << error;
    return doc;
  }
  ADD_FAILURE() << "no example " << name;
  return std::nullopt;
}

}  // namespace drafton_examples
