// Why an operation did not change the document: the message for the user and
// the input it concerns. Every layer refuses this way; the shell shows it.
#pragma once

#include <optional>
#include <string>

namespace tekra {

// The input a refusal concerns; the dialog puts the focus on its edit.
enum class Field { None, First, Second, Third, Fourth, Name };

struct Refusal {
  std::string message;  // Czech, ready for an error box
  Field field = Field::None;
};

// Nothing when the operation was carried out; otherwise why it was not. A
// refused operation leaves the document, the commands and the view as they
// were.
using Refused = std::optional<Refusal>;

}  // namespace tekra
