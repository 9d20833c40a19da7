// The tree's two per-frame passes over a battle-sized tree: 2,000 units of 41 nodes
// (82k nodes), only the unit roots processing. One iteration is one physics pass and one
// processing pass. The baseline is a tree of the 2,000 processing nodes alone.
#include <memory>

#include "bench/goal_report.h"
#include "engine/render/node2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"

using namespace engine;

namespace {

constexpr int kUnits = 2000;
constexpr double kGoalMs = 0.5;

class Walker : public Node2D {
 public:
  Walker() : Node2D("Walker") {}
  void _process(double delta) override { elapsed_ += delta; }
  void _physics_process(double delta) override { steps_ += delta > 0.0 ? 1 : 0; }

 private:
  double elapsed_ = 0.0;
  int steps_ = 0;
};

// A unit root and 40 idle descendants: a body of ten picture layers, effects, and plain markers.
std::unique_ptr<Walker> make_unit() {
  auto unit = std::make_unique<Walker>();
  auto* body = unit->create_child<Node2D>("Body");
  for (int i = 0; i < 10; ++i) body->create_child<Sprite>();
  auto* effects = unit->create_child<Node2D>("Effects");
  for (int i = 0; i < 12; ++i) effects->create_child<Node2D>("Effect");
  auto* marks = unit->create_child<Node>("Marks");
  for (int i = 0; i < 15; ++i) marks->create_child<Node>("Mark");
  return unit;
}

struct Battle {
  SceneTree tree;
  Node* battle = nullptr;

  explicit Battle(bool with_idle_nodes) {
    battle = tree.get_root()->create_child<Node2D>("Battle");
    for (int i = 0; i < kUnits; ++i) {
      if (with_idle_nodes) {
        battle->add_child(make_unit());
      } else {
        battle->create_child<Walker>();
      }
    }
  }
};

void run_passes(benchmark::State& state, Battle& battle, bool goal) {
  for (int i = 0; i < 3; ++i) battle.tree.advance_frame(1.0 / 60.0);  // first passes settle the lists
  for (auto _ : state) {
    battle.tree.run_physics_step();
    battle.tree.run_process(1.0 / 60.0);
  }
  state.counters["processing_nodes"] = static_cast<double>(battle.tree.get_pass_node_count(NodeCallback::PROCESS));
  if (goal) state.counters["goal_ms"] = kGoalMs;
}

void BM_TreePasses_82kNodes(benchmark::State& state) {
  Battle battle(true);
  run_passes(state, battle, true);
}

// The battle keeps running while the rest of the tree is paused.
void BM_TreePasses_82kNodes_PausedTree(benchmark::State& state) {
  Battle battle(true);
  battle.battle->set_pause_mode(PauseMode::PROCESS);
  battle.tree.set_pause(true);
  run_passes(state, battle, true);
}

void BM_TreePasses_ProcessingNodesOnly(benchmark::State& state) {
  Battle battle(false);
  run_passes(state, battle, false);
}

}  // namespace

int main(int argc, char** argv) {
  register_timed("BM_TreePasses_82kNodes", BM_TreePasses_82kNodes);
  register_timed("BM_TreePasses_82kNodes_PausedTree", BM_TreePasses_82kNodes_PausedTree);
  register_timed("BM_TreePasses_ProcessingNodesOnly", BM_TreePasses_ProcessingNodesOnly);
  return run_against_goals(argc, argv);
}
