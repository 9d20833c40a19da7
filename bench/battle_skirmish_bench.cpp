// The whole skirmish as the tool fights it: `battlesim skirmish --per-side N --quiet --no-cosmetic`
// (the enemy side charging, to a fallen side or two minutes), run as its own process. Prints each
// run's wall time per step (set-up included) and the median beside the goal.
//
//   battle_skirmish_bench [--runs R] [--per-side N] [--threads T]
//   (default 3 runs of 1000 a side, the tool's own thread count)
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kGoalPerSide = 1000;
constexpr double kGoalMsPerStep = 4.0;

// The tool beside the benchmarks in the build tree.
std::filesystem::path battlesim_path() {
  std::array<char, 4096> self{};
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (length <= 0) return "battlesim";
  return std::filesystem::path(std::string(self.data(), static_cast<size_t>(length))).parent_path().parent_path() /
         "tools" / "battlesim";
}

struct Run {
  double seconds = 0.0;
  long steps = 0;
};

// One skirmish; steps 0 when the tool failed or printed no summary.
Run fight(const std::filesystem::path& tool, int per_side, int threads) {
  const std::string thread_flag = threads > 0 ? " --threads " + std::to_string(threads) : "";
  const std::string command = tool.string() + " skirmish --per-side " + std::to_string(per_side) +
                              " --quiet --no-cosmetic" + thread_flag + " 2>/dev/null";
  const auto start = std::chrono::steady_clock::now();
  FILE* out = popen(command.c_str(), "r");
  if (!out) return {};
  Run run;
  std::array<char, 256> line{};
  while (std::fgets(line.data(), static_cast<int>(line.size()), out)) {
    if (std::strncmp(line.data(), "steps ", 6) == 0) run.steps = std::atol(line.data() + 6);
  }
  if (pclose(out) != 0) return {};
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3;
  int per_side = 1000;
  int threads = 0;  // the tool's default
  for (int i = 1; i < argc; ++i) {
    const bool has_count = i + 1 < argc && std::atoi(argv[i + 1]) > 0;
    if (has_count && std::strcmp(argv[i], "--runs") == 0) {
      runs = std::atoi(argv[++i]);
    } else if (has_count && std::strcmp(argv[i], "--per-side") == 0) {
      per_side = std::atoi(argv[++i]);
    } else if (has_count && std::strcmp(argv[i], "--threads") == 0) {
      threads = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: battle_skirmish_bench [--runs R] [--per-side N] [--threads T]\n");
      return 2;
    }
  }

  const std::filesystem::path tool = battlesim_path();
  std::printf("battlesim skirmish --per-side %d --quiet --no-cosmetic%s, %d runs (wall ms per step)\n", per_side,
              threads > 0 ? (" --threads " + std::to_string(threads)).c_str() : "", runs);
  std::vector<double> ms_per_step;
  for (int r = 0; r < runs; ++r) {
    const Run run = fight(tool, per_side, threads);
    if (run.steps <= 0) {
      std::fprintf(stderr, "%s failed\n", tool.c_str());
      return 1;
    }
    ms_per_step.push_back(1000.0 * run.seconds / static_cast<double>(run.steps));
    std::printf("  run %d: %ld steps in %.1f s, %.3f ms per step\n", r + 1, run.steps, run.seconds, ms_per_step.back());
  }
  std::sort(ms_per_step.begin(), ms_per_step.end());
  const double median = ms_per_step[ms_per_step.size() / 2];
  std::printf("median %.3f ms per step", median);
  if (per_side == kGoalPerSide) {
    std::printf("  goal <= %.1f ms: %s", kGoalMsPerStep, median <= kGoalMsPerStep ? "met" : "missed");
  }
  std::printf("\n");
  return 0;
}
