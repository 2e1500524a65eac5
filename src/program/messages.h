// How the core speaks to the user. The shell shows message boxes; tests
// record what would have been shown; the command line writes to stderr.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tekra {

enum class Answer { Yes, No, Cancel };

class Messages {
 public:
  virtual ~Messages() = default;
  // An error box with one OK button. Texts are UTF-8.
  virtual void Error(const std::string& text) = 0;
  // An information box with one OK button.
  virtual void Information(const std::string& text) = 0;
  // A question with Yes, No and Cancel.
  virtual Answer Question(const std::string& text) = 0;
  // A question with Yes and No only; anything but Yes counts as No.
  virtual Answer YesNo(const std::string& text) {
    return Question(text) == Answer::Yes ? Answer::Yes : Answer::No;
  }
};

// Shows nothing; questions are answered Cancel.
class NullMessages : public Messages {
 public:
  void Error(const std::string&) override {}
  void Information(const std::string&) override {}
  Answer Question(const std::string&) override { return Answer::Cancel; }
};

// Keeps every message; answers questions with a preset answer.
class RecordingMessages : public Messages {
 public:
  struct Shown {
    enum Kind { Error, Information, Question } kind;
    std::string text;
  };
  void Error(const std::string& text) override { shown.push_back({Shown::Error, text}); }
  void Information(const std::string& text) override {
    shown.push_back({Shown::Information, text});
  }
  Answer Question(const std::string& text) override {
    shown.push_back({Shown::Question, text});
    return answer;
  }
  // The texts shown, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& s : shown) texts.push_back(s.text);
    return texts;
  }

  std::vector<Shown> shown;
  Answer answer = Answer::Cancel;
};

// Writes every message as a line to a stream (the command line's standard
// error); questions are answered No.
class StreamMessages : public Messages {
 public:
  explicit StreamMessages(std::ostream& out) : out_(out) {}
  void Error(const std::string& text) override { out_ << text << '\n'; }
  void Information(const std::string& text) override { out_ << text << '\n'; }
  Answer Question(const std::string& text) override {
    out_ << text << '\n';
    return Answer::No;
  }

 private:
  std::ostream& out_;
};

}  // namespace tekra
