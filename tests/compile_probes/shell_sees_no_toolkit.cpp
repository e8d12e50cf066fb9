// Must not compile: the shell base sits under the toolkit.
#include "toolkit/effects.h"
