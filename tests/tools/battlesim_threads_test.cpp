#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

namespace {

struct Printed {
  std::string text;
  int status = -1;
};

// What battlesim prints for the arguments (with its error output when asked) and how it exits.
Printed run_battlesim(const std::string& arguments, bool with_errors) {
  const std::string command = std::string(BATTLESIM_PATH) + " " + arguments + (with_errors ? " 2>&1" : " 2>/dev/null");
  Printed printed;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return printed;
  char buffer[4096];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) printed.text.append(buffer, n);
  printed.status = pclose(pipe);
  return printed;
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
  ASSERT_TRUE(std::regex_search(one, std::regex("end-state hash [0-9a-f]{16}"))) << one;
  ASSERT_TRUE(std::regex_search(one, std::regex("hits [a-z]+ [a-z]+ [1-9]"))) << one;
  for (const char* threads : {"2", "4"}) {
    EXPECT_EQ(battlesim(fight + " --threads " + threads), one) << threads << " threads";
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
