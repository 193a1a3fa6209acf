// Runs a fuzz target's entry point once on every kept input, without the fuzzer: the kept
// crashers and the seed inputs become a regression test of the ordinary build.
//
//   <target>_replay PATH...   (a file, or a folder whose files are all run)

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> InputsIn(const fs::path& path) {
  std::vector<fs::path> files;
  if (fs::is_directory(path)) {
    for (const auto& entry : fs::directory_iterator(path)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
  } else if (fs::is_regular_file(path)) {
    files.push_back(path);
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::vector<fs::path> files = InputsIn(argv[i]);
    if (files.empty()) {
      std::cerr << "no inputs in " << argv[i] << "\n";
      return 2;
    }
    for (const fs::path& file : files) {
      // The name goes out first, so that a failing input is known even when it aborts.
      std::cout << file.filename().string() << std::endl;
      std::ifstream in(file, std::ios::binary);
      const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
      // A copy of exactly the input's size, so that a read past its end is caught.
      std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
      static const std::uint8_t kNothing = 0;
      LLVMFuzzerTestOneInput(data.empty() ? &kNothing : data.data(), data.size());
      ++count;
    }
  }
  if (count == 0) {
    std::cerr << "usage: " << argv[0] << " PATH...\n";
    return 2;
  }
  std::cout << count << " inputs passed\n";
  return 0;
}
