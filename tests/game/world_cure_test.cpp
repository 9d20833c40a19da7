/*
 * Heals teams by calling the cure tick by hand and reads the gains back from the records the team
 * was given. A team joins the world's team list, takes an array of unit dictionaries and a status,
 * and is then ticked without waiting for its timer. The array and its dictionaries are shared with
 * the team, so the tests see its changes and can reset values between ticks. The last test instead
 * lets frames run and listens to the player's team.
 */
#include <gtest/gtest.h>

#include "game/unit/unit_attribute_values_utils.h"
#include "world_fixture.h"

namespace sandtable {
namespace {

using test_support::kInfantry;
using Status = WSTeamUnitConstant::ACTION_STATUS_ENUM::Value;

// The using-declarations make these two base members callable from the tests, so a status can be
// forced and a tick fired at an exact moment.
class DrivenArmy : public WSTeamUnitArmy {
 public:
  using WSTeamUnit::_change_action_status;
  using WSTeamUnit::_on_CureTimer_timeout;
};

class CureTest : public test_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    start_world();
  }

  // A soldier with hp maximum 480 at the given hp.
  static engine::Dictionary patient(int64_t hp) {
    engine::Dictionary unit = soldier(kInfantry);
    // BaseShareByStatus asserts the maximum of 480 that this record results in. The cap in
    // WhoIsHealed and the spread of 480 × y × 3 % rest on the same number.
    unit["base_physical"] = 10;
    unit["hp"] = hp;
    return unit;
  }

  // The status is set after init_data, so the requested one holds whatever init_data leaves
  // behind. The scene's team list owns the node; the caller gets a plain reference.
  DrivenArmy& add_team(engine::Array team_data, Status status = Status::REST) {
    auto* team = world_->get_team_list_node()->add_child(std::make_unique<DrivenArmy>());
    team->init_data(army_json("team_cure", team_data, {3000, 2000}), world_->get_navigation_node());
    team->_change_action_status(status);
    return *team;
  }

  static int64_t hp_of(const engine::Array& team_data, int64_t index) {
    return team_data[index].as_dictionary().get("hp").as_int();
  }

  // A hero whose medical skill 100 makes a group value of 50; full hit points, so no patient.
  engine::Dictionary medic() {
    const engine::String uid = army().hero_data_dic.keys()[1].as_string();
    // The edits go into the hero's record first, and hero_item then builds the team entry for the
    // same uid.
    engine::Dictionary hero = hero_record(uid.c_str());
    hero["skill_medical"] = 100;
    hero["hp"] = -1;
    hero["living_status"] = UnitConstant::LIVING_STATUS_ENUM::LIVING;
    return hero_item(uid.c_str(), true);
  }
};

TEST_F(CureTest, BaseShareByStatus) {
  ASSERT_EQ(UnitAttributeValuesUtils::get_hp_max_by_json(patient(100)), 480);
  struct Case {
    Status status;
    int64_t low, high;
  };
  for (const Case& c : {Case{Status::WALK, 0, 1}, Case{Status::REST, 1, 5}}) {
    engine::Array team_data{patient(100)};
    DrivenArmy& team = add_team(team_data, c.status);
    int64_t least = 1000, most = -1;
    for (int tick = 0; tick < 200; ++tick) {
      // Without this reset the gains would add up: 200 ticks of about 3 hp make 600, so the
      // soldier would reach 480 and later gains would read as 0. The least and greatest gain are
      // compared exactly, which is why so many ticks are needed to meet both ends of 1 to 5.
      team_data[0].as_dictionary()["hp"] = 100;
      team._on_CureTimer_timeout();
      least = std::min(least, hp_of(team_data, 0) - 100);
      most = std::max(most, hp_of(team_data, 0) - 100);
    }
    EXPECT_EQ(least, c.low) << c.status;
    EXPECT_EQ(most, c.high) << c.status;
  }
}

TEST_F(CureTest, WhoIsHealed) {
  engine::Dictionary dead = patient(0);
  dead["living_status"] = UnitConstant::LIVING_STATUS_ENUM::DEATH;
  // One below the maximum: the smallest gain at rest, 1, just reaches 480, and a gain of 2 to 5
  // has to be cut.
  engine::Dictionary near_full = patient(479);
  engine::Array team_data{patient(0), dead, near_full, patient(-1)};
  DrivenArmy& team = add_team(team_data);
  team._on_CureTimer_timeout();
  EXPECT_GT(hp_of(team_data, 0), 0) << "a living unit at 0 hp is a patient";
  EXPECT_EQ(hp_of(team_data, 1), 0) << "the dead are never healed";
  EXPECT_EQ(hp_of(team_data, 2), 480) << "capped at the maximum, kept as a number";
  EXPECT_EQ(hp_of(team_data, 3), -1);
}

TEST_F(CureTest, MedicalShareReachesTwentyPatientsAndShrinksWithThem) {
  struct Case {
    int patients;
    // Per patient at rest: base 1..5 hp plus the medical share's spread of 480 × y × 3 %.
    int64_t low, high;
  };
  // y = 50 × 0.1 × (30 − m) / 30: 29/30 of 5 for one patient, 10/30 of 5 for twenty.
  for (const Case& c : {Case{1, 1 + 34, 5 + 104}, Case{20, 1 + 12, 5 + 36}, Case{21, 1 + 12, 5 + 36}}) {
    // One patient gives y = 4.83 and 480 × y × 3 % = 69.6; the bounds 34 and 104 are 0.5 and 1.5
    // times that, truncated. Twenty give y = 1.67 and 24, hence 12 and 36. The row for 21 has the
    // same bounds, so m stops at 20. The medic sits at index 0 and the patients start at 1.
    engine::Array team_data{medic()};
    for (int i = 0; i < c.patients; ++i) team_data.append(patient(100));
    DrivenArmy& team = add_team(team_data);
    ASSERT_EQ(team.group_skill_bean.group_skill_medical, 50);
    team._on_CureTimer_timeout();
    for (int i = 1; i <= std::min(c.patients, 20); ++i) {
      EXPECT_GE(hp_of(team_data, i) - 100, c.low) << c.patients << " patients, #" << i;
      EXPECT_LE(hp_of(team_data, i) - 100, c.high) << c.patients << " patients, #" << i;
    }
    if (c.patients == 21) {
      EXPECT_LE(hp_of(team_data, 21) - 100, 5) << "the 21st gets the base share only";
    }
    team.queue_free();
  }
}

TEST_F(CureTest, InjuriesHealBackToLiving) {
  engine::Dictionary injured = patient(50);
  injured["living_status"] = UnitConstant::LIVING_STATUS_ENUM::SERIOUS_INJURY;
  injured["injury_value"] = 10;
  // A deep copy, so that the two injured units don't share one record.
  engine::Dictionary deep = injured.duplicate(true);
  deep["injury_value"] = 900;
  engine::Array team_data{injured, deep};
  DrivenArmy& team = add_team(team_data);
  team._on_CureTimer_timeout();
  EXPECT_EQ(injured.get("living_status"), engine::Variant(UnitConstant::LIVING_STATUS_ENUM::LIVING));
  EXPECT_EQ(injured.get("injury_value").as_float(), 0.0);
  EXPECT_EQ(injured.get("hp"), engine::Variant(50)) << "healed as a patient from the next tick on";
  // One tick takes 12 to 36 points off an injury. The 10 is used up and stops at 0.0, which turns
  // the unit back to LIVING; the 900 still has 864 to 888 left.
  const double left = deep.get("injury_value").as_float();
  EXPECT_GE(left, 900 - 36);
  EXPECT_LE(left, 900 - 12);
}

TEST_F(CureTest, NothingHealsOutsideWalkAndRest) {
  engine::Array team_data{patient(100)};
  DrivenArmy& team = add_team(team_data);
  // The team is at REST, where a tick would otherwise give 1 to 5 hp, so here it is the location
  // that holds healing back. The check at the end covers both ticks, since a gain in either would
  // show.
  team.enter_location();
  team._on_CureTimer_timeout();
  team._change_action_status(Status::BATTLE);
  team._on_CureTimer_timeout();
  EXPECT_EQ(hp_of(team_data, 0), 100);
}

TEST_F(CureTest, LearningAtRestIsThreeTimesWalking) {
  std::vector<double> progress;
  player_team().cure_ticked.connect([&progress](WSTeamUnit*, WSTeamUnit::CureReport report) {
    progress.push_back(report.learn_progress);
  });
  world_->button_control_biology_stop(false);
  step(1.0);
  // The first report was made at rest and the second is made on the way. The target is far off, so
  // the team is still walking when that tick comes.
  player_team().set_walk_target({5000, 1950});
  step(1.0);
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_GT(progress[1], 0.0);
  EXPECT_NEAR(progress[0], 3.0 * progress[1], 1e-9);
}

}  // namespace
}  // namespace sandtable
