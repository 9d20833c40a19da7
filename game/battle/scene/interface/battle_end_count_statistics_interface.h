#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/battle/scene/battle_screens.h"
#include "game/state/scene_door.h"
#include "game/state/unit_constant.h"
#include "game/unit/unit_attribute_values_utils.h"

namespace engine {
class Label;
class VBoxContainer;
}  // namespace engine

namespace sandtable {

// One row of the end page: a kind of unit (or one hero), its status and how many.
class StatisticsSoldierInterface : public engine::Control {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/interface/StatisticsSoldierInterface";
  static constexpr engine::Vector2 SIZE{136.0, 56.0};

  StatisticsSoldierInterface();
  std::string get_class() const override { return "StatisticsSoldierInterface"; }

  void init_data(const UnitAttributeValues& values, int64_t count = 1,
                 UnitConstant::LIVING_STATUS_ENUM::Value living_status = UnitConstant::LIVING_STATUS_ENUM::DEATH);

 private:
  Screen<UnitPortrait> tag_avatar_node;
  engine::Label* name_node = nullptr;
  engine::Label* count_area_node = nullptr;
  engine::Label* count_node = nullptr;
};

// A team's card on the end page: its name, its seriously injured and its dead, grouped by
// kind.
class BattleEndCountStatisticsInterface : public engine::Control {
 public:
  static constexpr const char* SCENE_PATH = "tscn/bs/interface/BattleEndCountStatisticsInterface";
  static constexpr double WIDTH = 280.0;
  static constexpr double BASE_HEIGHT = 92.0;
  static constexpr double ROW_HEIGHT = 60.0;

  enum class LIST_BOX_FLAG_ENUM { LEFT, RIGHT };

  BattleEndCountStatisticsInterface();
  std::string get_class() const override { return "BattleEndCountStatisticsInterface"; }

  void init_data(const std::vector<UnitAttributeValuesUtils::ValuesPtr>& left_values_list,
                 const std::vector<UnitAttributeValuesUtils::ValuesPtr>& right_values_list,
                 const engine::String& team_name);
  // The name followed by 部队.
  void update_team_name(const engine::String& team_name);

 private:
  void fill_list(LIST_BOX_FLAG_ENUM flag, const std::vector<UnitAttributeValuesUtils::ValuesPtr>& values_list);

  engine::Label* team_name_node = nullptr;
  engine::Label* serious_injury_count_node = nullptr;
  engine::Label* death_count_node = nullptr;
  engine::VBoxContainer* serious_injury_list_node = nullptr;
  engine::VBoxContainer* death_list_node = nullptr;
};

}  // namespace sandtable
