/*
 * Builds the team button with its click sound and a small upgrade marker in its corner. The marker
 * starts hidden; check_show_upgrade_icon compares it with the player's current team data, and has
 * to be called again whenever that data may have changed.
 */
#include "game/world/my_team_button.h"

#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/render/texture.h"
#include "engine/ui/texture_rect.h"
#include "game/state/global_player_data.h"
#include "game/ui/widget_support.h"
#include "game/unit/soldier_units.h"

namespace sandtable {

namespace {

constexpr engine::Vector2 kButtonSize{40, 40};
constexpr double kMarkerSide = 14;

}  // namespace

MyTeamButton::MyTeamButton() {
  set_name("MyTeamButton");
  set_normal_texture(engine::load_texture(PICTURE));
  set_expand(true);
  set_size(kButtonSize);
  auto* click_player = WidgetSupport::add_click_player(*this);
  pressed.connect(*click_player, [click_player] { click_player->play(); });
  allow_upgrade_icon_node = create_child<engine::TextureRect>();
  allow_upgrade_icon_node->set_name("AllowUpgradeIcon");
  allow_upgrade_icon_node->set_texture(engine::load_texture(UPGRADE_ICON));
  allow_upgrade_icon_node->set_expand(true);
  // Puts the marker in the top right corner: x is 40 - 14 = 26, and it is 14 wide and high.
  allow_upgrade_icon_node->set_rect({{kButtonSize.x - kMarkerSide, 0}, {kMarkerSide, kMarkerSide}});
  // Lets clicks on the marker through to the button beneath it.
  allow_upgrade_icon_node->set_mouse_filter(engine::MouseFilter::IGNORE);
  allow_upgrade_icon_node->set_visible(false);
  // The player is a child of the marker, as the animation it plays is the marker's own.
  animation_player_node = allow_upgrade_icon_node->create_child<engine::AnimationPlayer>();
  animation_player_node->add_animation("show", WidgetSupport::breathing_animation());
}

void MyTeamButton::check_show_upgrade_icon() {
  // One soldier ready for an upgrade is enough to show the marker.
  if (SoldierUnits::get_is_has_upgrade_unit(GlobalPlayerData::instance().team_data)) {
    allow_upgrade_icon_node->set_visible(true);
    animation_player_node->play("show");
  } else {
    allow_upgrade_icon_node->set_visible(false);
    // Stopped along with hiding, so the animation does not run on unseen.
    animation_player_node->stop();
  }
}

}  // namespace sandtable
