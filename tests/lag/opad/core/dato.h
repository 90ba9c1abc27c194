#pragma once
#include <vector>
#include "core/dato.h"
#include "model/beregning.h"
