/*
 * Turns an animation name and frame number into a skeleton pose for a rider, a figure on foot or a
 * horse. The name is stripped of its suffixes and the frame becomes a time from 0 to 1, which an
 * action function turns into lean, hand positions, grip and weapon angle through eased keys or
 * sine waves. Each action builds an upright body first and places the arms after it, because
 * elbows and knees are solved from shoulders and hips that must already be set. Falls are stored
 * as a rotation and shift and are applied to the cairo context only at drawing time.
 */
#include "tools/artgen/unit_pose.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/shapes.h"

namespace artgen {

namespace {

using sandtable::UnitSheetLayout::FIGURE_CENTER_X;
using sandtable::UnitSheetLayout::FOOT_GROUND_Y;
using sandtable::UnitSheetLayout::MOUNTED_GROUND_Y;
using sandtable::UnitSheetLayout::Sheet;

// Bone lengths limit how far a hand or foot can get: just under 13.5 from the shoulder and 15 from
// the hip.
constexpr double kUpperArm = 7.0;
constexpr double kForearm = 6.5;
constexpr double kThigh = 7.5;
constexpr double kShin = 7.5;
constexpr double kTau = 2.0 * M_PI;

// The elbow or knee of a two-bone limb reaching from `root` toward `target`; `bend` +1 bends
// the joint clockwise of the line (elbows down and back), -1 the other way (knees forward).
Point solve_joint(Point root, Point& target, double upper, double lower, double bend) {
  // The target is an in-out argument: one beyond reach is pulled back along the same line, so the
  // stored hand or foot always meets the end of its limb. The 0.01 taken off the reach keeps the
  // triangle from collapsing to a line.
  double dx = target.x - root.x;
  double dy = target.y - root.y;
  double distance = std::hypot(dx, dy);
  const double reach = upper + lower - 0.01;
  if (distance > reach) {
    target = {root.x + dx / distance * reach, root.y + dy / distance * reach};
    dx = target.x - root.x;
    dy = target.y - root.y;
    distance = reach;
  }
  // The floor prevents a division by zero when root and target coincide.
  distance = std::max(distance, 0.5);
  // The law of cosines gives the distance along the line to the point beside the joint, and
  // Pythagoras the distance off it. With bones of 7.5 and a distance of 12 that is 144 / 24 = 6
  // along and the root of 56.25 - 36, or 4.5, to the side. The inner max stops rounding from
  // sending a negative number into the root.
  const double along = (upper * upper - lower * lower + distance * distance) / (2.0 * distance);
  const double height = std::sqrt(std::max(upper * upper - along * along, 0.0));
  const Point base{root.x + dx / distance * along, root.y + dy / distance * along};
  return {base.x - dy / distance * height * bend, base.y + dx / distance * height * bend};
}

// Needs both shoulders set. The hands are stored first because solving may shorten them, and
// whatever is drawn at a hand has to use the shortened position.
void place_arms(Pose& pose, Point front_hand, Point back_hand) {
  pose.hand_front = front_hand;
  pose.hand_back = back_hand;
  pose.elbow_front = solve_joint(pose.shoulder_front, pose.hand_front, kUpperArm, kForearm, -1.0);
  pose.elbow_back = solve_joint(pose.shoulder_back, pose.hand_back, kUpperArm, kForearm, -1.0);
}

// Needs the hip set; calling it again replaces the earlier legs, as the walk does.
void place_legs(Pose& pose, Point front_foot, Point back_foot) {
  pose.foot_front = front_foot;
  pose.foot_back = back_foot;
  pose.knee_front = solve_joint(pose.hip, pose.foot_front, kThigh, kShin, 1.0);
  pose.knee_back = solve_joint(pose.hip, pose.foot_back, kThigh, kShin, 1.0);
}

// Upright figure with its head in the avatar square; `rise` lifts the whole upper body.
Pose upright(bool mounted, double rise, double lean) {
  Pose pose;
  pose.mounted = mounted;
  const double x = FIGURE_CENTER_X;
  pose.hip = {x - lean * 0.3, (mounted ? 45.0 : 47.0) - rise};
  pose.neck = {x + lean, 34.0 - rise};
  pose.head = {x + lean * 1.3 + 0.5, 27.5 - rise};
  pose.shoulder_front = {pose.neck.x + 1.5, pose.neck.y + 2.5};
  pose.shoulder_back = {pose.neck.x - 1.5, pose.neck.y + 2.5};
  if (mounted) {
    // Astride: the near leg hangs along the horse's flank, the far one hidden behind it.
    place_legs(pose, {x + 2.0, pose.hip.y + 11.0 + rise}, {x + 1.0, pose.hip.y + 10.0 + rise});
  } else {
    place_legs(pose, {x + 2.5, FOOT_GROUND_Y}, {x - 2.5, FOOT_GROUND_Y});
  }
  return pose;
}

// Hands given relative to the neck follow the body's rise and lean without further work.
Point rel(const Pose& pose, double dx, double dy) { return {pose.neck.x + dx, pose.neck.y + dy}; }

// Starts and ends with zero speed, so motion slows into each key; times outside 0 to 1 are
// clamped.
double ease(double t) { return 0.5 - 0.5 * std::cos(M_PI * std::clamp(t, 0.0, 1.0)); }

// A value through keyed phases: (t0, v0), (t1, v1), ... eased between neighbours.
double keyed(double t, std::initializer_list<std::pair<double, double>> keys) {
  const auto* previous = keys.begin();
  for (const auto* key = keys.begin(); key != keys.end(); ++key) {
    if (t <= key->first) {
      if (key == keys.begin()) return key->second;
      const double span = key->first - previous->first;
      return previous->second + (key->second - previous->second) * ease((t - previous->first) / span);
    }
    previous = key;
  }
  return previous->second;
}

Pose idle(bool mounted, double t) {
  const double breath = std::sin(kTau * t) * 0.6;
  Pose pose = upright(mounted, breath, 0.0);
  place_arms(pose, rel(pose, 5.0, 12.0), rel(pose, -3.0, 11.5));
  return pose;
}

// A foot is lifted only while it travels forward, and the body is highest as the feet pass each
// other. Each hand swings against the leg on its side. A rider keeps the legs from the upright
// pose.
Pose walk(bool mounted, double t) {
  const double swing = std::sin(kTau * t);
  const double bob = std::abs(std::cos(kTau * t)) * 1.2;
  Pose pose = upright(mounted, bob, mounted ? 0.5 : 1.0);
  if (!mounted) {
    const double x = FIGURE_CENTER_X;
    const double lift_front = std::max(0.0, std::cos(kTau * t)) * 2.5;
    const double lift_back = std::max(0.0, -std::cos(kTau * t)) * 2.5;
    place_legs(pose, {x + 5.0 * swing, FOOT_GROUND_Y - lift_front}, {x - 5.0 * swing, FOOT_GROUND_Y - lift_back});
  }
  place_arms(pose, rel(pose, 4.0 - 2.5 * swing, 12.0), rel(pose, -2.0 + 2.5 * swing, 11.5));
  return pose;
}

Pose one_hand_blow(bool mounted, double t) {
  // Wind up over the shoulder, strike forward and down, recover.
  const double raise = keyed(t, {{0.0, 0.0}, {0.35, 1.0}, {0.5, -0.6}, {0.75, -0.4}, {1.0, 0.0}});
  Pose pose = upright(mounted, 0.0, raise < 0 ? -raise * 2.0 : -raise * 0.8);
  const double angle = -1.1 - raise * 1.3;
  // Both branches give (3, 12) at zero, so the hand does not jump when the sign changes. At the
  // top it is at (-1, -5) from the neck, at the strike's end at (11.4, 10.2).
  const Point hand = raise >= 0 ? rel(pose, 3.0 - 4.0 * raise, 12.0 - 17.0 * raise)
                                : rel(pose, 3.0 - 14.0 * raise, 12.0 + 3.0 * raise);
  place_arms(pose, hand, rel(pose, -3.0 - raise, 10.0));
  pose.grip = Grip::SWING;
  pose.weapon_angle = angle;
  return pose;
}

Pose two_hand_blow(bool mounted, double t) {
  const double raise = keyed(t, {{0.0, 0.0}, {0.4, 1.0}, {0.55, -0.7}, {0.8, -0.5}, {1.0, 0.0}});
  Pose pose = upright(mounted, 0.0, raise < 0 ? -raise * 3.0 : -raise * 1.5);
  const Point grip = raise >= 0 ? rel(pose, 2.0 - 4.0 * raise, 9.0 - 17.0 * raise)
                                : rel(pose, 2.0 - 13.0 * raise, 9.0 + 5.0 * raise);
  // The far hand is tied to the near one, so both stay on the same shaft.
  place_arms(pose, grip, shapes::offset(grip, -1.5, 1.5));
  pose.grip = Grip::SWING;
  pose.weapon_angle = -1.2 - raise * 1.5;
  return pose;
}

Pose pole_thrust(bool mounted, double t) {
  // Draws back, lunges, holds and returns: the near hand moves from 6 ahead of the neck to 3, then
  // to 11. The angle stays constant, so the weapon slides rather than swings.
  const double reach = keyed(t, {{0.0, 0.0}, {0.3, -0.6}, {0.45, 1.0}, {0.7, 0.8}, {1.0, 0.0}});
  Pose pose = upright(mounted, 0.0, reach * 1.5);
  const Point front = rel(pose, 6.0 + 5.0 * reach, 8.0);
  place_arms(pose, front, shapes::offset(front, -6.0, 1.0));
  pose.grip = Grip::THRUST;
  pose.weapon_angle = -0.08;
  return pose;
}

Pose bow_draw(bool mounted, double t) {
  // Raise, draw to the cheek, loose at 0.62 of the cycle, lower.
  const double raise = keyed(t, {{0.0, 0.0}, {0.2, 1.0}, {0.85, 1.0}, {1.0, 0.0}});
  // The drop from 1 to 0 within 0.03 of the cycle is the release, while the bow itself stays
  // raised until 0.85.
  const double pull = keyed(t, {{0.0, 0.0}, {0.2, 0.1}, {0.6, 1.0}, {0.63, 0.0}, {1.0, 0.0}});
  Pose pose = upright(mounted, 0.0, -0.5 * raise);
  const Point bow_hand = rel(pose, 5.0 + 6.0 * raise, 12.0 - 10.0 * raise);
  place_arms(pose, bow_hand, shapes::offset(bow_hand, -3.0 - 8.0 * pull, 0.5));
  pose.grip = Grip::AIM;
  pose.weapon_angle = -0.25 * raise;
  // The string and the far hand share one value, so they move together; at full draw the hand is
  // 11 behind the bow hand.
  pose.string_pull = pull;
  return pose;
}

Pose crossbow_shot(bool mounted, double t) {
  // The two zero keys hold the aim steady until 0.28, then the kick peaks at 0.35 and fades by
  // 0.6.
  const double recoil = keyed(t, {{0.0, 0.0}, {0.28, 0.0}, {0.35, 1.0}, {0.6, 0.0}, {1.0, 0.0}});
  Pose pose = upright(mounted, 0.0, -recoil);
  const Point front = rel(pose, 9.0 - 2.0 * recoil, 5.0 - 1.0 * recoil);
  place_arms(pose, front, shapes::offset(front, -6.0, 1.5));
  pose.grip = Grip::AIM;
  pose.weapon_angle = -0.05 - 0.25 * recoil;
  return pose;
}

Pose throw_cast(bool mounted, double t) {
  const double raise = keyed(t, {{0.0, 0.0}, {0.4, 1.0}, {0.5, -0.8}, {0.8, -0.3}, {1.0, 0.0}});
  Pose pose = upright(mounted, 0.0, raise < 0 ? -raise * 2.0 : -raise);
  const Point hand = raise >= 0 ? rel(pose, 2.0 - 6.0 * raise, 10.0 - 14.0 * raise)
                                : rel(pose, 2.0 - 12.0 * raise, 10.0 + 2.0 * raise);
  place_arms(pose, hand, rel(pose, 4.0 + 2.0 * raise, 8.0));
  // The weapon vanishes just after 0.45, when raise has fallen to 0.1 in the middle of the throw,
  // and is back in the hand from 0.9 for the next cycle.
  pose.grip = (t > 0.45 && t < 0.9) ? Grip::THROWN : Grip::SWING;
  pose.weapon_angle = -0.3 - 0.25 * raise;
  return pose;
}

// Lunge pushes the lean and the grip forward together; at 0 this is the plain riding pose with a
// bob.
Pose lance_couched(bool mounted, double t, double lunge) {
  const double bob = std::abs(std::cos(kTau * t)) * 1.0;
  Pose pose = upright(mounted, bob, 1.0 + lunge * 2.0);
  const Point grip = rel(pose, 4.0 + 4.0 * lunge, 7.0);
  place_arms(pose, grip, rel(pose, -2.0, 10.0));
  pose.grip = Grip::THRUST;
  pose.weapon_angle = 0.05;
  return pose;
}

// Both falls end lying on the back, head to the left: the corpse frame that "disappear" holds.
Pose fall(bool mounted, double t, int which) {
  Pose pose = idle(mounted, 0.0);
  if (which == 1) {
    // A stagger forward onto the knees before going over.
    const double knees = keyed(t, {{0.0, 0.0}, {0.35, 1.0}, {1.0, 1.0}});
    pose = upright(mounted, -4.0 * knees, 2.0 * knees);
    place_arms(pose, rel(pose, 6.0, 10.0), rel(pose, 2.0, 11.0));
  }
  const double fall_t = which == 1 ? keyed(t, {{0.0, 0.0}, {0.35, 0.0}, {1.0, 1.0}}) : ease(t);
  // Angle and shift share one progress value, so the body reaches the ground exactly as it
  // finishes turning.
  pose.fall_angle = -M_PI / 2.0 * fall_t;
  // Turned about the feet (the hips for a rider), then laid on the ground inside the cell.
  pose.fall_pivot = mounted ? pose.hip : Point{FIGURE_CENTER_X - 4.0, static_cast<double>(FOOT_GROUND_Y)};
  const double lying_y = (mounted ? MOUNTED_GROUND_Y : FOOT_GROUND_Y) - 5.0;
  pose.fall_shift = {(mounted ? 8.0 : 16.0) * fall_t, (lying_y - pose.fall_pivot.y) * fall_t};
  return pose;
}

// The order matters: a name ending in _move_horse loses both suffixes, one ending in _horse_move
// only the last. The size check keeps a name that is nothing but a suffix from becoming empty.
std::string base_action(std::string_view animation) {
  std::string name(animation);
  for (const std::string_view suffix : {std::string_view("_horse"), std::string_view("_move")}) {
    if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
  }
  return name;
}

}  // namespace

Pose pose_for(Sheet sheet, std::string_view animation, int frame, int frames) {
  const bool mounted = sheet == Sheet::MOUNTED;
  const std::string action = base_action(animation);
  const bool loops = action == "idle" || action == "walk" || action.starts_with("attack") || action == "lance_sprint";
  // A loop divides by the frame count so that its last frame does not repeat the first, while a
  // one-shot divides by one less so that it reaches its end. With 8 frames the last one is at
  // 0.875 or at 1. A single frame shows the end state and avoids dividing by zero.
  const double t = frames <= 1 ? 1.0 : static_cast<double>(frame) / (loops ? frames : frames - 1);
  if (action == "idle") return idle(mounted, t);
  if (action == "walk") return walk(mounted, t);
  if (action == "attack_one_hand") return one_hand_blow(mounted, t);
  if (action == "attack_th") return two_hand_blow(mounted, t);
  if (action == "attack_pole") return pole_thrust(mounted, t);
  if (action == "attack_bow") return bow_draw(mounted, t);
  if (action == "attack_crossbow") return crossbow_shot(mounted, t);
  if (action == "attack_oh_throw") return throw_cast(mounted, t);
  // Lance actions on foot fall back to walking or a one-handed blow.
  if (action == "lance_sprint") return mounted ? lance_couched(true, t, 0.0) : walk(false, t);
  if (action == "lance_sprint_finish_0002" || action == "lance_sprint_break") {
    return mounted ? lance_couched(true, t, keyed(t, {{0.0, 0.0}, {0.3, 1.0}, {1.0, 0.2}})) : one_hand_blow(false, t);
  }
  if (action == "lance_sprint_stop") return idle(mounted, 0.0);
  if (action == "die_0") return fall(mounted, t, 0);
  if (action == "die_1") return fall(mounted, t, 1);
  if (action == "disappear") return fall(mounted, 1.0, 0);
  // Unknown names give a still idle pose instead of an error.
  return idle(mounted, 0.0);
}

HorsePose horse_pose_for(std::string_view animation, int frame, int frames) {
  HorsePose pose;
  const double t = frames <= 0 ? 0.0 : static_cast<double>(frame) / frames;
  pose.moving = animation == "horse_move";
  if (pose.moving) {
    pose.gait_phase = t;
  } else {
    pose.breath = std::sin(kTau * t);
  }
  return pose;
}

// Cairo applies the last call to points first: the pivot moves to the origin, the figure turns,
// moves back and is then shifted. At a full fall a point 10 above the pivot ends 10 to its left
// before the shift. The context stays changed, so callers must save and restore it.
void apply_fall(cairo_t* cr, const Pose& pose) {
  if (pose.fall_angle == 0.0 && pose.fall_shift.x == 0.0 && pose.fall_shift.y == 0.0) return;
  cairo_translate(cr, pose.fall_shift.x, pose.fall_shift.y);
  cairo_translate(cr, pose.fall_pivot.x, pose.fall_pivot.y);
  cairo_rotate(cr, pose.fall_angle);
  cairo_translate(cr, -pose.fall_pivot.x, -pose.fall_pivot.y);
}

}  // namespace artgen
