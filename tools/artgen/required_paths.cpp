/*
 * Collects the picture and sound paths the game reads and compares them with what the registry's
 * jobs write. The add_ functions each walk one source, such as catalogues, constants or built
 * scenes, and feed a PathSet that normalizes and merges the paths. unwritten_paths then looks up
 * each one by its path without extension and its kind, and report_unwritten_paths prints the
 * outcome. Because the walk calls the game's own path rules, a changed rule shows up here without
 * a second list to edit. Building the scenes loads their pictures, so the resource root must be
 * set first.
 */
#include "tools/artgen/required_paths.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string_view>

#include "engine/audio/audio_stream.h"
#include "engine/platform/resource_files.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_library.h"
#include "game/battle/unit/side_mark.h"
#include "game/equipment/weapon_utils.h"
#include "game/start_up_preparation.h"
#include "game/state/global_sound.h"
#include "game/state/sound_constants.h"
#include "game/state/unit_constant.h"
#include "game/ui/mouse_click.h"
#include "game/unit/create_character_data.h"
#include "game/unit/skill_constants.h"
#include "game/unit/unit_utils.h"
#include "tools/artgen/catalogue_walk.h"

namespace artgen {

namespace {

using sandtable::UnitConstant::ARMS_TYPE_ENUM::CAVALRY;
using sandtable::UnitConstant::ARMS_TYPE_ENUM::INFANTRY;
namespace WeaponUtils = sandtable::WeaponUtils;

// Pictures that screens still to be built are given by name (the scene index and the world
// issue): they join the walk here until their scenes name them in code.
constexpr std::array<std::string_view, 33> kNamedForComingScreens{
    "resource/bs/unit/unit_selected_effect.png",
    "resource/bs/unit/unit_horse_selected_effect.png",
    "resource/bs/unit/hero_selected_effect.png",
    "resource/bs/unit/hero_horse_selected_effect.png",
    "resource/bs/unit/unit_shadow_teammate.png",
    "resource/bs/unit/unit_shadow_enemy.png",
    "resource/bs/unit/die_blood_animation_0.png",
    "resource/bs/unit/die_blood_animation_1.png",
    "resource/bs/unit/die_blood_animation_2.png",
    "resource/bs/interface/button/need_worker_icon.png",
    "resource/bs/interface/button/no_need_worker_icon.png",
    "resource/bs/interface/button/allow_kite_icon_small.png",
    "resource/bs/interface/button/forbid_kite_icon_small.png",
    "resource/bs/boat/boat_count_background_enemy.png",
    "resource/ws/icon/run_icon.png",
    "resource/ws/icon/stop_icon.png",
    "resource/ws/icon/team_rest_icon.png",
    "resource/ws/icon/team_battle_icon.png",
    "resource/ws/icon/build_num_active.png",
    "resource/ws/icon/build_num_used.png",
    "resource/ws/icon/hero_allow_upgrade_icon.png",
    "resource/ws/icon/line2d_texture.png",
    "resource/ws/icon/cm_ stuff_icon.png",
    "resource/ws/icon/unit_count_icon.png",
    "resource/ws/buildAnnex/cow_build_0001.png",
    "resource/ws/buildAnnex/windmill_0001.png",
    "resource/background/cloud/cloud_1.png",
    "resource/background/cloud/cloud_2.png",
    "resource/background/cloud/cloud_1_shade.png",
    "resource/background/cloud/cloud_2_shade.png",
    "resource/ws/team/select_effect.png",
    "resource/ws/team/check_effect.png",
    "resource/ws/location/selected_effect.png",
};

// Added by name like the list above. The array size is part of the type, so a new entry needs the
// count raised; a count left too high would add empty entries without a compile error.
constexpr std::array<std::string_view, 5> kNamedLocationPictures{
    "resource/ws/location/castle.png", "resource/ws/location/city.png", "resource/ws/location/village.png",
    "resource/ws/location/wharf.png", "resource/ws/location/light.png",
};

// The world map is read as 8 by 8 tiles.
constexpr int kWorldMapTiles = 8;

// Slot names as get_equipment_default_icon takes them; each one adds that slot's default icon to
// the required paths.
constexpr std::array<std::string_view, 9> kSlotNames{"weapon1", "weapon2", "weapon3", "armour",  "helmet",
                                                     "horse_armour", "horse", "shoes", "treasure"};

// Gathers paths from all the walks, which overlap freely: the set keeps one entry for each pair of
// path and kind.
class PathSet {
 public:
  void add(const std::string& path, AssetKind kind) {
    // Normalizing before the insert lets different spellings of one path merge, and a path that
    // normalizes to nothing is dropped.
    const std::string clean = engine::Resources::normalize_path(path);
    if (!clean.empty()) paths_.insert({clean, kind});
  }
  // The set orders by path first and kind second, so the result comes out sorted and the report
  // reads the same from run to run.
  std::vector<RequiredPath> take() const {
    std::vector<RequiredPath> out;
    for (const auto& [path, kind] : paths_) out.push_back({path, kind});
    return out;
  }

 private:
  std::set<std::pair<std::string, AssetKind>> paths_;
};

// Asks the game's path functions for each catalogue item instead of joining folder names here.
// Which questions are asked depends on the row and on the item's kind.
void add_catalogue_paths(PathSet& paths) {
  for (const CatalogueRow& item : catalogue_rows()) {
    // The texture rule gets the item's resolved record, while the test below looks at the raw row,
    // so only items whose own row has a texture path get the foot and mounted sheets.
    const engine::Dictionary resolved = WeaponUtils::get_weapon_json_by_uid(item.uid);
    if (item.row.has("texture_path")) {
      // A horse's foot sheet fills the hidden horse layer of a rider set up on foot.
      paths.add(WeaponUtils::get_texture_path(resolved, INFANTRY), AssetKind::PICTURE);
      paths.add(WeaponUtils::get_texture_path(resolved, CAVALRY), AssetKind::PICTURE);
    }
    // The surface picture is asked for every item, from a dictionary that holds nothing but the
    // uid.
    paths.add(WeaponUtils::get_surface_pic_path(engine::Dictionary{{"uid", item.uid}}), AssetKind::PICTURE);
    paths.add(item.row.get("throw_texture_path", "").as_string(), AssetKind::PICTURE);
    // Hand weapons and shields both have a type picture; shields go on to add their foot and
    // mounted b_shield textures below.
    if (is_hand_weapon_kind(item.kind) || is_shield_kind(item.kind)) {
      paths.add(WeaponUtils::get_weapon_type_pic_path(item.uid), AssetKind::PICTURE);
    }
    if (is_shield_kind(item.kind)) {
      paths.add(WeaponUtils::get_b_shield_texture_path(item.uid, INFANTRY), AssetKind::PICTURE);
      paths.add(WeaponUtils::get_b_shield_texture_path(item.uid, CAVALRY), AssetKind::PICTURE);
    }
  }
  for (const std::string_view slot : kSlotNames) {
    paths.add(WeaponUtils::get_equipment_default_icon(slot), AssetKind::PICTURE);
  }
}

// Adds the pictures that unit rules choose: blood effects for each listed injury level on foot and
// mounted, skill icons and the logos of the story backgrounds.
void add_unit_rule_paths(PathSet& paths) {
  using Injury = sandtable::UnitConstant::INJURY_LEVEL_ENUM::Value;
  for (const Injury level : {Injury::MINOR_INJURY, Injury::MIDDLE_INJURY, Injury::SERIOUS_INJURY}) {
    for (const bool cavalry : {false, true}) {
      // The serious wound picks one of its pictures at random: draw until both have come.
      for (int draw = 0; draw < 64; ++draw) {
        // Repeats cost nothing in the set. If two pictures are equally likely, the chance that 64
        // draws miss one of them is 2 in 2^64, so the check gives the same result on practically
        // every run.
        paths.add(sandtable::UnitUtils::get_blood_effect_pic_path(level, cavalry), AssetKind::PICTURE);
      }
    }
  }
  for (const engine::DictionaryEntry& skill : sandtable::SkillConstants::SKILL_INFO_DIC()) {
    paths.add(skill.value.as_dictionary().get("icon_path", "").as_string(), AssetKind::PICTURE);
  }
  for (const engine::DictionaryEntry& story : sandtable::CreateCharacterData::INIT_STORY_BACKGROUND_CHOOSE_JSON()) {
    paths.add(story.value.as_dictionary().get("logo_path", "").as_string(), AssetKind::PICTURE);
  }
}

void add_side_mark_paths(PathSet& paths) {
  paths.add(sandtable::SideMark::FOOT_PATH, AssetKind::PICTURE);
  paths.add(sandtable::SideMark::MOUNTED_PATH, AssetKind::PICTURE);
}

void add_sound_constant_paths(PathSet& paths) {
  // Each entry of the dictionary holds an array of paths, and all of them are required, since any
  // one may be played.
  for (const engine::DictionaryEntry& pool : sandtable::SoundConstants::SFX_STREAM_PATH_DIC()) {
    for (const engine::Variant& path : pool.value.as_array()) paths.add(path.as_string(), AssetKind::SOUND);
  }
  paths.add(sandtable::GlobalSound::START_GAME_SOUND_PATH, AssetKind::SOUND);
  paths.add(sandtable::GlobalSound::BUTTON_CLICK_SOUND_PATH, AssetKind::SOUND);
  paths.add(sandtable::MouseClick::LEFT_CLICK_SOUND_PATH, AssetKind::SOUND);
  paths.add(sandtable::MouseClick::RIGHT_CLICK_SOUND_PATH, AssetKind::SOUND);
  paths.add(std::string(sandtable::SoundConstants::RAIN_SOUND_PATH), AssetKind::SOUND);
}

// Builds every scene once and keeps what its nodes asked the caches for.
void add_scene_paths(PathSet& paths) {
  // Registration must come before the loop, which goes through the library's registered paths.
  sandtable::StartUpPreparation::register_scenes();
  // The built scene is not kept. What matters is the side effect: the texture cache and the audio
  // streams record the paths asked for while it is built.
  for (const std::string& scene : engine::SceneLibrary::instance().paths()) engine::instance_scene(scene);
  // Read only after the last scene is built, so that the record covers all of them.
  for (const std::string& path : engine::TextureCache::instance().requested_paths()) {
    paths.add(path, AssetKind::PICTURE);
  }
  for (const std::string& path : engine::requested_audio_stream_paths()) paths.add(path, AssetKind::SOUND);
}

// Cuts at the last dot, but only when that dot lies in the file name: "a/b.png" gives "a/b", while
// "a.b/c" stays whole because its dot comes before the slash.
std::string without_extension(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

}  // namespace

// The order of the walks doesn't affect the result, as the set sorts and merges. A new source of
// paths needs its own call here, or the check can't notice its missing files.
std::vector<RequiredPath> required_paths() {
  PathSet paths;
  add_catalogue_paths(paths);
  add_unit_rule_paths(paths);
  add_side_mark_paths(paths);
  add_sound_constant_paths(paths);
  add_scene_paths(paths);
  for (const std::string_view path : kNamedForComingScreens) paths.add(std::string(path), AssetKind::PICTURE);
  for (const std::string_view path : kNamedLocationPictures) paths.add(std::string(path), AssetKind::PICTURE);
  // Gives 64 names, from world_map_0_0.png to world_map_7_7.png, with the column before the row.
  for (int col = 0; col < kWorldMapTiles; ++col) {
    for (int row = 0; row < kWorldMapTiles; ++row) {
      paths.add("resource/ws/map/world_map_" + std::to_string(col) + "_" + std::to_string(row) + ".png",
                AssetKind::PICTURE);
    }
  }
  // The blank picture stands for every empty path.
  paths.add("resource/system/empty.png", AssetKind::PICTURE);
  return paths.take();
}

// Keeps the order of the required list. The job paths are compared as they stand, without
// normalizing, so a job must name its file in the normalized form.
std::vector<RequiredPath> unwritten_paths(const JobRegistry& registry, const std::vector<RequiredPath>& required) {
  std::set<std::pair<std::string, AssetKind>> written;
  // The kind is part of the key: a sound job for "a/b.ogg" covers the sound "a/b.wav", but never a
  // picture "a/b.png".
  for (const Job& job : registry.jobs()) written.insert({without_extension(job.path), job.kind});
  std::vector<RequiredPath> missing;
  for (const RequiredPath& path : required) {
    if (!written.contains({without_extension(path.path), path.kind})) missing.push_back(path);
  }
  return missing;
}

// Walks the game afresh on each call, which builds every scene. The counts come first, by kind,
// then the missing paths of both kinds in one sorted list; main turns the result into the exit
// code.
bool report_unwritten_paths(const JobRegistry& registry, std::ostream& out) {
  const std::vector<RequiredPath> required = required_paths();
  const std::vector<RequiredPath> missing = unwritten_paths(registry, required);
  for (const AssetKind kind : {AssetKind::PICTURE, AssetKind::SOUND}) {
    const auto count = [kind](const std::vector<RequiredPath>& list) {
      return std::count_if(list.begin(), list.end(), [kind](const RequiredPath& p) { return p.kind == kind; });
    };
    out << (kind == AssetKind::PICTURE ? "pictures" : "sounds") << ": " << count(required) << " read by the game, "
        << count(missing) << " not written\n";
  }
  for (const RequiredPath& path : missing) out << "  not written: " << path.path << "\n";
  return missing.empty();
}

}  // namespace artgen
