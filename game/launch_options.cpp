/*
 * Reads the command line into a set of options and supplies the usage text. The arguments are
 * walked once from left to right, with options that take a value also consuming the argument after
 * them. Rules between options are checked after the walk, so the order on the command line does
 * not matter for them. The first problem ends the parsing with an error text and an empty result.
 */
#include "game/launch_options.h"

#include <charconv>

namespace sandtable {

namespace {

// "PATH" or "PATH@FRAME"; a text after the last @ that is no frame count is part of the path.
std::optional<ScriptedPress> parse_press(const std::string& value) {
  // Starts from the reading without a frame; -1 marks that none was given.
  ScriptedPress press{value, -1};
  if (const size_t at = value.rfind('@'); at != std::string::npos) {
    int frame = 0;
    const char* begin = value.data() + at + 1;
    const char* end = value.data() + value.size();
    auto [stop, ec] = std::from_chars(begin, end, frame);
    // The whole text after the @ has to be a number. "Menu/Start@45" gives the path "Menu/Start"
    // and frame 45, while "Menu/Start@x2", "Menu/Start@" and a number too large for an int leave
    // the full text as the path.
    if (ec == std::errc() && stop == end && begin != end) {
      // A negative number is a well-formed frame with a bad value, so "Menu@-5" is refused and not
      // taken as a path.
      if (frame < 0) return std::nullopt;
      press = {value.substr(0, at), frame};
    }
  }
  // Catches both an empty argument and one like "@5", where nothing stands before the frame.
  if (press.path.empty()) return std::nullopt;
  return press;
}

}  // namespace

// The list must not contain the program's own name, which would be reported as an unknown
// argument. The error text is written only on failure and is not cleared on success, so the caller
// should go by the result. When an option that takes a single value is repeated, the last one
// wins.
std::optional<LaunchOptions> parse_launch_options(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i forward, so the loop does not see the value as an argument of its own. The value is
    // taken whatever it looks like, even if it begins with dashes. On a null result error is
    // already set, and the caller only has to return.
    auto next_value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      const std::string* value = next_value();
      if (!value) return std::nullopt;
      int frames = 0;
      auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), frames);
      // Comparing the end position refuses trailing text: "12x" parses as 12 but stops at the x. A
      // count of 0 is allowed.
      if (ec != std::errc() || end != value->data() + value->size() || frames < 0) {
        error = "--frames needs a count of frames, not " + *value;
        return std::nullopt;
      }
      options.frames = frames;
    } else if (arg == "--screenshot") {
      const std::string* value = next_value();
      if (!value) return std::nullopt;
      options.screenshot_path = *value;
    } else if (arg == "--ui-showcase") {
      options.ui_showcase = true;
    } else if (arg == "--new-sandbox") {
      options.new_sandbox = true;
    } else if (arg == "--new-character") {
      options.new_character = true;
    } else if (arg == "--load") {
      const std::string* value = next_value();
      if (!value) return std::nullopt;
      options.load_save_name = *value;
    } else if (arg == "--goto") {
      const std::string* value = next_value();
      if (!value) return std::nullopt;
      options.go_to_location = *value;
    } else if (arg == "--no-teams") {
      options.no_teams = true;
    } else if (arg == "--dev-scene") {
      const std::string* value = next_value();
      if (!value) return std::nullopt;
      options.dev_scene = *value;
    } else if (arg == "--press") {
      const std::string* value = next_value();
      if (!value) return std::nullopt;
      const std::optional<ScriptedPress> press = parse_press(*value);
      if (!press) {
        error = "--press needs NODE_PATH[@FRAME], not " + *value;
        return std::nullopt;
      }
      // Presses add up in the order given, which matters because a press without a frame is timed
      // from the one before it.
      options.presses.push_back(*press);
    } else if (arg == "--dev-battle") {
      const std::string* value = next_value();
      if (!value) return std::nullopt;
      options.dev_battle_path = *value;
    } else if (arg == "--seed") {
      const std::string* value = next_value();
      if (!value) return std::nullopt;
      uint64_t seed = 0;
      auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), seed);
      // The target is unsigned, so from_chars refuses a minus sign, and a number above
      // 18446744073709551615 fails as out of range.
      if (ec != std::errc() || end != value->data() + value->size()) {
        error = "--seed needs a whole number, not " + *value;
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--until-end") {
      options.until_end = true;
    } else if (arg == "--rain") {
      options.rain = true;
    } else if (arg == "--help" || arg == "-h") {
      // Only sets a flag and parsing goes on, so a wrong argument next to --help still ends in an
      // error.
      options.show_help = true;
    } else {
      error = "unknown argument: " + arg;
      return std::nullopt;
    }
  }
  // An empty file name given to --dev-battle counts as not given.
  if (options.until_end && options.dev_battle_path.empty()) {
    error = "--until-end needs --dev-battle";
    return std::nullopt;
  }
  // Counts the ways of starting that were chosen; none is fine, two or more are refused. For
  // --load the test is whether the option was given, so an empty save name still counts as a
  // choice.
  if ((options.new_sandbox ? 1 : 0) + (options.new_character ? 1 : 0) + (options.load_save_name ? 1 : 0) > 1) {
    error = "--new-sandbox, --new-character and --load exclude each other";
    return std::nullopt;
  }
  // A target location makes sense only with a world map, which --new-character does not count as
  // here. An empty location counts as not given and passes.
  if (!options.go_to_location.empty() && !options.new_sandbox && !options.load_save_name) {
    error = "--goto needs --new-sandbox or --load";
    return std::nullopt;
  }
  // The same condition as for --goto, kept as a separate check so that the message names the right
  // option.
  if (options.no_teams && !options.new_sandbox && !options.load_save_name) {
    error = "--no-teams needs --new-sandbox or --load";
    return std::nullopt;
  }
  return options;
}

// Returns a string literal, which the caller must not free. The text is kept by hand, so a new
// option has to be added both here and in parse_launch_options.
const char* launch_usage() {
  return "usage: sandtable [--headless] [--frames N] [--screenshot FILE.png] [--ui-showcase]\n"
         "                 [--new-sandbox | --new-character | --load NAME] [--goto LOCATION] [--no-teams]\n"
         "                 [--dev-scene NAME [--rain]] [--dev-battle FILE.json [--until-end]] [--seed N]\n"
         "                 [--press NODE_PATH[@FRAME]]...\n"
         "  --headless         run with no window and no sound\n"
         "  --frames N         stop after N frames of 1/60 s\n"
         "  --screenshot FILE  draw the last frame into FILE (PNG), with no window\n"
         "  --ui-showcase      show a sample screen of the interface controls (for developers)\n"
         "  --new-sandbox      start a new sandbox game on the world map (for developers)\n"
         "  --new-character    open the start screen on the look editor of a new sandbox character\n"
         "                     (for developers)\n"
         "  --load NAME        load the sandbox save NAME and start on the world map (for developers)\n"
         "  --goto LOCATION    the player's team walks to the location (Village0002, ...) as a click on\n"
         "                     it would, so its castle menu opens on arrival (for developers)\n"
         "  --no-teams         the world map has none of the other teams, so a walk meets nobody\n"
         "                     (with --new-sandbox or --load; for developers)\n"
         "  --dev-scene NAME   open a developer scene instead of the game (forest: battlefield objects)\n"
         "  --rain             a developer scene's battle weather is rain\n"
         "  --press PATH[@N]   tap the control or 2D node at PATH under the root at frame N\n"
         "                     (default: 30 frames after the previous press); exits 2 when\n"
         "                     it is missing or hidden (for developers)\n"
         "  --dev-battle FILE  fight the battle of a developer battle record (JSON) (for developers)\n"
         "  --seed N           seed the logic's random draws of the whole run (weather, enemy groups,\n"
         "                     battles) with N, so the same input plays the same (for developers)\n"
         "  --until-end        with --headless or --screenshot: stop once the battle's end page has opened\n"
         "                     (--frames N caps the run)\n";
}

}  // namespace sandtable
