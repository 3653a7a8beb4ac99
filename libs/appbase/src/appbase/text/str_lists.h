#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class TComboBox;
}

namespace appbase {

// A list of texts the readers, dialogs and grids pass between them. Comparisons are exact.
class CStrListBase {
 public:
  virtual ~CStrListBase();
  virtual bool IsValidIndex(int index) const = 0;
  // The smallest index from `first` on whose text equals `text`; -1 when none (or `first` is past the
  // end).
  virtual int Find(const std::string& text, int first = 0) const = 0;
  // Sets the text at a valid index; nothing otherwise.
  virtual void SetAt(int index, const std::string& text) = 0;
  // The text at a valid index; for any other index one empty text of the class, never to be written.
  virtual const std::string& GetAt(int index) const = 0;
  virtual std::int32_t GetCount() const = 0;
  virtual void SetSize(int count, bool clear = false) = 0;
  virtual void Reset() = 0;
  virtual void RemoveAll() = 0;
  virtual void CopyFrom(const CStrListBase& source);
};

// A handle on an array of texts: copying it makes a second handle on the same array, and each sees the
// other's SetAt. SetSize gives the handle a new array and leaves the old one to its other handles;
// RemoveAll empties the shared array for all of them.
class CStrList final : public CStrListBase {
 public:
  bool IsValidIndex(int index) const override;
  int Find(const std::string& text, int first = 0) const override;
  void SetAt(int index, const std::string& text) override;
  const std::string& GetAt(int index) const override;
  std::int32_t GetCount() const override { return count_; }
  void SetSize(int count, bool clear = false) override;
  // Forgets the array (its other handles keep it); the count stays.
  void Reset() override { texts_.reset(); }
  void RemoveAll() override;
  bool HasArray() const { return texts_ != nullptr; }
  // Whether two handles share one array.
  bool SharesWith(const CStrList& other) const { return texts_ && texts_ == other.texts_; }

 private:
  std::shared_ptr<std::vector<std::string>> texts_;
  std::int32_t count_ = 0;
};

// A list over a vector that may hold more texts than its count: Reset and RemoveAll only drop the
// count, and a later SetSize shows the texts again; Clear empties the vector too.
class CStrVec final : public CStrListBase {
 public:
  bool IsValidIndex(int index) const override;
  int Find(const std::string& text, int first = 0) const override;
  void SetAt(int index, const std::string& text) override;
  const std::string& GetAt(int index) const override;
  std::int32_t GetCount() const override { return count_; }
  void SetSize(int count, bool clear = false) override;
  void Reset() override { count_ = 0; }
  void RemoveAll() override { count_ = 0; }
  void Clear();
  void CopyFrom(const std::vector<std::string>& source);
  using CStrListBase::CopyFrom;

 private:
  std::vector<std::string> texts_;
  std::int32_t count_ = 0;
};

// Rows of text lists; each row is a handle that shares its texts with whoever else holds it.
class CStrTable {
 public:
  // An index outside the rows throws std::out_of_range.
  CStrList& GetRow(int index);
  const CStrList& GetRow(int index) const;
  int AddRow(const CStrList& row);
  void RemoveRow(int index, bool freeTexts);
  void RemoveAll(bool freeTexts);
  // Appends a deep copy of every row of the other table (each appended row owns a new array); with
  // freeTexts the texts of the present rows are emptied first.
  void CopyFrom(const CStrTable& other, bool freeTexts);
  int GetCount() const { return static_cast<int>(rows_.size()); }

 private:
  CStrList scratch_;
  std::vector<CStrList> rows_;
};

using CStringArray = std::vector<std::string>;

int FindInStrArray(const CStringArray* array, const std::string& text);
void AddUniqueText(CStringArray& array, const std::string& text);
// Appends the parts between separators; empty parts between separators or before the first are kept, a
// separator at the very end adds none; a text without separator (an empty one too) is appended whole.
void SplitToArray(const std::string& text, CStringArray& array, char separator);
void JoinStrArray(const CStringArray* array, std::string& out, const std::string& separator, bool trailing);
int FindOrAddText(const std::string& text, std::vector<std::string>& vector, bool add);
int FindOrAddInt(std::int32_t value, std::vector<std::int32_t>& vector, bool add);
void SortInts(std::vector<std::int32_t>& vector);
// Fills the combo box and selects the item equal to the selection text when there is one.
void FillComboFromVector(ui::TComboBox* combo, const std::vector<std::string>& texts, const std::string& selection);
void FillComboFromVector(ui::TComboBox* combo, const std::vector<std::string>& texts);
void FillComboFromInts(ui::TComboBox* combo, const std::vector<std::int32_t>& values, std::int32_t value, int index,
                       bool add);

}  // namespace appbase
