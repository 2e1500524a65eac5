#include "program/name_check.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace tekra {
namespace {

// The mode of the main window decides how a new point's name looks, and a
// refusal is one error box with the document's message.
TEST(NameCheck, TheModeDecoratesAndARefusalIsOneErrorBox) {
  auto doc = NewDocument();
  test::AddPoint(*doc, "(B)");
  struct Row {
    const char* typed;
    DrawingMode mode;
    const char* result;  // the rewritten text, or the message shown
    bool ok;
  } rows[] = {
      {"A", DrawingMode::Normal, "A", true},
      {"A", DrawingMode::Fold, "(A)", true},
      {"A", DrawingMode::Rotation, "Ao", true},
      {"A", DrawingMode::Construction, "A", true},
      {"(A)", DrawingMode::Normal, "(A) není vhodný název bodu!", false},
      {"(A)", DrawingMode::Construction, "(A) není vhodný název bodu!", false},
      {"B", DrawingMode::Fold, "(B) již existuje!", false},
  };
  for (const Row& r : rows) {
    RecordingMessages messages;
    std::string text = r.typed;
    EXPECT_EQ(CheckObjectName(*doc, r.mode, messages, text, "Jmeno"), r.ok) << r.typed;
    if (r.ok) {
      EXPECT_EQ(text, r.result);
      EXPECT_TRUE(messages.shown.empty()) << r.typed;
    } else {
      ASSERT_EQ(messages.shown.size(), 1u) << r.typed;
      EXPECT_EQ(messages.shown[0].kind, RecordingMessages::Shown::Error);
      EXPECT_EQ(messages.shown[0].text, r.result);
    }
  }
}

}  // namespace
}  // namespace tekra
