#pragma once

#include <functional>
#include <vector>

namespace engine {
class Control;
}

namespace sandtable {

class TeamMenuSoldierItem;

// The rows of a team list under their box. A list is rebuilt after every change in the team
// menu, and filling a row costs far less than building one, so the rows of the last build are
// kept hidden and filled again in their order before new rows go below them.
class TeamRowPool {
 public:
  // `on_built` connects each new row once.
  TeamRowPool(engine::Control& box, std::function<void(TeamMenuSoldierItem&)> on_built);

  // Unselects and hides every shown row, keeping it for the next build.
  void put_away();
  // The next row of this build, shown: the first kept one, else a new one.
  TeamMenuSoldierItem& take();
  const std::vector<TeamMenuSoldierItem*>& shown() const { return rows_; }

 private:
  engine::Control& box_;
  std::function<void(TeamMenuSoldierItem&)> on_built_;
  // Every row built, in box order; the first `rows_.size()` of them are shown.
  std::vector<TeamMenuSoldierItem*> built_;
  std::vector<TeamMenuSoldierItem*> rows_;
};

}  // namespace sandtable
