// Must not compile: scenes are started by the application, never the other way.
#include "shell/app_host.h"
