/*
 * Builds small node trees, advances them with run_headless by a set number of frames, and checks
 * callback order, naming, pausing, deferred calls, signals, timers and scene changes. Recorder
 * nodes write their enter, ready and exit callbacks to one shared journal and count their process
 * and physics calls in their own fields. The fixture gives each test a new tree and resets the
 * journal and the global time scale, which outlive a test. Queued frees, deferred calls and scene
 * changes wait for a frame, so tests look at the state both before and after run_headless.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/engine_settings.h"
#include "engine/scene/main_loop.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

class Recorder : public Node {
 public:
  explicit Recorder(std::string name) : Node(std::move(name)) {}
  void _enter_tree() override { journal.push_back("enter " + get_name()); }
  void _ready() override { journal.push_back("ready " + get_name()); }
  void _exit_tree() override { journal.push_back("exit " + get_name()); }
  void _process(double) override { ++processed; }
  // Count and summed delta are kept apart because the time scale changes the delta but not the
  // number of steps.
  void _physics_process(double delta) override {
    ++physics_steps;
    physics_time += delta;
  }
  int processed = 0;
  int physics_steps = 0;
  double physics_time = 0.0;
};

class SceneTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared here and not in TearDown, because gtest destroys the fixture, and the tree with it,
    // after TearDown; anything written then must not reach the next test.
    journal.clear();
    Engine::set_time_scale(1.0);
  }
  // Runs even when an ASSERT ends the test early, so a slowed clock can't leak into later tests of
  // the same program.
  void TearDown() override { Engine::set_time_scale(1.0); }
  SceneTree tree;
};

}  // namespace

// Enter goes parent before child and ready child before parent, so a node's _ready can rely on its
// children being ready. D comes after all of B's branch in both.
TEST_F(SceneTreeTest, CallbackOrderEnterParentFirstReadyChildrenFirst) {
  auto a = std::make_unique<Recorder>("A");
  Recorder* b = a->create_child<Recorder>("B");
  b->create_child<Recorder>("C");
  a->create_child<Recorder>("D");
  EXPECT_TRUE(journal.empty());  // nothing runs outside the tree
  Node* added = tree.get_root()->add_child(std::move(a));
  EXPECT_EQ(journal, (std::vector<std::string>{"enter A", "enter B", "enter C", "enter D", "ready C", "ready B",
                                               "ready D", "ready A"}));
  journal.clear();
  // remove_child hands ownership back; holding it keeps the branch alive so that it can be added
  // again below.
  std::unique_ptr<Node> removed = tree.get_root()->remove_child(added);
  // The exact reverse of the enter order: children leave before their parent, and later siblings
  // before earlier ones.
  EXPECT_EQ(journal, (std::vector<std::string>{"exit D", "exit C", "exit B", "exit A"}));
  journal.clear();
  tree.get_root()->add_child(std::move(removed));
  EXPECT_EQ(journal, (std::vector<std::string>{"enter A", "enter B", "enter C", "enter D"}));  // ready once only
}

TEST_F(SceneTreeTest, PathsNamesAndGroups) {
  Node* a = tree.get_root()->create_child<Node>("A");
  Node* b = a->create_child<Node>("B");
  Node* clash = a->create_child<Node>("B");
  // The newcomer gives way: it gets another name, while the sibling already there keeps "B".
  EXPECT_NE(clash->get_name(), "B");
  EXPECT_EQ(a->get_node("B"), b);
  // Up to A and down again, so the path ends at the node it started from.
  EXPECT_EQ(b->get_node("../B"), b);
  EXPECT_EQ(b->get_node("/root/A/B"), b);
  EXPECT_EQ(a->get_node("B/missing"), nullptr);
  EXPECT_EQ(tree.get_root()->find_node("B*"), b);
  EXPECT_EQ(b->get_path(), "/root/A/B");

  // Joined in the opposite order to the tree, so a group listed by joining order would fail the
  // next check.
  clash->add_to_group("units");
  b->add_to_group("units");
  EXPECT_EQ(tree.get_nodes_in_group("units"), (std::vector<Node*>{b, clash}));  // tree order
  int called = 0;
  tree.call_group("units", [&](Node&) { ++called; });
  EXPECT_EQ(called, 2);
}

TEST_F(SceneTreeTest, ManySameNamedSiblingsGetDistinctNames) {
  Node* list = tree.get_root()->create_child<Node>("TeamList");
  std::set<std::string> names;
  for (int i = 0; i < 3000; ++i) names.insert(list->create_child<Node>("Unit")->get_name());
  // The set drops duplicates, so 3000 entries mean that no two siblings share a name.
  EXPECT_EQ(names.size(), 3000u);
  EXPECT_TRUE(names.count("Unit"));
}


TEST_F(SceneTreeTest, CrowdedParentKeepsNamesAndIndicesTrue) {
  Node* list = tree.get_root()->create_child<Node>("TeamList");
  std::vector<Node*> children;
  for (int i = 0; i < 100; ++i) children.push_back(list->create_child<Node>("Unit"));
  Node* first = children.front();
  Node* middle = children[50];
  // Needs to be a copy: the node is renamed below, and the test still asks for the old name
  // afterwards.
  const std::string middle_name = middle->get_name();
  EXPECT_EQ(list->get_node(middle_name), middle);

  // A rename frees the old name and takes the new one.
  middle->set_name("Leader");
  EXPECT_EQ(list->get_node("Leader"), middle);
  EXPECT_EQ(list->get_node(middle_name), nullptr);
  EXPECT_NE(list->create_child<Node>("Leader")->get_name(), "Leader");
  // A generated name is treated like any other: once the rename has freed it, a newcomer can ask
  // for it and get it unchanged.
  EXPECT_EQ(list->create_child<Node>(middle_name)->get_name(), middle_name);

  // A removed child's name is free again, and the later siblings move up.
  std::unique_ptr<Node> removed = list->remove_child(first);
  EXPECT_EQ(list->get_node("Unit"), nullptr);
  EXPECT_EQ(list->create_child<Node>("Unit")->get_name(), "Unit");
  EXPECT_EQ(children[1]->get_index(), 0);
  // Only first stood before it and has left, so 50 becomes 49. The children created since were
  // appended and shift nothing.
  EXPECT_EQ(middle->get_index(), 49);
  EXPECT_EQ(list->get_child(49), middle);
  // No longer a child, so the result is null. The pointer is still valid because removed owns the
  // node.
  EXPECT_EQ(list->remove_child(first), nullptr);

  // Many removals in a row, then newcomers: places and tree order still match the list.
  for (size_t i = 2; i < children.size(); i += 2) list->remove_child(children[i]);
  for (int i = 0; i < 30; ++i) list->create_child<Node>("Late");
  // Read back from the list because children now holds pointers to 49 freed nodes, middle among
  // them. 83 are left: 102 before those removals, less 49, plus 30.
  std::vector<Node*> kept = list->get_children();
  for (size_t i = 1; i < kept.size(); ++i) {
    ASSERT_TRUE(Node::precedes_in_tree(*kept[i - 1], *kept[i])) << i;
    // Asked both ways round, since a comparison that answered true for every pair would pass the
    // first check.
    ASSERT_FALSE(Node::precedes_in_tree(*kept[i], *kept[i - 1])) << i;
  }
  for (size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i]->get_index(), static_cast<int>(i));
}

TEST_F(SceneTreeTest, ChildNamesStayUniqueAndFoundAfterRenamesAndRemovals) {
  Node* list = tree.get_root()->create_child<Node>("List");
  Node* a = list->create_child<Node>("A");
  Node* b = list->create_child<Node>("B");
  b->set_name("A");  // taken by a sibling
  EXPECT_NE(b->get_name(), "A");
  EXPECT_EQ(list->get_node("A"), a);
  EXPECT_EQ(list->get_node(b->get_name()), b);
  EXPECT_EQ(list->get_node("B"), nullptr);  // the old name is free again
  Node* c = list->create_child<Node>("B");
  EXPECT_EQ(c->get_name(), "B");
  // The uniqueness check has to leave out the node itself, or it would be renamed here for
  // clashing with its own name.
  b->set_name(b->get_name());  // keeping one's own name is no clash
  EXPECT_EQ(list->get_node(b->get_name()), b);

  std::unique_ptr<Node> removed = list->remove_child(a);
  EXPECT_EQ(list->get_node("A"), nullptr);
  removed->set_name("B");  // no parent: nothing to clash with
  EXPECT_EQ(removed->get_name(), "B");
  Node* readded = list->add_child(std::move(removed));
  // The clash is settled on joining: the arriving node changes its name and c keeps "B".
  EXPECT_NE(readded->get_name(), "B");
  EXPECT_EQ(list->get_node("B"), c);
  EXPECT_EQ(list->get_node(readded->get_name()), readded);
  Node* fresh = list->create_child<Node>("A");
  EXPECT_EQ(fresh->get_name(), "A");

  std::set<std::string> names;
  for (Node* child : list->get_children()) names.insert(child->get_name());
  EXPECT_EQ(names.size(), static_cast<size_t>(list->get_child_count()));
}
TEST_F(SceneTreeTest, PauseModesInheritStopAndProcess) {
  Recorder* inherit = tree.get_root()->create_child<Recorder>("inherit");
  Recorder* keeps = tree.get_root()->create_child<Recorder>("keeps");
  keeps->set_pause_mode(PauseMode::PROCESS);
  // Left on the default mode, so it takes PROCESS from its parent; stops overrides the same parent
  // with STOP.
  Recorder* child_of_keeps = keeps->create_child<Recorder>("child");
  Recorder* stops = keeps->create_child<Recorder>("stops");
  stops->set_pause_mode(PauseMode::STOP);

  tree.set_pause(true);
  run_headless(tree, 3);
  EXPECT_EQ(inherit->processed, 0);
  EXPECT_EQ(inherit->physics_steps, 0);
  EXPECT_EQ(keeps->processed, 3);
  EXPECT_EQ(child_of_keeps->processed, 3);
  EXPECT_EQ(stops->processed, 0);
  tree.set_pause(false);
  run_headless(tree, 1);
  // One call and not four: the three paused frames are not made up for later.
  EXPECT_EQ(inherit->processed, 1);
  EXPECT_EQ(stops->processed, 1);
}

TEST_F(SceneTreeTest, QueuedNodeIsReachableButNotAliveUntilFrameEnd) {
  Node* a = tree.get_root()->create_child<Node>("A");
  Ref<Node> ref(a);
  a->queue_free();
  EXPECT_TRUE(ref.get() != nullptr);
  // Ref and is_alive answer different questions: the pointer holds until the node is really freed,
  // but a queued node already counts as gone.
  EXPECT_FALSE(is_alive(ref));
  EXPECT_EQ(tree.get_root()->get_node("A"), a);
  run_headless(tree, 1);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(tree.get_root()->get_child_count(), 0);
}

TEST_F(SceneTreeTest, DeferredCallsRunAfterProcessingAndSkipFreedNodes) {
  Node* a = tree.get_root()->create_child<Node>("A");
  Node* b = tree.get_root()->create_child<Node>("B");
  std::vector<std::string> calls;
  a->call_deferred([&] { calls.push_back("a"); });
  b->call_deferred([&] { calls.push_back("b"); });
  // Queues a second call while the first ones are being run; the single frame below must still
  // reach it.
  a->call_deferred([&] { tree.call_deferred([&] { calls.push_back("nested"); }); });
  std::unique_ptr<Node> gone = tree.get_root()->remove_child(b);
  // Removing b only passes it to gone; this frees it, and its waiting call must be dropped with
  // it.
  gone.reset();
  EXPECT_TRUE(calls.empty());
  run_headless(tree, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "nested"}));
}

TEST_F(SceneTreeTest, SignalIntoANodeFreedDuringTheSameEmission) {
  Signal<int> hit;
  Node* first = tree.get_root()->create_child<Node>("first");
  // Owned by the test and never put in the tree, so that the first handler can free it at will.
  auto second = std::make_unique<Node>("second");
  Node* second_raw = second.get();
  int first_calls = 0, second_calls = 0;
  hit.connect(*first, [&](int) {
    ++first_calls;
    second.reset();  // frees the next receiver while the signal is being emitted
  });
  hit.connect(*second_raw, [&](int) { ++second_calls; });
  // Adds a handler on each emission. A handler added this way must wait for the next emission, or
  // second_calls would already be 1 after the first.
  hit.connect([&](int) { hit.connect([&](int) { ++second_calls; }); });
  hit.emit(1);
  EXPECT_EQ(first_calls, 1);
  EXPECT_EQ(second_calls, 0);
  EXPECT_EQ(hit.connection_count(), 3);  // first, the connector, and the handler it added
  hit.emit(2);
  // Only the handler added by emit(1) counts; the one added during emit(2) has not run yet. The
  // first handler's reset now meets an empty pointer and does nothing.
  EXPECT_EQ(second_calls, 1);
}

TEST_F(SceneTreeTest, SignalDisconnectedOrDestroyedByItsOwnHandler) {
  auto owned = std::make_unique<Signal<>>();
  Signal<>& ping = *owned;
  int later_calls = 0;
  ping.emit();  // nothing connected yet
  ping.connect([&] {
    owned->disconnect_all();  // ends the handler below before it runs
    owned.reset();            // and the signal itself, mid-emission
  });
  ping.connect([&] { ++later_calls; });
  // emit must not touch the signal once the handler returns, as it no longer exists. ping dangles
  // from here on, so the checks use owned.
  ping.emit();
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(later_calls, 0);
}

TEST_F(SceneTreeTest, OneShotAndDisconnect) {
  Signal<> ping;
  int once = 0, always = 0;
  ping.connect([&] { ++once; }, ConnectFlags::ONE_SHOT);
  const auto id = ping.connect([&] { ++always; });
  ping.emit();
  ping.emit();
  EXPECT_TRUE(ping.disconnect(id));
  ping.emit();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(always, 2);
  // The one-shot connection went by itself after firing, the other through its id.
  EXPECT_EQ(ping.connection_count(), 0);
}

TEST_F(SceneTreeTest, TimersRunOnScaledTime) {
  auto timer = std::make_unique<Timer>();
  timer->set_wait_time(1.0);
  timer->set_one_shot(true);
  timer->set_autostart(true);
  int node_timeouts = 0;
  timer->timeout.connect([&] { ++node_timeouts; });
  // No start call is needed, because autostart sets the timer going in the tree.
  tree.get_root()->add_child(std::move(timer));
  int tree_timeouts = 0;
  tree.create_timer(1.0)->timeout.connect([&] { ++tree_timeouts; });

  Engine::set_time_scale(0.4);
  run_headless(tree, 120);  // two real seconds are 0.8 scaled seconds
  EXPECT_EQ(node_timeouts, 0);
  EXPECT_EQ(tree_timeouts, 0);
  // 151 frames at 60 a second and scale 0.4 make about 1.007 scaled seconds. Frame 150 lands right
  // on 1.0, so one more allows for rounding.
  run_headless(tree, 31);
  EXPECT_EQ(node_timeouts, 1);
  EXPECT_EQ(tree_timeouts, 1);
  // Another 1.33 scaled seconds, long enough for a second timeout if one_shot were ignored.
  run_headless(tree, 200);
  EXPECT_EQ(node_timeouts, 1);
}

TEST_F(SceneTreeTest, PhysicsStepsCountRealTimeAndCarryScaledDelta) {
  Recorder* r = tree.get_root()->create_child<Recorder>("R");
  Engine::set_time_scale(0.4);
  run_headless(tree, 60);
  EXPECT_EQ(r->physics_steps, 60);
  // Each of the 60 steps carries 0.4/60 of a second; the tolerance covers the rounding of the sum.
  EXPECT_NEAR(r->physics_time, 0.4, 1e-9);
}

TEST_F(SceneTreeTest, TreeTimerOnlyRunsWhilePausedWhenAsked) {
  int runs = 0, stops = 0;
  tree.create_timer(0.1, true)->timeout.connect([&] { ++runs; });
  tree.create_timer(0.1, false)->timeout.connect([&] { ++stops; });
  tree.set_pause(true);
  // 12 frames are 0.2 seconds, twice the wait, so a timer that ran during the pause would surely
  // have fired.
  run_headless(tree, 12);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(stops, 0);
  tree.set_pause(false);
  run_headless(tree, 12);
  EXPECT_EQ(stops, 1);
}

TEST(SceneLibraryTest, UnknownPathGivesNull) {
  SceneLibrary::instance().register_scene("tscn/test/Thing", [] { return std::make_unique<Node>("Thing"); });
  auto thing = instance_scene("tscn/test/Thing");
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(thing->get_name(), "Thing");
  EXPECT_EQ(instance_scene("tscn/test/Nothing"), nullptr);
}

TEST(SceneLibraryTest, ListsOnlyThePathsInstanced) {
  SceneLibrary::instance().register_scene("tscn/test/Used", [] { return std::make_unique<Node>("Used"); });
  SceneLibrary::instance().register_scene("tscn/test/Unused", [] { return std::make_unique<Node>("Unused"); });
  ASSERT_NE(instance_scene("tscn/test/Used"), nullptr);
  // The library is shared by the whole program and may list paths from other tests, so look for
  // these two and don't compare the full list.
  const std::vector<std::string> used = SceneLibrary::instance().instanced_paths();
  EXPECT_NE(std::find(used.begin(), used.end(), "tscn/test/Used"), used.end());
  EXPECT_EQ(std::find(used.begin(), used.end(), "tscn/test/Unused"), used.end());
}

TEST_F(SceneTreeTest, ChangeSceneAtFrameEndKeepsTheStartUpNodes) {
  SceneLibrary::instance().register_scene("tscn/test/Menu", [] { return std::make_unique<Recorder>("Menu"); });
  SceneLibrary::instance().register_scene("tscn/test/World", [] { return std::make_unique<Recorder>("World"); });
  // A child of the root but never the current scene, so scene changes must leave it in place.
  Recorder* singleton = tree.get_root()->create_child<Recorder>("Sound");

  EXPECT_FALSE(tree.change_scene("tscn/test/Nowhere"));
  ASSERT_TRUE(tree.change_scene("tscn/test/Menu"));
  EXPECT_EQ(tree.get_current_scene(), nullptr);  // not before the frame ends
  run_headless(tree, 1);
  // A Ref doesn't keep the scene alive; it turns null when the scene is freed, which is what the
  // later checks read.
  Ref<Node> menu(tree.get_current_scene());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->get_name(), "Menu");
  EXPECT_EQ(menu->get_parent(), tree.get_root());

  journal.clear();
  // Asked for from inside a frame, the change still happens at the end of that same frame.
  tree.call_deferred([&] { EXPECT_TRUE(tree.change_scene("tscn/test/World")); });
  run_headless(tree, 1);
  EXPECT_FALSE(menu);
  ASSERT_NE(tree.get_current_scene(), nullptr);
  EXPECT_EQ(tree.get_current_scene()->get_name(), "World");
  // The old scene leaves before the new one enters, so the two are never in the tree together.
  // Sound writes nothing, as it never moves.
  EXPECT_EQ(journal, (std::vector<std::string>{"exit Menu", "enter World", "ready World"}));
  EXPECT_EQ(tree.get_root()->get_children(), (std::vector<Node*>{singleton, tree.get_current_scene()}));

  // The last request of a frame wins; an unknown path leaves it standing.
  ASSERT_TRUE(tree.change_scene("tscn/test/Menu"));
  ASSERT_TRUE(tree.change_scene("tscn/test/World"));
  EXPECT_FALSE(tree.change_scene("tscn/test/Nowhere"));
  // The next scene is called World too, so the name can't show that a swap took place; this Ref
  // can.
  Ref<Node> world(tree.get_current_scene());
  run_headless(tree, 1);
  EXPECT_FALSE(world);
  EXPECT_EQ(tree.get_current_scene()->get_name(), "World");
  EXPECT_EQ(tree.get_root()->get_child_count(), 2);
  // One call for each of the three frames run here, so it was neither replaced nor skipped during
  // the changes.
  EXPECT_EQ(singleton->processed, 3);
}

TEST_F(SceneTreeTest, AMadeSceneReplacesTheCurrentOneAndTheLastRequestWins) {
  SceneLibrary::instance().register_scene("tscn/test/Menu", [] { return std::make_unique<Recorder>("Menu"); });
  ASSERT_TRUE(tree.change_scene("tscn/test/Menu"));
  run_headless(tree, 1);
  Ref<Node> menu(tree.get_current_scene());

  // path_last tells which of the two requests comes second, and current names the scene that must
  // win.
  struct Case {
    bool path_last;
    const char* current;
  };
  for (const Case c : {Case{false, "Made"}, Case{true, "Menu"}}) {
    journal.clear();
    if (c.path_last) tree.change_scene_to(std::make_unique<Recorder>("Made"));
    ASSERT_TRUE(tree.change_scene("tscn/test/Menu"));
    if (!c.path_last) tree.change_scene_to(std::make_unique<Recorder>("Made"));
    Ref<Node> before(tree.get_current_scene());
    run_headless(tree, 1);
    EXPECT_FALSE(before) << c.current;
    ASSERT_NE(tree.get_current_scene(), nullptr);
    EXPECT_EQ(tree.get_current_scene()->get_name(), c.current);
    // The winner's ready is the last entry, so the scene that lost did not enter after it.
    EXPECT_EQ(journal.back(), std::string("ready ") + c.current);
    EXPECT_EQ(tree.get_root()->get_child_count(), 1);
  }
  // Nothing pending: the scene stays.
  Ref<Node> kept(tree.get_current_scene());
  run_headless(tree, 1);
  // A request is used up by the frame that carries it out; otherwise this frame would replace the
  // scene again.
  EXPECT_TRUE(kept);
}
