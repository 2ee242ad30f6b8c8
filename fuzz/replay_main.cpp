// A stand-in for libFuzzer where it is not available (GCC builds): runs a target on every
// file of the given corpus folders, then on a seeded number of mutations of them.
//   replay [--mutations N] [--seed S] DIR...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  uint64_t mutations = 0, seed = 1;
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--mutations" && i + 1 < argc) mutations = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
    else {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(a)) files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    }
  }
  if (inputs.empty()) {
    std::fprintf(stderr, "replay: no corpus files\n");
    return 2;
  }
  for (const std::string& s : inputs) LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  uint64_t state = seed;
  auto next = [&state] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
  };
  for (uint64_t m = 0; m < mutations; ++m) {
    std::string s = inputs[next() % inputs.size()];
    for (uint64_t edits = next() % 4 + 1; edits > 0; --edits) {
      const size_t at = s.empty() ? 0 : next() % s.size();
      switch (next() % 3) {
        case 0: if (!s.empty()) s[at] = static_cast<char>(next()); break;
        case 1: s.insert(s.begin() + static_cast<long>(at), static_cast<char>(next())); break;
        default: if (!s.empty()) s.erase(at, 1);
      }
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  }
  std::printf("replay: %zu corpus files, %llu mutations, no finding\n", inputs.size(),
              static_cast<unsigned long long>(mutations));
  return 0;
}
