// The command line of the whole game: every layer's flags reach the runner, each once, and the
// README's table of the command line lists exactly them (with a VALUE where one is taken).
#include "platform/runner/Flags.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "platform/core/Paths.h"

namespace vurble {
namespace {

// The rows of the README's flag table, from its header to the first line that is not a row:
// flag -> it takes a value.
std::map<std::string, bool> ReadmeFlags(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line) && line != "| flag | meaning |") {
  }
  std::getline(in, line);  // | --- | --- |
  static const std::regex kRow(R"re(^\| `(--[a-z0-9-]+)( [^`]+)?` \|)re");
  std::map<std::string, bool> out;
  std::smatch m;
  while (std::getline(in, line) && line.starts_with("|"))
    if (std::regex_search(line, m, kRow)) out[m[1]] = m[2].matched;
  return out;
}

TEST(Flags, EveryLayersFlagsReachTheRunnerOnce) {
  std::set<std::string> names;
  for (const FlagInfo& f : AllFlags()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
  // One flag of each layer that registers its own.
  for (const char* f : {"--headless", "--ad-fill", "--remote-config", "--offline", "--consent",
                        "--signin", "--opened-from-notification", "--installed-apps", "--demo"})
    EXPECT_TRUE(names.count(f)) << f;
  ASSERT_NE(FindFlag("--player"), nullptr);
  EXPECT_FALSE(FindFlag("--player")->recorded) << "a personal name stays out of recordings";
}

TEST(Flags, TheReadmeTableListsExactlyTheGamesFlags) {
  const auto readme = ReadmeFlags(Paths::Root() + "/README.md");
  ASSERT_GT(readme.size(), 20u) << "the table of the README's command line is not found whole";
  for (const FlagInfo& f : AllFlags()) {
    if (std::string(f.name) == "--help") continue;  // the paragraph under the table names it
    const auto row = readme.find(f.name);
    if (row == readme.end()) {
      ADD_FAILURE() << f.name << " is not in the README's table";
      continue;
    }
    EXPECT_EQ(row->second, f.takesValue) << f.name << (f.takesValue ? " takes" : " takes no")
                                         << " value; the README's row says otherwise";
  }
  for (const auto& [name, value] : readme)
    EXPECT_NE(FindFlag(name), nullptr) << name << " is in the README but not a flag of the game";
}

}  // namespace
}  // namespace vurble
