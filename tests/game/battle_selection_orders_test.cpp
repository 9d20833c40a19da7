/*
 * Drives the battle scene as a player's mouse would and checks who is selected and what each order
 * makes them do. A box or a group card fills players_control, and a box also fills the machine
 * lists; the walk, attack and formation orders then act on those selections. Fake machines and a
 * fake gate stand among the real units and write down the orders that reach them. Bodies are moved
 * with put(), so a box or circle query finds them without a step in between. The last test draws
 * real frames and looks for the box's outline in the pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../engine/render_test_support.h"
#include "battle_scene_fixture.h"
#include "engine/render/camera2d.h"
#include "engine/render/display.h"
#include "engine/animation/animation_player.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/navigation/navigation_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/y_sort.h"
#include "game/battle/scene/box_unit.h"
#include "game/battle/scene/interface/two_option_switch.h"
#include "game/battle/unit/selectable_machine_node.h"
#include "game/state/global_common_data.h"
#include "game/ui/mouse_click.h"
#include "game/unit/unit_config.h"

namespace sandtable {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::Vector2;
using test_support::BattleSceneTest;
using test_support::kFoot;
using test_support::kMounted;
namespace Kind = UnitConstant::BIOLOGY_TYPE_ENUM;
namespace Direction = UnitConstant::DIRECTION_ENUM;

// Axe and shield: a kind with no control group.
constexpr const char* kAxeman = "wild_soldier_0003";

// A machine body in the player's group that records the orders it is given.
template <typename Orders, Kind::Value kKind>
class FakeMachineBody : public engine::KinematicBody2D, public Orders {
 public:
  // The player group and the circle of radius 20 are what let a box find the fake: it is a
  // physical body on the player's side. The kind it reports comes from the template argument.
  FakeMachineBody() : KinematicBody2D("FakeMachine") {
    add_to_group(std::string(UnitConstant::UNIT_GROUP_PLAYER));
    create_child<engine::CollisionShape2D>("CollisionShape2D", std::make_shared<engine::CircleShape2D>(20.0));
  }
  Kind::Value get_biology_type() const override { return kKind; }
  UnitConstant::LIVING_STATUS_ENUM::Value get_living_status() const override {
    return UnitConstant::LIVING_STATUS_ENUM::LIVING;
  }
  // Selecting and letting go only flip the flag, so a test can read the last call made.
  void selected() override { marked = true; }
  void cancel_selected() override { marked = false; }

  bool marked = false;
};

// Keeps every order in a list, so that a test can check both what arrived and that nothing else
// did.
class FakeRam : public FakeMachineBody<BatteringRamOrderNode, Kind::BATTERING_RAM> {
 public:
  void set_walk_target(Vector2 point) override { drives_to.push_back(point); }
  // Stores the door's attack point rather than the door, which shows that the order came with the
  // right gate: FakeGate answers (900, 400).
  void attack_door(CityWallDoorNode& door) override { rams_at.push_back(door.get_attack_point()); }
  // Writes 2 for a call for crew and 1 for its cancelling, the same numbers the crew button's
  // signal carries, so the list can be compared with what was emitted.
  void need_worker() override { crew.push_back(2); }
  void cancel_need_worker() override { crew.push_back(1); }
  std::vector<Vector2> drives_to;
  std::vector<Vector2> rams_at;
  std::vector<int> crew;
};

// Stands in for the city gate; it starts shut and counts how often it is selected.
class FakeGate : public engine::Node2D, public CityWallDoorNode {
 public:
  FakeGate() : Node2D("FakeGate") {}
  // Flips the state and returns the new one, so the first call gives true.
  bool open_or_close_door() override { return open = !open; }
  Vector2 get_attack_point() const override { return {900, 400}; }
  void select() override { ++selections; }
  bool open = false;
  int selections = 0;
};

// Records throws and nothing about crew, as the crew switch has no business with this machine.
class FakeCatapult : public FakeMachineBody<CatapultOrderNode, Kind::CATAPULT> {
 public:
  void set_attack_position(Vector2 point) override { throws_at.push_back(point); }
  std::vector<Vector2> throws_at;
};

class FakeBallista : public FakeMachineBody<BallistaOrderNode, Kind::BALLISTA> {
 public:
  // Keeps only the number of enemies shown, since the list itself belongs to the caller.
  void set_enemy_list(BattleUnitList& enemies) override { shown_enemies.push_back(enemies.size()); }
  void need_worker() override { crew.push_back(2); }
  void cancel_need_worker() override { crew.push_back(1); }
  std::vector<size_t> shown_enemies;
  std::vector<int> crew;
};

// Three foot soldiers and two riders on card 1, two axemen on no card, against enemies.
class BattleSelectionTest : public BattleSceneTest {
 protected:
  // The player gets seven units: five on card 1 and two axemen whose kind is left out of the
  // control groups. That difference lets a test tell "the group" from "the whole team".
  void start_battle(int enemies = 3) {
    Array mine = soldiers(kFoot, 3);
    for (const char* uid : {kMounted, kMounted, kAxeman, kAxeman}) mine.append(soldier(uid));
    Dictionary record =
        battle({team("me", mine), team("them", soldiers(kFoot, enemies))}, {Array{"me"}, Array{"them"}});
    record["control_groups"] = Dictionary{{kFoot, 1}, {kMounted, 1}};
    ASSERT_TRUE(start(record));
    step();
  }

  BattleUnitList mine() { return units_of("me"); }
  // Returns a new list in the order of units_of(), so a caller can kill units while going through
  // it.
  BattleUnitList of_kind(const char* uid) {
    BattleUnitList found;
    for (const auto& unit : units_of("me")) {
      if (unit->get_uid() == uid) found.push_back(unit);
    }
    return found;
  }

  // The box from one corner to the other, as one fixed step of a drag sees it.
  void drag_box(Vector2 from, Vector2 to) {
    // The box must be moved before the selection is worked out, because the second call reads the
    // corners set by the first. It can be used without opening a gesture.
    scene_->get_box_unit()->update_box(from, to);
    scene_->_box_unit_select_list();
  }

  // A whole box gesture: opened, dragged for one step, released.
  void box_select(Vector2 from, Vector2 to) {
    scene_->_box_unit_switch_begin();
    drag_box(from, to);
    scene_->_box_unit_switch_end();
  }

  // Moves a body where queries see it at once.
  static void put(engine::CollisionObject2D& body, Vector2 at) {
    body.set_position(at);
    // Setting the position alone would leave queries with the old place until a later update.
    body.force_update_transform();
  }

  template <typename Machine>
  Machine* add_machine(Vector2 at) {
    // The returned pointer is borrowed: the machine is a child of the scene's y-sort node, which
    // is emptied when the battle closes.
    auto* machine = scene_->get_unit_y_sort()->create_child<Machine>();
    put(*machine, at);
    return machine;
  }

  // The own units' bounding box, grown by the margin.
  std::pair<Vector2, Vector2> bounds_of(const BattleUnitList& units, double margin) {
    // The limits start inside out, so the first unit sets both corners. An empty list would leave
    // them inside out.
    Vector2 low{1e9, 1e9}, high{-1e9, -1e9};
    for (const auto& unit : units) {
      const Vector2 at = unit->get_global_position();
      low = {std::min(low.x, at.x), std::min(low.y, at.y)};
      high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    // The margin keeps units standing right at the edge well inside a box drawn with these
    // corners.
    return {low - Vector2(margin, margin), high + Vector2(margin, margin)};
  }

  // Reads the ring the player sees, not a flag of the unit, so it checks the visible effect of a
  // selection.
  static bool marked(const BSTeamUnit& unit) {
    return unit.get_node_as<engine::Node2D>("SelectedEffect")->is_visible();
  }

  // Keeps the list's order, so comparing two results checks the order as well as the members.
  static std::vector<uint64_t> ids(const BattleUnitList& units) {
    std::vector<uint64_t> found;
    for (const auto& unit : units) found.push_back(unit->get_instance_id());
    return found;
  }
  static std::vector<uint64_t> newest_first(const BattleUnitList& units) {
    std::vector<uint64_t> sorted = ids(units);
    // Sorting through reverse iterators gives descending ids, which puts the newest unit first as
    // the selection does.
    std::sort(sorted.rbegin(), sorted.rend());
    return sorted;
  }

  size_t click_marks() const {
    size_t count = 0;
    // Adds 1 for each direct child that is a click mark; the cast gives null for other nodes.
    for (engine::Node* child : scene_->get_children()) count += dynamic_cast<MouseClick*>(child) != nullptr;
    return count;
  }

  // Compares places without regard to which unit takes which. As the sizes are equal and the
  // expected places differ, a match for each place means that every unit has its own. It reads the
  // target of an attack move, so it does not fit orders that set walk_target.
  static void expect_places(const BattleUnitList& units, const std::vector<Vector2>& expected) {
    std::vector<Vector2> places;
    for (const auto& unit : units) places.push_back(unit->walk_and_search_target);
    ASSERT_EQ(places.size(), expected.size());
    for (const Vector2& place : expected) {
      EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](Vector2 p) { return p.distance_to(place) < 1e-6; }))
          << "no unit goes to (" << place.x << ", " << place.y << ")";
    }
  }
};

TEST_F(BattleSelectionTest, ABoxTakesTheLivingOwnUnitsInsideWhicheverWayItIsDragged) {
  start_battle();
  BattleUnitList own = mine();
  const auto [low, high] = bounds_of(own, 15.0);
  // An enemy among them, and one own unit fallen.
  put(*units_of("them")[0], (low + high) * 0.5);
  // The fallen unit has index 1, and the same index is taken out of the expected list just below.
  kill(*own[1]);
  BattleUnitList expected = own;
  expected.erase(expected.begin() + 1);

  // All four corner-to-corner directions, so a box with its start right of or below its end has to
  // work too.
  const std::vector<std::pair<Vector2, Vector2>> drags = {
      {low, high}, {high, low}, {{high.x, low.y}, {low.x, high.y}}, {{low.x, high.y}, {high.x, low.y}}};
  for (const auto& [from, to] : drags) {
    SCOPED_TRACE(testing::Message() << "from (" << from.x << ", " << from.y << ")");
    // Empties the selection first, so the marks checked below come from this drag and not from the
    // one before.
    scene_->_select_unit_list(std::make_shared<BattleUnitList>());
    drag_box(from, to);
    EXPECT_EQ(ids(*scene_->players_control), newest_first(expected));
    for (const auto& unit : expected) EXPECT_TRUE(marked(*unit));
    EXPECT_FALSE(marked(*own[1]));
  }
}

// The same box is evaluated three times while only the walker moves, which shows that the
// selection is worked out afresh at each step of the drag.
TEST_F(BattleSelectionTest, AnOpenBoxMarksAUnitThatEntersAndUnmarksItWhenItLeaves) {
  start_battle();
  BSTeamUnit& inside = *mine()[0];
  BSTeamUnit& walker = *mine()[4];
  const Vector2 at = inside.get_global_position();
  const Vector2 outside = walker.get_global_position();
  put(walker, at + Vector2(500, 500));
  scene_->_box_unit_switch_begin();
  EXPECT_TRUE(scene_->box_unit_switch);
  EXPECT_TRUE(scene_->get_box_unit()->dragging);
  drag_box(at - Vector2(10, 10), at + Vector2(10, 10));
  EXPECT_TRUE(marked(inside));
  EXPECT_FALSE(marked(walker));

  // An offset of (4, 4) lies inside the box, which reaches 10 to each side.
  put(walker, at + Vector2(4, 4));
  drag_box(at - Vector2(10, 10), at + Vector2(10, 10));
  EXPECT_TRUE(marked(walker));
  put(walker, outside);
  drag_box(at - Vector2(10, 10), at + Vector2(10, 10));
  EXPECT_FALSE(marked(walker));

  scene_->_box_unit_switch_end();
  EXPECT_FALSE(scene_->box_unit_switch);
  EXPECT_FALSE(scene_->get_box_unit()->dragging);
  // Releasing the button keeps the selection of the last step, so only the unit still inside
  // remains.
  EXPECT_EQ(ids(*scene_->players_control), ids({mine()[0]}));
}

// The boxes are given relative to the ring, with y growing downwards. A box from -45 to 3 covers
// figure and ring and takes the unit, while one from 12 to 22 lies on the ground below and one
// from -60 to -45 lies above the head.
TEST_F(BattleSelectionTest, ABoxTakesAUnitWhereHisFigureIsDrawnOnFootAndMounted) {
  start_battle();
  struct Box {
    const char* name;
    Vector2 from, to;  // from the unit's drawn ring
    bool takes;
  };
  // A figure stands about 40 px tall above its ring.
  const Box boxes[] = {{"from the head to just below the ring", {-12, -45}, {12, 3}, true},
                       {"around the ring", {-10, -6}, {10, 6}, true},
                       {"over the grass 15 px below the ring", {-12, 12}, {12, 22}, false},
                       {"over the head only", {-12, -60}, {12, -45}, false}};
  for (const char* kind : {kFoot, kMounted}) {
    BSTeamUnit& unit = *of_kind(kind)[0];
    // Alone on the field, far from the rest.
    put(unit, {1500, 1500});
    // Read after the unit has been moved, as the ring moves with it.
    const Vector2 ring = unit.get_node_as<engine::Node2D>("SelectedEffect")->get_global_position();
    for (const Box& box : boxes) {
      SCOPED_TRACE(testing::Message() << kind << ": " << box.name);
      box_select(ring + box.from, ring + box.to);
      EXPECT_EQ(ids(*scene_->players_control), box.takes ? ids(BattleUnitList{&unit}) : std::vector<uint64_t>{});
    }
    // Clears the spot, so the next kind also stands alone there.
    put(unit, {200, 200});
  }
}

// The last of the 1,001 bodies is left out without an error: the box fills up at 1,000 and the
// selection still works.
TEST_F(BattleSelectionTest, ABoxTakesAtMostAThousandBodies) {
  start_battle();
  // 1,001 machines on one spot, far from the units.
  for (int i = 0; i < 1001; ++i) add_machine<FakeCatapult>({2000, 1500});
  box_select({1950, 1450}, {2050, 1550});
  EXPECT_EQ(scene_->catapult_list_control.size(), 1000u);
  EXPECT_TRUE(scene_->players_control->empty());
}

// Card 1 takes its own group, card 0 the whole team, and so does 7, which no unit is assigned to.
// The closing return to card 1 shows that a smaller group replaces the whole team instead of
// adding to it.
TEST_F(BattleSelectionTest, GroupCardsSelectTheirGroupOrTheWholeTeamAndKeepTheMachines) {
  start_battle();
  auto* catapult = add_machine<FakeCatapult>({100, 100});
  box_select({60, 60}, {140, 140});
  ASSERT_TRUE(scene_->players_control->empty());
  ASSERT_TRUE(catapult->marked);

  // Foot soldiers and riders share card 1; newest_first() sorts the joined list later, so the
  // order built here does not matter.
  BattleUnitList group_one = of_kind(kFoot);
  for (const auto& rider : of_kind(kMounted)) group_one.push_back(rider);
  struct Case {
    int64_t card;
    BattleUnitList expected;
  };
  const std::vector<Case> cases = {{1, group_one}, {0, mine()}, {7, mine()}, {1, group_one}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    scene_->_on_BSOrganizeInterface_choose_shortcut_sign(c.card);
    EXPECT_EQ(ids(*scene_->players_control), newest_first(c.expected));
    // A card changes only the units; the catapult picked by the box stays selected and marked.
    EXPECT_EQ(scene_->catapult_list_control.size(), 1u);
    EXPECT_TRUE(catapult->marked);
  }
}

// A card can bring up a group with no one left alive. The fallen are dropped from the selection
// when the next order is given, not when the card is pressed.
TEST_F(BattleSelectionTest, AGroupWhoseUnitsAllFellIsSelectedUnmarkedAndTheNextOrderMovesNoOne) {
  start_battle();
  auto* ram = add_machine<FakeRam>({100, 100});
  box_select({60, 60}, {140, 140});
  for (const auto& unit : of_kind(kFoot)) kill(*unit);
  for (const auto& unit : of_kind(kMounted)) kill(*unit);
  scene_->_on_BSOrganizeInterface_choose_shortcut_sign(1);
  // Three foot soldiers and two riders, all fallen, are still listed at this point.
  EXPECT_EQ(scene_->players_control->size(), 5u);
  for (const auto& unit : *scene_->players_control) EXPECT_FALSE(marked(*unit));

  // Counted before the order, so the check below looks at the one new mark and not at a total.
  const size_t marks = click_marks();
  scene_->_mouse_click_walk({900, 900});
  // The selection has been emptied while the group below still holds five, so the two must not
  // share one list.
  EXPECT_TRUE(scene_->players_control->empty());
  // The group keeps its fallen, for the next card press and the casualty count.
  EXPECT_EQ(scene_->shortcut_unit_node_dic.front().second->size(), 5u);
  EXPECT_EQ(click_marks(), marks + 1);
  // The ram was selected by the earlier box and still drives, although no soldier is left to walk.
  EXPECT_EQ(ram->drives_to, std::vector<Vector2>{Vector2(900, 900)});
}

// An attack move goes to catapult and ballista, a plain walk to the ram, and the crew switch to
// ram and ballista. Each order is followed by a check that the machines it does not concern have
// recorded nothing new.
TEST_F(BattleSelectionTest, MachinesTakeTheirOwnPartOfEachOrder) {
  start_battle();
  auto* catapult = add_machine<FakeCatapult>({100, 100});
  auto* ram = add_machine<FakeRam>({160, 100});
  auto* ballista = add_machine<FakeBallista>({220, 100});
  // Covers x from 60 to 240, so the machines at 100, 160 and 220 are all inside while no soldier
  // is.
  box_select({240, 140}, {60, 60});
  ASSERT_TRUE(scene_->players_control->empty());
  EXPECT_TRUE(catapult->marked && ram->marked && ballista->marked);
  const SoldierButtonList& buttons = *scene_->get_soldier_button_list();
  EXPECT_TRUE(buttons.get_switch_need_worker_button().is_visible());
  EXPECT_TRUE(buttons.get_attack_door_button().is_visible());

  // One enemy in the circle, the others far from it.
  const Vector2 enemy_at{1500, 1500};
  // The enemies stand at x 1500, 1800 and 2100. Only the first is within the circle around the
  // click, which is why the ballista is shown exactly one.
  for (size_t i = 0; i < units_of("them").size(); ++i) put(*units_of("them")[i], enemy_at + Vector2(300.0 * i, 0));
  scene_->_mouse_click_walk_attack(enemy_at);
  EXPECT_EQ(catapult->throws_at, std::vector<Vector2>{enemy_at});
  EXPECT_EQ(ballista->shown_enemies, std::vector<size_t>{1});
  EXPECT_TRUE(ram->drives_to.empty());

  scene_->_mouse_click_walk({700, 700});
  EXPECT_EQ(ram->drives_to, std::vector<Vector2>{Vector2(700, 700)});
  // Still one throw, the one from the attack move before.
  EXPECT_EQ(catapult->throws_at.size(), 1u);
  EXPECT_EQ(ballista->shown_enemies.size(), 1u);

  // The crew switch reaches rams and ballistae, never the catapult.
  scene_->get_soldier_button_list()->pressed_switch_need_worker_button_sign.emit(2);
  // A 1 after the 2 takes the call for crew back, so both lists must read 2, 1 in that order.
  scene_->get_soldier_button_list()->pressed_switch_need_worker_button_sign.emit(1);
  EXPECT_EQ(ram->crew, (std::vector<int>{2, 1}));
  EXPECT_EQ(ballista->crew, (std::vector<int>{2, 1}));

  // A box elsewhere lets go of every machine.
  box_select({-500, -500}, {-400, -400});
  EXPECT_FALSE(catapult->marked || ram->marked || ballista->marked);
  EXPECT_FALSE(buttons.get_switch_need_worker_button().is_visible());
}

// Runs the buttons first without a gate and then with one, so the missing gate is covered as a
// normal state of a map.
TEST_F(BattleSelectionTest, TheGateButtonsToggleItsPassageAndSendTheSelectedRams) {
  start_battle();
  auto* ram = add_machine<FakeRam>({160, 100});
  // Stands at x 1600, outside the box that ends at 220, and so must get no order.
  auto* idle_ram = add_machine<FakeRam>({1600, 100});
  box_select({100, 60}, {220, 140});
  SoldierButtonList& buttons = *scene_->get_soldier_button_list();

  // No gate on the map: both buttons do nothing.
  buttons.attack_wall_door.emit();
  buttons.open_or_close_wall_door.emit();
  EXPECT_TRUE(ram->rams_at.empty());

  auto* gate = scene_->create_child<FakeGate>();
  auto* passage = scene_->create_child<engine::NavigationRegion2D>("DoorPassage");
  // Starts disabled to match the gate, which starts shut; from here on the passage has to follow
  // the gate.
  passage->set_enabled(false);
  GlobalCommonData::instance().set_city_wall_door_node(gate);
  GlobalCommonData::instance().set_door_navigation_polygon(passage);

  buttons.attack_wall_door.emit();
  EXPECT_EQ(ram->rams_at, std::vector<Vector2>{Vector2(900, 400)});
  EXPECT_TRUE(idle_ram->rams_at.empty()) << "only selected rams go";
  // The attack order also selects the gate, once per press.
  EXPECT_EQ(gate->selections, 1);

  buttons.open_or_close_wall_door.emit();
  EXPECT_TRUE(gate->open);
  EXPECT_TRUE(passage->is_enabled());
  buttons.open_or_close_wall_door.emit();
  EXPECT_FALSE(gate->open);
  EXPECT_FALSE(passage->is_enabled());
  // The global data outlives the scene that holds these two nodes, so its pointers are taken back
  // before the scene goes.
  GlobalCommonData::instance().set_city_wall_door_node(nullptr);
  GlobalCommonData::instance().set_door_navigation_polygon(nullptr);
}

TEST_F(BattleSelectionTest, ClosingTheBattleLeavesEverySelectionEmpty) {
  start_battle();
  add_machine<FakeCatapult>({100, 100});
  box_select({60, 60}, {140, 140});
  // Card 0 adds the soldiers while the catapult stays selected, so both kinds of selection are
  // filled before the close.
  scene_->_on_BSOrganizeInterface_choose_shortcut_sign(0);
  ASSERT_EQ(scene_->catapult_list_control.size(), 1u);
  ASSERT_FALSE(scene_->players_control->empty());
  scene_->close();
  EXPECT_TRUE(scene_->players_control->empty());
  EXPECT_TRUE(scene_->catapult_list_control.empty());
  EXPECT_FALSE(scene_->box_unit_switch);
}

// The units are lined up around (1000, 1000), level with the target, so the way to it points
// exactly right. The line across that direction then runs along y: places at 975, 1000 and 1025.
TEST_F(BattleSelectionTest, AMoveStandsTheSelectionInABlockAroundThePoint) {
  start_battle();
  const BattleUnitList foot = of_kind(kFoot);
  for (size_t i = 0; i < foot.size(); ++i) put(*foot[i], Vector2(1000, 990.0 + 10.0 * i));
  // Passes a copy, because an order may remove units from the selection while the test still needs
  // its own list.
  scene_->_select_unit_list(std::make_shared<BattleUnitList>(foot));
  const Vector2 target{1300, 1000};
  scene_->_mouse_click_walk_attack(target);
  // Facing right from the units: one line across it, 25 apart.
  expect_places(*scene_->players_control, {target - Vector2(0, 25), target, target + Vector2(0, 25)});
}

// The direction from the anchor to the end of the drag turns the block. Dragged up by 100, three
// units stand at x -25, 0 and 25 from the anchor; dragged right or left, the same offsets run
// along y.
TEST_F(BattleSelectionTest, AFormationOrderFacesWhereThePlayerDragged) {
  start_battle();
  const Vector2 anchor = mine()[0]->get_global_position() + Vector2(200, 100);
  struct Case {
    const char* name;
    Vector2 drag;
    // Units look only left or right in these cases; a drag straight up gives LEFT.
    Direction::Value facing;
    std::vector<Vector2> offsets;
  };
  const std::vector<Case> cases = {
      {"dragged up: a line along x", {0, -100}, Direction::LEFT, {{-25, 0}, {0, 0}, {25, 0}}},
      {"dragged right: a line along y", {100, 0}, Direction::RIGHT, {{0, -25}, {0, 0}, {0, 25}}},
      {"dragged left: the block turns round, the units look left", {-100, 0}, Direction::LEFT,
       {{0, -25}, {0, 0}, {0, 25}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Selected again for each case, so every order starts from the same three units.
    scene_->_select_unit_list(std::make_shared<BattleUnitList>(of_kind(kFoot)));
    scene_->_formation_order(anchor, anchor + c.drag);
    std::vector<Vector2> expected;
    for (const Vector2& offset : c.offsets) expected.push_back(anchor + offset);
    std::vector<Vector2> places;
    for (const auto& unit : *scene_->players_control) {
      EXPECT_EQ(unit->future_direction, c.facing);
      // A formation order sets walk_target, not the target of an attack move, so expect_places()
      // cannot be used here.
      places.push_back(unit->walk_target);
    }
    ASSERT_EQ(places.size(), expected.size());
    for (const Vector2& place : expected) {
      EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](Vector2 p) { return p.distance_to(place) < 1e-6; }))
          << "no unit goes to (" << place.x << ", " << place.y << ")";
    }
  }
}

// Forty enemies stand inside the circle and 32 are returned, which shows the limit. The second
// half checks who is left out when there is room.
TEST_F(BattleSelectionTest, TheFocusFireCircleHoldsAtMostThirtyTwoLivingEnemies) {
  start_battle(40);
  const Vector2 point{1500, 1500};
  const BattleUnitList& enemies = units_of("them");
  const auto circle = [&] {
    return scene_->get_box_unit()->converged_fire_target_check(
        point, static_cast<double>(UnitConfig::CONVERGED_FIRE_CIRCLE_RADIUS));
  };
  for (size_t i = 0; i < enemies.size(); ++i) {
    // Places the enemies on a ring 40 from the point, at angles of 0, 1, 2 and so on radians, so
    // no two share a spot.
    put(*enemies[i], point + Vector2(std::cos(static_cast<double>(i)), std::sin(static_cast<double>(i))) * 40.0);
  }
  EXPECT_EQ(circle().size(), 32u);

  // Three left inside, one of them fallen, and an own unit among them.
  for (size_t i = 3; i < enemies.size(); ++i) put(*enemies[i], point + Vector2(400.0 + 20.0 * i, 0));
  kill(*enemies[0]);
  put(*mine()[0], point);
  // Of the four bodies inside, the fallen enemy and the player's own unit are passed over.
  EXPECT_EQ(ids(circle()), ids({enemies[1], enemies[2]}));
}

// The enemy stands at the clicked point in both cases and so is always in the circle. Only the
// distance from the shooter changes, 30 short of his reach or 30 past it.
TEST_F(BattleSelectionTest, MoveAndAttackTargetsAnEnemyOfTheCircleOnlyWithinAUnitsReach) {
  start_battle(1);
  BSTeamUnit& shooter = *mine()[0];
  BSTeamUnit& enemy = *units_of("them")[0];
  const double reach = shooter.values->want_attack_range;
  struct Case {
    const char* name;
    double distance;
    bool targeted;
  };
  const std::vector<Case> cases = {{"within reach", reach - 30.0, true}, {"beyond reach", reach + 30.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector2 point = shooter.get_global_position() + Vector2(c.distance, 0);
    put(enemy, point);
    // Without this the target of the first case would still be set in the second and hide a
    // missing refusal.
    shooter.set_attack_target(nullptr);
    scene_->_select_unit_list(std::make_shared<BattleUnitList>(BattleUnitList{mine()[0]}));
    scene_->_mouse_click_walk_attack(point);
    EXPECT_EQ(shooter.attack_target.get() == &enemy, c.targeted);
    // A single unit has no neighbours to make room for, so he goes to the point itself, with a
    // target or without.
    EXPECT_EQ(shooter.walk_and_search_target, point);
    // The mark on the enemy depends on the circle alone; it plays even when he is out of reach.
    EXPECT_EQ(enemy.get_node_as<engine::AnimationPlayer>("EffectAnimationPlayer")->get_current_animation(),
              "attack_selected");
  }
}

// The battlefield drawn with the build's pictures.
class BattleSelectionLookTest : public BattleSelectionTest {
 protected:
  // The picture root, the empty cache and the design size are in place before the base set-up
  // runs, so pictures loaded there come from the build's folder.
  void SetUp() override {
    engine::Resources::set_root(SANDTABLE_BUILD_ROOT);
    engine::TextureCache::instance().clear();
    engine::Display::set_design_size({640, 360});
    BattleSelectionTest::SetUp();
  }
  // The scene is taken down first, and the cache is emptied once the scene no longer needs its
  // pictures.
  void TearDown() override {
    BattleSelectionTest::TearDown();
    engine::TextureCache::instance().clear();
  }
  // A white pixel within two of the point: the outline is a pixel and a half wide.
  static bool white_near(const SDL_Surface& surface, Vector2 at) {
    // Looks at a square of 5 by 5 pixels, which allows for rounding when a world point is turned
    // into whole screen pixels.
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        const render_test::Rgb seen =
            render_test::pixel(surface, static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
        if (seen == render_test::Rgb{255, 255, 255}) return true;
      }
    }
    return false;
  }
  engine::CanvasRenderer renderer_;
};

// Draws one frame with the box open and one after the release, and compares the same points in
// both. White in the first and none in the second means that the colour comes from the box and not
// from the ground.
TEST_F(BattleSelectionLookTest, TheBoxIsAWhiteOutlineWhileDraggedAndGoneAtTheRelease) {
  start_battle();
  const engine::Camera2D& camera = *scene_->get_camera();
  const Vector2 centre = camera.get_camera_screen_center();
  // A box of 240 by 120 around the middle of the view, dragged from the lower right to the upper
  // left.
  const Vector2 from = centre + Vector2(120, 60), to = centre - Vector2(120, 60);
  scene_->_box_unit_switch_begin();
  // Only the box is updated; no selection is worked out, as the drawing does not need one.
  scene_->get_box_unit()->update_box(from, to);
  const render_test::Surface dragged = render_test::draw_frame(*tree_, renderer_);
  // The picture is kept for a person to look at; no check depends on it.
  IMG_SavePNG(dragged.get(), (std::filesystem::temp_directory_path() / "sandtable_battle_box.png").c_str());
  scene_->_box_unit_switch_end();
  const render_test::Surface released = render_test::draw_frame(*tree_, renderer_);

  // The middle of each side; the middle of the box is not filled.
  const std::vector<Vector2> outline = {{centre.x, from.y}, {centre.x, to.y}, {from.x, centre.y}, {to.x, centre.y}};
  for (const Vector2& world : outline) {
    // The points are in world coordinates, and the camera turns them into the pixels of the drawn
    // frame.
    const Vector2 at = camera.world_to_screen(world);
    SCOPED_TRACE(testing::Message() << "screen (" << at.x << ", " << at.y << ")");
    EXPECT_TRUE(white_near(*dragged, at));
    EXPECT_FALSE(white_near(*released, at));
  }
  EXPECT_FALSE(white_near(*dragged, camera.world_to_screen(centre)));
}

}  // namespace
}  // namespace sandtable
