#pragma once

#include <string>
#include <vector>

namespace roda {

// The numbering kinds of the grid dialogs' label tools, in the order of their lists.
enum class LabelKind { kNumbers = 0, kCyrillic = 1, kLatin = 2, kClear = 3 };

// The place of a label in the endless sequence A, B, ..., AA, BB, ...: 0 when the symbol does not
// start with a letter of the alphabet or mixes letters.
int LabelIndexOf(const std::string& symbol, const std::string& alphabet);
// The label at place k: a letter repeated (k div N) + 1 times.
std::string MakeLabel(int k, const std::string& alphabet);
// The labels of `count` rows from the start symbol; reversed counts down to it.
std::vector<std::string> GenerateLabels(LabelKind kind, const std::string& start, bool reverse, int count,
                                        const std::string& alphabet);

// The characters of a UTF-8 text, each as its own text.
std::vector<std::string> Utf8Characters(const std::string& text);

}  // namespace roda
