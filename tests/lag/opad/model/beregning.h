#pragma once
#include "core/dato.h"
#include "beregningsdel.h"
