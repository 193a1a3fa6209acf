#include "standard_output.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace {

// A buffer in front of a file descriptor that remembers why a write failed. After a failure
// the rest is dropped: the output is lost either way, and the first reason is the one to tell.
class CheckedBuffer : public std::streambuf {
 public:
  explicit CheckedBuffer(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }

  int error() const { return error_; }
  bool failed() const { return failed_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const char* from = pbase();
    while (!failed_ && from < pptr()) {
      const ssize_t count = ::write(fd_, from, static_cast<std::size_t>(pptr() - from));
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        failed_ = true;
        error_ = count < 0 ? errno : 0;
        break;
      }
      from += count;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return !failed_;
  }

  int fd_;
  std::array<char, 64 * 1024> buffer_{};
  bool failed_ = false;
  int error_ = 0;
};

// Never destroyed: std::cout is flushed once more as the program ends, after every static
// object of the tool is gone, and its buffer must still be there then.
CheckedBuffer& Buffer() {
  static auto* const buffer = new CheckedBuffer(STDOUT_FILENO);
  return *buffer;
}

}  // namespace

void CheckStandardOutput() {
  std::signal(SIGPIPE, SIG_IGN);
  std::cout.rdbuf(&Buffer());
}

int FinishStandardOutput(int status) {
  std::cout.flush();
  if (!Buffer().failed() && std::cout.good()) return status;
  std::cerr << "vusko2-report: cannot write the output";
  if (Buffer().error() != 0) std::cerr << ": " << std::strerror(Buffer().error());
  std::cerr << "\n";
  return status != 0 ? status : kOutputFailureStatus;
}
