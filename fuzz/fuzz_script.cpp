// libFuzzer target: arbitrary text as an engcalc script over every screen. The runner must
// end with status 0, 1 or 2, and never crash, hang or leak. Inputs that ask for more than a
// few thousand frames are skipped: the runner allows ten million per line on purpose.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/headless/script_runner.h"

namespace {

bool AsksForFewFrames(const std::string& script) {
  std::istringstream lines(script);
  std::string line, error;
  std::vector<std::string> words;
  long total = 0;
  while (std::getline(lines, line)) {
    if (!engcalc::SplitScriptLine(line, words, error) || words.size() < 2 || words[0] != "frame") {
      total += words.size() == 1 && words[0] == "frame";
      continue;
    }
    const std::string& n = words[1];
    if (n.size() > 6) return false;
    total += std::strtol(n.c_str(), nullptr, 10);
    if (total > 5000) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  if (!AsksForFewFrames(script)) return -1;
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = engcalc::RunScript(in, out, err, engcalc::AllScreens());
  if (status < 0 || status > 2) {
    std::fprintf(stderr, "engcalc ended with status %d\n", status);
    std::abort();
  }
  if (status != 0 && err.str().find("engcalc: line ") != 0) {
    std::fprintf(stderr, "status %d without a message naming the line: %s\n", status, err.str().c_str());
    std::abort();
  }
  return 0;
}
