// Must not compile: only platform/sdl sees SDL.
#include <SDL.h>
