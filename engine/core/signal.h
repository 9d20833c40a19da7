#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

enum class ConnectFlags : uint8_t { DEFAULT = 0, ONE_SHOT = 1 };

// A typed signal. A connection with a receiver ends when the receiver dies; a connection
// of any kind ends with the signal. Handlers may connect, disconnect or free objects while
// the signal is being emitted: handlers connected during an emission run from the next one.
template <typename... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  using ConnectionId = uint64_t;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  ConnectionId connect(Handler handler, ConnectFlags flags = ConnectFlags::DEFAULT) {
    return add_slot(nullptr, std::move(handler), flags);
  }
  ConnectionId connect(const Object& receiver, Handler handler, ConnectFlags flags = ConnectFlags::DEFAULT) {
    return add_slot(receiver.life_token(), std::move(handler), flags);
  }
  template <typename R>
    requires std::is_base_of_v<Object, R>
  ConnectionId connect(R* receiver, void (R::*method)(Args...), ConnectFlags flags = ConnectFlags::DEFAULT) {
    return connect(*receiver, [receiver, method](Args... args) { (receiver->*method)(args...); }, flags);
  }

  bool disconnect(ConnectionId id) {
    for (auto& slot : slots()) {
      if (slot->id == id && slot->active) {
        slot->active = false;
        prune();
        return true;
      }
    }
    return false;
  }

  void disconnect_all(const Object& receiver) {
    for (auto& slot : slots()) {
      if (slot->receiver == receiver.life_token()) slot->active = false;
    }
    prune();
  }

  void disconnect_all() {
    for (auto& slot : slots()) slot->active = false;
    prune();
  }

  bool is_connected(ConnectionId id) const {
    for (const auto& slot : slots()) {
      if (slot->id == id) return slot->live();
    }
    return false;
  }

  int connection_count() const {
    int n = 0;
    for (const auto& slot : slots()) n += slot->live() ? 1 : 0;
    return n;
  }

  void emit(Args... args) {
    // Most signals have no listener: skip the bookkeeping, and read nothing beyond the signal.
    if (!state_ || state_->slots.empty()) return;
    // Keep the state alive even if a handler destroys the signal's owner.
    std::shared_ptr<State> state = state_;
    ++state->emitting;
    const size_t count = state->slots.size();
    for (size_t i = 0; i < count; ++i) {
      // Slots are only dropped between emissions, and the state is held: the slot outlives the call.
      Slot* slot = state->slots[i].get();
      if (!slot->live()) {
        slot->active = false;
        continue;
      }
      if (slot->one_shot) slot->active = false;
      slot->handler(args...);
    }
    --state->emitting;
    prune_state(*state);
  }

 private:
  struct Slot {
    ConnectionId id;
    std::shared_ptr<const LifeToken> receiver;
    Handler handler;
    bool one_shot;
    bool active = true;
    bool live() const { return active && (!receiver || receiver->alive); }
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    ConnectionId next_id = 1;
    int emitting = 0;
  };

  ConnectionId add_slot(std::shared_ptr<const LifeToken> receiver, Handler handler, ConnectFlags flags) {
    if (!state_) state_ = std::make_shared<State>();
    prune();
    const ConnectionId id = state_->next_id++;
    state_->slots.push_back(std::make_shared<Slot>(
        Slot{id, std::move(receiver), std::move(handler), flags == ConnectFlags::ONE_SHOT}));
    return id;
  }

  void prune() {
    if (state_) prune_state(*state_);
  }
  const std::vector<std::shared_ptr<Slot>>& slots() const {
    static const std::vector<std::shared_ptr<Slot>> none;
    return state_ ? state_->slots : none;
  }

  // Drops ended connections, and with them whatever their handlers hold.
  static void prune_state(State& state) {
    if (state.emitting > 0) return;
    std::erase_if(state.slots, [](const std::shared_ptr<Slot>& s) { return !s->live(); });
  }

  // Made at the first connection: most signals never have one.
  std::shared_ptr<State> state_;
};

}  // namespace engine
