#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/scene/main_loop.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

// Overrides one callback only, so that the passes learn to skip the others.
class Worker : public Node {
 public:
  explicit Worker(std::string name) : Node(std::move(name)) {}
  void _process(double) override { calls.push_back(get_name()); }
};

class Stepper : public Node {
 public:
  explicit Stepper(std::string name) : Node(std::move(name)) {}
  void _physics_process(double) override { calls.push_back("step " + get_name()); }
};

class Listener : public Node {
 public:
  explicit Listener(std::string name) : Node(std::move(name)) {}
  void _input(const InputEvent&) override { calls.push_back("input " + get_name()); }
};

// Listens only while awake; asleep it rests off the input pass until roused.
class Sleeper : public Node {
 public:
  explicit Sleeper(std::string name) : Node(std::move(name)) {}
  void _input(const InputEvent&) override {
    if (!awake) {
      rest_from_pass(NodeCallback::INPUT);
      return;
    }
    calls.push_back("input " + get_name());
    if (rouses) rouses->rouse();
  }
  void rouse() {
    awake = true;
    wake_on_pass(NodeCallback::INPUT);
  }
  void try_to_rest() { rest_from_pass(NodeCallback::INPUT); }
  bool awake = false;
  Sleeper* rouses = nullptr;
};

class PassTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  std::vector<std::string> one_frame() {
    calls.clear();
    run_headless(tree, 1);
    std::vector<std::string> processed;
    for (const std::string& c : calls) {
      if (c.rfind("step ", 0) != 0) processed.push_back(c);
    }
    return processed;
  }
  using Names = std::vector<std::string>;
  SceneTree tree;
};

}  // namespace

TEST_F(PassTest, ProcessingFollowsTreeOrderThroughSwitchesMovesAndReparenting) {
  Node* root = tree.get_root();
  Worker* a = root->create_child<Worker>("A");
  Node* idle = a->create_child<Node>("Idle");
  Worker* b = idle->create_child<Worker>("B");
  Worker* c = a->create_child<Worker>("C");
  Worker* d = root->create_child<Worker>("D");
  EXPECT_EQ(one_frame(), (Names{"A", "B", "C", "D"}));
  // The plain nodes (the root too) have left the passes once their class was seen.
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PROCESS), 4u);
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PHYSICS_PROCESS), 0u);
  root->create_child<Node>("Later");
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PROCESS), 4u);
  EXPECT_EQ(one_frame(), (Names{"A", "B", "C", "D"}));

  c->set_process(false);
  b->set_process(false);
  EXPECT_EQ(one_frame(), (Names{"A", "D"}));
  c->set_process(true);
  EXPECT_FALSE(b->is_processing());
  b->set_process(true);
  EXPECT_EQ(one_frame(), (Names{"A", "B", "C", "D"}));

  root->move_child(d, 0);
  EXPECT_EQ(one_frame(), (Names{"D", "A", "B", "C"}));
  a->move_child(c, 0);
  EXPECT_EQ(one_frame(), (Names{"D", "A", "C", "B"}));

  // B (with its parent) moves under D, then A leaves and comes back last.
  d->add_child(a->remove_child(idle));
  EXPECT_EQ(one_frame(), (Names{"D", "B", "A", "C"}));
  std::unique_ptr<Node> taken = root->remove_child(a);
  EXPECT_EQ(one_frame(), (Names{"D", "B"}));
  c->set_process(false);  // switched off outside the tree, stays off inside
  root->add_child(std::move(taken));
  EXPECT_EQ(one_frame(), (Names{"D", "B", "A"}));
  idle->set_process(true);  // a class with nothing to do stays off the pass
  EXPECT_EQ(one_frame(), (Names{"D", "B", "A"}));
}

TEST_F(PassTest, ManyLeavingRejoiningAndFreedInOneFrameKeepTheOrder) {
  Node* list = tree.get_root()->create_child<Node>("List");
  std::vector<Worker*> workers;
  for (int i = 0; i < 40; ++i) workers.push_back(list->create_child<Worker>("W" + std::to_string(i)));
  one_frame();
  Names expected;
  for (int i = 0; i < 40; ++i) {
    Worker* w = workers[static_cast<size_t>(i)];
    switch (i % 4) {
      case 0:  // leaves
        w->set_process(false);
        break;
      case 1:  // leaves and comes back at once
        w->set_process(false);
        w->set_process(true);
        expected.push_back(w->get_name());
        break;
      case 2:  // freed; a newcomer (perhaps at its address) joins at the end
        list->remove_child(w);
        break;
      default:
        expected.push_back(w->get_name());
    }
  }
  for (int i = 0; i < 10; ++i) expected.push_back(list->create_child<Worker>("N" + std::to_string(i))->get_name());
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PROCESS), expected.size());
  EXPECT_EQ(one_frame(), expected);
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PROCESS), expected.size());
}

TEST_F(PassTest, NewcomersThatLeaveBeforeTheNextPassAndCrowdsThatLeaveAtOnce) {
  Node* list = tree.get_root()->create_child<Node>("List");
  // Many members, so that those leaving outnumber the bits the sweep filters them by.
  std::vector<Worker*> members;
  for (int i = 0; i < 600; ++i) members.push_back(list->create_child<Worker>("M" + std::to_string(i)));
  one_frame();
  Names expected;
  for (size_t i = 0; i < members.size(); ++i) {
    if (i % 3 == 0) {
      members[i]->set_process(false);
    } else if (i % 3 == 1) {
      list->remove_child(members[i]);
    } else {
      expected.push_back(members[i]->get_name());
    }
  }
  // Newcomers, each doing something different before any pass has seen it.
  std::vector<Worker*> newcomers;
  for (int i = 0; i < 12; ++i) newcomers.push_back(list->create_child<Worker>("N" + std::to_string(i)));
  for (size_t i = 0; i < newcomers.size(); ++i) {
    switch (i % 4) {
      case 0:  // freed before it ran
        list->remove_child(newcomers[i]);
        break;
      case 1:  // switched off
        newcomers[i]->set_process(false);
        break;
      case 2:  // switched off and on again: it waits twice, and runs once
        newcomers[i]->set_process(false);
        newcomers[i]->set_process(true);
        expected.push_back(newcomers[i]->get_name());
        break;
      default:
        expected.push_back(newcomers[i]->get_name());
    }
  }
  // A newcomer after the others left their places runs too.
  expected.push_back(list->create_child<Worker>("Last")->get_name());
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PROCESS), expected.size());
  EXPECT_EQ(one_frame(), expected);
  EXPECT_EQ(one_frame(), expected);
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PROCESS), expected.size());
}

TEST_F(PassTest, NodesAddedOrFreedDuringAPassAndTheOtherPasses) {
  Node* root = tree.get_root();
  Stepper* stepper = root->create_child<Stepper>("S");
  root->create_child<Worker>("first");
  Worker* doomed = root->create_child<Worker>("doomed");
  Listener* low = root->create_child<Listener>("low");
  root->create_child<Listener>("high");
  // `first` frees `doomed` and adds a worker during the pass; neither runs in it.
  class Spawner : public Worker {
   public:
    using Worker::Worker;
    void _process(double delta) override {
      Worker::_process(delta);
      if (!victim) return;
      get_parent()->remove_child(victim).reset();
      victim = nullptr;
      get_parent()->create_child<Worker>("late");
      // Leaving and coming back at once: called from the next pass on.
      get_parent()->add_child(get_parent()->remove_child(mover));
    }
    Node* victim = nullptr;
    Node* mover = nullptr;
  };
  Spawner* spawner = root->create_child<Spawner>("spawner");
  root->move_child(spawner, 1);
  spawner->victim = doomed;
  spawner->mover = root->create_child<Worker>("mover");
  EXPECT_EQ(one_frame(), (Names{"spawner", "first"}));
  EXPECT_EQ(one_frame(), (Names{"spawner", "first", "late", "mover"}));
  EXPECT_EQ(calls.front(), "step S");
  stepper->set_physics_process(false);
  calls.clear();
  run_headless(tree, 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "step S"), 0);

  calls.clear();
  tree.push_input(InputEventKey(Key::SPACE, true));
  EXPECT_EQ(calls, (Names{"input high", "input low"}));  // last in tree order first
  low->set_process_input(false);
  calls.clear();
  tree.push_input(InputEventKey(Key::SPACE, true));
  EXPECT_EQ(calls, (Names{"input high"}));
}

TEST_F(PassTest, PauseModesFollowTheirParentsChanges) {
  Node* root = tree.get_root();
  Node* battle = root->create_child<Node>("Battle");
  Worker* unit = battle->create_child<Worker>("unit");
  Node* gear = unit->create_child<Node>("gear");
  Worker* part = gear->create_child<Worker>("part");
  Worker* halted = gear->create_child<Worker>("halted");
  halted->set_pause_mode(PauseMode::STOP);
  Node* menu = root->create_child<Node>("Menu");
  menu->set_pause_mode(PauseMode::PROCESS);
  tree.set_pause(true);
  EXPECT_EQ(one_frame(), Names{});

  battle->set_pause_mode(PauseMode::PROCESS);
  EXPECT_TRUE(part->can_process());
  EXPECT_EQ(one_frame(), (Names{"unit", "part"}));
  gear->set_pause_mode(PauseMode::STOP);
  EXPECT_EQ(one_frame(), (Names{"unit"}));
  gear->set_pause_mode(PauseMode::INHERIT);
  battle->set_pause_mode(PauseMode::INHERIT);
  EXPECT_EQ(one_frame(), Names{});

  // Moving under another parent takes that parent's mode.
  menu->add_child(battle->remove_child(unit));
  EXPECT_EQ(one_frame(), (Names{"unit", "part"}));
  menu->set_pause_mode(PauseMode::STOP);
  EXPECT_FALSE(unit->can_process());
  EXPECT_EQ(one_frame(), Names{});
  tree.set_pause(false);
  EXPECT_EQ(one_frame(), (Names{"unit", "part", "halted"}));
}

// The input pass walks last first: a sleeper roused by one the walk reached first, but that
// stands earlier in the tree, still hears this event.
TEST_F(PassTest, RestingNodesRousedAheadOfAReversedWalk) {
  Node* root = tree.get_root();
  Sleeper* low = root->create_child<Sleeper>("low");
  Sleeper* mid = root->create_child<Sleeper>("mid");
  Sleeper* high = root->create_child<Sleeper>("high");
  auto event = [this] {
    calls.clear();
    tree.push_input(InputEventKey(Key::SPACE, true));
    return calls;
  };
  EXPECT_EQ(event(), Names{});
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::INPUT), 0u);
  EXPECT_TRUE(low->is_processing_input());

  high->awake = true;
  high->rouses = low;
  mid->rouse();
  high->rouse();
  high->try_to_rest();  // outside its callback: refused
  EXPECT_EQ(event(), (Names{"input high", "input mid", "input low"}));
  EXPECT_EQ(event(), (Names{"input high", "input mid", "input low"}));

  high->rouses = nullptr;
  high->awake = false;
  low->rouses = high;
  EXPECT_EQ(event(), (Names{"input mid", "input low"}));  // high rests; low rouses it behind the walk
  EXPECT_EQ(event(), (Names{"input high", "input mid", "input low"}));
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::INPUT), 3u);
}
