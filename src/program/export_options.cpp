/*
 * Reads the export options out of a list of words and checks the output format. ReadExportOption
 * classifies a single word and consumes an option's value. ParseExportOptions loops over all
 * words, collects the non-options as files and stops at the first wrong option. ParseExportSize
 * reads sizes with ReadDimension. When that fails, IsWholeSize tells a size that is only too long
 * apart from one that is malformed, so each gets its own message.
 */
#include "program/export_options.h"

#include <algorithm>

namespace tekra {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A whole number of one to five digits, above 0.
bool ReadDimension(std::string_view text, int& value) {
  // At most five digits keeps the value at or below 99999, so it cannot overflow an int. A sign or
  // a blank fails the digit test, so "+12" and " 12" are refused.
  if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), IsDigit))
    return false;
  int v = 0;
  for (char c : text) v = v * 10 + (c - '0');
  value = v;
  // The value is written even when it is 0, but "0" and "00" still return false.
  return v > 0;
}

// "WxH" with whole numbers above 0 of any length, leading zeros aside.
bool IsWholeSize(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  for (std::string_view side : {text.substr(0, x), text.substr(x + 1)}) {
    if (side.empty() || !std::all_of(side.begin(), side.end(), IsDigit)) return false;
    // A side made only of zeros fails: "0x10" is not whole, while "007x123456" is, and gets the
    // too-large message.
    if (side.find_first_not_of('0') == std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

std::string PictureTooLarge(std::string_view size) {
  const std::string side = std::to_string(kMaxPictureSide);
  return "Velikost \"" + std::string(size) + "\" je příliš velká, obrázek smí mít nejvýše " + side +
         "x" + side + " pixelů.";
}

bool PictureSizeAllowed(int width, int height) {
  return width <= kMaxPictureSide && height <= kMaxPictureSide;
}

bool ParseExportSize(std::string_view text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  // Only the first 'x' splits the text: in "10x20x30" the second side is "20x30", which fails the
  // digit test. A capital X is not accepted.
  return ReadDimension(text.substr(0, x), width) && ReadDimension(text.substr(x + 1), height);
}

ExportOptionRead ReadExportOption(const std::vector<std::string>& words, std::size_t& i,
                                  ExportOptions& options, std::string& problem) {
  const std::string& word = words[i];
  // When "--view" or "--size" is the last word it has no value, so it falls through to the
  // unknown-option message at the end.
  const bool hasValue = i + 1 < words.size();
  if (word == "--view" && hasValue) {
    const std::string& view = words[++i];
    if (view != "plan" && view != "3d") {
      problem = "Neznámý pohled \"" + view + "\".";
      return ExportOptionRead::Wrong;
    }
    options.view = view == "3d" ? ExportView::Space : ExportView::Plan;
    return ExportOptionRead::Read;
  }
  if (word == "--size" && hasValue) {
    const std::string& size = words[++i];
    int width = 0, height = 0;
    if (!ParseExportSize(size, width, height)) {
      // Whole numbers too long to read are far beyond the largest picture.
      problem = IsWholeSize(size) ? PictureTooLarge(size)
                                  : "Chybná velikost \"" + size + "\", má být například 800x480.";
      return ExportOptionRead::Wrong;
    }
    // Refused at once: drawing it would take minutes and gigabytes first.
    if (!PictureSizeAllowed(width, height)) {
      problem = PictureTooLarge(size);
      return ExportOptionRead::Wrong;
    }
    options.width = width;
    options.height = height;
    return ExportOptionRead::Read;
  }
  if (word == "--no-axes") {
    options.axes = false;
    return ExportOptionRead::Read;
  }
  // A "-" alone is treated as a file; any longer word that starts with "-" and matched nothing
  // above is wrong.
  if (word.size() > 1 && word[0] == '-') {
    problem = "Neznámá volba \"" + word + "\".";
    return ExportOptionRead::Wrong;
  }
  return ExportOptionRead::NotOption;
}

std::string ParseExportOptions(const std::vector<std::string>& words, ExportOptions& options,
                               std::vector<std::string>& files) {
  // An option with a value has already moved i onto that value, so the ++i here steps past it.
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string problem;
    switch (ReadExportOption(words, i, options, problem)) {
      case ExportOptionRead::Wrong:
        // Options read before the wrong one stay set in options, and files keep the words
        // collected so far.
        return problem;
      case ExportOptionRead::NotOption:
        files.push_back(words[i]);
        break;
      case ExportOptionRead::Read:
        break;
    }
  }
  return {};
}

std::string FileExtension(std::string_view path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a directory: "out.d/pic" has no extension. Only '/' is
  // taken as a separator, and "pic." gives an empty extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string ext(path.substr(dot + 1));
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

std::string ExportFormatProblem(std::string_view file) {
  const std::string ext = FileExtension(file);
  if (ext == "tkr" || ext == "png" || ext == "svg" || ext == "pdf") return {};
  return "Neznámý formát výstupu \"" + std::string(file) +
         "\": použijte .tkr, .png, .svg nebo .pdf.";
}

}  // namespace tekra
