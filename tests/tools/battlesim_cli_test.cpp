#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>

namespace {

struct Printed {
  std::string text;
  int status = -1;
};

// What a shell command prints and how it exits.
Printed run_command(const std::string& command) {
  Printed printed;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return printed;
  char buffer[4096];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) printed.text.append(buffer, n);
  printed.status = pclose(pipe);
  return printed;
}

// What battlesim prints for the arguments (with its error output when asked) and how it exits.
Printed run_battlesim(const std::string& arguments, bool with_errors) {
  return run_command(std::string(BATTLESIM_PATH) + " " + arguments + (with_errors ? " 2>&1" : " 2>/dev/null"));
}

template <typename Test>
bool all_of_chars(const std::string& text, Test test) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [&](unsigned char c) { return test(c) != 0; });
}

// Whether the output ends the fight with a hash and lands at least one hit ("hits <kind> <kind> N").
bool has_hash_and_hits(const std::string& text) {
  const std::string hash_label = "end-state hash ";
  bool hash = false, hits = false;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(hash_label, 0) == 0) {
      const std::string digits = line.substr(hash_label.size());
      hash = digits.size() == 16 && all_of_chars(digits, ::isxdigit);
    } else if (line.rfind("hits ", 0) == 0) {
      const std::string count = line.substr(line.find_last_of(' ') + 1);
      hits = hits || (all_of_chars(count, ::isdigit) && count.find_first_not_of('0') != std::string::npos);
    }
  }
  return hash && hits;
}

std::string battlesim(const std::string& arguments) {
  const Printed printed = run_battlesim(arguments, false);
  EXPECT_EQ(printed.status, 0) << arguments;
  return printed.text;
}

// The physics step's batch phases (rays, areas) share their work over the threads: a seeded
// skirmish ends the same, hits and end-state hash, whether it runs on one thread or several.
TEST(BattlesimThreadsTest, SeededSkirmishEndsTheSameAtAnyThreadCount) {
  const std::string fight = "skirmish --per-side 200 --seed 5 --max-steps 400 --quiet";
  const std::string one = battlesim(fight + " --threads 1");
  ASSERT_TRUE(has_hash_and_hits(one)) << one;
  for (const char* threads : {"2", "4"}) {
    EXPECT_EQ(battlesim(fight + " --threads " + threads), one) << threads << " threads";
  }
}

// A fight on the command line asks for no sound device, so nothing shows on the error output,
// with the machine's own sound driver rather than the tests' silent one.
TEST(BattlesimOutputTest, FightsPrintNoErrors) {
  for (const char* fight : {"skirmish --per-side 20 --seed 2 --max-steps 300 --quiet",
                            "duel test_soldier_0005 test_soldier_0001 --seed 3"}) {
    const Printed errors =
        run_command(std::string("env -u SDL_AUDIODRIVER ") + BATTLESIM_PATH + " " + fight + " 2>&1 >/dev/null");
    EXPECT_EQ(errors.status, 0) << fight;
    EXPECT_EQ(errors.text, "") << fight;
  }
}

TEST(BattlesimThreadsTest, ThreadCountMustBePositive) {
  for (const char* bad : {"0", "-2", "many", ""}) {
    const Printed printed = run_battlesim(std::string("skirmish --per-side 2 --threads ") + bad, true);
    EXPECT_NE(printed.status, 0) << bad;
    EXPECT_NE(printed.text.find("usage:"), std::string::npos) << bad;
  }
}

}  // namespace
