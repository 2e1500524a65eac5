// The errors that abandon a command. Their messages are Czech and ready for
// the user; whoever runs a command catches them, rolls the document back and
// shows the message, so that the program runs on.
#pragma once

#include <stdexcept>

namespace tekra {

class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a command says for an error that is none of its own (an exception
// from the library): the document is rolled back all the same.
inline constexpr const char* kUnexpectedError =
    "Výpočet se nepodařil, výkres zůstává, jak byl před příkazem.";

}  // namespace tekra
