#pragma once

#include <string>
#include <vector>

namespace appbase {

// The reader of the text table format: one record a line, fields separated by blanks or tabs (double
// quotes group a field, a comma outside them is a decimal point), C comments, sections that end with
// "[END]". Derived readers store the fields their row handler receives.
class CTextTable {
 public:
  virtual ~CTextTable();

  // kCommentLine, kBlockStart, kBlockEnd or kDataLine (text_lines.h).
  virtual int Classify(const std::string& line) const;
  // One field of a row with its zero-based column.
  virtual void ParseRow(const std::string& field, int column);
  // Splits one data line into fields for ParseRow.
  virtual void Tokenize(const std::string& line);
  // Reads a whole file; false (nothing delivered) when it cannot be opened. columns > 0 fixes the
  // column count; with split false and at most one column each data line is field 0 whole.
  virtual bool Load(const std::string& path, int columns, bool split);

  // The blank-separated token `index` of a line, read in order 0, 1, 2, ...; index 0 first (with tabs
  // turned into blanks when asked) folds runs of blanks and sets `length`. A quoted token may hold
  // blanks; false when no token is left.
  bool GetToken(std::string& token, std::string& line, int& length, int index, bool tabsToBlanks);
  // The token as a real (its first comma a decimal point); 0 when there is none.
  double GetTokenReal(std::string& line, int& length, int index, bool tabsToBlanks);

 protected:
  // Hands a data line to Tokenize or, whole, to ParseRow as column 0.
  void DeliverLine(const std::string& line, bool split);

  bool columnsFixed_ = true;
  int position_ = 0;
  int columns_ = 0;
};

// The blank-token variant: fields separated by blanks only (quotes group one), commas unchanged, and
// EndRow after each row.
class CTokenTable : public CTextTable {
 public:
  void Tokenize(const std::string& line) override;
  virtual void EndRow();
};

}  // namespace appbase
