#include "tegn/qtflade.h"
#include "ui/visning.h"
