#pragma once

#include <string>

// The assembly kinds: command, selection table, root part and title; and the part table of a kind
// and variant.

namespace manway {

struct AssemblyKind {
  int kind;
  int command;
  const char* table;
  int columns;
  int root;           // the root part of variant 1
  int rootOtherwise;  // the root part of the other variants (0: the same)
  int rootAttach;
  const char* title;
};

// The kind 1-12; none for another.
const AssemblyKind* KindOf(int kind);
// The root part for the variant.
int RootOf(const AssemblyKind& kind, int variant);
// The part table of the kind and variant; false for none.
bool AssemblyPartTable(int kind, int variant, std::string& file, int& columns);

}  // namespace manway
