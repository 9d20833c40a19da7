#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/main_loop.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/task.h"

using namespace engine;

namespace {

// Counts its own frames so a test can see that a dead coroutine frame was destroyed.
struct FrameCounter {
  static inline int alive = 0;
  FrameCounter() { ++alive; }
  FrameCounter(const FrameCounter&) = delete;
  ~FrameCounter() { --alive; }
};

class Waiter : public Node {
 public:
  using Node::Node;
  std::vector<std::string> log;
  Signal<int, std::string> hit;

  Task wait_timer_then_signal() {
    FrameCounter counter;
    log.push_back("start");
    co_await get_tree()->create_timer(0.5)->timeout;
    log.push_back("timer");
    auto [amount, who] = co_await hit;
    log.push_back("hit " + std::to_string(amount) + " " + who);
  }

  Task wait_frames(int frames) {
    FrameCounter counter;
    for (int i = 0; i < frames; ++i) co_await get_tree()->process_frame;
    log.push_back("frames done");
  }

  Task inner() {
    co_await get_tree()->create_timer(0.1)->timeout;
    log.push_back("inner");
  }

  Task outer() {
    co_await inner();
    log.push_back("outer");
  }
};

class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override { FrameCounter::alive = 0; }
  SceneTree tree;
};

}  // namespace

TEST_F(TaskTest, WaitsOnATimerThenOnASignalWithItsArguments) {
  Waiter* w = tree.get_root()->create_child<Waiter>("W");
  Task task = w->wait_timer_then_signal();
  EXPECT_EQ(w->log, (std::vector<std::string>{"start"}));
  run_headless(tree, 29);
  EXPECT_EQ(w->log.size(), 1u);
  run_headless(tree, 2);
  EXPECT_EQ(w->log, (std::vector<std::string>{"start", "timer"}));
  w->hit.emit(7, "archer");
  EXPECT_EQ(w->log.back(), "hit 7 archer");
  EXPECT_TRUE(task.is_done());
  EXPECT_EQ(FrameCounter::alive, 0);
}

TEST_F(TaskTest, NeverResumedAfterItsNodeIsFreedAndFrameIsReleased) {
  Waiter* w = tree.get_root()->create_child<Waiter>("W");
  w->wait_timer_then_signal();
  w->wait_frames(100);
  EXPECT_EQ(FrameCounter::alive, 2);
  w->queue_free();
  run_headless(tree, 1);  // node freed at the end of the frame
  EXPECT_EQ(FrameCounter::alive, 0);
  run_headless(tree, 60);  // the timer fires into nothing
  EXPECT_EQ(tree.get_root()->get_child_count(), 0);
}

TEST_F(TaskTest, QueuedNodeIsNotResumed) {
  Waiter* w = tree.get_root()->create_child<Waiter>("W");
  w->wait_frames(1);
  w->queue_free();
  run_headless(tree, 1);
  EXPECT_EQ(FrameCounter::alive, 0);
}

TEST_F(TaskTest, ACoroutineCanAwaitAnother) {
  Waiter* w = tree.get_root()->create_child<Waiter>("W");
  Task t = w->outer();
  EXPECT_FALSE(t.is_done());
  run_headless(tree, 10);
  EXPECT_EQ(w->log, (std::vector<std::string>{"inner", "outer"}));
  EXPECT_TRUE(t.is_done());
}

TEST_F(TaskTest, WaitOnNextFrames) {
  Waiter* w = tree.get_root()->create_child<Waiter>("W");
  w->wait_frames(3);
  run_headless(tree, 2);
  EXPECT_TRUE(w->log.empty());
  run_headless(tree, 1);
  EXPECT_EQ(w->log, (std::vector<std::string>{"frames done"}));
}
