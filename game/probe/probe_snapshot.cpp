/*
 * Turns the live scene tree and the global game data into JSON values, which the caller writes
 * out. The state of the game and the list of pressable controls come from walks over the shown
 * nodes, with points converted to window pixels by the given fit so that they match what is on
 * screen. The asset and scene reports ask the caches and the scene library instead. Nothing is
 * kept here between calls: what must build up over time lives in containers that the caller passes
 * in.
 */
#include "game/probe/probe_snapshot.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/platform/resource_files.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/node2d.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/option_button.h"
#include "engine/ui/range.h"
#include "game/battle/scene/battle_scene.h"
#include "game/battle/scene/input/formation_set_effect.h"
#include "game/battle/unit/bs_team_unit.h"
#include "game/menu/team_meet_dialog_menu.h"
#include "game/probe/shown_controls.h"
#include "game/state/common_constants.h"
#include "game/state/global_army_data.h"
#include "game/state/global_common_data.h"
#include "game/state/global_player_data.h"
#include "game/state/world_scene_node.h"
#include "game/ui/choice_widgets.h"
#include "game/ui/message_item.h"
#include "game/ui/switch_buttons.h"
#include "game/unit/unit_config.h"
#include "game/world/location.h"
#include "game/world/ws_team_unit.h"

namespace sandtable::ProbeSnapshot {

namespace {

using ShownControls::for_each_shown;
using ShownControls::takes_presses;
using ShownControls::visible_window_rect;

// The path under the root, as --press takes it.
std::string path_under_root(const engine::Node& node) {
  // Names are gathered from the node upwards and joined in reverse. The loop stops at the node
  // without a parent, so the root's own name is left out: Menu under Main under the root gives
  // "Main/Menu", and the root itself gives an empty path.
  std::vector<const std::string*> names;
  for (const engine::Node* at = &node; at && at->get_parent(); at = at->get_parent()) names.push_back(&at->get_name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

Json point_json(engine::Vector2 point) { return Json::array({point.x, point.y}); }

// A point of the item's own canvas space, in window pixels.
engine::Vector2 to_window(const engine::CanvasItem& item, engine::Vector2 point, const engine::ViewportFit& fit) {
  // The order matters: the canvas transform first takes the point into design space, which holds
  // any camera or layer offset, and the fit then scales it to the window.
  return fit.design_to_output().xform(item.get_canvas_transform().xform(point));
}

Json node_point(const engine::Node2D& node, const engine::ViewportFit& fit) {
  return point_json(to_window(node, node.get_global_position(), fit));
}

// Only buttons and line edits have their text reported; any other control gives an empty string.
std::string control_text(const engine::Control& control) {
  if (const auto* button = dynamic_cast<const engine::Button*>(&control)) return button->get_text();
  if (const auto* edit = dynamic_cast<const engine::LineEdit*>(&control)) return edit->get_text();
  return {};
}

// The first four keys are present for every control, the rest only for the kinds that have them.
// The tests are separate rather than a chain, since one control can match several.
Json control_json(const engine::Control& control, const engine::Rect2& rect) {
  Json entry{{"path", path_under_root(control)},
             {"class", control.get_class()},
             {"text", control_text(control)},
             {"rect", Json::array({rect.position.x, rect.position.y, rect.size.x, rect.size.y})}};
  if (control.has_focus()) entry["focused"] = true;
  if (const auto* button = dynamic_cast<const engine::BaseButton*>(&control)) {
    entry["disabled"] = button->is_disabled();
    // A plain button held down is pressed but not checked; only a toggle can be.
    entry["checked"] = button->is_toggle_mode() && button->is_pressed();
  }
  if (const auto* options = dynamic_cast<const engine::OptionButton*>(&control)) entry["selected"] = options->get_selected();
  // Shares the key "selected" with the option button above, though here it tells whether this one
  // item is chosen.
  if (const auto* choice = dynamic_cast<const ChooseButtonItem*>(&control)) entry["selected"] = choice->is_choose;
  // Comes after the BaseButton test on purpose: if both match, the widget's own is_true replaces
  // the engine's toggle state.
  if (const auto* toggle = dynamic_cast<const CheckButton*>(&control)) entry["checked"] = toggle->is_true;
  if (const auto* range = dynamic_cast<const engine::Range*>(&control)) entry["value"] = range->get_value();
  return entry;
}

// A screen: a control laid straight on a layer, or one that covers the whole picture (a page).
bool is_screen(const engine::Node& node) {
  const auto* control = dynamic_cast<const engine::Control*>(&node);
  // Controls that take presses are never screens, however large they are.
  if (!control || takes_presses(node)) return false;
  if (dynamic_cast<const engine::CanvasLayer*>(node.get_parent())) return true;
  const engine::Rect2 rect = control->get_global_rect();
  const engine::Vector2 design = engine::Display::get_design_size();
  // All four edges must reach the design area or go beyond it. With a design size of 800 by 600, a
  // control at (-10, 0) sized 820 by 600 covers it, while one at (1, 0) sized 800 by 600 does not.
  return rect.position.x <= 0.0 && rect.position.y <= 0.0 && rect.position.x + rect.size.x >= design.x &&
         rect.position.y + rect.size.y >= design.y;
}

const char* facing_name(UnitConstant::DIRECTION_ENUM::Value facing) {
  return facing == UnitConstant::DIRECTION_ENUM::LEFT ? "LEFT" : "RIGHT";
}

// The player's living units: where each stands, whether it is selected and the order it follows.
Json player_units_json(const BattleScene& battle, const engine::ViewportFit& fit) {
  Json units = Json::array();
  const auto team = battle.team_id_team_node_list_dic.find(GlobalArmyData::instance().get_my_team_id());
  // Outside a running battle the team may be absent and the selection unset; the list is then
  // empty, not null.
  if (team == battle.team_id_team_node_list_dic.end() || !team->second || !battle.players_control) return units;
  const BattleUnitList& selected = *battle.players_control;
  for (const engine::Ref<BSTeamUnit>& unit : *team->second) {
    if (!unit || !unit->_is_living()) continue;
    const bool searching = unit->action_status == UnitConstant::ACTION_STATUS_ENUM::WALK_AND_SEARCH;
    Json entry{{"point", node_point(*unit, fit)},
               {"selected", std::find(selected.begin(), selected.end(), unit) != selected.end()},
               {"order", unit->action_status == UnitConstant::ACTION_STATUS_ENUM::WALK ? "walk"
                         : searching                                                 ? "walk_and_search"
                                                                                     : "other"},
               {"facing", facing_name(unit->direction)}};
    // Present only for walk_and_search, the one order whose target is read here. It passes through
    // the unit's own canvas transform, so it can be compared directly with "point".
    if (searching) entry["order_point"] = point_json(to_window(*unit, unit->walk_and_search_target, fit));
    // Left out while no turn is pending, so a reader must test for the key.
    if (unit->future_direction) entry["future_facing"] = facing_name(*unit->future_direction);
    units.push_back(std::move(entry));
  }
  return units;
}

// The mean window point of the selected living units; null with none.
Json selected_centre_json(const BattleScene& battle, const engine::ViewportFit& fit) {
  if (!battle.players_control) return nullptr;
  engine::Vector2 sum;
  int living = 0;
  // Applies the same living test as the unit list, so fallen units still in the selection do not
  // pull the centre towards them.
  for (const engine::Ref<BSTeamUnit>& unit : *battle.players_control) {
    if (!unit || !unit->_is_living()) continue;
    sum += to_window(*unit, unit->get_global_position(), fit);
    ++living;
  }
  if (living == 0) return nullptr;
  // Selected units at (100, 200) and (300, 400) give (200, 300). The check above keeps the divisor
  // from being zero.
  return point_json(sum / double(living));
}

// The facing arrow of a formation order while the player drags it out.
Json formation_arrow_json(const FormationSetEffect& arrow, const engine::ViewportFit& fit) {
  // An arrow on its way out is still visible to the engine but already counts as not shown.
  return {{"shown", arrow.is_visible() && !arrow.is_hiding()},
          {"point", node_point(arrow, fit)},
          {"angle", arrow.get_rotation_degrees()}};
}

Json battle_json(const BattleScene& battle, const engine::ViewportFit& fit) {
  // "selected" is the size of the whole selection, while "selected_centre" and "player_units"
  // consider living units only. Without a camera the zoom reads 0.
  Json entry{{"living", {{"player", battle.player_unit_count},
                         {"teammate", battle.teammate_unit_count},
                         {"enemy", battle.enemy_unit_count}}},
             {"total", {{"player", battle.player_unit_total},
                        {"teammate", battle.teammate_unit_total},
                        {"enemy", battle.enemy_unit_total}}},
             {"selected", battle.players_control ? battle.players_control->size() : 0},
             {"selected_centre", selected_centre_json(battle, fit)},
             {"zoom", battle.get_camera() ? battle.get_camera()->get_zoom().x : 0.0},
             {"zoom_bounds", Json::array({UnitConfig::CAMERA_SCALE_MIN, UnitConfig::CAMERA_SCALE_MAX})},
             {"move_type", battle.get_move_type() == UnitConstant::MOVE_TYPE_ENUM::MOVE_AND_ATTACK ? "MOVE_AND_ATTACK"
                                                                                                   : "MOVE"},
             {"player_units", player_units_json(battle, fit)}};
  if (const FormationSetEffect* arrow = battle.get_formation_set_effect()) {
    entry["formation_arrow"] = formation_arrow_json(*arrow, fit);
  }
  // Result and losses appear only once the end page is shown. Anything but a win reads "LOSE", and
  // the losses are the total less the living: 20 units with 13 left give 7.
  if (battle.is_show_end_page) {
    entry["result"] = battle.battle_result == BattleConstants::BATTLE_RESULT_ENUM::WIN ? "WIN" : "LOSE";
    entry["record"] = {{"m_die_count", battle.player_unit_total - battle.player_unit_count},
                       {"e_die_count", battle.enemy_unit_total - battle.enemy_unit_count}};
  }
  return entry;
}

// The pieces of the state that sit in nodes, gathered in one walk.
struct ShownState {
  // The lists start as empty arrays, so they are written even with nothing in them. The battle and
  // the meeting start as null, which tells game_state to leave their keys out.
  Json screens = Json::array();
  Json notices = Json::array();
  Json teams = Json::array();
  Json locations = Json::array();
  Json battle;
  Json meeting;
};

ShownState gather_shown(const engine::SceneTree& tree, const engine::ViewportFit& fit) {
  ShownState shown;
  for_each_shown(*tree.get_root(), [&](const engine::Node& node) {
    // Tested apart from the chain below, because a screen can also be one of the kinds listed
    // there, such as a dialog laid on a layer.
    if (is_screen(node)) shown.screens.push_back(path_under_root(node));
    if (const auto* notice = dynamic_cast<const MessageItem*>(&node)) {
      shown.notices.push_back({{"text", notice->get_content_text()}, {"kind", notice->is_warn() ? "warn" : "success"}});
    } else if (const auto* team = dynamic_cast<const WSTeamUnit*>(&node)) {
      shown.teams.push_back({{"path", path_under_root(*team)},
                             {"team_id", team->get_team_id()},
                             {"is_player", team->get_is_player()},
                             {"is_robber", team->army_identity == WSTeamUnitConstant::ARMY_IDENTITY_ENUM::ROBBER},
                             {"unit_count", team->get_unit_count()},
                             {"point", node_point(*team, fit)},
                             {"pointed_at", team->is_pointed_at()}});
    } else if (const auto* location = dynamic_cast<const Location*>(&node)) {
      shown.locations.push_back({{"path", path_under_root(*location)},
                                 {"name", location->location_name},
                                 {"point", node_point(*location, fit)},
                                 {"pointed_at", location->is_pointed_at()}});
    } else if (const auto* battle = dynamic_cast<const BattleScene*>(&node); battle && battle->is_open()) {
      shown.battle = battle_json(*battle, fit);
    } else if (const auto* dialog = dynamic_cast<const TeamMeetDialogMenu*>(&node); dialog && dialog->meet_ws_node) {
      shown.meeting = {{"team_id", dialog->meet_ws_node->get_team_id()}};
    }
  });
  return shown;
}

// Looks nodes up by path instead of walking the shown ones, so a hidden node is reported too, with
// "visible" false. A path that leads to no node has no entry, and its key appears once the node
// exists.
Json watched_json(const engine::SceneTree& tree, const std::vector<std::string>& paths, const engine::ViewportFit& fit) {
  Json watched = Json::object();
  for (const std::string& path : paths) {
    const engine::Node* node = tree.get_root()->get_node(path);
    if (!node) continue;
    Json entry = Json::object();
    // Separate tests again: a Node2D is a canvas item as well and gets its point along with its
    // visibility and opacity.
    if (const auto* node2d = dynamic_cast<const engine::Node2D*>(node)) entry["point"] = node_point(*node2d, fit);
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) entry["text"] = label->get_text();
    if (const auto* item = dynamic_cast<const engine::CanvasItem*>(node)) {
      entry["visible"] = item->is_visible_in_tree();
      // Some show a state by fading in rather than by showing.
      entry["opacity"] = item->get_modulate().a;
    }
    watched[path] = std::move(entry);
  }
  return watched;
}

}  // namespace

Json ui_controls(const engine::SceneTree& tree, const engine::ViewportFit& fit) {
  Json controls = Json::array();
  for_each_shown(*tree.get_root(), [&](const engine::Node& node) {
    if (!takes_presses(node)) return;
    // The static cast relies on takes_presses accepting nothing but controls.
    const auto& control = static_cast<const engine::Control&>(node);
    const engine::Rect2 rect = visible_window_rect(control, fit);
    // The rect is the part visible in the window; a control with no area left there cannot be
    // pressed and is not listed.
    if (rect.size.x > 0.0 && rect.size.y > 0.0) controls.push_back(control_json(control, rect));
  });
  return {{"window", point_json(fit.output_size)}, {"controls", std::move(controls)}};
}

Json game_state(const engine::SceneTree& tree, const engine::ViewportFit& fit, const std::vector<std::string>& watched) {
  const GlobalCommonData& common = GlobalCommonData::instance();
  const engine::Node* scene = tree.get_current_scene();
  Json roots = Json::array();
  // The names of the root's direct children, whether shown or not.
  for (int i = 0; i < tree.get_root()->get_child_count(); ++i) roots.push_back(tree.get_root()->get_child(i)->get_name());
  // Gathered before the state is built, because several of its parts are moved into the list
  // below.
  ShownState shown = gather_shown(tree, fit);
  Json state{{"scene", scene ? scene->get_name() : ""},
             {"roots", std::move(roots)},
             {"paused", tree.is_paused()},
             {"scene_type", common.current_scene_type == CommonConstants::SCENE_TYPE_ENUM::BATTLE ? "BATTLE" : "BIG_MAP"},
             {"game_mode", common.current_game_mode == CommonConstants::GAME_MODE_ENUM::SANDBOX_MODE ? "SANDBOX_MODE"
                                                                                                     : "CAMPAIGN_MODE"},
             {"screens", std::move(shown.screens)},
             {"notices", std::move(shown.notices)},
             {"money", GlobalPlayerData::instance().get_money()},
             {"teams", std::move(shown.teams)},
             {"locations", std::move(shown.locations)}};
  // The cast gives null for a missing node as well as for one of another type, so without a world
  // or a player team the position and camera are left out.
  const auto* world = dynamic_cast<const WorldSceneNode*>(common.world_scene_node.get());
  if (const engine::Node2D* team = world ? world->get_player_team_node() : nullptr) {
    // Taken straight from the node, in the same terms as the camera position below, and not in
    // window pixels like the points under "teams".
    state["team_position"] = point_json(team->get_global_position());
    if (const engine::Camera2D* camera = world->get_camera()) {
      state["camera"] = {{"position", point_json(camera->get_position())}, {"zoom", camera->get_zoom().x}};
    }
  }
  // Optional parts are added last and only when there is something to tell; a missing "battle"
  // means no open battle was found.
  if (!shown.battle.is_null()) state["battle"] = std::move(shown.battle);
  if (!shown.meeting.is_null()) state["meeting"] = std::move(shown.meeting);
  if (!watched.empty()) state["watched"] = watched_json(tree, watched, fit);
  return state;
}

Json missing_assets() {
  Json pictures = Json::array();
  engine::TextureCache& textures = engine::TextureCache::instance();
  for (const std::string& path : textures.requested_paths()) {
    // A picture counts as missing when loading its path yields the placeholder, a sound when no
    // file with one of the three extensions is found. Only paths the game has asked for are looked
    // at.
    if (textures.is_placeholder(*textures.load(path))) pictures.push_back(path);
  }
  Json sounds = Json::array();
  for (const std::string& path : engine::requested_audio_stream_paths()) {
    if (engine::Resources::find_file(path, {".wav", ".ogg", ".mp3"}).empty()) sounds.push_back(path);
  }
  return {{"pictures", std::move(pictures)}, {"sounds", std::move(sounds)}};
}

// The caller keeps `known` from call to call, so each path is looked up on the disk once, however
// often a snapshot is taken.
Json loaded_assets(std::map<std::string, std::string>& known) {
  // Normalised because lexically_relative compares the paths piece by piece without asking the
  // disk, and the file is normalised in the same way.
  const std::filesystem::path root = engine::Resources::get_root().lexically_normal();
  // The file a path loaded, relative to the root, looked up the first time; empty when none.
  const auto file_of = [&](const std::string& key,
                           const std::function<std::filesystem::path()>& find) -> const std::string& {
    // Adds an empty entry only for a new key. A failed lookup leaves it empty, so it is remembered
    // too and not repeated. Map entries stay in place when others are added, which keeps the
    // returned reference valid.
    auto [entry, added] = known.try_emplace(key);
    if (added) {
      const std::filesystem::path file = find();
      // With the root /game, the file /game/res/a.png becomes "res/a.png", with forward slashes on
      // every platform.
      if (!file.empty()) entry->second = file.lexically_normal().lexically_relative(root).generic_string();
    }
    return entry->second;
  };
  Json pictures = Json::array();
  engine::TextureCache& textures = engine::TextureCache::instance();
  for (const std::string& path : textures.requested_paths()) {
    // The prefixes keep pictures and sounds apart in the one map, should both ask for the same
    // path. The return type is spelled out because the empty braces below give the compiler
    // nothing to deduce it from.
    const std::string& file = file_of("picture:" + path, [&]() -> std::filesystem::path {
      if (textures.is_placeholder(*textures.load(path))) return {};
      return engine::Resources::find_file(path, {".png", ".jpg"});
    });
    if (!file.empty()) pictures.push_back(file);
  }
  Json sounds = Json::array();
  for (const std::string& path : engine::requested_audio_stream_paths()) {
    const std::string& file =
        file_of("sound:" + path, [&] { return engine::Resources::find_file(path, {".wav", ".ogg", ".mp3"}); });
    if (!file.empty()) sounds.push_back(file);
  }
  return {{"pictures", std::move(pictures)}, {"sounds", std::move(sounds)}};
}

// Only ever adds to the set, so a class stays recorded after its nodes are gone. Unlike the walks
// above, this one goes through every child, hidden ones included.
void collect_classes(const engine::SceneTree& tree, std::set<std::string>& classes) {
  // A std::function, so that the lambda can call itself by name.
  const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
    classes.insert(node.get_class());
    for (int i = 0; i < node.get_child_count(); ++i) visit(*node.get_child(i));
  };
  visit(*tree.get_root());
}

Json instanced_scenes(const std::set<std::string>& classes) {
  const engine::SceneLibrary& library = engine::SceneLibrary::instance();
  // The classes come out as an array in the set's sorted order, so the text changes only when a
  // new class turns up and not with the order of the walk.
  return {{"instanced", library.instanced_paths()}, {"registered", library.paths()}, {"classes", classes}};
}

}  // namespace sandtable::ProbeSnapshot
