// What the creating operations behind the object dialogs share: how they
// refuse, the style of a new record, length texts, lines given by a line or
// a segment, the default letters, and the all-or-nothing run of a creation.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/document.h"
#include "document/names.h"
#include "document/refusal.h"
#include "program/program.h"
#include "program/screen_work.h"

namespace tekra {

// "Velikost musí být větší než nula!": a length, radius or semi-axis of 0 or
// less describes no object.
extern const char* const kLengthNotPositive;

// Style of a new record: 2 in construction mode (whatever the check box
// says), 1 when bold was asked for, else 0.
std::uint8_t NewStyle(const Program& program, bool bold);

// A name typed in a dialog (UTF-8) as the tables store it (Windows-1250).
// A text the code page cannot hold gives a byte no name contains.
std::string StoredName(std::string_view utf8);

// A length typed as a number, or as the names of two existing points with a
// blank between them (the distance of their ground plans). Nothing when the
// text is neither.
std::optional<long double> LengthOfText(const Document& doc, std::string_view utf8);

// A line where a line is needed: a line of Lines or TraceLines, or the line
// through a segment (Base its first end point, Dir from the second to the
// first, turned to positive x), which has no record to list things in.
struct GivenLine {
  TLineRec line;
  bool isSegment = false;
  TableId table = TableId::Lines;  // for a line: where it is
  int index = 0;
};
std::optional<GivenLine> LineByName(const Document& doc, std::string_view utf8);

// The list a given line keeps its points in, or null for a segment.
TLineRec* ListOwner(Document& doc, const GivenLine& given);

// Whether the ground-plan part of a direction is zero: the line stands
// perpendicular to the projection plane and has no direction to measure
// sizes along.
bool Vertical(const TVector3& dir);

// Advances a default letter to the next character code while taken() says a
// record of that one-character name exists. Letters are UTF-8 texts of one
// Windows-1250 character; the last code of the page stays where it is.
void AdvanceLetter(std::string& letter, const std::function<bool(const std::string&)>& taken);

// The outcome of a creation: why it was refused (then nothing of it is
// stored) and what the windows must show. A refused creation may still have
// changed the windows, by giving up a point that waited for its click.
struct Created {
  Refused refused;
  WindowChanges windows;
};

// Runs a creation on the document: when it refuses, or a table or list is
// full, or a value overflows, everything it stored is taken back.
Refused RunCreation(Document& doc, const std::function<Refused()>& create);

// Runs a creation as RunCreation does and takes everything back even when
// it succeeds: whether it would be refused, and why.
Refused TryCreation(Document& doc, const std::function<Refused()>& create);

}  // namespace tekra
