/*
 * Builds a level's short texts from its entry in GlobalCMData, read anew on each call, so a label
 * shows a changed record only after its text is set again.
 */
#include "game/campaign/interface/cm_level_texts.h"

#include "game/campaign/global_cm_data.h"

namespace sandtable::CMLevelTexts {

engine::String level_name(int64_t level) { return "第 " + std::to_string(level) + " 关"; }

engine::String win_count(int64_t level) {
  return std::to_string(GlobalCMData::instance().get_level_info_json(level).get("win_count", 0).as_int());
}

engine::String best_record(int64_t level) {
  const engine::Variant record = GlobalCMData::instance().get_level_info_json(level).get("best_battle_record");
  // Without a stored record there is no dictionary here. Otherwise counts of 3 and 12 give "3 VS
  // 12", and a missing count reads as 0.
  if (!record.is_dictionary()) return NO_RECORD;
  const engine::Dictionary& best = record.as_dictionary();
  return std::to_string(best.get("m_die_count", 0).as_int()) + " VS " +
         std::to_string(best.get("e_die_count", 0).as_int());
}

}  // namespace sandtable::CMLevelTexts
