#pragma once

// Capacities and fixed numbers of the QVB catalogue database. Editors, the reader and the writer
// index the tables by these numbers directly, and messages name them.

namespace qvb {

// Tree slots 0..1001: 0 is the root (never a row), 1..1000 hold rows, 1001 is the temporary slot
// used while two rows exchange their children.
inline constexpr int kRootSlot = 0;
inline constexpr int kMaxObjects = 1000;
inline constexpr int kTempSlot = 1001;
inline constexpr int kTreeSlots = 1002;

// View columns 0..11 of a tree row (0 symbol, 1-5 normal views, 6-10 simplified views).
inline constexpr int kViewColumns = 12;

// Internal databases are numbered 0..100; the database list has 101 positions.
inline constexpr int kMaxDatabaseNumber = 100;
inline constexpr int kDatabaseListSize = 101;

// Parameters (type-size columns) 0..100 per internal database.
inline constexpr int kParameterCount = 101;

// Type sizes per internal database; the row counter may reach kMaxTypeSizes while reading.
inline constexpr int kMaxTypeSizes = 3000;

// Property groups 0..10 (the editor lets a user make 10), properties 0..100 per group.
inline constexpr int kGroupSlots = 11;
inline constexpr int kMaxEditorGroups = 10;
inline constexpr int kPropertySlots = 101;

// Specifications 0..10, each with columns 0..100.
inline constexpr int kSpecificationSlots = 11;
inline constexpr int kSpecificationColumns = 101;

// Control parameter of a database when a file gives none or 0.
inline constexpr int kDefaultControlParam = 8;

// Significant lines a reader takes from one file.
inline constexpr int kMaxLines = 20000;

// COMMENT_FIELDn texts are read up to this many characters.
inline constexpr int kCommentFieldLength = 256;

// The closing "[END]" line ends no further than this many characters before the end of the file.
inline constexpr int kEndTailLength = 25;

}  // namespace qvb
