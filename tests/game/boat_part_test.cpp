#include <cmath>

#include "battle_object_fixture.h"
#include "engine/render/remote_transform2d.h"
#include "engine/render/sprite.h"
#include "engine/render/y_sort.h"
#include "game/battle/object/boat_part.h"
#include "game/battle/object/bs_boat0001.h"

namespace sandtable::test_support {
namespace {

using engine::Vector2;
constexpr double kFrameAngle = 2.0 * M_PI / BoatConstants::BOAT_FRAME_COUNT;

class BoatPartTest : public BattleObjectTest {
 protected:
  // A boat placed the way a battle places one: parts copied into the soldiers' layer first.
  BSBoat0001* place_boat(Vector2 at, UnitConstant::GROUP_TYPE_ENUM::Value group) {
    layer_ = tree_->get_root()->create_child<engine::YSort>();
    BSBoat0001* boat = layer_->add_child(engine::instance_scene_as<BSBoat0001>(BSBoat0001::SCENE_PATH));
    boat->set_global_position(at);
    place_boat_parts(*boat, *layer_);
    boat->init_data(group, 0);
    boat->allow_move();
    return boat;
  }
  BoatPart* part(BSBoat0001& boat, const std::string& path) {
    return boat.get_boat_part()->get_node_as<BoatPart>(path);
  }
  engine::YSort* layer_ = nullptr;
};

TEST_F(BoatPartTest, APartWithoutNeedUpdateFrameIgnoresFrames) {
  struct Case {
    bool need_update_frame;
    int frame_shown;
    double picture_rotation;
  };
  const Case cases[] = {{true, 5, -5 * kFrameAngle}, {false, 0, 0.0}};
  for (const Case& c : cases) {
    BoatPart original("BoatPart0003", "resource/bs/boat/boat_part_0003.png");
    std::unique_ptr<BoatPart> copy = original.make_copy();
    original.init_data(c.need_update_frame, false, true, true);
    original.set_real_node(copy.get());
    original.update_frame(5);
    EXPECT_EQ(copy->get_picture()->get_frame(), c.frame_shown) << c.need_update_frame;
    EXPECT_DOUBLE_EQ(copy->get_picture()->get_rotation(), c.picture_rotation) << c.need_update_frame;
    EXPECT_EQ(original.get_picture()->get_frame(), 0);
  }
}

TEST_F(BoatPartTest, EachPartIsDrawnByAHiddenOriginalsCopyInTheSoldiersLayer) {
  BSBoat0001* boat = place_boat({400, 300}, UnitConstant::GROUP_TYPE_ENUM::PLAYER);
  step();
  int copies = 0;
  for (engine::Node* node : layer_->get_children()) {
    auto* copy = dynamic_cast<BoatPart*>(node);
    if (!copy) continue;
    ++copies;
    BoatPart* original = part(*boat, copy->get_name());
    ASSERT_NE(original, nullptr) << copy->get_name();
    EXPECT_FALSE(original->is_visible());
    EXPECT_EQ(original->real_node.get(), copy);
    EXPECT_EQ(copy->get_global_position(), original->get_global_position());
    ASSERT_EQ(copy->get_child_count(), 3);
    for (int i = 0; i < 3; ++i) {
      auto* child = dynamic_cast<BoatPart*>(original->get_child(i));
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(child->real_node.get(), copy->get_child(i));
    }
  }
  EXPECT_EQ(copies, 2);
  // One follower per part, under the hull: two holders and six pictures.
  EXPECT_EQ(boat->get_part_followers()->get_child_count(), 8);
}

TEST_F(BoatPartTest, CopiesGoRoundWithTheHeadingAndShowItsFrame) {
  // The enemy's boat is turned west after its parts were placed.
  BSBoat0001* boat = place_boat({400, 300}, UnitConstant::GROUP_TYPE_ENUM::ENEMY);
  step();
  BoatPart* mast = part(*boat, "BoatPart0001/BoatPart0004");
  BoatPart* bow = part(*boat, "BoatPart0001");
  ASSERT_TRUE(mast && bow);
  // West of the centre now, where it sat east of it when placed.
  EXPECT_NEAR(bow->real_node->get_global_position().x, 400 - bow->get_position().x, 1e-6);
  EXPECT_NEAR(std::fabs(mast->real_node->get_global_rotation()), M_PI, 1e-6);
  EXPECT_EQ(mast->real_node->get_picture()->get_frame(), 16);
  // The picture is turned back, so the drawn heading is not turned twice.
  EXPECT_NEAR(mast->real_node->get_picture()->get_global_rotation(), 0.0, 1e-6);
  // The holders take no frames: their copies have no picture to turn.
  EXPECT_EQ(bow->real_node->get_picture(), nullptr);
}

}  // namespace
}  // namespace sandtable::test_support
