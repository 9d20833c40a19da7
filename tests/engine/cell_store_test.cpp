#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/cell_store.h"

using engine::physics_detail::CellStore;

namespace {

struct Item {
  int id = -1;
};

// A store beside the plain vector per cell it stands for: both get the same pushes and removals.
class StoreAndModel {
 public:
  explicit StoreAndModel(size_t cells) : model_(cells) { store_.reset(cells); }
  void push(size_t cell, int id) {
    store_.push(cell, Item{id});
    model_[cell].push_back(id);
  }
  void erase(size_t cell, int id) {
    const bool erased = store_.erase_first(cell, [id](const Item& item) { return item.id == id; });
    auto& c = model_[cell];
    bool found = false;
    for (size_t i = 0; i < c.size(); ++i) {
      if (c[i] != id) continue;
      c[i] = c.back();
      c.pop_back();
      found = true;
      break;
    }
    EXPECT_EQ(erased, found) << "cell " << cell << " id " << id;
  }
  // Every cell holds what its vector holds, in the same order.
  void expect_same(const std::string& when) const {
    for (size_t c = 0; c < model_.size(); ++c) {
      std::vector<int> got;
      for (const Item& item : store_.cell(c)) got.push_back(item.id);
      ASSERT_EQ(got, model_[c]) << when << ", cell " << c;
    }
  }
  size_t live() const {
    size_t n = 0;
    for (const auto& c : model_) n += c.size();
    return n;
  }
  const CellStore<Item>& store() const { return store_; }

 private:
  CellStore<Item> store_;
  std::vector<std::vector<int>> model_;
};

struct Op {
  bool push;
  size_t cell;
  int id;
};

struct StoreCase {
  const char* name;
  size_t cells;
  std::vector<Op> ops;
};

class CellStoreTable : public ::testing::TestWithParam<StoreCase> {};

std::vector<Op> pushes(size_t cell, int first, int count) {
  std::vector<Op> ops;
  for (int i = 0; i < count; ++i) ops.push_back({true, cell, first + i});
  return ops;
}

std::vector<Op> joined(std::initializer_list<std::vector<Op>> parts) {
  std::vector<Op> ops;
  for (const auto& p : parts) ops.insert(ops.end(), p.begin(), p.end());
  return ops;
}

}  // namespace

TEST_P(CellStoreTable, EachCellReadsAsItsVector) {
  const StoreCase& c = GetParam();
  StoreAndModel s(c.cells);
  for (size_t i = 0; i < c.ops.size(); ++i) {
    const Op& op = c.ops[i];
    if (op.push) {
      s.push(op.cell, op.id);
    } else {
      s.erase(op.cell, op.id);
    }
    s.expect_same("after op " + std::to_string(i));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Store, CellStoreTable,
    ::testing::Values(
        // The last run grows where it lies, three times.
        StoreCase{"OneCellGrowsPastItsRoom", 1, pushes(0, 0, 33)},
        // Runs in the middle fill up and move to the end, taking their entries along.
        StoreCase{"NeighboursGrowInTurn", 3, joined({pushes(0, 0, 4), pushes(1, 10, 4), pushes(2, 20, 4),
                                                     pushes(0, 4, 3), pushes(1, 14, 9), pushes(0, 7, 6)})},
        // A removal puts the cell's last entry in the hole; an absent one changes nothing.
        StoreCase{"RemovalsFillTheHoleWithTheLast", 2,
                  joined({pushes(0, 0, 6), pushes(1, 100, 2),
                          {{false, 0, 2}, {false, 0, 5}, {false, 1, 7}, {false, 0, 0}, {true, 0, 9}, {false, 1, 100},
                           {false, 1, 101}, {false, 1, 101}, {true, 1, 102}}})},
        // The same id in two cells is two entries; removing it from one leaves the other.
        StoreCase{"OneIdInTwoCells", 2,
                  {{true, 0, 1}, {true, 1, 1}, {true, 0, 2}, {false, 0, 1}, {true, 1, 3}, {false, 1, 1}}}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

// Entries walking over many cells, as units do across a field: every cell still reads as its
// vector, and the room left behind by moved runs is taken back, so the array stays within a few
// times what is held.
TEST(CellStoreTest, WalkersOverManyCellsKeepTheArraySmall) {
  constexpr size_t kCells = 65536;
  constexpr int kWalkers = 300;
  StoreAndModel s(kCells);
  std::vector<size_t> at(kWalkers);
  uint64_t seed = 12345;
  auto next = [&seed](uint64_t n) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return (seed >> 33) % n;
  };
  for (int w = 0; w < kWalkers; ++w) {
    at[static_cast<size_t>(w)] = next(64);  // they start crowded, so runs grow and move
    s.push(at[static_cast<size_t>(w)], w);
  }
  size_t most_reserved = 0;
  for (int step = 0; step < 200; ++step) {
    for (int w = 0; w < kWalkers; ++w) {
      size_t& cell = at[static_cast<size_t>(w)];
      s.erase(cell, w);
      cell = (cell + 1 + next(600)) % kCells;
      s.push(cell, w);
    }
    if (step % 50 == 49) {
      s.expect_same("after step " + std::to_string(step));
      if (::testing::Test::HasFatalFailure()) return;
    }
    most_reserved = std::max(most_reserved, s.store().reserved());
  }
  EXPECT_EQ(s.live(), static_cast<size_t>(kWalkers));
  // 60,000 moves over 65,536 cells: without taking room back the array would keep a run of
  // four for nearly every cell met, about 150,000 entries; laid out again once as much room as
  // there are cells is unused, it stays under 70,000 and a bit.
  EXPECT_LT(most_reserved, 80000u);
}
