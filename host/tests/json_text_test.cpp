// The JSON reader of documents and scripts: what it takes, and every refusal whole, in our words, with
// its line and column. Both models it reads into (the JSON model of scripts, the flat tree of
// documents) take and refuse the same texts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "host/persist/json_text.h"
#include "host/persist/json_tree.h"

namespace host::persist {
namespace {

std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

const std::function<void(const std::string&)> kReaders[] = {
    [](const std::string& text) { (void)ParseJsonText(text); },
    [](const std::string& text) { (void)JsonTree(text); },
};

TEST(JsonText, RefusesWithTheWholeReasonAndWhereItIs) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"", "not valid JSON at line 1, column 1: the text is empty"},
      {"{\"a\": [1,\n  2,]}", "not valid JSON at line 2, column 5: a value expected, found ']'"},
      {"{\"a\" 1}", "not valid JSON at line 1, column 6: ':' expected, found '1'"},
      {"{\"a\": 1", "not valid JSON at line 1, column 8: ',' or '}' expected, found the end of the text"},
      {"[1] x", "not valid JSON at line 1, column 5: more follows the value: 'x'"},
      {"[tru]", "not valid JSON at line 1, column 2: unknown word \"tru\""},
      {"[01]", "not valid JSON at line 1, column 2: a number with a leading zero"},
      {"[1.]", "not valid JSON at line 1, column 4: a digit expected after the decimal point, found ']'"},
      {"{\"версия\": 1e400}", "a number out of range at line 1, column 12: 1e400"},
      {"[-2e308]", "a number out of range at line 1, column 2: -2e308"},
      {"[\"abc", "not valid JSON at line 1, column 2: a text is not closed"},
      {"[\"a\tb\"]", "not valid JSON at line 1, column 4: a control character (9) in a text, where it must be an escape"},
      {"[\"\\x\"]", "not valid JSON at line 1, column 3: an unknown escape in a text: \\x"},
      {"[\"\\u12G4\"]", "not valid JSON at line 1, column 7: \\u must be followed by four hexadecimal digits"},
      {"[\"\\ud83d\"]", "not valid JSON at line 1, column 3: the first half of a surrogate pair without its second"},
      {"[\"\\ude00\"]", "not valid JSON at line 1, column 3: a second half of a surrogate pair without its first"},
      {"[\"\xC3\x28\"]", "not valid JSON at line 1, column 3: a text that is not UTF-8"},
      {"[\"\xED\xA0\x80\"]", "not valid JSON at line 1, column 3: a text that is not UTF-8"},  // a surrogate
      {Nested(65), "nested deeper than 64 levels at line 1, column 65"},
      {"{\"input\": " + Nested(100000) + "}", "nested deeper than 64 levels at line 1, column 74"},
  };
  for (const auto& read : kReaders) {
    for (const auto& c : cases) {
      try {
        read(c.text);
        ADD_FAILURE() << "taken: " << c.text.substr(0, 40);
      } catch (const JsonTextError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
      }
    }
  }
}

TEST(JsonText, ReadsWhatTheLibraryReads) {
  const std::string text =
      "\xEF\xBB\xBF{\"b\": [true, false, null], \"a\": 1, \"a\": -2, \"big\": 18446744073709551616, \"u\": "
      "18446744073709551615, \"tiny\": 1e-400, \"t\": \"\\u00e9\\ud83d\\ude00\\n\\\"\", \"x\": -0.5e1, \"deep\": " +
      Nested(63) + "}";
  const nlohmann::json model = ParseJsonText(text);
  EXPECT_EQ(model, nlohmann::json::parse(text));  // a repeated name keeps the last value, as there
  EXPECT_EQ(model["a"], -2);

  const JsonTree tree(text);
  using Kind = JsonTree::Kind;
  const auto at = [&](const char* name) { return tree.Find(JsonTree::kRoot, name); };
  EXPECT_EQ(tree.IntOf(at("a")), -2);
  EXPECT_EQ(tree.KindOf(at("big")), Kind::kDouble);
  EXPECT_EQ(tree.UnsignedOf(at("u")), 18446744073709551615u);
  EXPECT_EQ(tree.DoubleOf(at("tiny")), 0.0);
  EXPECT_EQ(tree.TextOf(at("t")), "\xC3\xA9\xF0\x9F\x98\x80\n\"");
  EXPECT_EQ(tree.DoubleOf(at("x")), -5.0);
  const auto list = at("b");
  ASSERT_EQ(tree.SizeOf(list), 3u);
  EXPECT_TRUE(tree.BoolOf(tree.Item(list, 0)));
  EXPECT_EQ(tree.KindOf(tree.Item(list, 2)), Kind::kNull);
  EXPECT_EQ(tree.PathOf(tree.Item(list, 2)), "b[2]");
  EXPECT_EQ(tree.Find(JsonTree::kRoot, "none"), 0u);
}

}  // namespace
}  // namespace host::persist
