#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace engine {

// A suspended coroutine waiting on one thing. Whoever holds the last reference to it (a
// signal connection, a finished task, the node that started the coroutine) ends it: it is
// resumed once, or destroyed if its node is gone or the thing it waits on goes away.
struct PendingResume {
  std::coroutine_handle<> handle;
  Ref<Node> owner;
  bool bound = false;
  bool finished = false;

  PendingResume(std::coroutine_handle<> h, Ref<Node> node, bool is_bound)
      : handle(h), owner(std::move(node)), bound(is_bound) {}
  PendingResume(const PendingResume&) = delete;
  PendingResume& operator=(const PendingResume&) = delete;
  ~PendingResume() { cancel(); }

  bool owner_alive() const { return !bound || is_alive(owner); }
  void resume() {
    if (finished) return;
    finished = true;
    if (!owner_alive()) {
      handle.destroy();
      return;
    }
    handle.resume();
  }
  void cancel() {
    if (finished) return;
    finished = true;
    handle.destroy();
  }
};

// A fire-and-forget coroutine. A member function of a node, or a function whose first
// parameter is a node, is bound to that node: it is never resumed once the node is freed.
// Its frame frees itself when it ends or when whatever it waits on lets go of it.
class Task {
 public:
  struct State {
    bool done = false;
    std::shared_ptr<PendingResume> continuation;
  };

  struct promise_type {
    Ref<Node> owner;
    bool bound = false;
    std::shared_ptr<State> state = std::make_shared<State>();

    promise_type() = default;
    template <typename Self, typename... A>
      requires std::is_base_of_v<Node, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, A&&...) : owner(&self), bound(true) {}
    template <typename Self, typename... A>
      requires std::is_base_of_v<Node, Self>
    explicit promise_type(Self* self, A&&...) : owner(self), bound(true) {}
    template <typename First, typename... A>
      requires(!std::is_base_of_v<Node, std::remove_cvref_t<First>> &&
               !std::is_base_of_v<Node, std::remove_pointer_t<std::remove_cvref_t<First>>>)
    explicit promise_type(First&&, A&&...) {}

    Task get_return_object() { return Task(state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {
      state->done = true;
      if (auto next = std::move(state->continuation)) next->resume();
    }
    void unhandled_exception() { std::terminate(); }
  };

  Task() : state_(std::make_shared<State>()) { state_->done = true; }
  bool is_done() const { return state_->done; }

  // Lets another coroutine wait for this one to end.
  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<promise_type> h);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

namespace detail {

inline std::shared_ptr<PendingResume> make_pending(std::coroutine_handle<Task::promise_type> h) {
  Task::promise_type& p = h.promise();
  auto pending = std::make_shared<PendingResume>(h, p.owner, p.bound);
  if (Node* node = p.owner.get()) node->track_wait(pending);
  return pending;
}

template <typename... Args>
struct SignalResult {
  using Type = std::tuple<Args...>;
  static Type take(std::optional<Type>& v) { return std::move(*v); }
};
template <typename A>
struct SignalResult<A> {
  using Type = std::tuple<A>;
  static A take(std::optional<Type>& v) { return std::get<0>(std::move(*v)); }
};
template <>
struct SignalResult<> {
  using Type = std::tuple<>;
  static void take(std::optional<Type>&) {}
};

}  // namespace detail

inline void Task::Awaiter::await_suspend(std::coroutine_handle<promise_type> h) {
  state->continuation = detail::make_pending(h);
}

// `co_await some_signal` waits for its next emission and gives its arguments: nothing, the
// one argument, or a tuple of them.
template <typename... Args>
struct SignalAwaiter {
  Signal<Args...>& signal;
  std::shared_ptr<std::optional<std::tuple<std::decay_t<Args>...>>> result =
      std::make_shared<std::optional<std::tuple<std::decay_t<Args>...>>>();

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) {
    std::shared_ptr<PendingResume> pending = detail::make_pending(h);
    auto slot = result;
    auto on_emit = [pending, slot](Args... args) {
      if (pending->finished) return;
      slot->emplace(args...);
      pending->resume();
    };
    if (Node* owner = h.promise().owner.get()) {
      signal.connect(*owner, std::move(on_emit), ConnectFlags::ONE_SHOT);
    } else {
      signal.connect(std::move(on_emit), ConnectFlags::ONE_SHOT);
    }
  }
  auto await_resume() { return detail::SignalResult<std::decay_t<Args>...>::take(*result); }
};

template <typename... Args>
SignalAwaiter<Args...> operator co_await(Signal<Args...>& signal) {
  return SignalAwaiter<Args...>{signal};
}

}  // namespace engine
