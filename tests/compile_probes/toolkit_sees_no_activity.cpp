// Must not compile: the toolkit serves the activities and never reaches into one.
#include "activities/activity_view.h"
