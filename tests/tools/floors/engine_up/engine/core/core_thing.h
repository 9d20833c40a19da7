#pragma once
#include "game/state/state_thing.h"
