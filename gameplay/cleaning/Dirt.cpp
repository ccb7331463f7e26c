#include "gameplay/cleaning/Dirt.h"

void Dirt::SetDirtType(int type) { _type = type; }
