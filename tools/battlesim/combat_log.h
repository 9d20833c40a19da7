#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/unit/hurt_observer.h"
#include "tools/battlesim/battlesim.h"

namespace battlesim {

// Watches the units of a fight and prints a line per event: hits with their outcome, damage,
// hp and shield wear, weapon switches, lance draw, charge, impact, break and pike stop, great
// shield plant and take-back, target switches and deaths. Counts deaths per side and hits by
// kind, and hashes the end state from what decides the fight (never from cosmetic nodes).
class CombatLog : public sandtable::HurtObserver {
 public:
  CombatLog(Session& session, bool quiet) : session_(session), quiet_(quiet) {}

  void watch(sandtable::BSTeamUnit& unit, Side side);
  // After each step: what the units' state shows changed (targets, charges, lance breaks).
  void poll();
  void on_hurt(const sandtable::BSTeamUnit& unit, const sandtable::HurtOutcome& outcome) override;

  int64_t deaths(Side side) const { return deaths_[static_cast<size_t>(side)]; }
  // A side with every unit dead.
  bool side_fallen() const;
  void print_summary() const;
  uint64_t end_state_hash() const;

 private:
  struct Watched {
    engine::Ref<sandtable::BSTeamUnit> unit;
    Side side;
    const engine::Node2D* target = nullptr;
    bool lance_sprint = false;
    bool lance_break = false;
    bool dead = false;
  };

  void line(const std::string& text) const;
  // A line about the unit; its label is made only when the line is printed.
  void say(const sandtable::BSTeamUnit& unit, std::string_view what) const;
  std::string label_of(const engine::Node2D* node) const;
  void on_status(Watched& watched, int64_t to);

  Session& session_;
  bool quiet_;
  std::vector<Watched> watched_;
  std::array<int64_t, 2> deaths_{};
  std::map<std::string, int64_t> hits_by_kind_;
};

}  // namespace battlesim
