#pragma once

// The design adviser in vusko2-report:
//
//   --advise --frequency HZ [--material NAME|all] [--kinds ring,E,U] [--top N]
//            [--ambient C] [--loss-data measured|maker|fit] [--max-core-temperature C]
//            [--format=json] FILE
//
// The candidates for the design in FILE, best first by total loss: tab-separated with a
// header line (the default) or a JSON array of objects with the same keys. Each row runs
// again through --core CORE --analysis --material MATERIAL on FILE with its turns in Edit7
// and its swing in Edit12, and gives the same figures.

#include <QStringList>

inline constexpr char kAdviceUsage[] =
    "       vusko2-report --advise --frequency HZ [--material NAME|all] [--kinds ring,E,U] "
    "[--top N] [--ambient C]\n"
    "         [--loss-data measured|maker|fit] [--max-core-temperature C] [--format=json] FILE\n";

// The exit status when there is nothing to advise, the reason on standard error.
inline constexpr int kNothingAdvised = 3;

bool AdviceAsked(const QStringList& arguments);

// Runs the adviser and prints its candidates; the process' exit code (2 for wrong options,
// kNothingAdvised where no chosen material has the loss data asked for).
int RunAdvice(const QStringList& arguments);
