#include "document/action_journal.h"

namespace tekra {

void ActionJournal::Append(std::string_view name, TableId table, bool ownsDerived) {
  const std::uint32_t command = depth_ > 0 ? openCommand_ : ++lastCommand_;
  entries_.push_back({std::string(name), table, ownsDerived, command});
  ++appended_;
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
  LogEntry e = std::move(entries_.back());
  entries_.pop_back();
  return e;
}

bool ActionJournal::RemoveNewest(TableId table, std::string_view name) {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->table == table && it->name == name) {
      entries_.erase(std::next(it).base());
      return true;
    }
  }
  return false;
}

void ActionJournal::Clear() {
  entries_.clear();
  depth_ = 0;
}

void ActionJournal::BeginCommand() {
  if (depth_++ == 0) openCommand_ = ++lastCommand_;
}

void ActionJournal::EndCommand() {
  if (depth_ > 0) --depth_;
}

void ActionJournal::Restore(std::size_t keep, const std::vector<LogEntry>& tail) {
  if (keep < entries_.size()) entries_.resize(keep);
  entries_.insert(entries_.end(), tail.begin(), tail.end());
}

}  // namespace tekra
