#pragma once

#include <string>

#include "hostapi/types.h"

// The member's mark text: one line over the middle of the member, tied to it by the member id.
namespace girdex {

class Profile;

// A one-line paragraph at (x, y) with the angle; 0 for an empty text.
dt::reference MakeMarkText(double x, double y, double angle, const std::string& text);
// Places the mark text over the middle of the member, reading from left to right.
void PlaceMarkText(Profile& member);
// Deletes the member's mark texts, keeping the place of the last; whether one was found.
bool TakeMarkText(Profile& member);
// Keeps the member's one mark text as it stands when the marking it shows is still the member's:
// an unchanged edit leaves the drawing as it was. False (nothing done) otherwise.
bool KeepMarkText(Profile& member, const std::string& shownMarking);
// Gives a member made of a copy the copy of its source's mark text the copy tool made with it (the
// text of the source's id standing where another of that id stands moved by the offset); false when
// there is none.
bool AdoptCopiedMarkText(Profile& copy, double sourceId, double dx, double dy);
// The mark text again at the place TakeMarkText kept.
void ReplaceMarkText(Profile& member);

}  // namespace girdex
