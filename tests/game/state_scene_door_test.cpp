// The scene door: whole-scene changes by path, and screens of a floor above opened by path and
// reached through the port of the floor below.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/node2d.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "game/state/scene_door.h"

namespace sandtable {
namespace {

constexpr const char* kPagePath = "test/door/Page";
constexpr const char* kMapPath = "test/door/Map";
// Never registered in SetUpTestSuite(), so a lookup of this path has to fail.
constexpr const char* kUnregisteredPath = "test/door/Nowhere";

// What the floor below calls on the page.
class PagePort {
 public:
  virtual ~PagePort() = default;
  virtual void show_menu(const std::string& title) = 0;
};

// A screen of a floor above: a control that implements the port.
class Page : public engine::Control, public PagePort {
 public:
  // Starts hidden, so that a visible page proves a call came in through the port.
  Page() : Control("Page") { set_visible(false); }
  void show_menu(const std::string& title) override {
    shown_title = title;
    set_visible(true);
  }
  std::string shown_title;
};

// A scene that implements no port.
class Map : public engine::Node2D {
 public:
  Map() : Node2D("Map") {}
};

class SceneDoorTest : public ::testing::Test {
 protected:
  // The library is one shared instance, so the paths are registered once for the suite and not
  // before each test.
  static void SetUpTestSuite() {
    engine::SceneLibrary& library = engine::SceneLibrary::instance();
    library.register_scene(kPagePath, [] { return std::make_unique<Page>(); });
    library.register_scene(kMapPath, [] { return std::make_unique<Map>(); });
  }

  void SetUp() override {
    tree_.change_scene_to(std::make_unique<engine::Node>("Start"));
    // A scene change waits for the end of the frame; without this step get_current_scene() would
    // not yet return Start.
    tree_.advance_frame(1.0 / 60.0);
    start_ = engine::Ref<engine::Node>(tree_.get_current_scene());
  }

  engine::SceneTree tree_;
  // Declared after tree_, so it is destroyed first, while the tree still exists. It turns false
  // once its node is freed, which is how the tests see whether the old scene is gone.
  engine::Ref<engine::Node> start_;
};

TEST_F(SceneDoorTest, AChangeByPathLandsOnTheSceneRegisteredThereAtTheEndOfTheFrame) {
  ASSERT_TRUE(SceneDoor::change_scene(*start_, kMapPath));
  EXPECT_EQ(tree_.get_current_scene(), start_.get()) << "the change waits for the end of the frame";
  tree_.advance_frame(1.0 / 60.0);
  ASSERT_NE(dynamic_cast<Map*>(tree_.get_current_scene()), nullptr);
  EXPECT_EQ(tree_.get_current_scene()->get_parent(), tree_.get_root());
  EXPECT_FALSE(start_) << "the scene left is freed";
}

TEST_F(SceneDoorTest, AnUnknownPathOrANodeOutsideTheTreeChangesNothing) {
  EXPECT_FALSE(SceneDoor::change_scene(*start_, kUnregisteredPath));
  engine::Node outside("Outside");
  EXPECT_FALSE(SceneDoor::change_scene(outside, kMapPath));
  // Runs the frame at whose end a wrongly accepted change would land; without it the checks below
  // would pass either way.
  tree_.advance_frame(1.0 / 60.0);
  ASSERT_TRUE(start_) << "the current scene stays";
  EXPECT_EQ(tree_.get_current_scene(), start_.get());
}

TEST_F(SceneDoorTest, AScreenOpensUnderItsParentAndTheCallsThroughItsPortReachIt) {
  Screen<PagePort> page = SceneDoor::open<PagePort>(*start_, kPagePath);
  ASSERT_EQ(start_->get_child_count(), 1);
  EXPECT_EQ(start_->get_child(0), &page.node());
  EXPECT_FALSE(page.node().is_visible());
  page->show_menu("军队");
  auto& shown = dynamic_cast<Page&>(page.node());
  EXPECT_TRUE(shown.is_visible());
  EXPECT_EQ(shown.shown_title, "军队");
  // Page has two bases, so its node and its port are different subobjects; comparing them as
  // PagePort* shows that both belong to one screen.
  EXPECT_EQ(&page.port(), static_cast<PagePort*>(&shown));
}

TEST_F(SceneDoorTest, APathWithoutTheScreenOrWithoutThePortIsAFaultAndAddsNothing) {
  struct Case {
    const char* path;
    const char* why;
  };
  for (const Case& c : {Case{kUnregisteredPath, "nothing registered"}, Case{kPagePath, "a page is no 2D node"},
                        Case{kMapPath, "a map, a 2D node, has no such port"}}) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. Page has the port but is no Node2D, and Map is the reverse, so each of
    // the two type checks fails alone.
    EXPECT_THROW((SceneDoor::open<PagePort, engine::Node2D>(*start_, c.path)), std::logic_error) << c.why;
    EXPECT_EQ(start_->get_child_count(), 0) << c.why;
  }
}

}  // namespace
}  // namespace sandtable
