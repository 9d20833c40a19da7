#pragma once
#include "engine/core/core_thing.h"
