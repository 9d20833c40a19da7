/*
 * Plays animations on a node tree: each step moves the position, calls the methods whose keys were
 * passed and then sets the properties. Methods, setters and signal listeners may call back into
 * the player, so play, stop and seek raise playback_generation_, and a step that finds it changed
 * gives up. Two memories keep the usual frame cheap: the spans over which step tracks hold their
 * value, and the next method key ahead. Both are dropped or renewed when the generation or the
 * keys change.
 */
#include "engine/animation/animation_player.h"

#include <algorithm>
#include <limits>

#include "engine/animation/builtin_properties.h"
#include "engine/core/class_db.h"
#include "engine/core/log.h"

namespace engine {

AnimationPlayer::AnimationPlayer() : Node("AnimationPlayer") {
  register_builtin_properties();
  set_process_mode(ProcessMode::IDLE);
}

// A player is called by the one pass that advances it, or by none when advanced by hand.
void AnimationPlayer::set_process_mode(ProcessMode mode) {
  process_mode_ = mode;
  set_process(mode == ProcessMode::IDLE);
  set_physics_process(mode == ProcessMode::PHYSICS);
}

void AnimationPlayer::add_animation(const std::string& name, std::shared_ptr<Animation> animation) {
  // A name that is added again keeps its place in the list. A playback under way goes on with the
  // old animation, which current_ still holds, until the next play.
  if (!animations_.count(name)) order_.push_back(name);
  animations_[name] = std::move(animation);
}

void AnimationPlayer::remove_animation(const std::string& name) {
  animations_.erase(name);
  std::erase(order_, name);
}

bool AnimationPlayer::has_animation(const std::string& name) const { return animations_.count(name) > 0; }

std::shared_ptr<Animation> AnimationPlayer::get_animation(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second;
}

std::vector<std::string> AnimationPlayer::get_animation_list() const { return order_; }

double AnimationPlayer::get_current_animation_length() const { return current_ ? current_->get_length() : 0.0; }

void AnimationPlayer::play(const std::string& name, double custom_speed, bool from_end) {
  // An empty name means the animation assigned last.
  const std::string wanted = name.empty() ? assigned_ : name;
  std::shared_ptr<Animation> animation = get_animation(wanted);
  if (!animation) {
    print_error("AnimationPlayer ", get_name(), ": no animation named ", wanted);
    return;
  }
  custom_speed_ = custom_speed;
  // Resuming keeps the position: the same animation stopped at 0.4 goes on from 0.4. Another name,
  // or another animation now stored under the same name, starts afresh.
  const bool resume = name.empty() || (wanted == assigned_ && current_ == animation && (playing_ || position_ > 0.0));
  // The end depends on direction: the length when playing forward, 0 when the product of the
  // speeds is negative.
  const bool at_end = custom_speed * speed_scale_ >= 0 ? position_ >= animation->get_length() : position_ <= 0.0;
  // A stopped animation at its end starts over, while one still playing is left where it is.
  // from_end therefore counts only on a fresh start.
  if (!resume || (at_end && !playing_)) {
    position_ = from_end ? animation->get_length() : 0.0;
    fire_at_start_ = true;
  }
  assigned_ = wanted;
  current_ = animation;
  // Raised even when play merely resumes, so that a call made from a method key or a setter ends
  // the step that made it.
  ++playback_generation_;
  // The signal marks a change from stopped to playing, so switching animations during playback
  // does not emit it. It comes last, when a listener finds the new state complete.
  if (!playing_) {
    playing_ = true;
    wake_on_pass(own_pass());
    animation_started.emit(assigned_);
  }
}

// Properties keep the values they last had, and animation_finished is not emitted.
void AnimationPlayer::stop(bool keep_position) {
  playing_ = false;
  ++playback_generation_;
  if (!keep_position) position_ = 0.0;
}

void AnimationPlayer::seek(double time, bool update) {
  if (!current_) current_ = get_animation(assigned_);
  if (!current_) return;
  position_ = std::clamp(time, 0.0, current_->get_length());
  // A key exactly at the sought time does not fire: after a seek to 0.5, the next step covers only
  // times beyond 0.5.
  fire_at_start_ = false;
  ++playback_generation_;
  if (update) apply_properties(*current_, position_);
}

void AnimationPlayer::_ready() {
  if (!autoplay_.empty()) play(autoplay_);
}

void AnimationPlayer::_process(double delta) {
  if (process_mode_ == ProcessMode::IDLE) advance_or_rest(delta);
}

void AnimationPlayer::_physics_process(double delta) {
  if (process_mode_ == ProcessMode::PHYSICS) advance_or_rest(delta);
}

// Most players of a crowd stand stopped: they leave the pass until play() wakes them.
void AnimationPlayer::advance_or_rest(double delta) {
  if (playing_) {
    advance(delta);
  } else {
    rest_from_pass(own_pass());
  }
}

void AnimationPlayer::advance(double delta) {
  if (!current_ || !playing_) return;
  // Held by current_ for as long as the playback goes on; a call that replaces it ends this step.
  const Animation& animation = *current_;
  const uint64_t generation = playback_generation_;
  const double length = animation.get_length();
  const double step = delta * speed_scale_ * custom_speed_;
  const double from = position_;
  double to = from + step;
  const bool include_from = fire_at_start_;
  fire_at_start_ = false;

  bool finished = false;
  if (animation.has_loop() && length > 0.0) {
    const bool forward = step >= 0;
    const double boundary = forward ? length : 0.0;
    const double restart = forward ? 0.0 : length;
    double from_here = from;
    bool include = include_from;
    // A long step may wrap more than once; each pass fires the keys up to the boundary.
    for (int wraps = 0; (forward ? to > length : to < 0.0) && wraps < kMaxWrapsPerStep; ++wraps) {
      if (!fire_methods(from_here, boundary, include)) return;
      to += forward ? -length : length;
      from_here = restart;
      include = true;
    }
    to = std::clamp(to, 0.0, length);
    // Set before the calls, so that a called method reads the new position and a seek it makes is
    // not overwritten.
    position_ = to;
    if (!fire_methods(from_here, to, include)) return;
  } else {
    // A step of zero counts as forward.
    if (to >= length && step >= 0) {
      to = length;
      finished = true;
    } else if (to <= 0.0 && step < 0) {
      to = 0.0;
      finished = true;
    }
    position_ = to;
    if (!fire_methods(from, to, include_from)) return;
  }
  if (generation != playback_generation_) return;
  apply_properties(animation, position_);
  if (finished) finish();
}

void AnimationPlayer::finish() {
  // Cleared before the signal, because a listener may call play for the next animation, and
  // clearing it afterwards would stop that one.
  playing_ = false;
  animation_finished.emit(assigned_);
}

Node* AnimationPlayer::track_target(const std::string& node_path) const {
  Node* root = get_node(root_path_);
  return root ? root->get_node(node_path) : nullptr;
}

// Only makes room for one binding per track; the nodes are looked up by resolve when a track is
// first set. The removal count noted here tells later whether the plain node pointers may still be
// used.
void AnimationPlayer::bind_tracks(const Animation& animation) {
  bindings_.assign(animation.property_tracks().size(), TrackBinding{});
  bound_animation_ = &animation;
  bound_generation_ = playback_generation_;
  bound_keys_version_ = animation.get_keys_version();
  still_ = {};
  Node* root = get_node(root_path_);
  bound_root_ = Ref<Node>(root);
  bound_root_removals_ = root ? root->get_removals_below() : 0;
}

// True means only that the root is alive. The pass over the bindings may clear the node of the one
// being asked about, so the caller has to test its pointer again.
bool AnimationPlayer::targets_below_root_alive() {
  const Node* root = bound_root_.get();
  if (!root) return false;
  if (root->get_removals_below() == bound_root_removals_) return true;
  // Some went; others may have moved away, where their going would not be counted.
  for (TrackBinding& binding : bindings_) {
    // The handle is asked first, and the plain pointer cleared if its node has gone, because the
    // next line follows that pointer.
    if (!binding.target) binding.node = nullptr;
    binding.below_root = binding.node && (binding.node == root || root->is_ancestor_of(binding.node));
  }
  bound_root_removals_ = root->get_removals_below();
  return true;
}

bool AnimationPlayer::resolve(TrackBinding& binding, const Animation::PropertyTrack& track) {
  // The handle lies elsewhere in memory, and most frames that set values take nothing out below
  // the root. Asked per track: a setter may take a node out.
  if (binding.node && binding.property &&
      ((binding.below_root && targets_below_root_alive() && binding.node) || binding.target)) {
    return true;
  }
  // Reached on first use, or when the node has gone. The path is looked up again, so a new node
  // under the same path takes the place of the old one.
  Node* root = get_node(root_path_);
  Node* target = root ? root->get_node(track.node_path) : nullptr;
  binding.target = Ref<Node>(target);
  binding.node = target;
  binding.property = target ? ClassDB::instance().find_property(*target, track.property) : nullptr;
  // Forgetting the applied key makes the caller set the current value on the new node, which has
  // not received it yet.
  binding.applied_key = -1;
  binding.held = {};
  // The removal count belongs to bound_root_. If the path now leads to another root, the count
  // says nothing about this node, and its handle is asked each time instead.
  binding.below_root = target && root == bound_root_.get() && (target == root || root->is_ancestor_of(target));
  return binding.property != nullptr;
}

void AnimationPlayer::apply_properties(const Animation& animation, double time) {
  const auto& tracks = animation.property_tracks();
  // A new generation, another animation or a changed number of tracks starts over with empty
  // bindings. Added keys alone take the cheaper branch below, which keeps the nodes.
  if (&animation != bound_animation_ || bound_generation_ != playback_generation_ || bindings_.size() != tracks.size()) {
    bind_tracks(animation);
  } else if (bound_keys_version_ != animation.get_keys_version()) {
    // With keys at 0 and 1 and key 0 applied, the value held until 1. After a key is added at 0.5
    // it holds only until 0.5, so the new key is not missed.
    for (size_t i = 0; i < tracks.size(); ++i) bindings_[i].held = Animation::key_span(tracks[i], bindings_[i].applied_key);
    bound_keys_version_ = animation.get_keys_version();
    still_ = {};
  }
  // The usual frame of a sheet animation: between two frames of the sheet.
  if (still_.holds(time)) return;
  const uint64_t generation = playback_generation_;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const Animation::PropertyTrack& track = tracks[i];
    TrackBinding& binding = bindings_[i];
    // Checked on the binding alone, before its node: most steps change no step track, and the
    // keys and the node lie elsewhere in memory. A node replaced meanwhile is found at the next key.
    if (binding.held.holds(time)) continue;
    if (!resolve(binding, track)) {
      print_error("AnimationPlayer ", get_name(), ": cannot set ", track.node_path, ":", track.property);
      continue;
    }
    Node& target = *binding.node;
    // A step track is set once on reaching a key and then left alone until the key's span ends, so
    // a value written by other code meanwhile stands. Other tracks are set at each step.
    if (track.interpolation == Animation::Interpolation::STEP && !track.keys.empty()) {
      const int key = Animation::key_index_after(track, binding.applied_key, time);
      binding.applied_key = key;
      binding.held = Animation::key_span(track, key);
      binding.property->set(target, track.keys[static_cast<size_t>(key)].value);
    } else {
      binding.property->set(target, Animation::sample(track, time));
    }
    // A setter's signal started another playback: that one sets its own values.
    if (generation != playback_generation_) return;
  }
  // Stored only after the whole loop, since an early return leaves tracks that were not looked at.
  still_ = held_by_all();
}

// The overlap of the spans: [0, 0.5) and [0.3, 0.8) give [0.3, 0.5). A single linear track makes
// it empty. Without tracks it covers all times, and the later steps return early.
Animation::KeySpan AnimationPlayer::held_by_all() const {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  Animation::KeySpan all{-kInf, kInf};
  for (const TrackBinding& binding : bindings_) {
    // A sampled track, or one that could not be bound, holds nothing: its span is empty.
    all.from = std::max(all.from, binding.held.from);
    all.until = std::min(all.until, binding.held.until);
  }
  return all;
}

bool AnimationPlayer::MethodHorizon::may_pass_keys(uint64_t generation, const Animation& animation, double from,
                                                   double to) const {
  // The remembered key is of use only if this step begins exactly where the last one ended, in the
  // same playback and with the same keys. Otherwise the keys are searched.
  if (playback_generation != generation || keys_version != animation.get_keys_version() || after != from) return true;
  // With the next key at 0.5, a step from 0.3 to 0.4 is skipped, but one that ends on 0.5 is not,
  // because a key at the end of a step fires.
  return forward ? !(to >= from && to < next) : !(to < from && to > next);
}

// False tells the caller to end its step at once: the player is going away, or a call changed the
// playback.
bool AnimationPlayer::fire_methods(double from, double to, bool include_from) {
  if (!include_from && !horizon_.may_pass_keys(playback_generation_, *current_, from, to)) {
    horizon_.after = to;
    return !is_freeing();
  }
  // Kept for the calls: one of them may replace the current animation.
  const std::shared_ptr<const Animation> animation = current_;
  const uint64_t generation = playback_generation_;
  const bool forward = to >= from;
  constexpr double kInf = std::numeric_limits<double>::infinity();
  horizon_ = {generation, animation->get_keys_version(), to, forward, forward ? kInf : -kInf};
  struct Due {
    double time;
    const Animation::MethodTrack* track;
    const Animation::MethodKey* key;
  };
  std::vector<Due> due;
  for (const auto& track : animation->method_tracks()) {
    for (const auto& key : track.keys) {
      // The start is left out and the end counts, so a key at 0.3 fires in the step from 0.2 to
      // 0.3 and not again in the one from 0.3 to 0.4. include_from adds the start for a fresh
      // start or a wrap.
      const bool passed = forward ? (key.time > from || (include_from && key.time == from)) && key.time <= to
                                  : (key.time < from || (include_from && key.time == from)) && key.time >= to;
      if (passed) due.push_back({key.time, &track, &key});
      if (forward && key.time > to) horizon_.next = std::min(horizon_.next, key.time);
      if (!forward && key.time < to) horizon_.next = std::max(horizon_.next, key.time);
    }
  }
  if (due.empty()) return !is_freeing();  // the usual frame: no handle to take
  // Keys were gathered track by track. The stable sort puts them in playing order and keeps that
  // track order for equal times, in both directions.
  std::stable_sort(due.begin(), due.end(),
                   [forward](const Due& a, const Due& b) { return forward ? a.time < b.time : a.time > b.time; });
  // A called method may free this player. The handle then turns null and is tested before any
  // member is read.
  Ref<Node> self(this);
  for (const Due& d : due) {
    if (!self || is_freeing()) return false;
    if (Node* target = track_target(d.track->node_path)) {
      ClassDB::instance().call_method(*target, d.key->method, d.key->args);
    } else {
      print_error("AnimationPlayer ", get_name(), ": no node at ", d.track->node_path);
    }
    if (!self || generation != playback_generation_) return false;
  }
  return !is_freeing();
}

bool AnimationPlayer::is_freeing() const {
  // Looks up through the parents too, since a parent queued for deletion takes this player with
  // it.
  for (const Node* n = this; n; n = n->get_parent()) {
    if (n->is_queued_for_deletion()) return true;
  }
  return false;
}

}  // namespace engine
