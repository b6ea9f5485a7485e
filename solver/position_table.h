#pragma once
// The table of seen positions: open addressing over the indices of the
// nodes that hold them, so that a seen position costs its node and a few
// bytes of table. `At` gives the position of node i; the nodes live in the
// caller's container, which only grows while the table is in use.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "position.h"

namespace pirukan::solve {

template <class At>
class PositionTable {
 public:
  static constexpr std::uint32_t empty = std::numeric_limits<std::uint32_t>::max();

  explicit PositionTable(At at) : at_(std::move(at)), slots_(1024, empty) {}

  // The index of the slot holding p, or of the one where it would go.
  std::size_t find(const Position& p, bool& found) const {
    std::size_t i = p.hash() & (slots_.size() - 1);
    for (;; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i] == empty) {
        found = false;
        return i;
      }
      if (at_(slots_[i]) == p) {
        found = true;
        return i;
      }
    }
  }
  std::uint32_t node(std::size_t slot) const { return slots_[slot]; }
  // Starts fetching the slot where p would be looked for: a look-up is
  // mostly a wait for memory.
  void prefetch(const Position& p) const { __builtin_prefetch(&slots_[p.hash() & (slots_.size() - 1)]); }
  // Records the node just added at the slot find() gave.
  void insert(std::size_t slot, std::uint32_t node) {
    slots_[slot] = node;
    if (++used_ * 2 > slots_.size()) grow();
  }
  std::size_t bytes() const { return slots_.size() * sizeof(std::uint32_t); }
  // The most the table holds while the next insertion makes it grow: the
  // old slots and the new ones twice as many.
  std::size_t bytes_after_growth() const {
    return (used_ + 1) * 2 > slots_.size() ? 3 * bytes() : bytes();
  }

 private:
  void grow() {
    std::vector<std::uint32_t> old(slots_.size() * 2, empty);
    old.swap(slots_);
    for (std::uint32_t node : old)
      if (node != empty) {
        bool found = false;
        slots_[find(at_(node), found)] = node;
      }
  }
  At at_;
  std::vector<std::uint32_t> slots_;
  std::size_t used_ = 0;
};

}  // namespace pirukan::solve
