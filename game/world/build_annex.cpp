/*
 * Shows one annex building from construction to its finished star level. The build animation
 * drives the work: its timed calls report progress to the location and finally finish the
 * building, which frees the hero assigned to it. Pausing world time freezes that animation and
 * with it the whole construction. A building deleted midway frees its hero too.
 */
#include "game/world/build_annex.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_player.h"
#include "engine/core/class_db.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_library.h"
#include "game/state/common_utils.h"
#include "game/state/global_common_data.h"
#include "game/state/global_data_utils.h"
#include "game/world/build_utils.h"
#include "game/world/global_common_data_utils.h"
#include "game/world/location_utils.h"

namespace sandtable {

namespace {

constexpr const char* kBuildAnimation = "build";
constexpr const char* kStarAnimationPrefix = "build_animation_star_";
constexpr const char* kClockTexture = "resource/ws/buildAnnex/build_clock.png";
constexpr int64_t kProgressSteps = 10;
constexpr double kStarAnimationSeconds = 0.6;
const engine::Color kBuildingTint(0.55, 0.55, 0.6, 0.85);

// Progress every tenth of the build, completion at its end.
std::shared_ptr<engine::Animation> build_animation() {
  engine::AnimationBuilder builder(BuildAnnex::BUILD_SECONDS);
  for (int64_t step = 1; step <= kProgressSteps; ++step) {
    const double time = BuildAnnex::BUILD_SECONDS * static_cast<double>(step) / static_cast<double>(kProgressSteps);
    // The multiplication comes first, so the integer division yields 10, 20 and so on up to 100.
    builder.call(".", time, "_update_build_progress", engine::Array{step * 100 / kProgressSteps});
  }
  builder.call(".", BuildAnnex::BUILD_SECONDS, "_build_finish");
  return builder.build();
}

// A higher star swells the finished building a little more.
std::shared_ptr<engine::Animation> star_animation(int64_t star) {
  // Star 1 swells to 1.04 and star 3 to 1.12; halfway through it starts shrinking back to normal
  // size.
  const double swell = 1.0 + 0.04 * static_cast<double>(star);
  return engine::AnimationBuilder(kStarAnimationSeconds)
      .property("Annex", "scale",
                {{0.0, engine::Vector2(1, 1)},
                 {kStarAnimationSeconds / 2.0, engine::Vector2(swell, swell)},
                 {kStarAnimationSeconds, engine::Vector2(1, 1)}})
      .build();
}

}  // namespace

// The build animation calls its methods by name, so the names bound here must match the strings
// used in build_animation.
void BuildAnnex::register_scene() {
  engine::ClassDB& db = engine::ClassDB::instance();
  db.add_method("_update_build_progress", &BuildAnnex::_update_build_progress);
  db.add_method("_build_finish", &BuildAnnex::_build_finish);
  engine::SceneLibrary::instance().register_scene(SCENE_PATH, [] { return std::make_unique<BuildAnnex>(); });
}

BuildAnnex::BuildAnnex() : Node2D("BuildAnnex") {
  annex_node = create_child<engine::Sprite>();
  annex_node->set_name("Annex");
  // The sheet has one row for each star level.
  annex_node->set_vframes(static_cast<int>(BuildConstants::STAR_MAX));
  annex_node->set_hframes(BuildConstants::ANNEX_SHEET_COLUMNS);
  build_clock_node = create_child<engine::Sprite>();
  build_clock_node->set_name("BuildClock");
  CommonUtils::update_texture(*build_clock_node, kClockTexture);
  animation_player_node = create_child<engine::AnimationPlayer>();
  animation_player_node->add_animation(kBuildAnimation, build_animation());
  // One animation per star is prepared under a numbered name, which _build_finish puts together
  // again from the star.
  for (int64_t s = 1; s <= BuildConstants::STAR_MAX; ++s) {
    animation_player_node->add_animation(kStarAnimationPrefix + std::to_string(s), star_animation(s));
  }
}

void BuildAnnex::init_data(const engine::String& location, int64_t index,
                           BuildConstants::BUILDING_TYPE_ENUM::Value build_type, const engine::String& hero_uid,
                           int64_t build_star, std::optional<Orientation> facing) {
  const engine::Dictionary build_json = BuildUtils::get_build_json(build_type);
  CommonUtils::update_texture(*annex_node, build_json.get("texture_path").as_string());
  // A given facing is kept, as when a known building must look the same again; otherwise a coin
  // toss picks the side.
  orientation = facing ? *facing
                       : (CommonUtils::probability_true02(0.5) ? BuildConstants::ANNEX_ORIENTATION_ENUM::LEFT
                                                                : BuildConstants::ANNEX_ORIENTATION_ENUM::RIGHT);
  annex_node->set_flip_h(orientation == BuildConstants::ANNEX_ORIENTATION_ENUM::LEFT);
  // The clamp keeps the frame within the sheet and makes sure that an animation exists for the
  // star.
  star = std::clamp<int64_t>(build_star, 1, BuildConstants::STAR_MAX);
  // Selects the first column of the star's row: with 4 columns, star 3 would start at frame 8.
  annex_node->set_frame(static_cast<int>(star - 1) * BuildConstants::ANNEX_SHEET_COLUMNS);
  location_name = location;
  position_index = index;
  task_hero_uid = hero_uid;
  // The clock is lifted by the building's own click_y_up, or sits at the origin when none is
  // given.
  build_clock_node->set_position({0.0, -static_cast<double>(build_json.get("click_y_up", 0).as_int())});
  build_clock_node->set_visible(true);
  annex_node->set_modulate(kBuildingTint);
  animation_player_node->play(kBuildAnimation);
  GlobalCommonDataUtils::connect_biology_stop_update_sign(*this);
  // The subscription reports later changes, so the present state is applied by hand; otherwise an
  // annex placed during a pause would start building. It must follow play, because biology_stop
  // acts only while the build animation is assigned.
  biology_stop(GlobalCommonData::instance().is_biology_stop());
}

void BuildAnnex::biology_stop(bool stop) {
  // The build clock runs only while world time runs.
  if (animation_player_node->get_assigned_animation() == kBuildAnimation) animation_player_node->set_speed_scale(stop ? 0.0 : 1.0);
}

void BuildAnnex::_update_build_progress(int64_t percent) {
  LocationUtils::update_build_progress(location_name, position_index, percent);
}

void BuildAnnex::_build_finish() {
  build_clock_node->set_visible(false);
  annex_node->set_modulate(engine::Color(1, 1, 1, 1));
  // The star animation is not tied to world time, so it starts at normal speed.
  animation_player_node->set_speed_scale(1.0);
  animation_player_node->play(kStarAnimationPrefix + std::to_string(star));
  // The location learns of the finished status under the same name and index that the progress
  // reports used.
  LocationUtils::update_annex_build_status(location_name, position_index, BuildConstants::ANNEX_STATUS_ENUM::FINISH);
  free_task_hero();
}

void BuildAnnex::delete_build() {
  // After a finished build the hero uid is already empty, so this frees somebody only when work is
  // cut short.
  free_task_hero();
  queue_free();
}

void BuildAnnex::free_task_hero() {
  if (!task_hero_uid.empty()) GlobalDataUtils::update_hero_action_status(task_hero_uid, UnitConstant::HERO_ACTION_STATUS_ENUM::FREE);
  // Clearing the uid makes a second call do nothing; otherwise deleting a finished annex could
  // mark a hero free who has since taken another task.
  task_hero_uid = "";
}

}  // namespace sandtable
