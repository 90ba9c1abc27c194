#include "views/annview.h"
#include "cli/kommandoer.h"
