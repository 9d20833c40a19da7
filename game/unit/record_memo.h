#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/codec.h"
#include "engine/core/variant.h"

namespace sandtable {

// What a pure function of a unit record works out, done once for each distinct record of a
// list: a team of many copies of one soldier costs one computation, not one per soldier.
// Records are told apart by their whole stored contents; `compute` takes no argument.
template <typename Result>
class RecordMemo {
 public:
  template <typename Compute>
  const Result& get(const engine::Dictionary& record, Compute&& compute) {
    const engine::Bytes bytes = engine::codec::encode(record).bytes;
    std::string key(bytes.begin(), bytes.end());
    auto found = done_.find(key);
    if (found == done_.end()) found = done_.emplace(std::move(key), compute()).first;
    return found->second;
  }

 private:
  std::unordered_map<std::string, Result> done_;
};

}  // namespace sandtable
