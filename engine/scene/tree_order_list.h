#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

class Node;

// Some of a tree's nodes, kept in tree order (parents before children, siblings by index):
// the nodes one of the tree's passes calls, so that a pass costs what it calls.
//
// Nodes join and leave in batches: an insert or an erase waits until the list is next
// walked, so that a frame that adds or frees a thousand nodes sorts and sweeps the list once
// instead of shifting it a thousand times.
class TreeOrderList {
 public:
  // Which of a node's pending slots this list keeps: one per pass.
  explicit TreeOrderList(size_t pass) : pass_(pass) {}

  // Only a stranger joins and only a member leaves: the tree's listed bits see to that. Both
  // get a live node.
  void insert(Node* node);
  void erase(Node* node);
  void erase_if(const std::function<bool(Node&)>& drop);
  size_t size() const { return members_.size() - leaving_.size() + pending_count_; }

  // Calls `visit` on the members as they stood when the walk began, in tree order or reversed,
  // until it returns false. Callbacks may change the tree meanwhile: nodes that join are left
  // for the next walk, and nodes that leave (and so every node freed) are skipped, even if they
  // join again before the walk ends.
  template <typename Visit>
  void walk(bool reversed, Visit&& visit) {
    const Snapshot members = snapshot();
    Walking walking(*this);
    auto call = [this, &visit](Node* node) {
      return left_during_walk_.empty() || !left_during_walk_.contains(node) ? visit(*node) : true;
    };
    if (reversed) {
      for (auto it = members->rbegin(); it != members->rend(); ++it) {
        if (!call(*it)) return;
      }
    } else {
      for (Node* node : *members) {
        if (!call(node)) return;
      }
    }
  }

 private:
  using Snapshot = std::shared_ptr<const std::vector<Node*>>;

  // Counts the walks under way; the last to end forgets who left.
  class Walking {
   public:
    explicit Walking(TreeOrderList& list) : list_(list) { ++list_.walks_; }
    ~Walking() {
      if (--list_.walks_ == 0 && !list_.left_during_walk_.empty()) forget(list_.left_during_walk_);
    }
    Walking(const Walking&) = delete;
    Walking& operator=(const Walking&) = delete;

   private:
    TreeOrderList& list_;
  };

  // Empties a set and lets go of its buckets: clearing keeps them, and a set that once held
  // thousands would then cost a sweep of them at every clear.
  template <typename Set>
  static void forget(Set& set) {
    Set().swap(set);
  }
  // The addresses of the members that left: a sweep tests every member against them, so most
  // are turned away by a filter of a few words before a search of the sorted addresses.
  class LeavingSet {
   public:
    void add(const Node* node) { addresses_.push_back(node); }
    bool empty() const { return addresses_.empty(); }
    size_t size() const { return addresses_.size(); }
    // Sorts and filters the addresses added; contains() holds from here until clear().
    void seal();
    bool contains(const Node* node) const;
    void clear();

   private:
    static constexpr size_t kFilterBits = 256;
    static size_t filter_bit(const Node* node);

    std::vector<const Node*> addresses_;
    std::array<uint64_t, kFilterBits / 64> filter_{};
  };

  uint32_t& pending_slot(Node& node) const;
  // Drops the members that left; some may be freed already, so only their addresses are read.
  void sweep_leaving();
  void merge_pending();
  // The members as they stand, rebuilt only after a change; a walk keeps the one it began with.
  Snapshot snapshot();

  size_t pass_;
  std::vector<Node*> members_;
  // Joined since the last walk, in the order they joined; a node that leaves again before the
  // next walk leaves a null behind (its slot says where it stands).
  std::vector<Node*> pending_;
  size_t pending_count_ = 0;
  LeavingSet leaving_;  // members that left since the last walk
  Snapshot snapshot_;
  int walks_ = 0;
  std::unordered_set<const Node*> left_during_walk_;
};

}  // namespace engine
