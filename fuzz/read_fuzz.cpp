// Feeds arbitrary bytes to the drawing file reader. Whatever it gets, the
// reader must either take the file whole, so that writing it again gives the
// same bytes, or refuse it and leave every table empty.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/drawing_file.h"

namespace {
tekra::Document& Doc() {
  // The reader empties the tables itself before it reads; the projection
  // plane and the log, which it leaves alone, are set once.
  static auto doc = tekra::NewDocument();
  return *doc;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tekra::Document& doc = Doc();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto error = tekra::ParseDrawing(doc, bytes)) {
    if (error->empty() || tekra::SerializeDrawing(doc) != std::string(32, '\0')) std::abort();
  } else if (tekra::SerializeDrawing(doc) != bytes) {
    std::abort();
  }
  return 0;
}
