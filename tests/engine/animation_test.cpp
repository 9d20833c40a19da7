#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/animation/tween.h"
#include "engine/core/class_db.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/canvas_modulate.h"
#include "engine/render/light2d.h"
#include "engine/render/node2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/main_loop.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

class Striker : public Node2D {
 public:
  Striker() : Node2D("Striker") {}
  std::vector<std::string> calls;
  void strike(int64_t power) { calls.push_back("strike " + std::to_string(power)); }
  void land() { calls.push_back("land"); }
  void vanish() {
    calls.push_back("vanish");
    queue_free();
  }
  void switch_to_idle() {
    calls.push_back("switch");
    get_node_as<AnimationPlayer>("Player")->play("idle");
  }
  static void register_members() {
    static bool done = false;
    if (done) return;
    done = true;
    ClassDB::instance().add_method("strike", &Striker::strike);
    ClassDB::instance().add_method("land", &Striker::land);
    ClassDB::instance().add_method("vanish", &Striker::vanish);
    ClassDB::instance().add_method("switch_to_idle", &Striker::switch_to_idle);
  }
};

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Striker::register_members();
    Engine::set_time_scale(1.0);
    striker = tree.get_root()->create_child<Striker>();
    auto p = std::make_unique<AnimationPlayer>();
    p->set_name("Player");
    player = striker->add_child(std::move(p));
    player->add_animation("attack", AnimationBuilder(1.0)
                                        .property(".", "position", {{0.0, Vector2(0, 0)}, {1.0, Vector2(100, 0)}})
                                        .property(".", "visible", {{0.0, true}, {0.5, false}},
                                                  Animation::Interpolation::STEP)
                                        .call(".", 0.0, "land")
                                        .call(".", 0.5, "strike", Array{3})
                                        .build());
    player->add_animation("idle", AnimationBuilder(0.5, true).call(".", 0.25, "land").build());
  }
  void TearDown() override { Engine::set_time_scale(1.0); }
  SceneTree tree;
  Striker* striker = nullptr;
  AnimationPlayer* player = nullptr;
};

}  // namespace

TEST_F(AnimationTest, PropertyAndMethodTracksFollowThePlayhead) {
  std::vector<std::string> finished;
  player->animation_finished.connect([&](std::string name) { finished.push_back(name); });
  player->play("attack");
  player->advance(0.25);
  EXPECT_NEAR(striker->get_position().x, 25.0, 1e-9);
  EXPECT_TRUE(striker->is_visible());
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"land"}));
  player->advance(0.25);
  EXPECT_FALSE(striker->is_visible());
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"land", "strike 3"}));
  player->advance(1.0);
  EXPECT_NEAR(striker->get_position().x, 100.0, 1e-9);
  EXPECT_FALSE(player->is_playing());
  EXPECT_EQ(finished, (std::vector<std::string>{"attack"}));
  EXPECT_EQ(striker->calls.size(), 2u);  // each key fires once
}

TEST_F(AnimationTest, RunsOnTheTreeAtScaledTimeWithoutADisplay) {
  Engine::set_time_scale(0.4);
  player->play("attack");
  run_headless(tree, 60);  // one real second is 0.4 animation seconds
  EXPECT_NEAR(striker->get_position().x, 40.0, 1e-6);
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"land"}));
}

TEST_F(AnimationTest, LoopingFiresEveryCycle) {
  player->play("idle");
  player->advance(1.3);  // keys at 0.25 and 0.75, wrapping, then 1.25
  EXPECT_EQ(striker->calls.size(), 3u);
  EXPECT_TRUE(player->is_playing());
  EXPECT_NEAR(player->get_current_animation_position(), 0.3, 1e-9);
}

TEST_F(AnimationTest, BackwardsStopResumeAndSeek) {
  player->play_backwards("attack");
  player->advance(0.25);
  EXPECT_NEAR(striker->get_position().x, 75.0, 1e-9);
  player->stop(true);
  player->advance(0.25);
  EXPECT_NEAR(player->get_current_animation_position(), 0.75, 1e-9);
  player->play("", -1.0);
  player->advance(0.25);
  EXPECT_NEAR(striker->get_position().x, 50.0, 1e-9);
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"strike 3"}));

  player->seek(0.1, true);
  EXPECT_NEAR(striker->get_position().x, 10.0, 1e-9);
  player->stop();
  EXPECT_EQ(player->get_current_animation_position(), 0.0);
}

TEST_F(AnimationTest, AMethodKeyMayFreeTheNodeOrChangeTheAnimation) {
  player->add_animation("die", AnimationBuilder(1.0).call(".", 0.5, "vanish").call(".", 0.6, "land").build());
  player->add_animation("turn", AnimationBuilder(1.0).call(".", 0.2, "switch_to_idle").call(".", 0.3, "land").build());
  player->play("turn");
  player->advance(0.5);
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"switch"}));
  EXPECT_EQ(player->get_current_animation(), "idle");

  striker->calls.clear();
  player->play("die");
  Ref<Node> ref(striker);
  player->advance(1.0);
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"vanish"}));  // the later key stops with the freed node
  run_headless(tree, 1);
  EXPECT_FALSE(ref);
}

// A step value is set when playback reaches its key, so code may change it in between; each
// new playback sets every value again, on the node that then stands at the track's path.
TEST_F(AnimationTest, StepValuesAreSetAtTheirKeysAndAgainOnEachPlayback) {
  player->play("attack");
  player->advance(0.1);
  striker->set_visible(false);
  player->advance(0.1);
  EXPECT_FALSE(striker->is_visible());
  player->stop();
  player->play("attack");
  player->advance(0.1);
  EXPECT_TRUE(striker->is_visible());

  player->add_animation("blink", AnimationBuilder(1.0)
                                     .property("Flag", "visible", {{0.0, false}, {0.5, true}},
                                               Animation::Interpolation::STEP)
                                     .build());
  Node2D* first = striker->create_child<Node2D>("Flag");
  player->play("blink");
  player->advance(0.1);
  EXPECT_FALSE(first->is_visible());
  striker->remove_child(first);
  Node2D* second = striker->create_child<Node2D>("Flag");
  player->advance(0.5);
  EXPECT_TRUE(second->is_visible());
  player->play("attack");
  player->advance(0.1);
  striker->remove_child(second);
  Node2D* third = striker->create_child<Node2D>("Flag");
  third->set_visible(false);
  player->play("blink");
  player->advance(0.6);
  EXPECT_TRUE(third->is_visible());
}

// A target taken out from below the player's root lives on where it went and gets its values
// there; once freed, the node then at the path gets them, as long as anything else below the
// root stays or goes.
TEST_F(AnimationTest, ATargetMovedAwayThenFreedIsFoundAnewAtItsNextKey) {
  player->add_animation("blink", AnimationBuilder(1.0)
                                     .property("Flag", "visible", {{0.0, false}, {0.5, true}, {0.75, false}},
                                               Animation::Interpolation::STEP)
                                     .property("Lamp", "visible", {{0.0, false}, {0.6, true}, {0.9, false}},
                                               Animation::Interpolation::STEP)
                                     .build());
  Node2D* flag = striker->create_child<Node2D>("Flag");
  Node2D* lamp = striker->create_child<Node2D>("Lamp");
  player->play("blink");
  player->advance(0.1);
  EXPECT_FALSE(flag->is_visible());
  EXPECT_FALSE(lamp->is_visible());
  Node* elsewhere = tree.get_root()->create_child<Node>("Elsewhere");
  elsewhere->add_child(striker->remove_child(flag));
  player->advance(0.55);  // 0.65: both keys passed
  EXPECT_TRUE(flag->is_visible());
  EXPECT_TRUE(lamp->is_visible());
  Node2D* new_flag = striker->create_child<Node2D>("Flag");
  elsewhere->remove_child(flag).reset();
  player->advance(0.15);  // 0.8
  EXPECT_FALSE(new_flag->is_visible());
  EXPECT_TRUE(lamp->is_visible());
  // A target replaced below the root: the new one is made before the old one is freed.
  std::unique_ptr<Node> old_lamp = striker->remove_child(lamp);
  Node2D* new_lamp = striker->create_child<Node2D>("Lamp");
  old_lamp.reset();
  player->advance(0.15);  // 0.95
  EXPECT_FALSE(new_lamp->is_visible());
}

TEST_F(AnimationTest, AStepKeyAddedDuringPlaybackIsSetWhenReached) {
  std::shared_ptr<Animation> attack = player->get_animation("attack");
  player->play("attack");
  player->advance(0.1);
  EXPECT_TRUE(striker->is_visible());
  attack->add_property_key(1, 0.2, false);  // inside the span of the key set at 0.0
  player->advance(0.15);
  EXPECT_FALSE(striker->is_visible());
  attack->add_property_key(1, 0.3, true);
  player->advance(0.1);
  EXPECT_TRUE(striker->is_visible());

  // The same where step tracks alone hold the values between keys.
  player->add_animation("blink", AnimationBuilder(1.0)
                                     .property(".", "visible", {{0.0, true}, {0.5, false}},
                                               Animation::Interpolation::STEP)
                                     .build());
  player->play("blink");
  player->advance(0.1);
  EXPECT_TRUE(striker->is_visible());
  player->get_animation("blink")->add_property_key(0, 0.2, false);
  player->advance(0.15);
  EXPECT_FALSE(striker->is_visible());
}

// Frames between keys call nothing, yet every key fires once each time playback passes it:
// after a seek back, after a key is added ahead of the playhead, and playing backwards.
TEST_F(AnimationTest, MethodKeysFireOnEveryPassBetweenQuietFrames) {
  std::shared_ptr<Animation> attack = player->get_animation("attack");
  auto advance_in_steps = [this](int steps) {
    for (int i = 0; i < steps; ++i) player->advance(0.05);
  };
  player->play("attack");
  advance_in_steps(4);  // 0.2
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"land"}));
  attack->add_method_key(0, 0.3, "strike", Array{1});  // between the playhead and the next key
  advance_in_steps(8);  // 0.6
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"land", "strike 1", "strike 3"}));

  striker->calls.clear();
  player->seek(0.25);
  advance_in_steps(2);  // 0.35
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"strike 1"}));

  striker->calls.clear();
  player->play("", -1.0);
  advance_in_steps(3);  // back to 0.2
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"strike 1"}));
  advance_in_steps(5);  // back past 0.0, where land stands
  EXPECT_EQ(striker->calls, (std::vector<std::string>{"strike 1", "land"}));
  EXPECT_FALSE(player->is_playing());
}

// The key a step track holds after the playhead left the span of a known key: the next one, one
// further on, one behind, or the first again after a loop.
TEST(AnimationKeyTest, TheKeyAfterAKnownOne) {
  Animation::PropertyTrack track;
  for (double time : {0.0, 0.25, 0.25, 0.5, 0.75}) track.keys.push_back({time, Variant()});
  struct Case {
    int from;
    double time;
    int key;
  };
  const Case cases[] = {
      {0, 0.3, 2},    // the second of two keys at one time holds
      {2, 0.5, 3},    {2, 0.6, 3},   {3, 0.99, 4}, {4, 2.0, 4},  // on to the next, or past the last
      {0, 0.8, 4},    // several keys at once
      {3, 0.1, 0},    {4, 0.0, 0},   // back, or round a loop
      {0, -1.0, 0},   // before the first key
      {-1, 0.26, 2},  // no key known yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Animation::key_index_after(track, c.from, c.time), c.key) << c.from << " to " << c.time;
  }
}

// A unit-like figure: a sheet layer, an animated layer, the scene's tint and a light, all
// driven by one animation's property tracks.
TEST(AnimationPropertyTest, SheetFramesFlipsTintsAndLightsAnimate) {
  SceneTree tree;
  Node2D* unit = tree.get_root()->create_child<Node2D>("Unit");
  Sprite* body = unit->create_child<Sprite>();
  body->set_name("Body");
  body->set_hframes(10);
  body->set_vframes(8);
  AnimatedSprite* tag = unit->create_child<AnimatedSprite>();
  tag->set_name("Tag");
  auto frames = std::make_shared<SpriteFrames>();
  frames->add_animation("run");
  frames->add_sheet_frames("run", Texture::filled(40, 10, Color(1, 1, 1), "tag"), 4, 1, 0, 4);
  tag->set_sprite_frames(frames);
  tag->set_animation("run");
  CanvasModulate* tint = unit->create_child<CanvasModulate>();
  tint->set_name("Tint");
  Light2D* light = unit->create_child<Light2D>();
  light->set_name("Light");
  AnimationPlayer* player = unit->create_child<AnimationPlayer>();

  const Color dusk(0.4f, 0.4f, 0.6f);
  const auto step = Animation::Interpolation::STEP;
  player->add_animation("walk", AnimationBuilder(1.0)
                                    .property("Body", "frame", {{0.0, 10}, {0.25, 11}, {0.5, 12}, {0.75, 13}}, step)
                                    .property("Body", "flip_h", {{0.0, false}, {0.5, true}}, step)
                                    .property("Body", "offset", {{0.0, Vector2(0, 0)}, {1.0, Vector2(0, -20)}})
                                    .property("Tag", "frame", {{0.0, 0}, {0.5, 3}}, step)
                                    .property("Tint", "color", {{0.0, Color(1, 1, 1)}, {1.0, dusk}})
                                    .property("Light", "energy", {{0.0, 0.0}, {1.0, 2.0}})
                                    .property("Light", "color", {{0.0, Color(1, 0.5f, 0)}}, step)
                                    .build());
  player->play("walk");
  player->advance(0.3);
  EXPECT_EQ(body->get_frame(), 11);
  EXPECT_FALSE(body->is_flipped_h());
  EXPECT_NEAR(body->get_offset().y, -6.0, 1e-9);
  EXPECT_EQ(tag->get_frame(), 0);
  EXPECT_NEAR(light->get_energy(), 0.6, 1e-9);

  player->advance(0.5);
  EXPECT_EQ(body->get_frame(), 13);
  EXPECT_TRUE(body->is_flipped_h());
  EXPECT_EQ(tag->get_frame(), 3);
  EXPECT_NEAR(tint->get_color().b, 0.68f, 1e-4);
  EXPECT_EQ(light->get_color(), Color(1, 0.5f, 0));

  player->advance(0.5);
  EXPECT_EQ(tint->get_color(), dusk);
  EXPECT_NEAR(light->get_energy(), 2.0, 1e-9);
  // The registry reads them back, as tweens and tools do.
  EXPECT_EQ(ClassDB::instance().get_property(*body, "frame"), Variant(13));
  EXPECT_EQ(ClassDB::instance().get_property(*tag, "frame"), Variant(3));
}

TEST(TweenTest, EasingEndpointsAndCompletion) {
  for (int trans = Tween::TRANS_LINEAR; trans <= Tween::TRANS_BACK; ++trans) {
    for (int ease = Tween::EASE_IN; ease <= Tween::EASE_OUT_IN; ++ease) {
      const auto t = static_cast<Tween::TransitionType>(trans);
      const auto e = static_cast<Tween::EaseType>(ease);
      EXPECT_NEAR(Tween::ease(t, e, 0.0), 0.0, 1e-6) << trans << "/" << ease;
      EXPECT_NEAR(Tween::ease(t, e, 1.0), 1.0, 1e-6) << trans << "/" << ease;
    }
  }
  EXPECT_NEAR(Tween::ease(Tween::TRANS_QUAD, Tween::EASE_IN, 0.5), 0.25, 1e-9);
  EXPECT_NEAR(Tween::ease(Tween::TRANS_QUAD, Tween::EASE_OUT, 0.5), 0.75, 1e-9);

  SceneTree tree;
  Node2D* item = tree.get_root()->create_child<Node2D>("Item");
  Tween* tween = tree.get_root()->create_child<Tween>();
  std::vector<std::string> completed;
  tween->tween_completed.connect([&](Object*, std::string property) { completed.push_back(property); });
  EXPECT_FALSE(tween->interpolate_property(item, "no_such_property", 0, 1, 1.0));
  ASSERT_TRUE(tween->interpolate_property(item, "modulate", Color(1, 1, 1, 1), Color(1, 1, 1, 0), 0.5));
  ASSERT_TRUE(tween->start());
  run_headless(tree, 15);
  EXPECT_NEAR(item->get_modulate().a, 0.5, 0.02);
  run_headless(tree, 20);
  EXPECT_EQ(item->get_modulate().a, 0.0f);
  EXPECT_EQ(completed, (std::vector<std::string>{"modulate"}));
  EXPECT_FALSE(tween->is_active());
}
