/*
 * Turns a strip into a named animation. The entry is added first, because the speed, the loop flag
 * and the frames are then set through its name.
 */
#include "game/battle/unit/hit_feedback_art.h"

#include "engine/render/sprite_frames.h"
#include "engine/render/texture.h"

namespace sandtable::HitFeedbackArt {

void add_animation(engine::SpriteFrames& frames, const Strip& strip, double fps, bool loop) {
  frames.add_animation(strip.animation);
  frames.set_animation_speed(strip.animation, fps);
  frames.set_animation_loop(strip.animation, loop);
  frames.add_sheet_frames(strip.animation, engine::TextureCache::instance().load(strip.path), strip.frames, 1, 0,
                          strip.frames);
}

}  // namespace sandtable::HitFeedbackArt
