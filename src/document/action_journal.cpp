#include "document/action_journal.h"

namespace tekra {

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

}  // namespace tekra
