#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/state/message_constants.h"
#include "game/state/notice_board.h"
#include "game/ui/message_item.h"
#include "game/ui/message_list_interface.h"
#include "state_fixture.h"

namespace sandtable {
namespace {

using Kind = NoticeBoard::Kind;
constexpr Kind kSuccess = MessageConstants::MESSAGE_TYPE_ENUM::SUCCESS;
constexpr Kind kWarn = MessageConstants::MESSAGE_TYPE_ENUM::WARN;

struct Shown {
  std::string text;
  bool warn;
  bool operator==(const Shown&) const = default;
};

// What the message list of the tree shows, top first: the label's text and the warning mark.
std::vector<Shown> shown_in(engine::SceneTree& tree) {
  std::vector<Shown> shown;
  auto* list = tree.get_root()->get_node_as<MessageListInterface>("MessageListInterface");
  if (!list) return shown;
  for (MessageItem* item : list->get_items()) shown.push_back({item->get_content_text(), item->is_warn()});
  return shown;
}

class NoticeBoardTest : public test_support::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::Engine::set_headless(true);
  }
  void TearDown() override {
    NoticeBoard::set_sink({});
    StateTest::TearDown();
  }
};

TEST_F(NoticeBoardTest, ANoticeFromTheStateLayerShowsInTheInstalledListWithItsKind) {
  struct Case {
    std::string_view content;
    Kind kind;
    engine::Array words;
    Shown expected;
  };
  const std::vector<Case> cases = {
      {MessageConstants::MESSAGE_USER_SETTING_SAVE_SUCCESS, kSuccess, {}, {"用户设置保存成功", false}},
      {MessageConstants::MESSAGE_LOAD_FAILED, kWarn, {}, {"读档失败", true}},
      {MessageConstants::MESSAGE_FILE_DAMAGED_KEPT, kWarn, {"战役存档", "cm_data.refused-7"},
       {"战役存档文件已损坏, 已另存为 cm_data.refused-7", true}},
  };
  for (const Case& notice : cases) {
    engine::SceneTree tree;
    MessageListInterface::install(&tree);
    NoticeBoard::post(notice.content, notice.kind, notice.words);
    EXPECT_EQ(shown_in(tree), std::vector<Shown>{notice.expected}) << notice.content;
  }
}

// Headless tools never install a list: the state layer's notices leave no trace in the tree.
TEST_F(NoticeBoardTest, ASilentBoardShowsNothingAndMakesNoList) {
  engine::SceneTree tree;
  MessageListInterface::install(&tree);
  NoticeBoard::set_sink({});
  NoticeBoard::post(MessageConstants::MESSAGE_ARCHIVE_FAILED, kWarn);
  EXPECT_TRUE(shown_in(tree).empty());

  engine::SceneTree bare;
  NoticeBoard::post(MessageConstants::MESSAGE_ARCHIVE_FAILED, kWarn);
  EXPECT_EQ(bare.get_root()->get_node("MessageListInterface"), nullptr);
}

// The board names no particular list: a notice goes to the list of the tree that runs when it
// comes, never to one freed with an earlier tree.
TEST_F(NoticeBoardTest, ANoticeGoesToTheListOfTheTreeThatRunsNow) {
  auto first = std::make_unique<engine::SceneTree>();
  MessageListInterface::install(first.get());
  first.reset();

  engine::SceneTree second;
  NoticeBoard::post(MessageConstants::MESSAGE_ARCHIVE_FAILED, kWarn);
  EXPECT_EQ(shown_in(second), (std::vector<Shown>{{"存档失败", true}}));
}

}  // namespace
}  // namespace sandtable
