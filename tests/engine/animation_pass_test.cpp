// Stopped players leave the process pass until played again; the frame in which a player
// advances, and the order of the method keys it fires, stay what they were with every player
// on the pass: a player played ahead of the walk advances in the same frame at its place, one
// played behind it (or moved meanwhile) from the next frame on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/main_loop.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

std::vector<std::string> fired;

// Its player's method keys log "<name>:<key>"; the "cue" key also runs what the test gave it.
class Actor : public Node {
 public:
  explicit Actor(std::string name) : Node(std::move(name)) {
    player = create_child<AnimationPlayer>();
    player->set_name("Player");
    player->add_animation("go", AnimationBuilder(1.0).call(".", 0.0, "note", Array{String("go")}).build());
    player->add_animation("cue", AnimationBuilder(1.0).call(".", 0.0, "cue").build());
  }
  void note(const String& key) { fired.push_back(get_name() + ":" + key); }
  void cue() {
    note("cue");
    if (on_cue) on_cue();
  }
  static void register_members() {
    static bool done = false;
    if (done) return;
    done = true;
    ClassDB::instance().add_method("note", &Actor::note);
    ClassDB::instance().add_method("cue", &Actor::cue);
  }
  AnimationPlayer* player = nullptr;
  std::function<void()> on_cue;
};

using Log = std::vector<std::string>;

class AnimationPassTest : public ::testing::Test {
 public:  // the cases' actions reach the actors
  void SetUp() override {
    Actor::register_members();
    Engine::set_time_scale(1.0);
    fired.clear();
    for (const char* name : {"A", "B", "C"}) actors.push_back(tree.get_root()->create_child<Actor>(name));
    run_headless(tree, 1);  // every player stands stopped, and rests
  }
  Log frame() {
    fired.clear();
    run_headless(tree, 1);
    return fired;
  }
  Actor& actor(const std::string& name) const {
    for (Actor* a : actors) {
      if (a->get_name() == name) return *a;
    }
    throw std::out_of_range(name);
  }
  SceneTree tree;
  std::vector<Actor*> actors;
};

}  // namespace

TEST_F(AnimationPassTest, StoppedPlayersLeaveThePassAndStaySwitchedOn) {
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PROCESS), 0u);
  for (Actor* a : actors) EXPECT_TRUE(a->player->is_processing());
  actor("B").player->play("go");
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PROCESS), 1u);
  EXPECT_EQ(frame(), (Log{"B:go"}));
  EXPECT_EQ(frame(), Log{});
  actor("B").player->stop();
  EXPECT_EQ(frame(), Log{});
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PROCESS), 0u);
  // A player switched to the physics pass rests there, and plays there.
  actor("C").player->set_process_mode(AnimationPlayer::ProcessMode::PHYSICS);
  EXPECT_EQ(frame(), Log{});
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PHYSICS_PROCESS), 0u);
  actor("C").player->play("go");
  EXPECT_EQ(tree.get_pass_node_count(NodeCallback::PHYSICS_PROCESS), 1u);
  EXPECT_EQ(frame(), (Log{"C:go"}));
}

// One actor's "cue" key, fired in the walk, plays or stops other players: by where they stand
// against the walk, they fire in this frame or the next.
TEST_F(AnimationPassTest, PlayersPlayedOrStoppedFromAnotherPlayersKeys) {
  struct Case {
    const char* what;
    const char* cuer;
    std::vector<const char*> playing;  // besides the cuer, from before the frame
    std::function<void(AnimationPassTest&)> on_cue;
    Log first, second;
  };
  auto play = [](const char* name) {
    return [name](AnimationPassTest& t) { t.actor(name).player->play("go"); };
  };
  const std::vector<Case> cases = {
      {"a resting player ahead of the walk, before one that plays", "A", {"C"}, play("B"),
       {"A:cue", "B:go", "C:go"}, {}},
      {"a resting player behind the walk", "C", {}, play("A"), {"C:cue"}, {"A:go"}},
      {"two resting players ahead, played last first", "A", {},
       [](AnimationPassTest& t) {
         t.actor("C").player->play("go");
         t.actor("B").player->play("go");
       },
       {"A:cue", "B:go", "C:go"}, {}},
      {"a resting player played and stopped again", "A", {},
       [](AnimationPassTest& t) {
         t.actor("B").player->play("go");
         t.actor("B").player->stop();
       },
       {"A:cue"}, {}},
      {"a playing player ahead, stopped", "A", {"B"}, [](AnimationPassTest& t) { t.actor("B").player->stop(); },
       {"A:cue"}, {}},
      {"a playing player ahead, restarted", "A", {"B"},
       [](AnimationPassTest& t) {
         t.actor("B").player->stop();
         t.actor("B").player->play("go");
       },
       {"A:cue", "B:go"}, {}},
      {"a playing player behind, stopped after its frame", "C", {"A"},
       [](AnimationPassTest& t) { t.actor("A").player->stop(); }, {"A:go", "C:cue"}, {}},
      {"the cuer replays itself", "B", {},
       [](AnimationPassTest& t) {
         t.actor("B").player->stop();
         t.actor("B").player->play("go");
       },
       {"B:cue"}, {"B:go"}},
      {"a resting player moved to the end, then played", "A", {},
       [](AnimationPassTest& t) {
         Node* root = t.tree.get_root();
         root->add_child(root->remove_child(&t.actor("B")));
         t.actor("B").player->play("go");
       },
       {"A:cue"}, {"B:go"}},
      {"a resting player played, then moved to the end", "A", {},
       [](AnimationPassTest& t) {
         Node* root = t.tree.get_root();
         t.actor("B").player->play("go");
         root->add_child(root->remove_child(&t.actor("B")));
       },
       {"A:cue"}, {"B:go"}},
      {"a resting player moved among its siblings, then played", "A", {"C"},
       [](AnimationPassTest& t) {
         t.tree.get_root()->move_child(&t.actor("B"), 0);
         t.actor("B").player->play("go");
       },
       {"A:cue", "C:go"}, {"B:go"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Actor* a : actors) {
      a->player->stop();
      a->on_cue = nullptr;
    }
    tree.get_root()->move_child(&actor("A"), 0);
    tree.get_root()->move_child(&actor("B"), 1);
    run_headless(tree, 1);
    actor(c.cuer).player->play("cue");
    for (const char* name : c.playing) actor(name).player->play("go");
    actor(c.cuer).on_cue = [this, &c] { c.on_cue(*this); };
    EXPECT_EQ(frame(), c.first);
    EXPECT_EQ(frame(), c.second);
  }
}
