/*
 * Registers the first menu, the escape menu and the settings page with the scene library.
 */
#include "game/start/start_scenes.h"

#include "game/start/esc_menu.h"
#include "game/start/first_menu.h"
#include "game/start/setting_interface.h"
#include "game/ui/ui_scenes.h"

namespace sandtable {

void register_start_scenes() {
  // A static's initializer runs only on the first call, so repeated calls register nothing twice.
  static const bool registered = [] {
    FirstMenu02::register_scene();
    register_widget<EscMenu>(EscMenuScreen::SCENE_PATH);
    register_widget<SettingInterface>(SettingScreen::SCENE_PATH);
    return true;
  }();
  (void)registered;
}

}  // namespace sandtable
