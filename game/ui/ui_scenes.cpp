/*
 * Fills the scene library with the shared widgets, each under the path by which it is later
 * instanced. Most go through register_widget(), whose factory makes a new object per call, while
 * the message item brings its own registration.
 */
#include "game/ui/ui_scenes.h"

#include <memory>
#include <string>

#include "engine/scene/scene_library.h"
#include "game/ui/choice_widgets.h"
#include "game/ui/click_sound_buttons.h"
#include "game/ui/hexagon_buttons.h"
#include "game/ui/menu_widgets.h"
#include "game/ui/message_item.h"
#include "game/ui/mouse_click.h"
#include "game/ui/select_buttons.h"
#include "game/ui/small_widgets.h"
#include "game/ui/switch_buttons.h"

namespace sandtable {

void register_ui_scenes() {
  // The message item's path stands for the whole set, which makes repeated calls harmless. It must
  // not be registered on its own beforehand, or the widgets below would be skipped.
  if (engine::SceneLibrary::instance().has_scene(MessageItem::SCENE_PATH)) return;
  MessageItem::register_scene();
  register_widget<MouseClick>(MouseClick::SCENE_PATH);
  register_widget<ChooseButtonItem>(ChooseButtonItem::SCENE_PATH);
  register_widget<Button>("tscn/ui/Button");
  register_widget<ButtonAleft>("tscn/ui/ButtonAleft");
  register_widget<ButtonAright>("tscn/ui/ButtonAright");
  register_widget<CloseButton>("tscn/ui/CloseButton");
  // The path starts with the number, which a C++ class name cannot do, so the two differ here.
  register_widget<HexagonButton40>("tscn/ui/40HexagonButton");
  register_widget<SmallButton>("tscn/ui/SmallButton");
  register_widget<TagSelectedEffect>("tscn/ui/TagSelectedEffect");
  register_widget<CheckOutClickBox>("tscn/ui/CheckOutClickBox");
  register_widget<ButtonSelect>("tscn/ui/ButtonSelect");
  register_widget<ButtonBox>("tscn/ui/ButtonBox");
  register_widget<BigHexagonRotateButton>("tscn/ui/BigHexagonRotateButton");
  register_widget<CheckButton>("tscn/ui/CheckButton");
  register_widget<ChooseButtonList>("tscn/ui/ChooseButtonList");
  register_widget<NumSelectButton>("tscn/ui/NumSelectButton");
  register_widget<HexagonButton>("tscn/ui/HexagonButton");
  register_widget<HexagonButton02>("tscn/ui/HexagonButton02");
  register_widget<InMenuBackground>("tscn/ui/InMenuBackground");
  register_widget<Dialogue>("tscn/ui/Dialogue");
}

}  // namespace sandtable
