// engcalc: runs a script against the app's screens, from FILE or standard input.
#include <fstream>
#include <iostream>

#include "app/registry.h"
#include "platform/headless/script_runner.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc > 2) {
    std::cerr << "usage: engcalc [FILE]\n";
    return 2;
  }
  if (argc == 1) return engcalc::RunScript(std::cin, std::cout, std::cerr, engcalc::AllScreens());
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::cerr << "engcalc: cannot open " << argv[1] << '\n';
    return 2;
  }
  return engcalc::RunScript(file, std::cout, std::cerr, engcalc::AllScreens());
}
