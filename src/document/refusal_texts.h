// The refusals every dialog and creation shares, each text written once: an
// object that does not exist, an empty edit, a name already taken; and the
// name forms of folded and rotated objects, "(A)" and "Ao".
#pragma once

#include <string>
#include <string_view>

#include "document/refusal.h"

namespace tekra {

// The kinds of object an edit may name, as the messages call them.
enum class NamedKind {
  Point,          // "Bod A"
  LineOrSegment,  // "Přímka nebo úsečka p"
  Line,           // "Přímka p"
  Plane,          // "Rovina α" (typed without "&", shown in Greek)
  Circle,         // "Kružnice k"
  AnyPlane,       // "Rovina" with no name: a plane given by its place
};

// "Bod A ještě neexistuje!", "Rovina α ještě neexistuje!"; typed is the
// text of the edit (UTF-8, a plane's name in Latin letters without "&").
std::string NoSuchObjectText(NamedKind kind, std::string_view typed);
Refusal NoSuchObject(NamedKind kind, std::string_view typed, Field field);

// "Nejdříve něco zadej!": an edit left empty.
extern const char* const kEmptyFieldText;
Refusal EmptyField(Field field);

// "A již existuje!", the name as the user reads it (UTF-8).
std::string NameTakenText(std::string_view shown);
Refusal NameTaken(std::string_view shown, Field field);

// The folded form of a name, "(A)", and the rotated one, "Ao". A name that
// has the form already keeps it.
std::string FoldedForm(std::string_view name);
std::string RotatedForm(std::string_view name);
// The form put on whatever the name is: "(A)" -> "((A))", "Ao" -> "Aoo",
// as a construction names what it derives from a derived object.
std::string AddFoldedForm(std::string_view name);
std::string AddRotatedForm(std::string_view name);
// The name without the form: "(A)" -> "A", "Ao" -> "A"; other names as
// they are.
std::string WithoutFoldedForm(std::string_view name);
std::string WithoutRotatedForm(std::string_view name);

}  // namespace tekra
