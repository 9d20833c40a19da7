/*
 * Gives tests of the process-wide game state a common starting point by resetting the singletons,
 * reseeding two random streams and restoring the time scale around each test. A derived fixture
 * with its own SetUp has to call this one before it registers anything.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/scene/engine_settings.h"
#include "game/state/common_utils.h"
#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/state/global_location_data.h"
#include "game/state/global_player_data.h"

namespace sandtable::test_support {

// Every test starts and ends with the state of program start and seeded streams.
class StateTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_state(); }
  void TearDown() override { reset_state(); }

  static void reset_state() {
    GlobalCommonData::instance().reset();
    GlobalPlayerData::instance().reset();
    GlobalArmyData::instance().reset();
    GlobalLocationData::instance().clear_data();
    // Fixed seeds make random draws repeatable; each stream needs its own seed because seeding one
    // leaves the other where it was.
    engine::global_random().set_seed(20240601);
    CommonUtils::cosmetic_random().set_seed(7);
    engine::Engine::set_time_scale(1.0);
  }

  static GlobalCommonData& common() { return GlobalCommonData::instance(); }
  static GlobalPlayerData& player() { return GlobalPlayerData::instance(); }
  static GlobalArmyData& army() { return GlobalArmyData::instance(); }
};

}  // namespace sandtable::test_support
