#include "views/annview.h"
#include "app/veboapp.h"
#include "res/strenge.h"
