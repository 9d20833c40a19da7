#pragma once
#include "game/world/world_thing.h"
