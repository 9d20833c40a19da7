#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/class_db.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace engine {

// Plays named animations on the nodes below its root (its parent by default). Runs on the
// scaled delta in headless runs too, because method tracks carry game logic.
class AnimationPlayer : public Node {
 public:
  enum class ProcessMode : uint8_t { IDLE, PHYSICS, MANUAL };

  AnimationPlayer();
  std::string get_class() const override { return "AnimationPlayer"; }

  void add_animation(const std::string& name, std::shared_ptr<Animation> animation);
  void remove_animation(const std::string& name);
  bool has_animation(const std::string& name) const;
  std::shared_ptr<Animation> get_animation(const std::string& name) const;
  std::vector<std::string> get_animation_list() const;

  // Path from this player to the node that track paths start from.
  void set_root_path(std::string path) { root_path_ = std::move(path); }
  void set_autoplay(std::string name) { autoplay_ = std::move(name); }
  void set_process_mode(ProcessMode mode);

  // An empty name resumes the assigned animation where it stopped; the animation that is
  // already playing goes on; any other restarts from its start (or its end when backwards).
  void play(const std::string& name = "", double custom_speed = 1.0, bool from_end = false);
  void play_backwards(const std::string& name = "") { play(name, -1.0, true); }
  // Keeping the position lets play() resume from it.
  void stop(bool keep_position = false);
  // Moves the playhead; with update, properties are applied at once (no method keys fire).
  void seek(double time, bool update = false);
  void advance(double delta);

  bool is_playing() const { return playing_; }
  std::string get_current_animation() const { return playing_ ? assigned_ : std::string(); }
  const std::string& get_assigned_animation() const { return assigned_; }
  double get_current_animation_position() const { return position_; }
  double get_current_animation_length() const;
  void set_speed_scale(double speed) { speed_scale_ = speed; }
  double get_speed_scale() const { return speed_scale_; }

  void _ready() override;
  void _process(double delta) override;
  void _physics_process(double delta) override;

 private:
  // A property track of the playing animation with its node and setter found, and the key a
  // step track last set: a step value is set when playback reaches another key, not each frame.
  struct TrackBinding {
    Ref<Node> target;
    // The target itself, used without asking its handle while it is known alive (see below_root).
    Node* node = nullptr;
    const ClassDB::Property* property = nullptr;
    int applied_key = -1;
    Animation::KeySpan held;  // while playback stays in it, the applied key needs no setting again
    bool below_root = false;  // the target is the bound root or lies below it
  };

  // The next method key beyond the playhead in the direction of play, learnt by the last scan of
  // the keys: the frames that stop short of it have nothing to call and scan nothing.
  struct MethodHorizon {
    uint64_t playback_generation = 0;
    uint64_t keys_version = 0;
    double after = -1.0;  // the playhead it was learnt at
    bool forward = true;
    double next = 0.0;  // +-infinity for none
    // False when the keys between from and to are known to be none.
    bool may_pass_keys(uint64_t generation, const Animation& animation, double from, double to) const;
  };

  Node* track_target(const std::string& node_path) const;
  // Binds the tracks anew for each playback (play, stop, seek), so that each starts by setting
  // every value and finds nodes renamed or replaced since.
  void bind_tracks(const Animation& animation);
  bool resolve(TrackBinding& binding, const Animation::PropertyTrack& track);
  // Whether the targets below the bound root are all alive, without asking each handle: they are
  // while nothing was taken out below the root. Otherwise the dead are dropped, to be found again.
  bool targets_below_root_alive();
  void apply_properties(const Animation& animation, double time);
  // The span of the playhead over which every track holds its applied key.
  Animation::KeySpan held_by_all() const;
  // Calls the method keys of the current animation passed between from and to; false when a
  // call changed the playback.
  bool fire_methods(double from, double to, bool include_from);
  void finish();
  // This player or a node above it is queued for deletion: its remaining keys must not fire.
  bool is_freeing() const;

  // The pass that advances the player, where it rests while nothing plays.
  NodeCallback own_pass() const {
    return process_mode_ == ProcessMode::PHYSICS ? NodeCallback::PHYSICS_PROCESS : NodeCallback::PROCESS;
  }
  void advance_or_rest(double delta);

  static constexpr int kMaxWrapsPerStep = 64;

  // What every frame of playback reads comes first, beside Node's own fields, so that a frame
  // between keys touches few cache lines of the player.
  bool playing_ = false;
  bool fire_at_start_ = false;
  ProcessMode process_mode_ = ProcessMode::IDLE;
  double position_ = 0.0;
  double speed_scale_ = 1.0;
  double custom_speed_ = 1.0;
  uint64_t playback_generation_ = 0;
  std::shared_ptr<Animation> current_;
  MethodHorizon horizon_;
  // While the playhead stays in it no track needs setting: a frame there looks at no track (a
  // track whose node is replaced meanwhile is found again when its key changes).
  Animation::KeySpan still_;
  const Animation* bound_animation_ = nullptr;
  uint64_t bound_generation_ = 0;
  uint64_t bound_keys_version_ = 0;
  std::vector<TrackBinding> bindings_;
  // The node the tracks are found from, and its count of removals below when the bound targets
  // were last known alive.
  Ref<Node> bound_root_;
  uint32_t bound_root_removals_ = 0;

  std::unordered_map<std::string, std::shared_ptr<Animation>> animations_;
  std::vector<std::string> order_;
  std::string root_path_ = "..";
  std::string autoplay_;
  std::string assigned_;

 public:
  // Last, after what playback reads every frame.
  Signal<std::string> animation_started;
  Signal<std::string> animation_finished;
};

}  // namespace engine
