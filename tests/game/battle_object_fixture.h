#pragma once

#include <memory>

#include "battle_unit_fixture.h"
#include "game/battle/object/battle_object_scenes.h"
#include "game/battle/object/parabola_flyer02.h"
#include "game/battle/scene/time_speed_control.h"
#include "game/state/global_user_setting.h"

namespace sandtable::test_support {

// Battlefield objects and units on one headless field, at normal speed.
class BattleObjectTest : public BattleUnitTest {
 protected:
  void SetUp() override {
    BattleUnitTest::SetUp();
    register_battle_object_scenes();
    TimeSpeedControl::instance().time_normal();
    GlobalUserSetting::instance().bs_arrow_hide = false;
  }

  void TearDown() override {
    TimeSpeedControl::instance().time_normal();
    GlobalUserSetting::instance().bs_arrow_hide = false;
    BattleUnitTest::TearDown();
  }

  ParabolaFlyer02* make_flyer() {
    return tree_->get_root()->add_child(engine::instance_scene_as<ParabolaFlyer02>(ParabolaFlyer02::SCENE_PATH));
  }

  // A flyer with no scatter, so that it lands exactly on its aim.
  ParabolaFlyer02* exact_flyer(engine::Vector2 from, engine::Vector2 to, FlyerOverrides overrides = {}) {
    ParabolaFlyer02* flyer = make_flyer();
    if (!overrides.precision_vector_scope) overrides.precision_vector_scope = {{{0, 0}, {0, 0}}};
    flyer->init_data(from, to, 100, {UnitConstant::GROUP_TYPE_ENUM::ENEMY}, {}, true, 0, 1, {}, overrides);
    flyer->start();
    return flyer;
  }

  // Physics ticks until the flyer lands, at most `limit`.
  int ticks_to_land(ParabolaFlyer02& flyer, int limit = 2000) {
    int ticks = 0;
    while (flyer.is_launch && ticks < limit) {
      step();
      ++ticks;
    }
    return ticks;
  }
};

}  // namespace sandtable::test_support
