#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::physics_detail {

// The entries of a grid's cells in one array: each cell is a run in it with room to grow, so a
// walk over neighbouring cells reads one block of memory instead of a heap vector per cell.
// A cell reads as a vector would: a push goes to its back, a removal puts its last entry in the
// hole. A full run moves to the end of the array with twice the room; once the room left behind
// and that of empty cells outweighs the rest, the array is laid out again in cell order.
template <typename Entry>
class CellStore {
 public:
  void reset(size_t cells) {
    runs_.assign(cells, {});
    entries_.clear();
    unused_ = 0;
  }
  size_t cell_count() const { return runs_.size(); }
  std::span<const Entry> cell(size_t c) const {
    const Run& run = runs_[c];
    return {entries_.data() + run.begin, run.size};
  }
  std::span<Entry> cell(size_t c) {
    const Run& run = runs_[c];
    return {entries_.data() + run.begin, run.size};
  }
  void push(size_t c, const Entry& entry) {
    if (runs_[c].size == runs_[c].capacity) {
      grow(c);
    } else if (runs_[c].size == 0) {
      unused_ -= runs_[c].capacity;  // an empty cell's room is taken again
    }
    Run& run = runs_[c];
    entries_[run.begin + run.size++] = entry;
  }
  // Removes the first entry of the cell that `match` accepts; false when there is none.
  template <typename Match>
  bool erase_first(size_t c, Match&& match) {
    Run& run = runs_[c];
    Entry* first = entries_.data() + run.begin;
    for (uint32_t i = 0; i < run.size; ++i) {
      if (!match(first[i])) continue;
      first[i] = first[run.size - 1];
      if (--run.size == 0) unused_ += run.capacity;
      return true;
    }
    return false;
  }
  // Room in the array, taken or not (for tests of the layout).
  size_t reserved() const { return entries_.size(); }

 private:
  struct Run {
    uint32_t begin = 0;
    uint32_t size = 0;
    uint32_t capacity = 0;
  };
  static constexpr uint32_t kFirstRoom = 4;
  // At least this much room is unused before the array is laid out again.
  static constexpr size_t kUnusedFloor = 1024;

  void grow(size_t c) {
    Run& run = runs_[c];
    const uint32_t room = run.capacity == 0 ? kFirstRoom : run.capacity * 2;
    if (run.capacity > 0 && run.begin + run.capacity == entries_.size()) {
      // The last run grows in place.
      entries_.resize(entries_.size() + (room - run.capacity));
      run.capacity = room;
      return;
    }
    const size_t unused = unused_ + run.capacity;
    // Laying out walks every cell: it waits for as much unused room as there are cells.
    if (unused > std::max(kUnusedFloor, runs_.size()) && unused * 2 > entries_.size()) {
      lay_out(c, room);
      return;
    }
    unused_ = unused;
    const size_t begin = entries_.size();
    entries_.resize(begin + room);
    std::copy_n(entries_.begin() + run.begin, run.size, entries_.begin() + static_cast<std::ptrdiff_t>(begin));
    run.begin = static_cast<uint32_t>(begin);
    run.capacity = room;
  }

  // Cell order, each run keeping its room and the growing one getting `room`; empty cells give
  // theirs up.
  void lay_out(size_t grown, uint32_t room) {
    size_t total = 0;
    for (size_t c = 0; c < runs_.size(); ++c) total += room_after_lay_out(c, grown, room);
    std::vector<Entry> laid_out(total);
    size_t at = 0;
    for (size_t c = 0; c < runs_.size(); ++c) {
      Run& run = runs_[c];
      const uint32_t capacity = room_after_lay_out(c, grown, room);
      std::copy_n(entries_.begin() + run.begin, run.size, laid_out.begin() + static_cast<std::ptrdiff_t>(at));
      run.begin = capacity == 0 ? 0 : static_cast<uint32_t>(at);
      run.capacity = capacity;
      at += capacity;
    }
    entries_.swap(laid_out);
    unused_ = 0;
  }
  uint32_t room_after_lay_out(size_t c, size_t grown, uint32_t room) const {
    if (c == grown) return room;
    return runs_[c].size == 0 ? 0 : runs_[c].capacity;
  }

  std::vector<Run> runs_;
  std::vector<Entry> entries_;
  size_t unused_ = 0;
};

}  // namespace engine::physics_detail
