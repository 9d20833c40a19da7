/*
 * Numbers each object at construction and marks its shared token dead at destruction.
 */
#include "engine/core/object.h"

namespace engine {

namespace {
uint64_t next_instance_id = 1;
}

Object::Object() : instance_id_(next_instance_id++), token_(std::make_shared<LifeToken>()) {}

Object::~Object() { token_->alive = false; }

}  // namespace engine
