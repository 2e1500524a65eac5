// The check every dialog runs on its edits, with its refusal shown.
#pragma once

#include <string>
#include <string_view>

#include "document/names.h"
#include "program/command_state.h"
#include "program/messages.h"

namespace tekra {

// How the drawing mode decorates the names of new points.
PointNameForm PointNameFormOf(DrawingMode mode);

// CheckObjectName of the document in the given mode; a refusal is shown as
// an error box and gives false.
bool CheckObjectName(const Document& doc, DrawingMode mode, Messages& messages, std::string& text,
                     std::string_view kind);

}  // namespace tekra
