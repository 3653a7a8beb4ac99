// The calculator over what comes from outside: the first byte chooses a value stored in a catalogue
// (calculated as a box calculates it, every command with side effects or a file to read refused, as
// a person answering No would) or a line file (opened and read to its end, line by line and whole).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "qvbcalc/calculator.h"
#include "qvbcalc/ports.h"
#include "fuzzing/scratch_file.h"

namespace {

// Nobody answers: message boxes say No, input boxes are cancelled.
class SilentPrompt : public qvbcalc::PromptPort {
 public:
  int MessageBox(std::string_view, std::string_view, int) override { return qvbcalc::kAnswerNo; }
  std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  SilentPrompt prompt;
  qvbcalc::Calculator calc{prompt};
  if (data[0] % 2 == 0) {
    calc.SetConfirmHook([](std::string_view) { return false; });
    calc.Calculate(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
  }
  const std::string path = fuzzing::WriteScratch("line.txt", data + 1, size - 1);
  calc.SetConfirmHook([](std::string_view command) { return command.find("OPEN") != std::string_view::npos; });
  calc.Calculate("@OPEN,\"" + path + "\"");
  calc.Calculate("OPEN,\"" + path + "\"");
  calc.Calculate("LOF,");
  // No more reads than the file has line ends, and one: EOF without an open file answers "0" too.
  const auto lines = static_cast<std::size_t>(std::count(data + 1, data + size, '\n')) + 1;
  for (std::size_t i = 0; i < lines && calc.Calculate("EOF,") == "0"; ++i) calc.Calculate("READ,");
  calc.Calculate("CLOSE,");
  return 0;
}
