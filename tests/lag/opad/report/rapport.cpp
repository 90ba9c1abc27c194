#include "report/rapport.h"
#include "res/strenge.h"
#include "../app/veboapp.h"
