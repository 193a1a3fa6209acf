#pragma once

#include "language.h"

// The form of a noun after a count, 0, 1 or 2: in Russian "1 сердечник", "2 сердечника",
// "5 сердечников" (and 11–14 with the last, 21 with the first, 22 with the second); in
// English the first for one and the last otherwise.
constexpr int CountForm(int n, Language language) {
  if (language != Language::Russian) return n == 1 ? 0 : 2;
  const int lastTwo = n % 100;
  const int last = n % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return 2;
  if (last == 1) return 0;
  return last >= 2 && last <= 4 ? 1 : 2;
}
