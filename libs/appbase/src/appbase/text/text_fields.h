#pragma once

#include <string>
#include <vector>

namespace ui {
class TComboBox;
}

namespace appbase {

// Fields of a text separated by one character. Every operation runs one scanning engine that visits the
// fields in order and applies the action of a mode until the action reports a hit.
class CTextFields {
 public:
  enum Mode {
    kEqual = 0,
    kNumber = 1,
    kGet = 2,
    kCount = 3,
    kRemoveAt = 4,
    kRemoveEqual = 5,
    kReplaceAt = 6,
    kCollect = 7,
    kFillCombo = 8,
    kGetNext = 22,
  };

  virtual ~CTextFields();

  virtual int FindField(const std::string& search, const std::string& text, char separator);
  // The first field whose number lies within 0.001 of the search text's (a decimal comma is read).
  virtual int FindNumberField(const std::string& search, const std::string& text, char separator);
  // n when field n exists (out set to it); -1 with out empty otherwise.
  virtual int GetField(std::string& out, const std::string& text, int n, char separator);
  // As GetField, resuming where the previous GetNextField stopped; n = 0 starts over.
  virtual int GetNextField(std::string& out, const std::string& text, int n, char separator);
  virtual int CountFields(const std::string& text, char separator);
  virtual int RemoveEqualField(const std::string& search, std::string& text, char separator);
  virtual int RemoveField(int n, std::string& text, char separator);
  // An empty new text becomes one blank.
  virtual int ReplaceField(const std::string& replacement, std::string& text, int n, char separator);
  virtual void SortFields(std::string& text, bool byText, char separator);
  virtual int AddField(const std::string& field, std::string& text, char separator, bool unique, bool returnIndex,
                       bool clearFirst);
  virtual void FillComboFromFields(const std::string& text, ui::TComboBox* combo, std::string selection, bool setText,
                                   char separator);

 protected:
  // The action of a mode on one field; the field's index on a hit, else -1. May change the text.
  virtual int VisitField(const std::string& field, std::string& text, int index, int mode, int position, int length);
  int Scan(std::string& text, int mode, char separator);

 private:
  int Engine(std::string& text, int mode, char separator);
  void RemoveAt(std::string& text, int position, int length);

  int position_ = 0;
  int index_ = 0;
  int wanted_ = -1;
  std::string work_;
  std::vector<std::string> collected_;
  ui::TComboBox* fillTarget_ = nullptr;
};

int GetTextField(std::string& out, const std::string& text, int n, char separator);
int CountTextFields(const std::string& text, char separator);
// Takes the blanks (spaces and tabs) off both ends, as a profile read does to a value.
void TrimBlanks(std::string& text);
int FindTextField(const std::string& search, const std::string& text, char separator);

}  // namespace appbase
