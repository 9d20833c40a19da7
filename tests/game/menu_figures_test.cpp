/*
 * Checks how a menu figure and its avatar variant look after being filled from a hero's values.
 * Each test edits a copy of the seeded player's hero record, turns it into values through the
 * fixture, passes those to the node and then reads its named child sprites. Filling the same node
 * again is part of what is tested: nothing from the previous hero may linger.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_player.h"
#include "engine/render/sprite.h"
#include "game/menu/character_whole_module.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

using test_support::MenuTest;

class FigureTest : public MenuTest {
 protected:
  // The player's hero, mounted or not, with the hair given.
  static engine::Dictionary hero(bool mounted, engine::Dictionary hair = {}) {
    // The deep copy keeps the edits below out of the army's stored record, nested dictionaries
    // included.
    engine::Dictionary record = player_hero().duplicate(true);
    record["horse"] = engine::Dictionary{{"uid", mounted ? "horse_0001" : ""}};
    // An empty dictionary means "leave the hair as the record has it", not "no hair".
    if (!hair.is_empty()) record["hair"] = hair;
    return record;
  }
  // Gives null if the node is not a sprite; callers dereference the result unchecked, so pass only
  // names of sprite children.
  static engine::Sprite* layer(engine::Node& figure, const char* name) {
    return dynamic_cast<engine::Sprite*>(figure.get_node(name));
  }
  static std::string playing(engine::Node& figure) {
    return dynamic_cast<engine::AnimationPlayer*>(figure.get_node("AnimationPlayer"))->get_current_animation();
  }
};

TEST_F(FigureTest, OnFootAndMountedUseTheirGridsAnimationAndPosition) {
  auto* figure = add<CharacterWholeModule>({200, 150});
  figure->set_scale({3, 3});
  struct Case {
    bool mounted;
    int rows;
    const char* animation;
    double raise;
  };
  // Mounted, then on foot again: up by 22 × scale and back to exactly the first place.
  for (const Case& c : {Case{false, 8, "idle", 0}, Case{true, 11, "idle_horse", 66}, Case{false, 8, "idle", 0}}) {
    SCOPED_TRACE(c.animation);
    figure->init_data_by_values(*values_of(hero(c.mounted)));
    for (const char* name : {"Body", "Hair", "Armour", "MainWeapon"}) {
      EXPECT_EQ(layer(*figure, name)->get_hframes(), 10);
      EXPECT_EQ(layer(*figure, name)->get_vframes(), c.rows);
    }
    EXPECT_EQ(layer(*figure, "Horse")->is_visible(), c.mounted);
    EXPECT_EQ(playing(*figure), c.animation);
    // Mounted at scale 3 the raise is 22 × 3 = 66, so y goes from 150 to 84; the third case would
    // miss 150 if raises added up.
    EXPECT_EQ(figure->get_position(), engine::Vector2(200, 150 - c.raise));
    EXPECT_EQ(*figure->init_position, engine::Vector2(200, 150));
  }
}

TEST_F(FigureTest, IdleStepsTheFramesOfEveryLayer) {
  auto* figure = add<CharacterWholeModule>({100, 100});
  figure->init_data_by_values(*values_of(hero(false)));
  // 30 frames of 1/60 s make 0.5 s; at 0.2 s a frame that is 2.5, so index 2, far enough from a
  // frame change for rounding not to matter.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(layer(*figure, "Body")->get_frame(), 2) << "0.5 s into 6 frames of 1.2 s";
  EXPECT_EQ(layer(*figure, "Hair")->get_frame(), 2);
  figure->stop_animation();
  // Were it still running, 1.0 s in total would have moved it on from frame 2.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(layer(*figure, "Body")->get_frame(), 2) << "a stopped figure keeps its frame";
}

TEST_F(FigureTest, BackShieldEmptyHelmetAndHairColour) {
  auto* figure = add<CharacterWholeModule>();
  const engine::Color chosen(0.34f, 0.29f, 0.31f);
  figure->init_data_by_values(*values_of(hero(false, engine::Dictionary{{"uid", "hair_0002"}, {"color", chosen}})));
  EXPECT_FALSE(layer(*figure, "BShield")->is_visible());
  EXPECT_EQ(layer(*figure, "Helmet")->get_texture(), nullptr) << "the empty helmet draws nothing";
  EXPECT_EQ(layer(*figure, "Hair")->get_self_modulate(), chosen);
  // Asserted rather than expected, because the next line dereferences the texture.
  ASSERT_NE(layer(*figure, "Hair")->get_texture(), nullptr);
  EXPECT_FALSE(engine::TextureCache::instance().is_placeholder(*layer(*figure, "Hair")->get_texture()));

  // The same figure again, now without a "color" key: the earlier chosen colour must be replaced.
  figure->init_data_by_values(*values_of(hero(false, engine::Dictionary{{"uid", "hair_0002"}})));
  EXPECT_EQ(layer(*figure, "Hair")->get_self_modulate(), engine::Color(0.24f, 0.24f, 0.24f))
      << "no colour chosen: the style's first";
}

TEST_F(FigureTest, AvatarShowsOneSquareOnFootAndMounted) {
  auto* avatar = add<TagAvatar>();
  for (const bool mounted : {false, true}) {
    avatar->init_data_by_values(*values_of(hero(mounted)));
    EXPECT_EQ(layer(*avatar, "Horse")->is_visible(), mounted);
    for (const char* name : {"Body", "Hair", "Armour", "OffhandWeapon"}) {
      EXPECT_TRUE(layer(*avatar, name)->is_region_enabled());
      EXPECT_EQ(layer(*avatar, name)->get_region_rect(), engine::Rect2(21, 20, 24, 24));
    }
  }
}

}  // namespace
}  // namespace sandtable
