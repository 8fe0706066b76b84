#include "coach/coachplugin.h"
