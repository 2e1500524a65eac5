// "tekra1 --script" without a display: a script without "export" plays on
// the program alone, with no Qt application and no platform plugin. This
// binary has no application object of its own and runs with DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM unset.
#include <QCoreApplication>
#include <cstdlib>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>

#include <gtest/gtest.h>

#include "program/form_model.h"
#include "program/script_reader.h"
#include "ui/script_runner.h"

namespace tekra {
namespace {

// A script of points, undo, delete all and zooming, made a line at a time
// as the runner asks for it; each time it asks, whether a Qt application
// exists is noted.
class Lines : public std::streambuf {
 public:
  explicit Lines(int count) : count_(count) {}
  int given = 0;
  bool sawApplication = false;

 protected:
  int_type underflow() override {
    if (QCoreApplication::instance()) sawApplication = true;
    if (given == count_) return traits_type::eof();
    ++given;
    switch (given % 8) {
      case 1:
        line_ = "bod udanim-souradnic A 1 2 3";
        break;
      case 2:
        line_ = "bod udanim-souradnic B 4 -1 5";
        break;
      case 3:
        line_ = "smaz-posledni-akci";
        break;
      case 4:
        line_ = "bod udanim-souradnic B 2 2 2 zobrazit-tucne";
        break;
      case 5:
        line_ = "zvetsit";
        break;
      case 6:
        line_ = "zmensit";
        break;
      case 7:
        line_ = "vypis";
        break;
      default:
        line_ = "smaz-vse";
        break;
    }
    line_ += '\n';
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  int count_;
  std::string line_;
};

// Standard output that notes whether a Qt application exists while the
// listing of "vypis" is written.
class Output : public std::stringbuf {
 public:
  bool sawApplication = false;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (QCoreApplication::instance()) sawApplication = true;
    return std::stringbuf::xsputn(s, n);
  }
  int_type overflow(int_type c) override {
    if (QCoreApplication::instance()) sawApplication = true;
    return std::stringbuf::overflow(c);
  }
};

bool EveryDialogHasModel() {
  Program program;
  FormSet forms(program);
  for (int d = 0; d <= static_cast<int>(ScriptDialog::FoldRotate); ++d)
    if (!forms.Of(static_cast<ScriptDialog>(d))) return false;
  return true;
}

TEST(ScriptWithoutDisplay, TenThousandLinesNeedNoQtApplication) {
  if (!EveryDialogHasModel()) GTEST_SKIP() << "a dialog is still played through its widgets";
  ASSERT_EQ(std::getenv("DISPLAY"), nullptr);
  ASSERT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
  Lines lines(10000);
  std::istream in(&lines);
  Output listing;
  std::ostream out(&listing);
  std::ostringstream err;
  EXPECT_EQ(RunScript({"--script", "-"}, in, out, err), 0) << err.str();
  EXPECT_EQ(lines.given, 10000);
  EXPECT_FALSE(lines.sawApplication);
  EXPECT_FALSE(listing.sawApplication);
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  // Nothing asked Qt for a platform either.
  EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
  // Each "vypis" listed the two points made before it.
  const std::string expected =
      "bod: A: (1.0000, 2.0000, 3.0000)\n"
      "bod: B: (2.0000, 2.0000, 2.0000); tučně\n";
  std::string all;
  for (int i = 0; i < 10000 / 8; ++i) all += expected;
  EXPECT_EQ(listing.str(), all);
}

}  // namespace
}  // namespace tekra
