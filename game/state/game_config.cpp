/*
 * Builds the slogan array on the first call and returns a reference to that same array from then
 * on, so callers share one list instead of copying it.
 */
#include "game/state/game_config.h"

namespace sandtable::GameConfig {

const engine::Array& HOME_PAGE_SLOGAN_LIST() {
  static const engine::Array slogans{
      "好好学习",
      "祝你2023事事顺利",
      "向前看",
      "多做有价值的事",
      "多关注需要做的事",
      "不需要太在乎别人对你的看法",
      "强大自己",
      "心可以碎, 手不能停, 崩溃中继续前行",
      "这是柯维KOVRE开发的游戏",
      "可以在游戏说明里查看版本更新日志",
      "战斗时支持控制时间慢速",
      "支持战前编队",
      "森林地形减速",
      "实装了下雨天",
      "实装了夜晚",
      "战役模式也能拥有自己的英雄了",
      "战役模式可以刷装备了",
      "英雄可以升级了",
      "想刷新敌方部队? 得消耗斐隆",
  };
  return slogans;
}

}  // namespace sandtable::GameConfig
