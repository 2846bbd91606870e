#include "engine/Game.h"
