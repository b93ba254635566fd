// Rasters kept on disk (--cache-dir): a second start rasterises none of the pictures it read
// before and draws the very same frame; a damaged entry, or a picture whose file changed, is
// rasterised again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/BlobStore.h"
#include "platform/render/Canvas.h"
#include "platform/render/Sprite.h"
#include "render_util.h"

namespace vurble {
namespace {
using rendertest::AddCamera;
using testkit::HeadlessGame;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Started {
  std::string shot;
  int made = 0, loaded = 0;
};

// A scene of three pictures (two sizes of one), drawn once; the frame's PNG and the counts.
Started Start(const std::string& pictures, const std::string& cache, const std::string& name) {
  HeadlessGame g({"--cache-dir", cache}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e, "Main Camera", 0x101010);
      auto add = [&](const std::string& pic, Vec3 at, float size) {
        GameObject* go = e.CreateObject("S");
        go->localPosition = at;
        go->AddComponent<SpriteRenderer>(pictures + "/" + pic + ".svg")->size = {size, size};
      };
      add("red", {-2, 2, 0}, 1.5f);
      add("red", {2, 2, 0}, 2.5f);
      add("ring", {0, -2, 0}, 3);
    });
  });
  g.Start();
  g.RunFrames(1);
  Started r;
  r.shot = Bytes(g.Screenshot(name).path);
  Canvas* c = g.engine().GetSystem<RenderSystem>()->canvas();
  r.made = c->rasterisations();
  r.loaded = c->rastersLoaded();
  return r;
}

// A large entry goes to and from the store in the caller's own pieces (never a whole copy of
// it): read back whole or in other pieces of the same length, and refused in pieces of another
// length or when damaged.
TEST(RenderCache, StoredEntriesAreReadAndWrittenInPieces) {
  const std::string dir = testkit::MakeTempDir("vurble-pieces");
  auto store = MakeFolderStore(dir, 1 << 20);
  ASSERT_TRUE(store);
  const std::string a = "head", b(5000, 'x');
  store->WriteFrom("k", {{a.data(), a.size()}, {b.data(), b.size()}});
  std::string whole;
  ASSERT_TRUE(store->Read("k", whole));
  EXPECT_EQ(whole, a + b);
  std::string p1(2, '\0'), p2(5002, '\0');
  ASSERT_TRUE(store->ReadInto("k", {{p1.data(), p1.size()}, {p2.data(), p2.size()}}));
  EXPECT_EQ(p1 + p2, a + b);
  std::string shorter(5003, '\0');
  EXPECT_FALSE(store->ReadInto("k", {{shorter.data(), shorter.size()}}));
  EXPECT_FALSE(store->ReadInto("other", {{p1.data(), p1.size()}}));
  for (auto& f : std::filesystem::directory_iterator(dir)) {
    std::fstream io(f.path(), std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(-3, std::ios::end);
    io.put('y');
  }
  EXPECT_FALSE(store->ReadInto("k", {{p1.data(), p1.size()}, {p2.data(), p2.size()}}));
}

TEST(RenderCache, ASecondStartReadsItsRastersAndDrawsTheSameFrame) {
  const std::string dir = testkit::MakeTempDir("vurble-cache");
  const std::string cache = dir + "/cache";
  // Two colours: a picture of one colour is not rasterised at all, only filled.
  std::ofstream(dir + "/red.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><rect "
         "width=\"100\" height=\"100\" fill=\"#E02020\"/><rect y=\"40\" width=\"100\" "
         "height=\"20\" fill=\"#F0F0F0\"/></svg>";
  auto ring = [&](const char* colour) {
    std::ofstream(dir + "/ring.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><circle "
           "cx=\"50\" cy=\"50\" r=\"40\" fill=\"none\" stroke=\""
        << colour << "\" stroke-width=\"12\"/></svg>";
  };
  ring("#20A0F0");
  const Started first = Start(dir, cache, "cache_first");
  EXPECT_EQ(first.made, 3);
  EXPECT_EQ(first.loaded, 0);
  const Started second = Start(dir, cache, "cache_second");
  EXPECT_EQ(second.made, 3);
  EXPECT_EQ(second.loaded, 3) << "a picture was rasterised again";
  EXPECT_TRUE(second.shot == first.shot) << "the second start drew another frame";

  // Every entry cut short, one byte changed in another: read as missing, made again, the same.
  int damaged = 0;
  for (auto& f : std::filesystem::directory_iterator(cache)) {
    const std::string b = Bytes(f.path().string());
    std::string d = damaged == 0 ? b.substr(0, b.size() / 2) : b;
    if (damaged == 1) d[d.size() - 5] ^= 0x40;
    std::ofstream(f.path(), std::ios::binary | std::ios::trunc) << d;
    if (++damaged == 2) break;
  }
  ASSERT_EQ(damaged, 2);
  const Started third = Start(dir, cache, "cache_third");
  EXPECT_EQ(third.loaded, 1);
  EXPECT_TRUE(third.shot == first.shot) << "a damaged entry changed the frame";

  // A picture whose file changed is a new picture.
  ring("#20F040");
  const Started fourth = Start(dir, cache, "cache_fourth");
  EXPECT_EQ(fourth.loaded, 2);
  EXPECT_FALSE(fourth.shot == first.shot) << "the changed picture was not drawn";
}

}  // namespace
}  // namespace vurble
