/*
 * Posts notices to the message list and steps a scene tree at 60 frames a second to see what
 * shows, in what order and for how long. Notices go in through the shared list instance and are
 * read back top first, while their time passes only when a test runs frames. Later tests cover
 * what bends the simple timer: a repeated notice, one already fading and a paused tree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "game/state/message_constants.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "state_fixture.h"
#include "menu_fixture.h"
#include "text_shape.h"

namespace sandtable {
namespace {

class MessageListTest : public test_support::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::Engine::set_headless(true);
  }
  void run_seconds(double seconds) {
    // Time passes in whole frames: 1.5 seconds gives 90 of them, and a fraction of a frame is
    // dropped.
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) tree_.advance_frame(1.0 / 60.0);
  }
  static std::vector<std::string> texts() {
    std::vector<std::string> shown;
    for (MessageItem* item : list().get_items()) shown.push_back(item->get_content_text());
    return shown;
  }
  static MessageListInterface& list() { return MessageListInterface::instance(); }

  engine::SceneTree tree_;
};

TEST_F(MessageListTest, NewestFirstAndEachLeavesOnItsOwnTimer) {
  list().add_simple("first");
  run_seconds(1.0);
  list().add_simple_warn("second");
  run_seconds(1.0);
  list().add_simple("third");
  EXPECT_EQ(texts(), (std::vector<std::string>{"third", "second", "first"}));

  // The notices are 2, 1 and 0 s old here. After this run "first" is 0.6 s past SHOW_SECONDS,
  // enough for its fade, while "second" has 0.4 s left and "third" 1.4 s. The next second takes
  // "second" 0.6 s past its own limit.
  run_seconds(MessageItem::SHOW_SECONDS - 2.0 + 0.6);
  EXPECT_EQ(texts(), (std::vector<std::string>{"third", "second"}));
  run_seconds(1.0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"third"}));
  run_seconds(1.5);
  EXPECT_TRUE(texts().empty());
  // Gives nodes still waiting to be freed one more frame to go before the children are counted.
  tree_.advance_frame(1.0 / 60.0);
  EXPECT_EQ(tree_.get_root()->get_node("MessageListInterface/MessageList")->get_child_count(), 0);
}

TEST_F(MessageListTest, ARecordWithoutTypeIsASuccessAndKeepsThatType) {
  engine::Dictionary record{{"content", 470}};
  list().add(record);
  // add() leaves the default type in the record, so the caller sees it there afterwards.
  EXPECT_EQ(record.get("type"), engine::Variant(MessageConstants::MESSAGE_TYPE_ENUM::SUCCESS));
  MessageItem* item = list().get_items().front();
  EXPECT_FALSE(item->is_warn());
  EXPECT_EQ(item->get_content_text(), "470");
  const auto* time = item->get_node_as<engine::Label>("VBoxContainer/Time");
  ASSERT_NE(time, nullptr);
  EXPECT_TRUE(test_support::has_shape(time->get_text(), test_support::kDateTimeShape)) << time->get_text();

  list().add_simple_warn(MessageConstants::MESSAGE_MONEY_NOT_ENOUGH);
  EXPECT_TRUE(list().get_items().front()->is_warn());
}

TEST_F(MessageListTest, SpecialNoticesFillTheirPlaceholdersInOrder) {
  list().add_simple_special(std::string(MessageConstants::SPECIAL_MESSAGE_HERO_UPGRADE), engine::Array{"李雷", 7});
  list().add_simple_warn_special(std::string(MessageConstants::MONEY_NOT_ENOUGH), engine::Array{30, 470});
  list().add_simple_special(std::string(MessageConstants::MONEY_COST), engine::Array{30, 470});
  EXPECT_EQ(texts(),
            (std::vector<std::string>{"消耗 30 斐隆, 剩余 470", "斐隆不足, 需要 30, 剩余 470", "李雷 等级提升至 7"}));
  // Newest first puts the warning, posted second of three, at index 1.
  EXPECT_TRUE(list().get_items()[1]->is_warn());
}

TEST_F(MessageListTest, NoticesOutliveTheSceneTheyWerePostedFrom) {
  auto* scene = tree_.get_root()->create_child<engine::Node>("Scene");
  list().add_simple("存档成功");
  scene->queue_free();
  // The queued free takes effect with this frame. The list hangs under the root and not under the
  // scene, so the notice stays.
  tree_.advance_frame(1.0 / 60.0);
  EXPECT_EQ(texts(), std::vector<std::string>{"存档成功"});
}

// A notice posted again while it shows appears once, on top, and stays its whole time from
// the second post; the same text of the other kind is another notice.
TEST_F(MessageListTest, ANoticePostedAgainWhileItShowsAppearsOnce) {
  list().add_simple("战役模式数据保存成功");
  list().add_simple("other");
  run_seconds(MessageItem::SHOW_SECONDS - 1.0);
  list().add_simple("战役模式数据保存成功");
  EXPECT_EQ(texts(), (std::vector<std::string>{"战役模式数据保存成功", "other"}));
  list().add_simple_warn("战役模式数据保存成功");
  EXPECT_EQ(texts().size(), 3u);
  // The repeated notice is 2 s old after this, but "other" is SHOW_SECONDS + 1 old and gone. Had
  // the second post kept the first timer, the success notice would have left too.
  run_seconds(2.0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"战役模式数据保存成功", "战役模式数据保存成功"}));
  // Browsing 35 levels in a row posts the same warning 35 times.
  for (int i = 0; i < 35; ++i) list().add_simple_warn("斐隆不足");
  const std::vector<std::string> shown = texts();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "斐隆不足"), 1);
}

TEST_F(MessageListTest, AFadingNoticePostedAgainComesBack) {
  list().add_simple("存档成功");
  run_seconds(MessageItem::SHOW_SECONDS + 0.25);
  ASSERT_LT(list().get_items().front()->get_modulate().a, 1.0f) << "fading";
  list().add_simple("存档成功");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(list().get_items().front()->get_modulate().a, 1.0f);
  // Half a second short of a full new term: the notice is still there only if the second post
  // restarted its timer as well as its opacity.
  run_seconds(MessageItem::SHOW_SECONDS - 0.5);
  EXPECT_EQ(texts(), std::vector<std::string>{"存档成功"});
  run_seconds(1.5);
  EXPECT_TRUE(texts().empty());
}

TEST_F(MessageListTest, NoticesAgeWhileAScreenPausesTheTree) {
  tree_.set_pause(true);
  list().add_simple("用户设置保存成功");
  run_seconds(MessageItem::SHOW_SECONDS + 1.0);
  EXPECT_TRUE(texts().empty());
}

// A notice over a control lets the press through to it.
TEST_F(MessageListTest, PressesGoThroughANoticeToTheControlUnderIt) {
  auto* layer = tree_.get_root()->create_child<engine::CanvasLayer>();
  auto* button = layer->create_child<engine::Button>("关闭");
  list().add_simple("这款游戏还在开发中");
  // The notice needs its rectangle before the button can be centred on it; (10, 6) is half of the
  // 20 by 12 button. The second layout takes in the button's new place.
  engine::Gui::of(tree_).update_layout();
  const MessageItem& notice = *list().get_items().front();
  button->set_rect({notice.get_global_rect().get_center() - engine::Vector2(10, 6), {20, 12}});
  engine::Gui::of(tree_).update_layout();
  int pressed = 0;
  button->pressed.connect([&pressed] { ++pressed; });
  engine::InputQueue queue;
  EXPECT_TRUE(test_support::tap_control(queue, tree_, *button));
  EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace sandtable
