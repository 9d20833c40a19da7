#pragma once

#include <string_view>

#include "game/unit/unit_sheet_layout.h"
#include "tools/artgen/canvas.h"

namespace artgen {

// What the main hand does in a frame; the weapon layer draws each kind of weapon for it.
enum class Grip {
  REST,     // carried: each weapon kind takes its own resting angle
  SWING,    // a one-hand or two-hand blow along `weapon_angle`
  THRUST,   // a pole or lance held level along `weapon_angle`
  AIM,      // a bow, crossbow or gun raised along `weapon_angle`
  THROWN,   // the missile has left the hand
};

// One skeleton pose in cell pixels, facing right. Every layer of a unit is drawn on the same
// pose for a frame, so the layers stack. "Front" is the weapon arm and near leg.
struct Pose {
  bool mounted = false;
  Point head;
  Point neck;
  Point hip;
  Point shoulder_front, elbow_front, hand_front;
  Point shoulder_back, elbow_back, hand_back;
  Point knee_front, foot_front;
  Point knee_back, foot_back;
  Grip grip = Grip::REST;
  double weapon_angle = 0.0;  // radians, 0 = forward (right), negative = up
  double string_pull = 0.0;   // how far a bow is drawn, 0 to 1
  // A fall: the whole figure turned about `fall_pivot` and moved by `fall_shift`.
  double fall_angle = 0.0;
  Point fall_pivot;
  Point fall_shift;
};

// The pose of a frame of an animation on a sheet (rider animations on MOUNTED).
Pose pose_for(sandtable::UnitSheetLayout::Sheet sheet, std::string_view animation, int frame, int frames);
// The horse's gait phase for a frame of its own animations: 0 standing, above 0 galloping.
struct HorsePose {
  double gait_phase = 0.0;  // 0 to 1 through a stride
  bool moving = false;
  double breath = 0.0;      // idle bob, -1 to 1
};
HorsePose horse_pose_for(std::string_view animation, int frame, int frames);

// Turns the context for a pose's fall, so a layer draws in the figure's own frame.
void apply_fall(cairo_t* cr, const Pose& pose);

}  // namespace artgen
