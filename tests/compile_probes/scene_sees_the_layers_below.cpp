// Must compile: a scene sees every layer below it.
#include "activities/activity_view.h"
#include "platform/scene/node.h"
#include "shell/globals.h"
#include "toolkit/effects.h"
