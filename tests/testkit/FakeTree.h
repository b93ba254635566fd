#pragma once
// A small source tree written to a temporary folder of its own test, to show a check over the
// game's sources catches what it is for; removed again when the test ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vurble::testkit {

struct FakeTree {
  explicit FakeTree(const std::string& prefix)
      : root(std::filesystem::temp_directory_path() /
             (prefix + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(root);
  }
  ~FakeTree() { std::filesystem::remove_all(root); }
  FakeTree(const FakeTree&) = delete;
  FakeTree& operator=(const FakeTree&) = delete;

  void Write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  }

  std::filesystem::path root;
};

}  // namespace vurble::testkit
