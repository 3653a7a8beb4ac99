#pragma once

// Drawings whose stored blocks and settings files whose bytes a damage changed, run through the host
// as the user meets them: an example places the objects, the damaged drawing is opened and each kind
// of object edited with OK, or the example runs again on the damaged settings file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "host/inspect.h"
#include "host/macro_editing.h"
#include "host/testing/session_run.h"
#include "libkit/testing/host_test.h"
#include "platform/host_executable.h"
#include "ui/driver.h"

namespace libkit::testing {

enum class Damage { kCutShort, kHugeCount, kWrongVersion, kGarbage };

inline const char* DamageName(Damage d) {
  switch (d) {
    case Damage::kCutShort:
      return "cut_short";
    case Damage::kHugeCount:
      return "huge_count";
    case Damage::kWrongVersion:
      return "wrong_version";
    case Damage::kGarbage:
      return "garbage";
  }
  return "";
}

constexpr Damage kAllDamages[] = {Damage::kCutShort, Damage::kHugeCount, Damage::kWrongVersion, Damage::kGarbage};
constexpr std::int64_t kHuge = 2147483647;

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A saved drawing's top-level objects of one kind ("macro", "specification", "leader").
inline std::vector<nlohmann::json> SavedOfKind(const std::filesystem::path& drawing, const std::string& kind) {
  std::vector<nlohmann::json> out;
  const nlohmann::json doc = nlohmann::json::parse(ReadBytes(drawing));
  for (const nlohmann::json& o : doc["objects"])
    if (o["kind"] == kind && o.value("owner", 0) == 0) out.push_back(o);
  return out;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// One stored parameter block (a macro's "values": kind, int, long, double, float, text) damaged.
inline void DamageValues(nlohmann::json& values, Damage damage) {
  if (!values.is_array() || values.empty()) return;
  switch (damage) {
    case Damage::kCutShort:
      values.erase(values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
      return;
    case Damage::kHugeCount:
      for (auto& v : values) {
        if (v.contains("int")) v["int"] = kHuge;
        if (v.contains("long")) v["long"] = kHuge;
        if (v.contains("double")) v["double"] = static_cast<double>(kHuge);
      }
      return;
    case Damage::kWrongVersion: {
      auto& v = values.front();
      for (const char* key : {"int", "long"})
        if (v.contains(key)) v[key] = 9999;
      if (v.contains("double")) v["double"] = 9999.0;
      if (v.contains("text") && v["text"].is_string() && !v["text"].get<std::string>().empty()) v["text"] = "9999";
      return;
    }
    case Damage::kGarbage: {
      constexpr std::int64_t kInts[] = {-1, kHuge, -kHuge - 1, 0, 77777};
      constexpr double kReals[] = {-1e300, 1e300, -0.0, 3.5e-310, 1e15};
      std::size_t i = 0;
      for (auto& v : values) {
        if (v.contains("int")) v["int"] = kInts[i % 5];
        if (v.contains("long")) v["long"] = kInts[(i + 2) % 5];
        if (v.contains("double")) v["double"] = kReals[i % 5];
        if (v.contains("text")) v["text"] = i % 2 ? std::string("\x7f\xc3\xbf{[|\r\n", 8) : std::string(300, 'Z');
        ++i;
      }
      return;
    }
  }
}

inline std::string DamageBytes(std::string bytes, Damage damage);

// Hex text of bytes damaged as bytes (never the text zero-filled: a binary block).
inline std::string DamageHex(const std::string& hex, Damage damage) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  bytes.push_back('\0');  // read as binary
  bytes = DamageBytes(bytes.substr(0, bytes.size() - 1) + std::string(1, '\0'), damage);
  if (damage != Damage::kCutShort && !bytes.empty()) bytes.pop_back();
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) out += digits[c >> 4], out += digits[c & 15];
  return out;
}

// A record attribute's rows of texts damaged: cut to half, each number huge, or garbage.
inline void DamageRows(nlohmann::json& rows, Damage damage) {
  for (auto& row : rows) {
    if (!row.is_array()) continue;
    if (damage == Damage::kCutShort) {
      row.erase(row.begin() + static_cast<std::ptrdiff_t>(row.size() / 2), row.end());
      continue;
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (!row[i].is_string()) continue;
      const std::string cell = row[i].get<std::string>();
      const bool number = !cell.empty() && cell.find_first_not_of("-+.0123456789eE") == std::string::npos;
      if (damage == Damage::kHugeCount && number)
        row[i] = "2147483647";
      else if (damage == Damage::kWrongVersion && i == 0)
        row[i] = "9999";
      else if (damage == Damage::kGarbage)
        row[i] = i % 2 ? std::string("1e999") : std::string("\x7f|\r\n") + std::string(300, 'Z');
    }
  }
}

// The record attributes whose type library's path holds `types` ("Dadezuvo"): their bytes and rows.
inline int DamageAttributes(nlohmann::json& drawing, const std::string& types, Damage damage) {
  int count = 0;
  if (!drawing.contains("attributes")) return 0;
  for (auto& a : drawing["attributes"]) {
    if (!a.contains("typeLibrary") || !a["typeLibrary"].is_string() ||
        a["typeLibrary"].get<std::string>().find(types) == std::string::npos)
      continue;
    if (a.contains("raw") && a["raw"].is_string() && !a["raw"].get<std::string>().empty())
      a["raw"] = DamageHex(a["raw"].get<std::string>(), damage);
    if (a.contains("data") && a["data"].is_array())
      for (auto& row : a["data"])
        if (row.is_string()) row = DamageHex(row.get<std::string>(), damage);
    if (a.contains("rows")) DamageRows(a["rows"], damage);
    ++count;
  }
  return count;
}

// Every stored block of the macros of the library whose stored path holds `library` ("Roda.dtw"),
// wherever the document keeps them; the number damaged.
inline int DamageStoredBlocks(nlohmann::json& node, const std::string& library, Damage damage) {
  int count = 0;
  if (node.is_object()) {
    if (auto at = node.find("userParams"); at != node.end() && at->is_object() && at->contains("library") &&
                                           (*at)["library"].is_string() &&
                                           (*at)["library"].get<std::string>().find(library) != std::string::npos) {
      DamageValues((*at)["values"], damage);
      ++count;
    }
    // A block kept as the macro's bytes (hex): damaged as a binary settings file is.
    if (auto at = node.find("params"); at != node.end() && at->is_string() && !at->get<std::string>().empty() &&
                                       node.contains("library") && node["library"].is_string() &&
                                       node["library"].get<std::string>().find(library) != std::string::npos) {
      *at = DamageHex(at->get<std::string>(), damage);
      ++count;
    }
    for (auto& [key, child] : node.items())
      if (key != "userParams") count += DamageStoredBlocks(child, library, damage);
  } else if (node.is_array()) {
    for (auto& child : node) count += DamageStoredBlocks(child, library, damage);
  }
  return count;
}

// A settings file's bytes damaged: a text file's numbers become huge, a binary file's small 32-bit
// words (counts, lengths) do; the version is the first word; garbage overwrites every third byte.
inline std::string DamageBytes(std::string bytes, Damage damage) {
  const bool text = std::none_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
  switch (damage) {
    case Damage::kCutShort:
      bytes.resize(bytes.size() / 2);
      break;
    case Damage::kHugeCount:
      if (text) {
        std::string out;
        for (std::size_t i = 0; i < bytes.size();) {
          if (std::isdigit(static_cast<unsigned char>(bytes[i]))) {
            while (i < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[i]))) ++i;
            out += "2147483647";
          } else {
            out += bytes[i++];
          }
        }
        bytes = out;
      } else {
        for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
          std::uint32_t w = 0;
          for (int b = 0; b < 4; ++b) w |= std::uint32_t(static_cast<unsigned char>(bytes[i + b])) << (8 * b);
          if (w == 0 || w > 1000) continue;
          bytes[i] = '\xff', bytes[i + 1] = '\xff', bytes[i + 2] = '\xff', bytes[i + 3] = '\x7f';
        }
      }
      break;
    case Damage::kWrongVersion:
      if (text)
        bytes = "[\xff\xfe]\r\n" + bytes;
      else
        for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i) bytes[i] = i == 1 ? '\x27' : '\0';
      break;
    case Damage::kGarbage:
      for (std::size_t i = 0; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
      break;
  }
  return bytes;
}

struct Outcome {
  bool ok = false;        // every question answered, the run succeeded
  bool asksMore = false;  // it asked something OK does not answer: a message of its own
  std::string error;      // the run's failure otherwise
  std::string log;
};

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Runs the script file as `drafton run --strict --out OUT` does, its trace kept.
inline Outcome RunScriptFile(const std::filesystem::path& file, const std::filesystem::path& out) {
  host::inspect::Reset();
  Outcome o;
  ui::TheDriver().SetTraceSink([&o](const std::string& line) { o.log += line + "\n"; });
  std::ostringstream log;
  const auto run = host::testing::RunScript(file.string(), out.string(), true, log);
  ui::TheDriver().SetTraceSink(nullptr);
  o.ok = run.ok, o.error = run.error;
  return o;
}

inline Outcome RunScriptJson(const std::filesystem::path& file, const nlohmann::json& script,
                             const std::filesystem::path& out) {
  WriteBytes(file, script.dump(1));
  return RunScriptFile(file, out);
}

// How many answers the run took, by its trace: the answer to the question that stopped it goes there.
inline std::size_t AnswersTaken(const std::string& log) {
  std::istringstream lines(log);
  std::string line;
  std::size_t taken = 0;
  while (std::getline(lines, line)) {
    line.erase(0, line.find_first_not_of(' '));
    if (line.rfind("key Enter", 0) == 0)
      ++taken;
    else if (line.rfind("request specification ", 0) == 0 && Has(line, " -> ") && !Has(line, "(default)"))
      ++taken;
    else if (line.rfind("message ", 0) == 0 && Has(line, " -> OK") && !Has(line, "(default)"))
      ++taken;
    else if ((line.rfind("request cursor ", 0) == 0 || line.rfind("request placement ", 0) == 0) && Has(line, " -> ") &&
             !Has(line, "(default)") && !Has(line, "(the run has failed)"))
      ++taken;
  }
  return taken;
}

// Runs `script` answering each form with Enter and each message box or specification request that
// offers OK with OK, until it ends or asks more than that.
inline Outcome RunWithOk(const std::filesystem::path& file, nlohmann::json script, const std::filesystem::path& out) {
  nlohmann::json input = nlohmann::json::array({{{"key", "Enter"}}});
  std::set<std::string> seen;
  Outcome o;
  for (int run = 0; run < 10; ++run) {
    script["input"] = input;
    o = RunScriptJson(file, script, out);
    if (o.ok) return o;
    const std::string& e = o.error;
    const bool request =
        (e.rfind("request cursor ", 0) == 0 || e.rfind("request placement ", 0) == 0) && Has(e, " is not answered");
    const bool again = !seen.insert(e).second;
    if (again && !request) break;  // OK brings the question back: it wants more
    const std::size_t at = std::min(AnswersTaken(o.log), input.size());
    const auto answer = [&](nlohmann::json step) {
      input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), std::move(step));
    };
    if (Has(e, "the script left steps unused") && !input.empty() && input.back().contains("key")) {
      input.erase(input.size() - 1);
    } else if (Has(e, "the script ended while form") || Has(e, "but the form waits for input") ||
               Has(e, "but no message box is shown")) {
      answer({{"key", "Enter"}});
    } else if (Has(e, "request specification") && Has(e, "is not answered")) {
      answer({{"request", "specification"}, {"value", nlohmann::json::object()}});
    } else if (request) {
      // An edit that places its object again: at the origin, and a request that comes back ends there.
      const std::string kind = e.rfind("request cursor ", 0) == 0 ? "cursor" : "placement";
      nlohmann::json value = {{"pick", {0, 0}}};
      if (kind == "placement") value["angle"] = 0;
      answer(again ? nlohmann::json{{"request", kind}, {"cancel", true}}
                   : nlohmann::json{{"request", kind}, {"value", value}});
    } else if (e.rfind("message ", 0) == 0 && Has(e, " is not answered")) {
      const std::string label = e.substr(0, e.find(" is not answered"));
      if (!Has("/" + label.substr(label.rfind(' ') + 1) + "/", "/OK/")) {
        o.asksMore = true;  // a question of its own: the message is the clear end
        return o;
      }
      answer({{"message", "OK"}});
    } else if (Has(e, "is not answered by the script") || (Has(e, "control \"") && Has(e, "\" is disabled"))) {
      o.asksMore = true;
      return o;
    } else {
      return o;  // the edit itself failed
    }
  }
  o.asksMore = true;
  return o;
}

// The top-level macros of `library` in the active document: the first edit number of each command.
inline std::map<int, int> MacroKinds(const std::string& library) {
  std::map<int, int> firstOf;  // command -> edit number
  const auto macros = host::LibraryMacros();
  for (std::size_t i = 0; i < macros.size(); ++i) {
    const host::Object* o = host::inspect::FindObject(macros[i]);
    const auto* m = o ? std::get_if<host::MacroData>(&o->data) : nullptr;
    if (!m || m->library.find(library) == std::string::npos) continue;
    firstOf.emplace(m->command, static_cast<int>(i) + 1);
  }
  return firstOf;
}

inline std::size_t ActiveObjects() {
  const host::Document* doc = host::inspect::ActiveDocument();
  return doc ? doc->objects.size() : 0;
}

// What a drawing can hold: a damaged value never makes the edit draw more.
constexpr std::size_t kMostObjects = 20000;

// The example's script, its output folder `out` and the drawing it saved there.
struct Placed {
  bool ok = false;
  nlohmann::json script;
  std::filesystem::path saved;
};

inline Placed RunExample(const std::filesystem::path& example, const std::filesystem::path& out) {
  Placed p;
  p.script = nlohmann::json::parse(ReadBytes(example));
  const Outcome o = RunScriptFile(example, out);
  EXPECT_TRUE(o.ok) << example << ": " << o.error;
  p.ok = o.ok;
  if (p.script.contains("save")) p.saved = out / p.script["save"].get<std::string>();
  return p;
}

inline nlohmann::json EditScript(const Placed& placed, const std::string& drawing, int macro) {
  nlohmann::json s = {{"document", {{"open", drawing}}},
                      {"library", placed.script["library"]},
                      {"commands", nlohmann::json::array({{{"edit", macro}}})},
                      {"save", "edited.hdw"}};
  if (placed.script.contains("settingsFolder")) s["settingsFolder"] = placed.script["settingsFolder"];
  return s;
}

// The example places the objects; its drawing with every stored block of `library` damaged in each
// way is opened and each kind of the library's objects edited with OK: the edit ends, on its
// fallback or with a message of its own, and draws what a drawing holds.
inline void EditDamagedBlocks(const std::filesystem::path& example, const std::string& library,
                              const std::filesystem::path& out, const std::string& attributeTypes = "") {
  const Placed placed = RunExample(example, out);
  ASSERT_TRUE(placed.ok);
  ASSERT_FALSE(placed.saved.empty()) << example << " saves no drawing";
  const std::map<int, int> kinds = MacroKinds(library);
  ASSERT_FALSE(kinds.empty()) << example << " places no object of " << library;
  const std::string whole = ReadBytes(placed.saved);
  for (const Damage damage : kAllDamages) {
    SCOPED_TRACE(DamageName(damage));
    nlohmann::json drawing = nlohmann::json::parse(whole);
    const int damaged = DamageStoredBlocks(drawing, library, damage) +
                        (attributeTypes.empty() ? 0 : DamageAttributes(drawing, attributeTypes, damage));
    ASSERT_GT(damaged, 0) << example << ": no stored block of " << library;
    WriteBytes(out / "damaged.hdw", drawing.dump(1));
    for (const auto& [command, macro] : kinds) {
      const Outcome o = RunWithOk(out / "edit.json", EditScript(placed, "damaged.hdw", macro), out);
      EXPECT_TRUE(o.ok || o.asksMore) << "command " << command << " (macro " << macro << "): " << o.error;
      if (std::getenv("DRAFTON_DAMAGED_VERBOSE"))  // how each edit ended
        std::fprintf(stderr, "%s %s command %d: %s %s\n", example.filename().c_str(), DamageName(damage), command,
                     o.ok ? "ok" : "asks", o.error.substr(0, 200).c_str());
      EXPECT_LT(ActiveObjects(), kMostObjects) << "command " << command;
    }
  }
}

// The example runs once to make its settings folder; then, for each damage, the file `relative` in it
// is damaged and the example runs again: it ends as scripted or on a message of its own, drawing what
// a drawing holds, and a file that did not read whole is not written back with less than it held.
inline void RunOnDamagedSettings(const std::filesystem::path& example, const std::string& relative,
                                 const std::filesystem::path& out) {
  const Placed placed = RunExample(example, out);
  ASSERT_TRUE(placed.ok);
  const std::string folder = placed.script.value("settingsFolder", std::string("settings"));
  const std::filesystem::path file = out / folder / relative;
  const std::string whole = ReadBytes(file);
  ASSERT_FALSE(whole.empty()) << file << " is not there after " << example;
  {
    // The same run again: a file whose bytes it does not change is not written at all.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    std::filesystem::last_write_time(file, old);
    const Outcome again = RunScriptFile(example, out);
    const bool asked = !again.ok && again.error.rfind("message ", 0) == 0 && Has(again.error, " is not answered");
    EXPECT_TRUE(again.ok || asked) << again.error;  // a style it added asks to be replaced
    if (again.ok && ReadBytes(file) == whole)
      EXPECT_EQ(std::filesystem::last_write_time(file), old) << relative << " is written again with the bytes it held";
  }
  for (const Damage damage : kAllDamages) {
    SCOPED_TRACE(DamageName(damage));
    const std::string damaged = DamageBytes(whole, damage);
    WriteBytes(file, damaged);
    const Outcome o = RunScriptFile(example, out);
    const bool ownMessage = !o.ok && o.error.rfind("message ", 0) == 0 && Has(o.error, " is not answered");
    EXPECT_TRUE(o.ok || ownMessage) << relative << ": " << o.error;
    EXPECT_LT(ActiveObjects(), kMostObjects) << relative;
    const std::string after = ReadBytes(file);
    if (std::getenv("DRAFTON_DAMAGED_VERBOSE"))
      std::fprintf(stderr, "%s %s %s: %s %zu -> %zu bytes%s\n", example.filename().c_str(), relative.c_str(),
                   DamageName(damage), o.ok ? "ok" : "message", damaged.size(), after.size(),
                   after == damaged ? " (kept)" : "");
  }
}

// The example runs once to make its settings folder; the file `relative` in it becomes a link to a
// file outside the run's folders (a changed copy, so a save has something to write) and the example
// runs again: the outside file keeps its bytes and the name, when written, is a whole file of its own.
inline void RunOnPlantedLink(const std::filesystem::path& example, const std::string& relative,
                             const std::filesystem::path& out) {
  const Placed placed = RunExample(example, out);
  ASSERT_TRUE(placed.ok);
  const std::string folder = placed.script.value("settingsFolder", std::string("settings"));
  const std::filesystem::path file = out / folder / relative;
  const std::string whole = ReadBytes(file);
  ASSERT_FALSE(whole.empty()) << file << " is not there after " << example;
  const std::filesystem::path outside = out.string() + "-outside";
  const std::filesystem::path target = outside / std::filesystem::path(relative).filename();
  const std::string planted = DamageBytes(whole, Damage::kCutShort);
  WriteBytes(target, planted);
  std::filesystem::remove(file);
  std::filesystem::create_symlink(target, file);
  const Outcome o = RunScriptFile(example, out);
  const bool ownMessage = !o.ok && o.error.rfind("message ", 0) == 0 && Has(o.error, " is not answered");
  EXPECT_TRUE(o.ok || ownMessage) << relative << ": " << o.error;
  EXPECT_EQ(ReadBytes(target), planted) << relative << ": the file outside the run was written";
  if (!std::filesystem::is_symlink(file)) EXPECT_TRUE(std::filesystem::is_regular_file(file)) << relative;
  std::error_code ec;
  std::filesystem::remove_all(outside, ec);
}

// The example runs once and writes `relative` in its output folder; a link to a file outside the run's
// folders is planted at that name and the example runs again: the outside file keeps its bytes and
// the name holds a whole file of its own.
inline void WriteOverPlantedLink(const std::filesystem::path& example, const std::string& relative,
                                 const std::filesystem::path& out) {
  const Placed placed = RunExample(example, out);
  ASSERT_TRUE(placed.ok);
  const std::filesystem::path file = out / std::filesystem::u8path(relative);
  const std::string written = ReadBytes(file);
  ASSERT_FALSE(written.empty()) << relative << " is not written by " << example;
  const std::filesystem::path outside = out.string() + "-outside";
  const std::filesystem::path target = outside / "planted";
  const std::string planted = "a file of the user's outside the run\n";
  WriteBytes(target, planted);
  std::filesystem::remove(file);
  std::filesystem::create_symlink(target, file);
  const Outcome o = RunScriptFile(example, out);
  EXPECT_TRUE(o.ok) << relative << ": " << o.error;
  EXPECT_EQ(ReadBytes(target), planted) << relative << ": the file outside the run was written";
  EXPECT_FALSE(std::filesystem::is_symlink(file)) << relative;
  const std::string again = ReadBytes(file);
  EXPECT_FALSE(again.empty()) << relative;
  if (file.extension() == ".hdw") EXPECT_TRUE(nlohmann::json::accept(again)) << relative << " is not whole";
  std::error_code ec;
  std::filesystem::remove_all(outside, ec);
}

// The host test whose runs go beside its settings folder (a run copies that folder into its own).
class DamagedInputTest : public HostTest {
 protected:
  explicit DamagedInputTest(const std::string& prefix) : HostTest(prefix), runs_(prefix) {}
  void SetUp() override {
    HostTest::SetUp();
    // The installation the runs load the libraries from.
    const char* root = std::getenv("DRAFTON_ROOT");
#ifdef DRAFTON_ROOT_BUILT
    if (!root) root = DRAFTON_ROOT_BUILT;
#endif
    if (!root) return;
    platform::SetHostExecutablePath(std::string(root) + "/bin/drafton");
    platform::SetFolder(platform::kRootFolder, root);
    platform::SetFolder(platform::kLibsFolder, std::string(root) + "/libs");
    // Each run starts its settings folder as a copy of the installed settings, as `drafton run` does.
    platform::SetFolder(platform::kSysFolder, std::string(root) + "/sys");
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Out(), ec);
    platform::SetFolder(platform::kRootFolder, "");
    platform::SetFolder(platform::kLibsFolder, "");
    platform::SetHostExecutablePath("");
    const std::filesystem::path parent = folder_.parent_path();
    HostTest::TearDown();
    // A case's folder lies below one named after the test ("Test/case"): that one goes too when empty.
    if (parent != std::filesystem::temp_directory_path()) std::filesystem::remove(parent, ec);
  }
  // One path for every test of the process: a library stays loaded between runs and keeps the
  // settings path its first run gave it, as one `drafton run` does.
  std::filesystem::path Out() const {
    return std::filesystem::temp_directory_path() / (runs_ + "-" + std::to_string(::getpid()) + "-runs");
  }

 private:
  std::string runs_;
};

struct SettingsCase {
  const char* example;
  const char* file;  // in the run's settings folder
};

inline void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.example << " " << c.file; }

inline std::string SettingsCaseName(const ::testing::TestParamInfo<SettingsCase>& info) {
  std::string name = std::string(info.param.example) + "_" + std::filesystem::path(info.param.file).stem().string();
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

// A test case named after its example ("roda-8-column" -> roda_8_column).
inline std::string ExampleCaseName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

}  // namespace libkit::testing
