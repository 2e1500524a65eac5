// What undo, delete construction and delete all removed, newest last, so that
// "Obnov smazané" can bring it back step by step. A step keeps only the
// bytes the removal changed, with the offers and default names as they were.
// Anything new logged since the newest step (a creation, a construction)
// makes the steps worthless: they are forgotten, as undo/redo do everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "document/document_patch.h"
#include "program/command_rule.h"
#include "program/default_names.h"

namespace tekra {

struct RemovalStep {
  DocumentPatch patch;
  CommandOffers offers;
  DefaultNames names;
};

class RemovalHistory {
 public:
  // At least this many steps are kept; older ones go first.
  static constexpr std::size_t kSteps = 50;
  // A safeguard for the memory: older steps go while the steps hold more.
  static constexpr std::size_t kBudget = std::size_t{16} << 20;

  // Keeps a removal: `before` is the document as it was before it, `doc`
  // as it is now, offers and names as they were.
  void Keep(const Document& before, const Document& doc, const CommandOffers& offers,
            const DefaultNames& names);
  // Whether there is a step to bring back on this document.
  bool Available(const Document& doc) const;
  // Takes the newest step, if one is available.
  std::optional<RemovalStep> TakeNewest(const Document& doc);
  void Clear() { steps_.clear(); }

  std::size_t Steps() const { return steps_.size(); }
  // The memory the steps hold.
  std::size_t Bytes() const;

 private:
  std::deque<RemovalStep> steps_;
  // The log's count of appended entries when the newest step was kept.
  std::uint64_t appended_ = 0;
};

}  // namespace tekra
