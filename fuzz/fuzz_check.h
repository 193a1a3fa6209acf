#pragma once

#include <cstdio>
#include <cstdlib>

// A property that must hold for every input; a violation stops the run like a crash, so the
// fuzzer keeps the input and the replay test fails.
#define FUZZ_CHECK(condition, what)                                                         \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property violated: %s (%s)\n", __FILE__, __LINE__, what, \
                   #condition);                                                             \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)
