#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/line_edit.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

class UiLineEditTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    edit_ = add<LineEdit>({10, 10, 300, 30});
    edit_->text_changed.connect([this](const std::string& text) { changes_.push_back(text); });
    edit_->grab_focus();
  }
  void type(const std::string& text) { send(std::make_unique<InputEventText>(text)); }
  void key(Key k, bool ctrl = false) {
    auto down = std::make_unique<InputEventKey>(k, true);
    down->modifiers.ctrl = ctrl;
    send(std::move(down));
    send(std::make_unique<InputEventKey>(k, false));
  }
  void compose(const std::string& text) {
    auto composition = std::make_unique<InputEventTextComposition>();
    composition->text = text;
    composition->cursor = static_cast<int>(text.size());
    send(std::move(composition));
  }

  LineEdit* edit_ = nullptr;
  std::vector<std::string> changes_;
};

}  // namespace

TEST_F(UiLineEditTest, ChineseTextIsEditedCharacterByCharacter) {
  type("赵云");
  EXPECT_EQ(edit_->get_text(), "赵云");
  EXPECT_EQ(edit_->get_caret_position(), 2);
  key(Key::BACKSPACE);
  EXPECT_EQ(edit_->get_text(), "赵") << "backspace takes one character, all three of its bytes";
  type("a子");
  key(Key::LEFT);
  key(Key::LEFT);
  key(Key::BACKSPACE);
  EXPECT_EQ(edit_->get_text(), "a子");
  EXPECT_EQ(edit_->get_caret_position(), 0);
  key(Key::BACKSPACE);
  EXPECT_EQ(edit_->get_text(), "a子") << "nothing before the caret";
  key(Key::DELETE);
  EXPECT_EQ(edit_->get_text(), "子");
  key(Key::END);
  type("龙");
  key(Key::HOME);
  type("常");
  EXPECT_EQ(edit_->get_text(), "常子龙");
  EXPECT_EQ(changes_, (std::vector<std::string>{"赵云", "赵", "赵a子", "a子", "子", "子龙", "常子龙"}));
}

TEST_F(UiLineEditTest, TheLengthLimitCountsCharacters) {
  edit_->set_max_length(4);
  type("关羽张飞赵云");
  EXPECT_EQ(edit_->get_text(), "关羽张飞");
  type("马");
  EXPECT_EQ(edit_->get_text(), "关羽张飞");
  EXPECT_EQ(changes_.size(), 1u) << "a refused character changes nothing";
  edit_->set_max_length(2);
  EXPECT_EQ(edit_->get_text(), "关羽");
  edit_->set_text("诸葛孔明");
  EXPECT_EQ(edit_->get_text(), "诸葛");
}

TEST_F(UiLineEditTest, PastedTextBecomesOneCleanLine) {
  edit_->insert_text_at_caret("张\n飞\t翼德\r");
  EXPECT_EQ(edit_->get_text(), "张飞翼德");
  edit_->set_text("");
  edit_->insert_text_at_caret(std::string("a\xE4\xB8") + "b");
  EXPECT_EQ(edit_->get_text(), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b") << "broken bytes become replacement characters";
}

TEST_F(UiLineEditTest, CtrlVPastesTheClipboard) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  if (SDL_SetClipboardText("黄忠\n") != 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GTEST_SKIP() << "no clipboard here: " << SDL_GetError();
  }
  edit_->set_max_length(3);
  type("老");
  key(key_for_char('v'), true);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  EXPECT_EQ(edit_->get_text(), "老黄忠");
}

TEST_F(UiLineEditTest, AnInputMethodsCompositionShowsButIsNotTypedUntilCommitted) {
  type("赵");
  compose("yun");
  EXPECT_EQ(edit_->get_composition(), "yun");
  EXPECT_EQ(edit_->get_text(), "赵");
  key(Key::BACKSPACE);
  EXPECT_EQ(edit_->get_text(), "赵") << "while composing, backspace belongs to the input method";
  compose("");
  type("云");
  EXPECT_EQ(edit_->get_text(), "赵云");
  EXPECT_EQ(edit_->get_composition(), "");
  compose("zi");
  edit_->release_focus();
  EXPECT_EQ(edit_->get_composition(), "") << "leaving the line drops the unfinished composition";
}

TEST_F(UiLineEditTest, EnterReportsTheTextAndAPressPlacesTheCaret) {
  std::vector<std::string> entered;
  edit_->text_entered.connect([&entered](const std::string& text) { entered.push_back(text); });
  type("刘备玄德");
  key(Key::ENTER);
  EXPECT_EQ(entered, (std::vector<std::string>{"刘备玄德"}));
  click({11, 25});
  EXPECT_EQ(edit_->get_caret_position(), 0);
  click({300, 25});
  EXPECT_EQ(edit_->get_caret_position(), 4);
  key(Key::ESCAPE);
  EXPECT_FALSE(tree_.is_input_handled());
}
