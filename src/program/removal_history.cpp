/*
 * Keeps removals as document patches, newest at the back, valid only while the action log's
 * appended count still equals the one recorded at the last Keep. Keep clears stale steps, appends
 * and trims; TakeNewest pops only when Available.
 */
#include "program/removal_history.h"

namespace tekra {

void RemovalHistory::Keep(const Document& before, const Document& doc, const CommandOffers& offers,
                          const DefaultNames& names) {
  // Steps from before a new log entry no longer match the document.
  if (!Available(doc)) steps_.clear();
  RemovalStep step{DocumentPatch::Between(before, doc), offers, names};
  // A removal that changed nothing is not kept, and appended_ stays as it was.
  if (step.patch.Empty()) return;
  steps_.push_back(std::move(step));
  appended_ = doc.ActionLog.Appended();
  while (steps_.size() > kSteps || (steps_.size() > 1 && Bytes() > kBudget)) steps_.pop_front();
}

bool RemovalHistory::Available(const Document& doc) const {
  return !steps_.empty() && doc.ActionLog.Appended() == appended_;
}

std::optional<RemovalStep> RemovalHistory::TakeNewest(const Document& doc) {
  if (!Available(doc)) return std::nullopt;
  RemovalStep step = std::move(steps_.back());
  steps_.pop_back();
  return step;
}

std::size_t RemovalHistory::Bytes() const {
  // Capacities count reserved string memory, not only the letters in use.
  std::size_t bytes = sizeof(*this);
  for (const RemovalStep& step : steps_)
    bytes += sizeof(RemovalStep) - sizeof(DocumentPatch) + step.patch.Bytes() +
             step.names.DefaultPointLetter.capacity() + step.names.DefaultLineLetter.capacity() +
             step.names.DefaultPlaneLetter.capacity();
  return bytes;
}

}  // namespace tekra
