// Every record of a document as text, one line each: what the script
// command "vypis" prints, so that a script's result can be compared with a
// listing kept beside it.
//
// Tables come in the order of the drawing file: points, trace points,
// segments, lines, trace lines, planes, circles, arcs; the records of a table
// in their order. A line is
//
//   NOUN: NAME: ITEM; ITEM; ...
//
// NOUN names the kind of record ("bod", "stopník", "úsečka", "přímka",
// "stopa", "rovina", "kružnice" for circles and ellipses, "oblouk"), NAME the record's name as the
// user reads it (UTF-8, a plane's name in Greek), and the items are these:
//
// - point, trace point: (X, Y, Z)
// - segment: A (X, Y, Z); B (X, Y, Z); délka L, the end points by name and
//   the true length (their distance in space)
// - line, trace line: bod NAME (X, Y, Z); směr (X, Y, Z); stopník NAME or
//   bez stopníku; then, if the line carries points, body na přímce NAME, ...
// - plane: bod NAME (X, Y, Z); u (X, Y, Z); v (X, Y, Z); stopa NAME or bez
//   stopy; then, if it carries any, body v rovině NAME, ... and přímky v
//   rovině NAME, ...
// - circle or ellipse: střed NAME (X, Y, Z); R1 A; R2 B, the semi-axes along
//   x and y (equal for a circle)
// - arc, which has no name and is numbered from 1 in its table instead:
//   střed NAME (X, Y, Z); začátek NAME (X, Y, Z); konec NAME (X, Y, Z);
//   poloměr R; úhel W, the angle in radians
// - last, for every record but an arc: tučně for a bold object, pomocná
//   konstrukce for a construction object, styl N for any other style byte,
//   nothing for the normal style.
//
// A point without a name is its (X, Y, Z) alone. Numbers have four decimals
// and a decimal point, rounded, and "-0.0000" is written "0.0000". A control
// character in a name is written \xNN; no line ends in a blank; every line
// ends in a line feed, and an empty document lists as an empty text. For
// example:
//
// clang-format off
//   bod: A: (1.0000, 2.0000, 3.0000)
//   bod: Č: (1.2346, 0.0000, -2.5000); tučně
//   stopník: Pp: (-2.0000, -1.0000, 0.0000)
//   úsečka: A B: A (0.0000, 0.0000, 0.0000); B (3.0000, 4.0000, 0.0000); délka 5.0000
//   přímka: p: bod A (1.0000, 2.0000, 3.0000); směr (1.0000, 1.0000, 1.0000); stopník Pp
//   stopa: pα: bod B (4.0000, 0.0000, 0.0000); směr (1.0000, -1.0000, 0.0000); bez stopníku
//   rovina: α: bod A (1.0000, 2.0000, 3.0000); u (1.0000, 0.0000, -1.0000); v (0.0000, 1.0000, -1.0000); stopa pα
//   kružnice: k: střed S (1.0000, 1.0000, 0.0000); R1 2.0000; R2 2.0000
//   oblouk: 1: střed S (0.0000, 0.0000, 0.0000); začátek A (2.0000, 0.0000, 0.0000); konec B (0.0000, 2.0000, 0.0000); poloměr 2.0000; úhel 1.5708
// clang-format on
#pragma once

#include <string>

#include "document/document.h"

namespace tekra {

std::string DocumentListing(const Document& doc);

// A segment's true length: the distance of its end points in space, which a
// fold or a rotation into the projection plane shows.
long double TrueLength(const TSegmentRec& segment);

// A value as the listing writes it: four decimals, a decimal point, no "-0.0000".
std::string ListedNumber(long double value);

}  // namespace tekra
