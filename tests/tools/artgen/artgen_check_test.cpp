/*
 * Checks that the art generator has a job for the files the game needs and that its job list is
 * consistent. required_paths() gives what the game asks for, whole_set() gives the registered
 * jobs, and unwritten_paths() returns the requests no job covers. One test builds a small registry
 * of its own, so the matching rules are tested apart from the real set.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tools/artgen/artgen_fixture.h"
#include "tools/artgen/required_paths.h"

namespace {

using artgen::AssetKind;
using artgen::RequiredPath;

// Keeps the order and any duplicates, so a failed comparison prints the paths themselves.
std::vector<std::string> paths_of(const std::vector<RequiredPath>& list) {
  std::vector<std::string> out;
  for (const RequiredPath& p : list) out.push_back(p.path);
  return out;
}

TEST(ArtgenCheck, EveryPictureTheGameReadsHasAWriter) {
  std::vector<RequiredPath> missing = artgen::unwritten_paths(whole_set(), artgen::required_paths());
  // Sounds are dropped here, so a sound without a writer doesn't fail this test.
  std::erase_if(missing, [](const RequiredPath& p) { return p.kind != AssetKind::PICTURE; });
  EXPECT_EQ(paths_of(missing), std::vector<std::string>{});
}

TEST(ArtgenCheck, TheWalkReachesCataloguesScenesAndConstants) {
  const std::vector<std::string> required = paths_of(artgen::required_paths());
  for (const char* path : {"resource/human/skin/armour/horse/armour_horse_0004g.png",      // a catalogue sheet
                           "resource/human/skin/offhandWeapon/bShield/shield_0004.png",    // a back shield
                           "resource/ui/equipment/equipment_helmet_defalut.png",           // a slot default
                           "resource/ui/widget/hexagon_button.png",                        // a scene's picture
                           "resource/human/skin/blood_serious_injury_effect_cavalry_1.png",  // a unit rule
                           "resource/sound/sfx/unit_attack/Body Fall 3.wav"}) {           // a sound pool
    // EXPECT lets the loop go on, so one run names every path that is absent.
    EXPECT_NE(std::find(required.begin(), required.end(), path), required.end()) << path;
  }
}

TEST(ArtgenCheck, MatchesByKindAndStemAndListsTheRest) {
  artgen::JobRegistry registry;
  registry.add_picture("resource/ui/a.png", 1, 1, [](artgen::Canvas&) {});
  registry.add_picture("resource/ui/shared_name.png", 1, 1, [](artgen::Canvas&) {});
  registry.add_sound("resource/sound/click.mp3", [](const std::filesystem::path&) { return true; });
  const std::vector<RequiredPath> required{
      {"resource/ui/a", AssetKind::PICTURE},               // named without its extension
      {"resource/sound/click.wav", AssetKind::SOUND},      // written as WAV for an .mp3 name
      {"resource/ui/b.png", AssetKind::PICTURE},           // nothing writes it
      {"resource/ui/shared_name.wav", AssetKind::SOUND},   // a picture is no sound
  };
  // The name without an extension and the .wav for an .mp3 both match by stem. The shared name
  // fails because the kinds differ. Results keep the order of the required list.
  EXPECT_EQ(paths_of(artgen::unwritten_paths(registry, required)),
            (std::vector<std::string>{"resource/ui/b.png", "resource/ui/shared_name.wav"}));
}

TEST(ArtgenCheck, OnlyTakesTheJobsAPatternMatches) {
  const std::vector<const artgen::Job*> tiles = whole_set().matching("resource/ws/map/world_map_*");
  EXPECT_EQ(tiles.size(), 64u);
  EXPECT_TRUE(whole_set().matching("resource/nowhere/*").empty());
  // An empty pattern selects all jobs, while a pattern that fits nothing gives an empty list.
  EXPECT_EQ(whole_set().matching("").size(), whole_set().jobs().size());
}

TEST(ArtgenCheck, EveryPathIsWrittenOnce) {
  std::vector<std::string> paths;
  for (const artgen::Job& job : whole_set().jobs()) paths.push_back(job.path);
  // adjacent_find compares neighbours alone, so equal paths must first be sorted next to each
  // other. This works on a copy and leaves the job order as it is.
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(std::adjacent_find(paths.begin(), paths.end()), paths.end());
}

}  // namespace
