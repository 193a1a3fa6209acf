#include "standard_output.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

void KeepWritesToAClosedPipeFailing() {
  std::signal(SIGPIPE, SIG_IGN);
}

int FinishStandardOutput(int status) {
  errno = 0;
  std::cout.flush();
  // std::cout writes through C's stdout; what it holds is flushed too.
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (std::cout.good() && flushed && !std::ferror(stdout)) return status;
  std::cerr << "vusko2-report: cannot write the output";
  if (error != 0) std::cerr << ": " << std::strerror(error);
  std::cerr << "\n";
  return status != 0 ? status : kOutputFailureStatus;
}
