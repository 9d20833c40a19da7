/*
 * Parses the command line, builds the job registry and runs one mode, chosen in a fixed order:
 * check, list, figure sheet, contact sheet, then writing the files. When several mode flags are
 * given, the first in that order wins and the others are ignored. The exit code is 0 for success,
 * 1 when the chosen mode fails and 2 for a bad command line.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "engine/platform/resource_files.h"
#include "tools/artgen/contact_sheet.h"
#include "tools/artgen/figure_sheet.h"
#include "tools/artgen/job_registry.h"
#include "tools/artgen/job_runner.h"
#include "tools/artgen/required_paths.h"

namespace {

struct Options {
  std::filesystem::path root = ".";
  std::string only;
  std::string contact_sheet;
  std::string figures;
  bool check = false;
  bool list = false;
  // The value 0, or any negative one, means one thread for each hardware thread; main resolves it.
  int threads = 0;
};

constexpr const char* kUsage =
    "usage: artgen [--root DIR] [--jobs N] [--only PATTERN] [--list] [--check] [--contact-sheet FILE.png]\n"
    "              [--figures FILE.png]\n"
    "  Draws the game's pictures and sounds into DIR/resource/ (DIR is . by default).\n"
    "  --only PATTERN         only the paths that match a shell pattern (resource/ws/*)\n"
    "  --list                 prints the files it writes (under DIR) instead of writing them\n"
    "  --check                lists every path the game reads that nothing writes; fails on any\n"
    "  --contact-sheet FILE   tiles the written pictures (those of --only) with their names\n"
    "  --figures FILE         every soldier kind stacked from the written layers, for review\n";

// Returns false on the first argument it can't place. An option that needs a value counts as
// unknown when it comes last, so a trailing "--root" also leads to the usage text. Options set
// before the failure stay set, and a repeated option keeps its last value.
bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--root" && has_value) {
      options.root = argv[++i];
    } else if (arg == "--only" && has_value) {
      options.only = argv[++i];
    } else if (arg == "--contact-sheet" && has_value) {
      options.contact_sheet = argv[++i];
    } else if (arg == "--figures" && has_value) {
      options.figures = argv[++i];
    } else if (arg == "--jobs" && has_value) {
      // atoi gives 0 for text that is not a number, so "--jobs abc" acts like the default.
      options.threads = std::atoi(argv[++i]);
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg == "--list") {
      options.list = true;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  const artgen::JobRegistry registry = artgen::build_registry();
  // The check builds every scene, which loads its pictures: from the set it checks.
  engine::Resources::set_root(options.root);
  if (options.check) return artgen::report_unwritten_paths(registry, std::cout) ? 0 : 1;

  // The pattern narrows the list, the contact sheet and the writing; the check and the figure
  // sheet don't use this selection.
  const std::vector<const artgen::Job*> jobs = registry.matching(options.only);
  if (options.list) {
    for (const artgen::Job* job : jobs) std::cout << artgen::JobRegistry::file_of({}, *job).generic_string() << "\n";
    return 0;
  }
  if (!options.figures.empty()) return artgen::write_figure_sheet(options.root, options.figures) ? 0 : 1;
  if (!options.contact_sheet.empty()) {
    return artgen::write_contact_sheet(jobs, options.root, options.contact_sheet) ? 0 : 1;
  }
  // hardware_concurrency may return 0 when the count is unknown; run_jobs raises that to one
  // thread.
  const int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
  const artgen::RunResult result = artgen::run_jobs(jobs, options.root, threads);
  for (const std::string& path : result.failed) std::cerr << "artgen: could not write " << path << "\n";
  std::cout << "artgen: wrote " << result.written << " files under " << (options.root / "resource").string() << "\n";
  return result.failed.empty() ? 0 : 1;
}
