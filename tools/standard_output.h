#pragma once

// vusko2-report's standard output, checked: a report that did not reach its reader (a full
// disk, /dev/full, a pipe whose reader has gone) is an error, told on the error stream with
// the system's reason and a non-zero exit status, never a silent success.

// From the start: std::cout writes through a buffer that keeps the first failure and its
// reason, and a write to a pipe whose reader has gone fails with a reason instead of ending
// the tool without a word.
void CheckStandardOutput();

// Writes what the buffer holds. The status the tool ends with: `status` when everything
// written arrived; otherwise, after a message on the error stream, `status` if that already
// tells a failure, else kOutputFailureStatus.
int FinishStandardOutput(int status);

inline constexpr int kOutputFailureStatus = 1;
