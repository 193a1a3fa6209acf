#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Takes a fuzzer's input apart piece by piece. Past the end every byte is zero and every
// line is empty, so any input gives a complete set of pieces.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  // The bytes up to the next line feed (which is taken but not kept), or to the end.
  std::string Line() {
    const std::size_t start = pos_;
    while (pos_ < size_ && data_[pos_] != '\n') ++pos_;
    std::string line(reinterpret_cast<const char*>(data_ + start), pos_ - start);
    if (pos_ < size_) ++pos_;
    return line;
  }

  // The raw bytes of a value, zero-filled past the end.
  template <typename T>
  T Raw() {
    unsigned char bytes[sizeof(T)] = {};
    for (auto& b : bytes) b = Byte();
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};
