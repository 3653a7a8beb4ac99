#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "host/render/display_list.h"

// The drawn geometry of a picture as the host lays it out (its display list), whatever the order and
// direction its lines were drawn in: every line by its ends, every arc by its ends and its middle,
// every filled outline by its edges, every text by its words, its height and the middle of its box.
// A text's turn is not compared: one the host's mirror turned over and one drawn readable in the same
// box are the same text; whether a reader must turn the sheet is asked apart (TextsToTurnFor).
namespace road {

// The display list of a saved document; nullopt with the reason in *error.
std::optional<host::render::DisplayList> DisplayListOf(const std::filesystem::path& document, std::string* error);

// Where the geometry of `after` differs from that of `before`, in a few lines ("" when the same).
// Numbers a rounding apart (within 0.01 mm) are the same; a text's box within half its height.
std::string GeometryDifferences(const host::render::DisplayList& before, const host::render::DisplayList& after,
                                std::size_t most = 6);

// The texts a reader must turn the sheet for: their direction on the sheet past 90 degrees (upside
// down or read from the left); "" when every text reads from the bottom or the right. Only the texts
// of the objects `checked` takes are looked at (every one without it).
std::string TextsToTurnFor(const host::render::DisplayList& list, std::size_t most = 6,
                           const std::function<bool(dt::reference)>& checked = {});

// Every object of a saved document with the number of the library macro it is part of (from 1, in
// the host's order of library macros; 0 for an object of none); empty with the reason in *error.
std::map<dt::reference, int> LibraryMacroNumbers(const std::filesystem::path& document, std::string* error);

}  // namespace road
