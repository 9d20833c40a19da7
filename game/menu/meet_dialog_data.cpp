/*
 * Builds the two meeting dialogs as nested dictionaries. Small helpers shape the parts: an option
 * with its outcome and lines, a step that offers options, and a line followed by another step.
 * Each model is built on its first request and kept for the rest of the run.
 */
#include "game/menu/meet_dialog_data.h"

namespace sandtable {

namespace {

using namespace BaseDialogData;

engine::Dictionary option(int64_t type, engine::Array content) {
  return engine::Dictionary{{"sl_type", type}, {"content_list", std::move(content)}};
}

engine::Dictionary options(engine::Array list) {
  return engine::Dictionary{{"step_type", STEP_TYPE_ENUM::OPTION}, {"option_list", std::move(list)}};
}

engine::Dictionary line_then(engine::Array content, engine::Dictionary next) {
  return engine::Dictionary{{"content_list", std::move(content)}, {"next_step", std::move(next)}};
}

// Two of the three answers are plain lines that leave the outcome alone. The third is a nested
// record carrying BATTLE, so an insult that began as leaving can end in a fight.
engine::Dictionary insult_answers() {
  const engine::Dictionary battle_cry{{"sl_type", OPTION_TYPE_ENUM::BATTLE},
                                      {"content_list", engine::Array{"欺人太甚! 兄弟们, 跟他们拼了!", "找死! 一个也别放走!"}}};
  return engine::Dictionary{{"content_list", engine::Array{"……", "是, 是, 我们这就走……", battle_cry}}};
}

}  // namespace

const engine::Dictionary& CommonDialogData::BATTLE_DIALOG_MODEL() {
  static const engine::Dictionary model =
      line_then({"(战斗中)"}, options({option(OPTION_TYPE_ENUM::JOIN_BATTLE, {"(帮助#{assert_team_name})"}),
                                      option(OPTION_TYPE_ENUM::LEAVE, {"(离开)"})}));
  return model;
}

const engine::Dictionary& RobberDialogData::AFRAID_DIALOG_MODEL() {
  // The three options are a threat that means battle, an insult and a peaceful remark. The insult
  // is marked LEAVE, but its line is a step of its own that goes on to insult_answers, where the
  // outcome can still change.
  static const engine::Dictionary model = line_then(
      {"站住! 你们是什么人, 想干什么?"},
      options({option(OPTION_TYPE_ENUM::BATTLE,
                      {"把值钱的东西都交出来, 饶你们不死!", "放下兵器投降, 否则格杀勿论!", "今天你们一个也别想走!"}),
               option(OPTION_TYPE_ENUM::LEAVE, {line_then({"就凭你们这副模样, 也敢拦路? 还不快滚!"}, insult_answers())}),
               option(OPTION_TYPE_ENUM::LEAVE, {"别紧张, 我们只是路过。"})}));
  return model;
}

}  // namespace sandtable
