// Every animation file under assets/ loads without a logged error: clips, controllers, the
// clips their states name and the objects of their transitions.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"

namespace vurble {
namespace {

TEST(AnimAssets, EveryAnimationFileLoadsCleanly) {
  std::vector<std::string> errors;
  int sink = Log::AddSink([&](LogLevel level, std::string_view, std::string_view m) {
    if (level >= LogLevel::Warning) errors.emplace_back(m);
  });
  std::filesystem::path root = Paths::Asset("");
  int files = 0;
  for (auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".anim") continue;
    ++files;
    std::string rel = std::filesystem::relative(entry.path(), root).string();
    LoadClipFile(rel);
  }
  Log::RemoveSink(sink);
  EXPECT_GT(files, 0);
  std::string all;
  for (auto& e : errors) all += "\n  " + e;
  EXPECT_TRUE(errors.empty()) << all;
}

}  // namespace
}  // namespace vurble
