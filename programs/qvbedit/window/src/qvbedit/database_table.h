#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qvb/model.h"

// The internal databases' tables on the model alone: the main window's pages run these and redraw.
namespace qvbedit {

// Type-size rows a database holds: 0..3000.
inline constexpr int kTypeSizeRows = qvb::kMaxTypeSizes + 1;

// Stores a cell; an emptied cell keeps one blank, since an empty text would end its list.
void StoreCell(qvb::Database& db, int row, int column, std::string_view text);

// The type sizes of the list CTyp: rows from 0 while the control-parameter cell is set.
std::vector<std::string> TypeSizeLabels(const qvb::Database& db);

// A new number for an internal database: the smallest of 1..100 not in the list, with everything
// stored under it reset and the column formats of database 1. Appended to the list; nothing when
// the list is full.
std::optional<int> AddDatabase(qvb::Catalogue& model);
// Removes the list entry at a position; later entries move up. Data under the number stays.
void RemoveDatabaseAt(qvb::Catalogue& model, int position);

// Rows p..2999 move down one (row 2999 into 3000); row p then equals row p + 1.
void ShiftTypeSizesDown(qvb::Database& db, int p);
// Rows p+1..3000 move up one; row 3000 keeps its cells.
void ShiftTypeSizesUp(qvb::Database& db, int p);
// A blank type size at p: one blank in every formatted column (column 0 of row 0 in any case).
void InsertBlankTypeSize(qvb::Database& db, int p);

// Parameters (columns). Inserting moves columns p..99 right (the former 100 is dropped); every
// property parameter v > 0 with v >= p then names v + 1. A new column is a text column with an
// empty name and one blank in each of the `typeSizes` rows; a copy duplicates column p.
void InsertParameter(qvb::Database& db, int p, int typeSizes);
void CopyParameter(qvb::Database& db, int p);
// Columns p+1..100 move left (column 100 keeps its contents); property parameters v > p name v - 1.
void DeleteParameter(qvb::Database& db, int p);
// A value box's text as its format keeps it: commas become points and blanks go (not for texts);
// an integer is the leading number rounded down.
std::string NormaliseValue(std::string_view text, qvb::ParamFormat format);

// Property groups: groups g..9 move down one (slot 10 dropped); a new group "Новая группа" or a copy
// of group g takes slot g. Deleting moves groups g+1..10 up, slot 10 keeping its contents.
void InsertGroup(qvb::Database& db, int g, bool copy);
void DeleteGroup(qvb::Database& db, int g);
// Properties of a group likewise: p..99 down, a blank (" ") or a copy at p; p+1..100 up.
void InsertProperty(qvb::PropertyGroup& group, int p, bool copy);
void DeleteProperty(qvb::PropertyGroup& group, int p);
// A COMBO value list: "|" between the values, one value a line in its box.
std::string ValueListLines(std::string_view extra);
std::string ValueListExtra(std::string_view lines);

// Specification slots 0..10 with their cells in every database and their column counts (`counts`,
// one per slot, kept while the program runs): slots k..9 move down one; the new slot k is blank
// (one blank in each header field) or a copy of k. Deleting moves k+1..10 up.
void InsertSpecification(qvb::Catalogue& model, std::vector<int>& counts, int k, bool copy);
void DeleteSpecification(qvb::Catalogue& model, std::vector<int>& counts, int k);
// What a specification cell shows for a type size: its references' values and quoted texts joined.
std::string SpecCellValue(std::string_view cell, const qvb::Database& db, int row);

}  // namespace qvbedit
