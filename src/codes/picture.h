#pragma once

// The program's pictures: the three core drawings, the six converter schematics and the
// decorative picture of the results panel.
enum class Picture {
  RingCore,    // on K1
  ECore,       // on K2
  UCore,       // on K3
  Mode1,       // on k_1
  Mode21,      // on K_21
  Mode22,      // on K_22
  Mode23,      // on K_23
  Mode24,      // on K_24
  Mode3,       // on K_3
  Decorative,  // on BitBtn4
};
inline constexpr int kPictureCount = 10;
