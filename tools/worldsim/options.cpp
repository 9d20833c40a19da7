/*
 * Turns the argument list into an Options value in one pass, then checks which options may stand
 * together. Each value is converted by a strict parser and range-checked in its own branch, and a
 * failure there ends in one shared error exit. Fields are written before that check, so the
 * options are only meaningful when the result is true.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/worldsim/worldsim.h"

namespace worldsim {

namespace {

void print_usage() {
  std::fputs(
      "usage: worldsim [--walk X,Y | --goto LOCATION] [--wound PCT] [--seed S] [--seconds N] [--every T]\n"
      "       worldsim --economy N [--seed S]\n"
      "       worldsim --ai SECONDS [--seed S]\n"
      "       worldsim --annex [--seed S]\n",
      stderr);
}

// Splits at the first comma. The first conversion has to stop exactly there and the second at the
// end of the text, so "12,-3.5" gives (12, -3.5) while "12x,3" and "1,2,3" are refused.
bool parse_point(const std::string& text, engine::Vector2& point) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  char* end = nullptr;
  point.x = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + comma) return false;
  point.y = std::strtod(text.c_str() + comma + 1, &end);
  return *end == '\0';
}

// The empty check is needed because strtod on "" converts nothing and leaves the end pointer on
// the terminator, which would otherwise look like success.
bool parse_number(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

}  // namespace

bool parse_options(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--annex") {
      options.annex = true;
      continue;
    }
    // Every flag from here on takes a value, so this guards the read of the next argument. It also
    // catches an unknown flag in last place.
    if (i + 1 >= argc) {
      print_usage();
      return false;
    }
    const std::string value = argv[++i];
    double number = 0.0;
    engine::Vector2 point;
    bool ok = true;
    if (flag == "--walk") {
      ok = parse_point(value, point);
      options.walk = point;
    } else if (flag == "--goto") {
      options.go_to = value;
    } else if (flag == "--wound") {
      ok = parse_number(value, number) && number >= 0.0 && number <= 100.0;
      options.wound_percent = number;
    } else if (flag == "--seed") {
      ok = parse_number(value, number) && number >= 0.0;
      options.seed = static_cast<uint64_t>(number);
    } else if (flag == "--seconds") {
      ok = parse_number(value, number) && number > 0.0;
      options.seconds = number;
    } else if (flag == "--economy") {
      // The round trip through an integer admits whole passes only: 2.5 becomes 2, differs from
      // the input and is refused.
      ok = parse_number(value, number) && number >= 1.0 && number == static_cast<double>(static_cast<int64_t>(number));
      options.economy_passes = static_cast<int64_t>(number);
    } else if (flag == "--ai") {
      ok = parse_number(value, number) && number > 0.0;
      options.ai_seconds = number;
    } else if (flag == "--every") {
      ok = parse_number(value, number) && number > 0.0;
      options.every = number;
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "worldsim: bad option %s %s\n", flag.c_str(), value.c_str());
      print_usage();
      return false;
    }
  }
  if (options.walk && options.go_to) {
    std::fputs("worldsim: --walk and --goto exclude each other\n", stderr);
    return false;
  }
  const int modes = (options.economy_passes ? 1 : 0) + (options.ai_seconds ? 1 : 0) + (options.annex ? 1 : 0);
  // Two modes together fail, and so does one mode with a walk, goto or wound, as in --economy 3
  // --wound 50. A seed goes with any mode.
  if (modes > 1 || (modes == 1 && (options.walk || options.go_to || options.wound_percent))) {
    std::fputs("worldsim: --economy, --ai and --annex run alone\n", stderr);
    return false;
  }
  return true;
}

}  // namespace worldsim
