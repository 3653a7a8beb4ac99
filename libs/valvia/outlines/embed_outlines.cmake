# Writes OUTPUT: a C++ source holding the outline files (OUTLINES, separated by '|') as one text.
string(REPLACE "|" ";" OUTLINES "${OUTLINES}")
set(body "")
foreach(file IN LISTS OUTLINES)
  file(READ ${file} text)
  string(APPEND body "${text}\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Made from the outline files at build time; edit those.\n#include <string_view>\nnamespace valvia {\nstd::string_view LibraryOutlineText() {\n  static constexpr char kText[] = R\"VALVIA_OUTLINES(${body})VALVIA_OUTLINES\";\n  return {kText, sizeof kText - 1};\n}\n}  // namespace valvia\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
