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

  // A member with nothing to do leaves while it is being visited, so that no walk under way
  // changes: every walk has passed it. False, changing nothing, for any other node.
  bool rest(Node* node);
  // A node that rested comes back: a walk under way that has not yet reached its place
  // visits it there, and every later walk does too.
  void wake(Node* node);

  // Calls `visit` on the members as they stood when the walk began, in tree order or reversed,
  // until it returns false. Callbacks may change the tree meanwhile: nodes that join are left
  // for the next walk, and nodes that leave (and so every node freed) are skipped, even if they
  // join again before the walk ends. Resting nodes woken ahead of the walk are visited at
  // their places among the members.
  template <typename Visit>
  void walk(bool reversed, Visit&& visit) {
    const Snapshot members = snapshot();
    Walk walk(*this, reversed);
    auto call = [this, &walk, &visit](Node* node) {
      if (has_left_during_walk(node)) return true;
      while (!walk.woken.empty() && walk.comes_first(walk.woken.back(), node)) {
        if (!visit_woken(walk, visit)) return false;
      }
      walk.at = node;
      return visit(*node);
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
    while (!walk.woken.empty()) {
      if (!visit_woken(walk, visit)) return;
    }
  }

 private:
  using Snapshot = std::shared_ptr<const std::vector<Node*>>;

  // A walk under way: where it is, and the resting nodes woken ahead of it, in walk order.
  // Walks nest when a callback walks the same pass; each knows its own place.
  struct Walk {
    Walk(TreeOrderList& list, bool reversed);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    // Whether the walk reaches a before b.
    bool comes_first(const Node* a, const Node* b) const;

    TreeOrderList& list;
    const bool reversed;
    const Node* at = nullptr;  // the node visited last
    std::vector<Node*> woken;  // the next to visit last; each is also pending for later walks
  };

  bool has_left_during_walk(const Node* node) const {
    return !left_during_walk_.empty() && left_during_walk_.contains(node);
  }
  template <typename Visit>
  bool visit_woken(Walk& walk, Visit& visit) {
    Node* node = walk.woken.back();
    walk.woken.pop_back();
    if (has_left_during_walk(node)) return true;
    walk.at = node;
    return visit(*node);
  }
  // Marks a node as gone for the walks under way.
  void note_left(const Node* node);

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
  // Off the pending newcomers or the members, by the slot's say.
  void take_off(Node* node);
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
  std::vector<Walk*> walks_;  // under way, innermost last
  std::unordered_set<const Node*> left_during_walk_;
};

}  // namespace engine
