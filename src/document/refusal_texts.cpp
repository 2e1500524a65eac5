/*
 * Builds the Czech refusal texts and the folded and rotated name forms; each Refusal constructor
 * pairs the text from its matching Text function with the edit to focus, while plane names pass
 * through ShownPlaneName and other names through ShownText.
 */
#include "document/refusal_texts.h"

#include "document/shown_names.h"

namespace tekra {

std::string NoSuchObjectText(NamedKind kind, std::string_view typed) {
  const char* const tail = " ještě neexistuje!";
  switch (kind) {
    case NamedKind::Point:
      return "Bod " + ShownText(typed) + tail;
    case NamedKind::LineOrSegment:
      return "Přímka nebo úsečka " + ShownText(typed) + tail;
    case NamedKind::Line:
      return "Přímka " + ShownText(typed) + tail;
    case NamedKind::Plane:
      return "Rovina " + ShownPlaneName(typed) + tail;
    case NamedKind::Circle:
      return "Kružnice " + ShownText(typed) + tail;
    case NamedKind::AnyPlane:
      // The typed text is ignored here: a plane given by its place has no name to show.
      return std::string("Rovina") + tail;
  }
  // Reached only by a kind value outside the enumerators; the typed text is then shown
  // unconverted.
  return std::string(typed) + tail;
}

Refusal NoSuchObject(NamedKind kind, std::string_view typed, Field field) {
  return {NoSuchObjectText(kind, typed), field};
}

const char* const kEmptyFieldText = "Nejdříve něco zadej!";

Refusal EmptyField(Field field) {
  return {kEmptyFieldText, field};
}

std::string NameTakenText(std::string_view shown) {
  return std::string(shown) + " již existuje!";
}

Refusal NameTaken(std::string_view shown, Field field) {
  return {NameTakenText(shown), field};
}

std::string AddFoldedForm(std::string_view name) {
  return "(" + std::string(name) + ")";
}

std::string AddRotatedForm(std::string_view name) {
  return std::string(name) + "o";
}

std::string FoldedForm(std::string_view name) {
  // Only the first character is checked, so "(A" is kept as it is.
  if (!name.empty() && name.front() == '(') return std::string(name);
  return AddFoldedForm(name);
}

std::string RotatedForm(std::string_view name) {
  if (!name.empty() && name.back() == 'o') return std::string(name);
  return AddRotatedForm(name);
}

std::string WithoutFoldedForm(std::string_view name) {
  // Both brackets are needed; "()" gives an empty name.
  if (name.size() >= 2 && name.front() == '(' && name.back() == ')')
    return std::string(name.substr(1, name.size() - 2));
  return std::string(name);
}

std::string WithoutRotatedForm(std::string_view name) {
  // Any trailing 'o' is taken as the form: "Bo" gives "B".
  if (!name.empty() && name.back() == 'o') return std::string(name.substr(0, name.size() - 1));
  return std::string(name);
}

}  // namespace tekra
