/*
 * Control carries on past a failed check, so the code after it must still cope with the case it
 * tested.
 */
#pragma once
// The game's assertion: a failed check is logged, never fatal.
#include "platform/system/log.h"

// The do/while (false) makes this one statement, usable in an unbraced if/else; message must be a
// C string for %s and is evaluated only on failure.
#define GAME_ASSERT(condition, message)                                                   \
  do {                                                                                    \
    if (!(condition)) {                                                                   \
      pf::log("Assert failed: %s", message);                                              \
      pf::logTagged(pf::LogPriority::Error, "assert", "%s function:%s line:%d", __FILE__, \
                    __func__, __LINE__);                                                  \
    }                                                                                     \
  } while (false)
