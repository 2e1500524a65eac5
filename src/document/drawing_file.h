// The drawing file (".tkr"): the eight table counters as 32-bit little-endian
// integers, then the used records of the eight tables, byte for byte. No
// header; the action log, the projection plane and the view are not saved.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "document/document.h"

namespace tekra {

// Size of the largest valid drawing file (every table full).
std::size_t MaxDrawingFileSize();

// The file's bytes for the current tables.
std::string SerializeDrawing(const Document& doc);

// Checks the whole of bytes first and only then fills the tables: either the
// document holds the drawing, or every table is empty and the result says in
// Czech what is wrong with the file (a phrase to put after the file's name).
std::optional<std::string> ParseDrawing(Document& doc, std::string_view bytes);

// Writes the file as WriteFileAtomically does (through links, never into
// anything but a regular file), so that a failed save leaves the old file as
// it was. The result is an error message, or nothing on success.
std::optional<std::string> WriteDrawingFile(const Document& doc, const std::string& fileName);

// Reads and checks a file (a regular file only: a FIFO or a device is refused
// without waiting on it); on any problem the tables are left empty and the
// message is returned. The caller has reset the document before.
std::optional<std::string> ReadDrawingFile(Document& doc, const std::string& fileName);

}  // namespace tekra
