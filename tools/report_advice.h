#pragma once

// The design adviser in vusko2-report:
//
//   --advise --frequency HZ [--material NAME|all] [--kinds ring,E,U] [--top N]
//            [--ambient C] [--loss-data measured|maker|fit] [--max-core-temperature C]
//            [--rank volume|loss|knee] [--max-rise K] [--min-flux-margin T] [--max-loss W]
//            [--language=ru|en] [--format=json] [--] FILE
//
// The accepted candidates for the design in FILE, best first by the order asked for (the
// smallest core by default): tab-separated with a header line (the default) or a JSON array
// of objects with the same keys. Each row runs again through --core CORE --analysis
// --material MATERIAL on FILE with its turns in Edit7, its swing in Edit12, its gap in Edit10
// and its strands in Edit8 and Edit9, and gives the same figures.

#include "command_line.h"

// The exit status when no chosen material has the loss data asked for, the reason on
// standard error.
inline constexpr int kNothingAdvised = 3;
// The exit status when the search accepted no design: the windings fit no core's window at
// any turns, or every design that fits is refused (its verdict, outside the loss data, over a
// limit); the counts of each on standard error.
inline constexpr int kNothingAccepted = 4;

// Runs the adviser and prints its candidates; the process' exit code (2 for wrong options,
// kNothingAdvised where no chosen material has the loss data asked for, kNothingAccepted
// where no design is accepted).
int RunAdvice(const CommandLine& line);
