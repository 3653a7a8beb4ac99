#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/automation_params.h"

namespace symdoc {

// The text of a node that could not be parsed.
inline constexpr const char* kErrorText = "ERROR";
inline constexpr const char* kPairText = "|";

// One node of a two-level text template: a literal (text, no children), a sequence (no text), a pair
// ("|": the upper and the lower level) or an error ("ERROR", keeping what was parsed before it).
// Braces group, '|' divides; a '}' that closes nothing is an ordinary character.
class cExpression {
 public:
  explicit cExpression(const std::string& text);
  virtual ~cExpression();

  std::string text;
  std::vector<std::unique_ptr<cExpression>> children;

 private:
  cExpression() = default;
  void Parse(const std::string& s);
  bool Append(const std::string& part);
};

bool IsPair(const cExpression& node);
bool IsEmpty(const cExpression& node);
// The index of the '}' that closes the first '{'; -1 when it is not closed.
int MatchingBrace(const std::string& s);

// The text items a template becomes: kind 0 a literal, 1 opens a two-level group, 2 goes from its upper
// to its lower level, 3 closes it (the host's item kinds).
inline constexpr int kItemLiteral = 0, kItemOpenLevels = dt::automation::param::kItemOpenLevels,
                     kItemLowerLevel = dt::automation::param::kItemLowerLevel,
                     kItemCloseLevels = dt::automation::param::kItemCloseLevels;
struct TemplateItem {
  int kind = kItemLiteral;
  std::string text;
  bool operator==(const TemplateItem&) const = default;
};
void RenderNode(const cExpression& node, std::vector<TemplateItem>& out);
// A host text at (x, y) turned by the angle (degrees) holding the items; 0 for no root.
std::int32_t DrawTextObject(double x, double y, double angle, const cExpression* root);

}  // namespace symdoc
