#pragma once

#include <string_view>

// The kinds of a notice and the fixed notice texts; "#{0}", "#{1}" are filled in order.
namespace sandtable::MessageConstants {

namespace MESSAGE_TYPE_ENUM {
enum Value { SUCCESS, WARN };
}

inline constexpr std::string_view MESSAGE_MONEY_NOT_ENOUGH = "斐隆不足";
inline constexpr std::string_view MESSAGE_ARCHIVE_SUCCESS = "存档成功";
inline constexpr std::string_view MESSAGE_COVER_SUCCESS = "覆盖存档成功";
inline constexpr std::string_view MESSAGE_SOLDIER_UPGRADE_SUCCESS = "士兵升级成功";
inline constexpr std::string_view MESSAGE_POINT_NOT_ENOUGH = "剩余点数不足";
inline constexpr std::string_view MESSAGE_HANDLE_POINT_ERROR = "保存之后的属性无法减少";
inline constexpr std::string_view MESSAGE_SAVE_SUCCESS = "保存成功";
inline constexpr std::string_view SPECIAL_MESSAGE_HERO_UPGRADE = "#{0} 等级提升至 #{1}";
inline constexpr std::string_view NEED_CONFIG_MY_TEAM = "请先配置我方部队";
inline constexpr std::string_view CM_DATA_ARCHIVE_SUCCESS = "战役模式数据保存成功";
inline constexpr std::string_view START_GAME_MESSAGE1 = "这款游戏还在开发中";
inline constexpr std::string_view START_GAME_MESSAGE2 = "欢迎关注柯维KOVRE的视频频道";
inline constexpr std::string_view START_GAME_MESSAGE3 = "查看有趣的开发日志和最新的更新动态";
inline constexpr std::string_view MESSAGE_USER_SETTING_SAVE_SUCCESS = "用户设置保存成功";
inline constexpr std::string_view NO_HERO_EQUIP_FAILED = "当前没有英雄, 装备失败";
inline constexpr std::string_view NEED_HERO_NAME = "请输入英雄姓名";
inline constexpr std::string_view CREATE_HERO_FAILED_LIMIT = "创建英雄失败, 已达到英雄数量上限";
inline constexpr std::string_view MONEY_NOT_ENOUGH = "斐隆不足, 需要 #{0}, 剩余 #{1}";
inline constexpr std::string_view MONEY_COST = "消耗 #{0} 斐隆, 剩余 #{1}";

// Failures the player asked for and should know of: a save or load that did not happen.
inline constexpr std::string_view MESSAGE_ARCHIVE_FAILED = "存档失败";
inline constexpr std::string_view MESSAGE_LOAD_FAILED = "读档失败";
inline constexpr std::string_view MESSAGE_DELETE_ARCHIVE_FAILED = "删除存档失败";
inline constexpr std::string_view MESSAGE_USER_SETTING_SAVE_FAILED = "用户设置保存失败";
inline constexpr std::string_view CM_DATA_ARCHIVE_FAILED = "战役模式数据保存失败";
// A campaign, settings or control-group file that was refused is moved beside itself, so
// that the next write cannot replace what the player made: "#{0}" names the file's kind, "#{1}"
// where it is now.
inline constexpr std::string_view MESSAGE_FILE_DAMAGED_KEPT = "#{0}文件已损坏, 已另存为 #{1}";
// Posted instead of writing the campaign file while every level is unlocked for debugging.
inline constexpr std::string_view CM_DATA_ARCHIVE_NOT_NEEDED = "已解锁全部关卡, 不需要保存";

}  // namespace sandtable::MessageConstants
