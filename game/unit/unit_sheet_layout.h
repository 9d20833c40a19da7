#pragma once

#include <array>
#include <span>
#include <string_view>

// The frame sheets of a unit's picture layers: one grid of 64 px cells, the row and frames of
// every animation, and the method calls the animations make. The picture generator draws the
// sheets from this table and the battle unit builds its animations from it, so a sheet's
// layout is written once. Plain values only: the tool includes it without the engine.
namespace sandtable::UnitSheetLayout {

inline constexpr int CELL_SIZE = 64;
inline constexpr int COLUMNS = 10;
inline constexpr int FOOT_ROWS = 8;
inline constexpr int MOUNTED_ROWS = 11;

enum class Sheet { FOOT, MOUNTED };

constexpr int rows_of(Sheet sheet) { return sheet == Sheet::FOOT ? FOOT_ROWS : MOUNTED_ROWS; }
constexpr int sheet_width() { return COLUMNS * CELL_SIZE; }
constexpr int sheet_height(Sheet sheet) { return rows_of(sheet) * CELL_SIZE; }

// The tag avatar shows this square of frame 0 of every layer: the head and shoulders.
struct Square {
  int x;
  int y;
  int size;
};
inline constexpr Square AVATAR_SQUARE{21, 20, 24};

// Where the figure stands in a cell: the feet on foot, the hooves on the mounted grid. Both
// grids keep the head in the avatar square, so the rider sits where a man on foot stands and
// the horse is drawn below him; once the unit raises a rider's layers by its cavalry offset
// (-22 px), his hooves stand MOUNTED_GROUND_Y - 22 below the cell's top, which is where the
// ground of a mounted unit (its shadow, its ring) belongs.
inline constexpr int FIGURE_CENTER_X = 33;
inline constexpr int FOOT_GROUND_Y = 61;
inline constexpr int MOUNTED_GROUND_Y = 63;

struct SheetAnimation {
  std::string_view name;
  int row;
  int first_column;
  int frames;
  double length;  // seconds at playback speed 1
  bool loop;
};

// A method of the unit that an animation calls at a moment of its time line.
struct AnimationCall {
  std::string_view animation;
  double time;
  std::string_view method;
  std::string_view argument;  // "" for a call without one
};

// Infantry animations. The lance names exist on foot too (infantry cannot hold a lance, but
// a rider dismounted for a battle may still be asked for them): they reuse the walk, blow
// and idle rows.
inline constexpr std::array<SheetAnimation, 15> FOOT_ANIMATIONS{{
    {"idle", 0, 0, 6, 1.2, true},
    {"lance_sprint_stop", 0, 0, 4, 0.6, false},
    {"walk", 1, 0, 8, 0.8, true},
    {"lance_sprint", 1, 0, 8, 0.6, true},
    {"attack_one_hand", 2, 0, 6, 0.8, true},
    {"lance_sprint_finish_0002", 2, 0, 6, 0.6, false},
    {"lance_sprint_break", 2, 0, 6, 0.6, false},
    {"attack_th", 3, 0, 7, 1.0, true},
    {"attack_pole", 4, 0, 6, 0.9, true},
    {"attack_bow", 5, 0, 8, 1.2, true},
    {"attack_crossbow", 6, 0, 5, 1.0, true},
    {"attack_oh_throw", 6, 5, 5, 0.8, true},
    {"die_0", 7, 0, 5, 0.6, false},
    {"die_1", 7, 5, 5, 0.6, false},
    // The corpse: the last frame of both falls; the unit fades it out.
    {"disappear", 7, 4, 1, 1.0, false},
}};

// Rider animations on the mounted grid (rows 0 to 10).
inline constexpr std::array<SheetAnimation, 17> MOUNTED_ANIMATIONS{{
    {"idle_horse", 0, 0, 6, 1.2, true},
    {"lance_sprint_stop", 0, 6, 4, 0.6, false},
    {"walk_move_horse", 1, 0, 8, 0.8, true},
    {"attack_one_hand_horse", 2, 0, 6, 0.8, true},
    {"attack_th_horse", 3, 0, 7, 1.0, true},
    {"attack_pole_horse", 4, 0, 6, 0.9, true},
    {"attack_bow_horse", 5, 0, 8, 1.2, true},
    {"attack_crossbow_horse", 6, 0, 5, 1.0, true},
    {"attack_oh_throw_horse", 6, 5, 5, 0.8, true},
    {"lance_sprint_move_horse", 7, 0, 4, 0.5, true},
    {"lance_sprint_finish_0002_move_horse", 7, 4, 3, 0.5, false},
    {"lance_sprint_break_move_horse", 7, 7, 3, 0.5, false},
    {"die_0_horse", 8, 0, 5, 0.6, false},
    {"die_1_horse", 8, 5, 5, 0.6, false},
    {"die_0_move_horse", 9, 0, 5, 0.6, false},
    {"die_1_move_horse", 9, 5, 5, 0.6, false},
    {"disappear_horse", 10, 0, 1, 1.0, false},
}};

// The horse layer's own player, on the mounted grid.
inline constexpr std::array<SheetAnimation, 2> HORSE_ANIMATIONS{{
    {"horse_idle", 0, 0, 6, 1.2, true},
    {"horse_move", 1, 0, 8, 0.8, true},
}};

inline constexpr std::array<AnimationCall, 53> ANIMATION_CALLS{{
    {"attack_one_hand", 0.3, "play_sfx", "ATTACK"},
    {"attack_one_hand", 0.4, "_attack_melee", ""},
    {"attack_one_hand", 0.75, "_check_attack_condition_and_adjust", ""},
    {"attack_th", 0.45, "play_sfx", "ATTACK"},
    {"attack_th", 0.55, "_attack_melee", ""},
    {"attack_th", 0.95, "_check_attack_condition_and_adjust", ""},
    {"attack_pole", 0.1, "_check_prevent_lance_sprint", ""},
    {"attack_pole", 0.4, "play_sfx", "ATTACK"},
    {"attack_pole", 0.45, "_attack_melee", ""},
    {"attack_pole", 0.85, "_check_attack_condition_and_adjust", ""},
    {"attack_bow", 0.1, "play_sfx", "BOW_DRAW"},
    {"attack_bow", 0.75, "play_sfx", "ATTACK"},
    {"attack_bow", 0.75, "_attack_remote", ""},
    {"attack_bow", 1.15, "_check_attack_condition_and_adjust", ""},
    {"attack_crossbow", 0.3, "play_sfx", "ATTACK"},
    {"attack_crossbow", 0.3, "_attack_remote", ""},
    {"attack_crossbow", 0.95, "_check_attack_condition_and_adjust", ""},
    {"attack_oh_throw", 0.4, "_attack_remote", ""},
    {"attack_oh_throw", 0.75, "_check_attack_condition_and_adjust", ""},
    {"lance_sprint_finish_0002", 0.15, "_attack_lance", ""},
    {"lance_sprint_finish_0002", 0.6, "_lance_sprint_finish_horse", ""},
    {"lance_sprint_break", 0.15, "_attack_lance", ""},
    {"lance_sprint_break", 0.6, "_lance_sprint_finish_horse", ""},
    {"lance_sprint_stop", 0.6, "_lance_sprint_finish_horse", ""},
    {"die_0", 0.45, "play_sfx", "BODY_FALL"},
    {"die_1", 0.45, "play_sfx", "BODY_FALL"},
    {"attack_one_hand_horse", 0.3, "play_sfx", "ATTACK"},
    {"attack_one_hand_horse", 0.4, "_attack_melee", ""},
    {"attack_one_hand_horse", 0.75, "_check_attack_condition_and_adjust", ""},
    {"attack_th_horse", 0.45, "play_sfx", "ATTACK"},
    {"attack_th_horse", 0.55, "_attack_melee", ""},
    {"attack_th_horse", 0.95, "_check_attack_condition_and_adjust", ""},
    {"attack_pole_horse", 0.1, "_check_prevent_lance_sprint", ""},
    {"attack_pole_horse", 0.4, "play_sfx", "ATTACK"},
    {"attack_pole_horse", 0.45, "_attack_melee", ""},
    {"attack_pole_horse", 0.85, "_check_attack_condition_and_adjust", ""},
    {"attack_bow_horse", 0.1, "play_sfx", "BOW_DRAW"},
    {"attack_bow_horse", 0.75, "play_sfx", "ATTACK"},
    {"attack_bow_horse", 0.75, "_attack_remote", ""},
    {"attack_bow_horse", 1.15, "_check_attack_condition_and_adjust", ""},
    {"attack_crossbow_horse", 0.3, "play_sfx", "ATTACK"},
    {"attack_crossbow_horse", 0.3, "_attack_remote", ""},
    {"attack_crossbow_horse", 0.95, "_check_attack_condition_and_adjust", ""},
    {"attack_oh_throw_horse", 0.4, "_attack_remote", ""},
    {"attack_oh_throw_horse", 0.75, "_check_attack_condition_and_adjust", ""},
    {"lance_sprint_finish_0002_move_horse", 0.15, "_attack_lance", ""},
    {"lance_sprint_finish_0002_move_horse", 0.5, "_lance_sprint_finish_horse", ""},
    {"lance_sprint_break_move_horse", 0.15, "_attack_lance", ""},
    {"lance_sprint_break_move_horse", 0.5, "_lance_sprint_finish_horse", ""},
    {"die_0_horse", 0.45, "play_sfx", "BODY_FALL"},
    {"die_1_horse", 0.45, "play_sfx", "BODY_FALL"},
    {"die_0_move_horse", 0.45, "play_sfx", "BODY_FALL"},
    {"die_1_move_horse", 0.45, "play_sfx", "BODY_FALL"},
}};

// Where an animation moves the holder of the missiles stuck in the body: its position and
// turn in degrees at a moment, for a unit facing right. The falls on foot lay them down with
// the body (turned a quarter about a point 4 px behind the feet, then laid 16 px on and 5 px
// up, as the picture generator draws them).
struct AdherePose {
  std::string_view animation;
  double time;
  double x;
  double y;
  double degrees;
};

inline constexpr std::array<AdherePose, 6> ADHERE_POSES{{
    {"die_0", 0.2, 3.0, -2.5, -45.0},
    {"die_0", 0.4, 10.0, -7.0, -80.0},
    {"die_0", 0.6, 12.0, -9.0, -90.0},
    {"die_1", 0.35, 2.0, -3.0, -30.0},
    {"die_1", 0.5, 8.0, -6.0, -70.0},
    {"die_1", 0.6, 12.0, -9.0, -90.0},
}};

// The rider animations of a sheet; the horse layer's are HORSE_ANIMATIONS.
constexpr std::span<const SheetAnimation> animations_of(Sheet sheet) {
  if (sheet == Sheet::FOOT) return FOOT_ANIMATIONS;
  return MOUNTED_ANIMATIONS;
}

constexpr const SheetAnimation* find_animation(Sheet sheet, std::string_view name) {
  for (const SheetAnimation& animation : animations_of(sheet)) {
    if (animation.name == name) return &animation;
  }
  for (const SheetAnimation& animation : HORSE_ANIMATIONS) {
    if (sheet == Sheet::MOUNTED && animation.name == name) return &animation;
  }
  return nullptr;
}

// The cell index (row-major, as a frame grid counts) of a frame of an animation.
constexpr int cell_index(const SheetAnimation& animation, int frame) {
  return animation.row * COLUMNS + animation.first_column + frame;
}

}  // namespace sandtable::UnitSheetLayout
