#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/label.h"
#include "game/dev/dev_scenes.h"
#include "game/equipment/equipment_list_armour.h"
#include "game/equipment/equipment_list_helmet.h"
#include "game/equipment/equipment_list_horse.h"
#include "game/equipment/equipment_list_main_weapon.h"
#include "game/equipment/equipment_list_shoes.h"
#include "game/menu/equipment_detail_interface.h"
#include "game/menu/goods_panels.h"
#include "game/menu/good_interface.h"
#include "game/start/dev/goods_list.h"
#include "menu_fixture.h"

namespace sandtable {
namespace {

class StartDevSceneTest : public test_support::MenuTest {
 protected:
  template <typename T>
  T& open(const char* name) {
    auto* scene = dynamic_cast<T*>(layer_->add_child(DevScenes::make(name, {})));
    EXPECT_NE(scene, nullptr) << name;
    frame();
    layout();
    return *scene;
  }
  std::string path_of(const engine::Node& node) const { return node.get_path().substr(layer_->get_path().size() + 1); }

  static std::set<std::string> uids_of(const GoodsPanelBase& panel) {
    std::set<std::string> uids;
    for (const GoodRowBase* row : panel.get_rows()) uids.insert(row->get_equipment_json().get("uid").as_string());
    return uids;
  }
};

TEST_F(StartDevSceneTest, TheCatalogueViewerHoldsEveryWearableButMachineItems) {
  auto& viewer = open<GoodsList>("goods-list");
  ASSERT_TRUE(viewer.is_visible());
  EXPECT_EQ(viewer.menu_type, MenuConstants::GOODS_EXCHANGE_MENU_TYPE_ENUM::EXCHANGE_GOODS);
  std::set<std::string> left;
  for (const auto* catalogue : {&EquipmentListArmour::ARMOUR_LIST(), &EquipmentListHelmet::HELMET_LIST(),
                                &EquipmentListShoes::SHOES_LIST(), &EquipmentListHorse::HORSE_LIST()}) {
    for (const engine::Variant& uid : catalogue->keys()) left.insert(uid.as_string());
  }
  EXPECT_EQ(uids_of(*viewer.get_my_goods()), left);

  const std::set<std::string> right = uids_of(*viewer.get_other_goods());
  EXPECT_TRUE(EquipmentListMainWeapon::TH_CROSSBOW_LIST().has("th_crossbow_special0001"));
  for (const std::string& uid : right) EXPECT_EQ(uid.find("_special"), std::string::npos) << uid;
  EXPECT_TRUE(right.contains("oh_sword_0001"));
  EXPECT_TRUE(right.contains("shield_0001"));
  EXPECT_EQ(viewer.save_hero_list.size(), 1);
}

TEST_F(StartDevSceneTest, ShowingAnItemsPopupWritesItsUid) {
  auto& viewer = open<GoodsList>("goods-list");
  const auto& label = *viewer.get_node_as<engine::Label>("EquipmentUid");
  for (const GoodsPanelBase* panel : {static_cast<const GoodsPanelBase*>(viewer.get_my_goods()),
                                      static_cast<const GoodsPanelBase*>(viewer.get_other_goods())}) {
    const GoodRowBase& row = *panel->get_rows().at(1);
    tap(path_of(*row.get_node("ButtonSelect")));
    const std::string uid = row.get_equipment_json().get("uid").as_string();
    EXPECT_EQ(label.get_text(), uid);
    EXPECT_TRUE(viewer.get_detail()->is_visible());
  }
}

}  // namespace
}  // namespace sandtable
