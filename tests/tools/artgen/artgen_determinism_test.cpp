/*
 * Draws one sample of jobs twice, on one thread and on four, into separate folders, and compares
 * the files byte for byte. The sample holds pointers into the registry behind whole_set(), so both
 * runs get the same jobs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/tools/artgen/artgen_fixture.h"

namespace {

std::string bytes_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ArtgenDeterminism, TwoRunsOnDifferentThreadCountsWriteTheSameBytes) {
  std::vector<const artgen::Job*> sample;
  const std::vector<artgen::Job>& jobs = whole_set().jobs();
  for (size_t i = 0; i < jobs.size(); i += 13) sample.push_back(&jobs[i]);
  // A noisy world tile and the forest ground are the likeliest to drift.
  sample.push_back(find_job("resource/ws/map/world_map_3_2.png"));
  sample.push_back(find_job("resource/bs/map/forest200001/ground.png"));
  // find_job gives nullptr for an unknown path; stopping here keeps it from being dereferenced
  // below.
  ASSERT_EQ(std::count(sample.begin(), sample.end(), nullptr), 0);

  const ArtgenFolder first("run_1");
  const ArtgenFolder second("run_2");
  ASSERT_TRUE(first.draw(sample, 1).failed.empty());
  ASSERT_TRUE(second.draw(sample, 4).failed.empty());
  for (const artgen::Job* job : sample) {
    const std::string a = bytes_of(artgen::JobRegistry::file_of(first.root(), *job));
    // A file that cannot be opened reads as empty, so two missing files would otherwise compare
    // equal.
    EXPECT_FALSE(a.empty()) << job->path;
    EXPECT_EQ(a, bytes_of(artgen::JobRegistry::file_of(second.root(), *job))) << job->path;
  }
}

}  // namespace
