#pragma once
#include "game/state/state_thing.h"
#include "game/world/other_world_thing.h"
