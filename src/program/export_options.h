// The options of a picture export, as the command line "tekra1 --export"
// and the script command "export" write them: "--view plan|3d",
// "--size WxH", "--no-axes".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tekra {

// The plan is the drawing window's picture; the space view is the 3D window's.
enum class ExportView { Plan, Space };

struct ExportOptions {
  ExportView view = ExportView::Plan;
  int width = 800, height = 480;  // pixels; the centre at the middle, unit 30
  bool axes = true;
};

// The largest picture an export draws, in pixels each way: a picture is
// drawn whole in memory (four bytes a pixel) before it is written.
inline constexpr int kMaxPictureSide = 10000;

// The options as the usage lines show them.
inline constexpr std::string_view kExportOptionsUsage = "[--view plan|3d] [--size ŠxV] [--no-axes]";

// How a word reads among the words of an export.
enum class ExportOptionRead {
  NotOption,  // a file, not an option: does not begin with "-", or is "-" alone
  Read,       // an option, taken into the options
  Wrong,      // an option word that is unknown or has a wrong value
};

// Reads the option that begins at words[i]. An option with a value takes the
// next word too, and i is left at the last word taken. On Wrong, problem is
// the Czech message that says what is wrong.
ExportOptionRead ReadExportOption(const std::vector<std::string>& words, std::size_t& i,
                                  ExportOptions& options, std::string& problem);

// Reads the options among words, in any order; the other words are the files,
// handed back in their order. Returns the message of the first wrong option,
// or an empty text.
std::string ParseExportOptions(const std::vector<std::string>& words, ExportOptions& options,
                               std::vector<std::string>& files);

// "WxH" with whole numbers of at most five digits, each above 0.
bool ParseExportSize(std::string_view text, int& width, int& height);

// The message that refuses a picture of the size typed as "WxH" (a size
// beyond kMaxPictureSide each way), saying the largest size.
std::string PictureTooLarge(std::string_view size);

// True when a picture of width x height pixels is within kMaxPictureSide.
bool PictureSizeAllowed(int width, int height);

// The extension of a file's name after its last dot, in lower case; empty
// when the name has none.
std::string FileExtension(std::string_view path);

// An empty text when the file's extension names a format an export writes
// (.tkr, .png, .svg, .pdf), otherwise the message that says so.
std::string ExportFormatProblem(std::string_view file);

}  // namespace tekra
