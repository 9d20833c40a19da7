#pragma once

#include <vector>

namespace engine::physics_detail {

// The shape parts of one collision object, in owner order. Nearly every object has one or two,
// kept inline so that a motion finds them beside the object's record instead of two allocations
// away; more go to the heap whole, so the parts always lie in one run.
class PartList {
 public:
  void clear() {
    size_ = 0;
    more_.clear();
  }
  void push_back(int part) {
    if (size_ < kInline) {
      inline_[size_++] = part;
      return;
    }
    if (size_ == kInline) more_.assign(inline_, inline_ + kInline);
    more_.push_back(part);
    ++size_;
  }
  const int* begin() const { return size_ <= kInline ? inline_ : more_.data(); }
  const int* end() const { return begin() + size_; }
  int size() const { return size_; }

 private:
  static constexpr int kInline = 2;
  int inline_[kInline] = {};
  int size_ = 0;
  std::vector<int> more_;
};

}  // namespace engine::physics_detail
