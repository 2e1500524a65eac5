/*
 * Keeps the log's entries with their command numbers and, while a mark from Keep is held, a stack
 * of changes that RollBack undoes newest first. Append, PopEntry, RemoveNewest and the whole-log
 * replacements (assignment, Clear, Restore) each note their change; marks nest, and only releasing
 * the outermost one drops the stack.
 */
#include "document/action_journal.h"

namespace tekra {

// The change stack and the mark count stay behind, so the copy holds no transaction.
ActionJournal::ActionJournal(const ActionJournal& other)
    : entries_(other.entries_),
      lastCommand_(other.lastCommand_),
      openCommand_(other.openCommand_),
      depth_(other.depth_),
      appended_(other.appended_) {}

ActionJournal& ActionJournal::operator=(const ActionJournal& other) {
  if (this == &other) return *this;
  // Recorded first, so that a transaction held on this log can put the old entries back.
  ReplacingAll();
  entries_ = other.entries_;
  lastCommand_ = other.lastCommand_;
  openCommand_ = other.openCommand_;
  depth_ = other.depth_;
  appended_ = other.appended_;
  return *this;
}

void ActionJournal::Note(Change change) {
  if (marks_ > 0) changes_.push_back(std::move(change));
}

void ActionJournal::ReplacingAll() {
  if (marks_ > 0) changes_.push_back({Change::Replaced, 0, entries_});
}

void ActionJournal::Append(std::string_view name, TableId table, bool ownsDerived) {
  // Outside a command each entry takes a fresh number: with lastCommand_ 4 it gets 5. Inside a
  // command every entry shares the open command's number.
  const std::uint32_t command = depth_ > 0 ? openCommand_ : ++lastCommand_;
  entries_.push_back({std::string(name), table, ownsDerived, command});
  ++appended_;
  Note({Change::Appended, entries_.size() - 1, {}});
}

std::string ActionJournal::Text() const {
  std::string text = "$";
  for (const auto& e : entries_) {
    text += e.name;
    text += '$';
  }
  return text;
}

std::optional<LogEntry> ActionJournal::Last() const {
  if (entries_.empty()) return std::nullopt;
  return entries_.back();
}

std::optional<LogEntry> ActionJournal::PopEntry() {
  if (entries_.empty()) return std::nullopt;
  LogEntry e = entries_.back();
  entries_.pop_back();
  // The recorded position equals the new size, which is the index the entry had, so RollBack
  // reinserts it there.
  Note({Change::Removed, entries_.size(), {e}});
  return e;
}

bool ActionJournal::RemoveNewest(TableId table, std::string_view name) {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->table == table && it->name == name) {
      const auto at = std::next(it).base();
      Note({Change::Removed, static_cast<std::size_t>(at - entries_.begin()), {*at}});
      entries_.erase(at);
      return true;
    }
  }
  return false;
}

void ActionJournal::Clear() {
  ReplacingAll();
  entries_.clear();
  depth_ = 0;
}

void ActionJournal::BeginCommand() {
  // Only the outermost command draws a number.
  if (depth_++ == 0) openCommand_ = ++lastCommand_;
}

void ActionJournal::EndCommand() {
  if (depth_ > 0) --depth_;
}

void ActionJournal::JoinCommandsAfter(std::uint32_t after) {
  // With after 3 and open command 5, entries numbered 4 and 5 become 5. With no command open and
  // lastCommand_ 5, they become 6.
  const std::uint32_t joined = depth_ > 0 && openCommand_ > after ? openCommand_ : ++lastCommand_;
  for (LogEntry& e : entries_)
    if (e.command > after) e.command = joined;
}

void ActionJournal::Restore(std::size_t keep, const std::vector<LogEntry>& tail) {
  ReplacingAll();
  if (keep < entries_.size()) entries_.resize(keep);
  entries_.insert(entries_.end(), tail.begin(), tail.end());
}

ActionJournal::Mark ActionJournal::Keep() {
  ++marks_;
  return {changes_.size(), lastCommand_, openCommand_, depth_, appended_};
}

void ActionJournal::Release(const Mark&) {
  if (marks_ > 0 && --marks_ == 0) changes_.clear();
}

void ActionJournal::RollBack(const Mark& mark) {
  // Changes are undone newest first, so an appended entry is the last one when its turn comes.
  while (changes_.size() > mark.changes) {
    Change& c = changes_.back();
    switch (c.kind) {
      case Change::Appended:
        entries_.pop_back();
        break;
      case Change::Removed:
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(c.position),
                        std::move(c.before.front()));
        break;
      case Change::Replaced:
        entries_ = std::move(c.before);
        break;
    }
    changes_.pop_back();
  }
  // The counters come back too, so Appended() shows nothing new after a roll-back.
  lastCommand_ = mark.lastCommand;
  openCommand_ = mark.openCommand;
  depth_ = mark.depth;
  appended_ = mark.appended;
  Release(mark);
}

}  // namespace tekra
