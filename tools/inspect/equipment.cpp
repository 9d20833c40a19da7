/*
 * Looks up one piece of equipment and prints, as JSON, the record asked for, the record the game
 * resolves it to and its detail content. The arguments become a small record first, and that
 * record goes through the game's own lookup. Bad arguments return 2, a uid without a catalogue row
 * returns 1.
 */
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "game/equipment/weapon_utils.h"
#include "tools/json/variant_json.h"
#include "tools/inspect/subcommands.h"

namespace inspect {

namespace {

struct EquipmentArguments {
  std::string uid;
  std::optional<int64_t> quality;
};

// The whole text has to be a number: "12x", " 5", "+5", an empty text and a value too large for 64
// bits all give nothing.
std::optional<int64_t> parse_integer(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<EquipmentArguments> parse(const std::vector<std::string>& arguments) {
  EquipmentArguments parsed;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // A "--quality" in last place has no value to take and falls through to the refusal below, as
    // do other words starting with "--" and a second uid.
    if (arguments[i] == "--quality" && i + 1 < arguments.size()) {
      parsed.quality = parse_integer(arguments[++i]);
      if (!parsed.quality) return std::nullopt;
    } else if (parsed.uid.empty() && arguments[i].rfind("--", 0) != 0) {
      parsed.uid = arguments[i];
    } else {
      return std::nullopt;
    }
  }
  if (parsed.uid.empty()) return std::nullopt;
  return parsed;
}

}  // namespace

int run_equipment(const std::vector<std::string>& arguments) {
  const std::optional<EquipmentArguments> parsed = parse(arguments);
  if (!parsed) {
    std::fputs("usage: inspect equipment <uid> [--quality N]\n", stderr);
    return 2;
  }
  engine::Dictionary record{{"uid", parsed->uid}};
  // The key is left out when no quality was given, so the lookup can tell that apart from a
  // quality of 0.
  if (parsed->quality) record["quality"] = *parsed->quality;

  const engine::Dictionary resolved = sandtable::WeaponUtils::get_weapon_json(record);
  if (!resolved.has("uid")) {
    std::fprintf(stderr, "inspect: no catalogue row for %s\n", parsed->uid.c_str());
    return 1;
  }
  const engine::Dictionary report{
      {"record", record},
      {"resolved", resolved},
      {"detail", sandtable::WeaponUtils::get_equipment_content(resolved)},
  };
  std::printf("%s\n", variant_json::dump(report).c_str());
  return 0;
}

}  // namespace inspect
