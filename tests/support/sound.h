// The check the tests run after every operation they perform: the document
// (and the program's step state) keep their rules, or the test fails with
// the problems listed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "document/problems.h"
#include "program/problems.h"

namespace tekra::test {

inline void ExpectSound(const Document& doc, const std::string& after = "the operation") {
  const auto problems = DocumentProblems(doc);
  EXPECT_TRUE(problems.empty()) << "after " << after << ":\n" << ProblemsText(problems);
}

inline void ExpectSound(const Program& program, const std::string& after = "the operation") {
  const auto problems = ProgramProblems(program);
  EXPECT_TRUE(problems.empty()) << "after " << after << ":\n" << ProblemsText(problems);
}

}  // namespace tekra::test
