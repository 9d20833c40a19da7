/*
 * Picks a subcommand by its name from the shared table and returns its exit code; a missing or
 * unknown name prints the usage list and returns 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "tools/inspect/subcommands.h"

namespace {

void print_usage() {
  std::fputs("usage: inspect <subcommand> <arguments>\n", stderr);
  for (const inspect::Subcommand& subcommand : inspect::SUBCOMMANDS) {
    std::fprintf(stderr, "  inspect %.*s\n", static_cast<int>(subcommand.usage.size()), subcommand.usage.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    print_usage();
    return 2;
  }
  const std::string name = argv[1];
  for (const inspect::Subcommand& subcommand : inspect::SUBCOMMANDS) {
    // The program and subcommand names are dropped, so a subcommand's arguments start at index 0.
    if (subcommand.name == name) return subcommand.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  print_usage();
  return 2;
}
