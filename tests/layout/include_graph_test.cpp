// The folders of the game form layers: every `#include "..."` between two folders goes one way
// only, at every depth (top-level folders, and their subfolders), each top-level folder includes
// only the layers below it (platform < localization < services < shell < room, games < app), and
// siblings never include each other: the room and the games, or two games (a folder named
// "common" is the shared ground of its siblings).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/testkit/FakeTree.h"

namespace fs = std::filesystem;

namespace {

// The source folders of the game (tests and benchmarks sit above all of them).
const std::vector<std::string> kSourceFolders = {"platform", "localization", "services", "room",
                                                 "shell",    "games",        "app"};

struct Include {
  std::string from;  // the including file, relative to the root
  std::string to;    // the included file, relative to the root
};

// Folder graph: folder -> folder it includes -> the first include that makes the edge.
using Graph = std::map<std::string, std::map<std::string, Include>>;

std::string Folder(const std::string& file) {
  return fs::path(file).parent_path().generic_string();
}

std::string Truncate(const std::string& folder, int depth) {
  std::string out;
  int n = 0;
  for (const auto& part : fs::path(folder)) {
    if (n++ == depth) break;
    out += (out.empty() ? "" : "/") + part.generic_string();
  }
  return out;
}

int Depth(const std::string& folder) {
  const fs::path p(folder);
  return static_cast<int>(std::distance(p.begin(), p.end()));
}

// Every quoted include of every source file under the root's source folders that names a file
// of the tree (relative to the including file, else to the root).
std::vector<Include> ReadIncludes(const fs::path& root) {
  static const std::regex kLine(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> out;
  for (const auto& top : kSourceFolders) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".hpp" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      std::string line;
      std::smatch m;
      while (std::getline(in, line)) {
        if (!std::regex_search(line, m, kLine)) continue;
        fs::path target = entry.path().parent_path() / m[1].str();
        if (!fs::exists(target)) target = root / m[1].str();
        if (!fs::exists(target)) continue;  // not a file of the tree
        out.push_back({fs::relative(entry.path(), root).generic_string(),
                       fs::relative(fs::weakly_canonical(target), fs::weakly_canonical(root))
                           .generic_string()});
      }
    }
  }
  return out;
}

// The folder graph with folders cut to `depth` parts (a deeper folder counts as its ancestor).
Graph FolderGraph(const std::vector<Include>& includes, int depth) {
  Graph g;
  for (const auto& inc : includes) {
    const std::string a = Truncate(Folder(inc.from), depth);
    const std::string b = Truncate(Folder(inc.to), depth);
    if (a != b) g[a].emplace(b, inc);
  }
  return g;
}

// One cycle of the graph as its path of folders (first == last), empty when there is none.
std::vector<std::string> FindCycle(const Graph& g) {
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> path, cycle;
  std::function<bool(const std::string&)> visit = [&](const std::string& v) {
    state[v] = 1;
    path.push_back(v);
    if (auto it = g.find(v); it != g.end()) {
      for (const auto& [w, inc] : it->second) {
        if (state[w] == 1) {
          cycle.assign(std::find(path.begin(), path.end(), w), path.end());
          cycle.push_back(w);
          return true;
        }
        if (state[w] == 0 && visit(w)) return true;
      }
    }
    path.pop_back();
    state[v] = 2;
    return false;
  };
  for (const auto& [v, edges] : g)
    if (state[v] == 0 && visit(v)) return cycle;
  return {};
}

// "a -> b -> a", then the include behind each step.
std::string Describe(const Graph& g, const std::vector<std::string>& cycle) {
  std::string out;
  for (const auto& f : cycle) out += (out.empty() ? "" : " -> ") + f;
  for (size_t i = 0; i + 1 < cycle.size(); ++i) {
    const Include& inc = g.at(cycle[i]).at(cycle[i + 1]);
    out += "\n  " + inc.from + " includes " + inc.to;
  }
  return out;
}

// Every include cycle between folders, at every depth; empty when the folders are layers.
std::string CycleReport(const std::vector<Include>& includes) {
  int deepest = 1;
  for (const auto& inc : includes)
    deepest = std::max({deepest, Depth(Folder(inc.from)), Depth(Folder(inc.to))});
  std::string report;
  std::set<std::vector<std::string>> seen;
  for (int depth = 1; depth <= deepest; ++depth) {
    const Graph g = FolderGraph(includes, depth);
    const auto cycle = FindCycle(g);
    if (!cycle.empty() && seen.insert(cycle).second)
      report += "include cycle between folders: " + Describe(g, cycle) + "\n";
  }
  return report;
}

std::string PlatformReport(const std::vector<Include>& includes) {
  std::string report;
  for (const auto& inc : includes)
    if (inc.from.starts_with("platform/") && !inc.to.starts_with("platform/"))
      report += "platform includes game code: " + inc.from + " includes " + inc.to + "\n";
  return report;
}

// The declared order of the top-level folders: a folder may include only folders of a lower rank.
// The room and the games share a rank: siblings, neither includes the other.
const std::map<std::string, int> kLayerRank = {
    {"platform", 0}, {"localization", 1}, {"services", 2}, {"shell", 3},
    {"room", 4},     {"games", 4},        {"app", 5}};

// The folder of `file` that is a child of `parent` ("games/jump" for games/jump/a/B.h under
// "games"), empty when the file is not below it.
std::string ChildOf(const std::string& parent, const std::string& file) {
  const std::string prefix = parent + "/";
  if (!file.starts_with(prefix)) return "";
  const std::string rest = file.substr(prefix.size());
  const size_t slash = rest.find('/');
  return slash == std::string::npos ? "" : prefix + rest.substr(0, slash);
}

// Includes against the declared order: a top-level folder including one of its own rank or
// above, and, below games/ at any depth, a folder including a sibling that is not "common".
std::string LayerReport(const std::vector<Include>& includes) {
  std::string report;
  std::set<std::string> seen;
  auto add = [&](const std::string& what, const Include& inc) {
    const std::string line = what + ": " + inc.from + " includes " + inc.to + "\n";
    if (seen.insert(line).second) report += line;
  };
  for (const auto& inc : includes) {
    const std::string a = Truncate(Folder(inc.from), 1), b = Truncate(Folder(inc.to), 1);
    if (a != b) {
      const auto ra = kLayerRank.find(a), rb = kLayerRank.find(b);
      if (ra != kLayerRank.end() && rb != kLayerRank.end() && rb->second >= ra->second)
        add(rb->second == ra->second ? "siblings include each other (" + a + ", " + b + ")"
                                     : a + " includes a layer above it (" + b + ")",
            inc);
      continue;
    }
    if (a != "games") continue;
    // Walk down the common path; the first folders where the two files part are siblings.
    std::string parent = a;
    for (;;) {
      const std::string ca = ChildOf(parent, inc.from), cb = ChildOf(parent, inc.to);
      if (ca.empty() || cb.empty()) break;
      if (ca == cb) {
        parent = ca;
        continue;
      }
      if (!cb.ends_with("/common"))
        add("siblings include each other (" + ca + ", " + cb + ")", inc);
      break;
    }
  }
  return report;
}

fs::path Root() {
  const char* r = std::getenv("VURBLE_ROOT");
  return r && *r ? fs::path(r) : fs::path(VURBLE_SOURCE_ROOT);
}

// A small tree of its own, to show the checks catch what they are for.
struct FakeTree : vurble::testkit::FakeTree {
  FakeTree() : vurble::testkit::FakeTree("vurble_layout_") {}
};

TEST(IncludeGraph, TheGameHasSourcesToCheck) {
  const auto includes = ReadIncludes(Root());
  ASSERT_GT(includes.size(), 100u) << "no sources found under " << Root();
  // The graph sees a real cross-folder include of the tree.
  EXPECT_TRUE(std::any_of(includes.begin(), includes.end(), [](const Include& i) {
    return i.from.starts_with("shell/") && i.to.starts_with("platform/");
  }));
}

TEST(IncludeGraph, NoIncludeCycleBetweenFolders) {
  const std::string report = CycleReport(ReadIncludes(Root()));
  EXPECT_TRUE(report.empty()) << report;
}

TEST(IncludeGraph, PlatformIncludesNoGameCode) {
  const std::string report = PlatformReport(ReadIncludes(Root()));
  EXPECT_TRUE(report.empty()) << report;
}

TEST(IncludeGraph, FoldersIncludeOnlyTheLayersBelowThem) {
  const std::string report = LayerReport(ReadIncludes(Root()));
  EXPECT_TRUE(report.empty()) << report;
}

TEST(IncludeGraph, FindsIncludesAgainstTheDeclaredOrder) {
  struct Case {
    const char* what;
    std::string from, to;  // an include planted from one file to another
    std::string expected;  // the report's line; empty: allowed
  };
  const std::vector<Case> cases = {
      {"the room including a game", "room/A.cpp", "games/jump/B.h",
       "siblings include each other (room, games): room/A.cpp includes games/jump/B.h\n"},
      {"a game including the room", "games/spikes/A.cpp", "room/B.h",
       "siblings include each other (games, room): games/spikes/A.cpp includes room/B.h\n"},
      {"two games", "games/jump/A.cpp", "games/spikes/B.h",
       "siblings include each other (games/jump, games/spikes): games/jump/A.cpp includes "
       "games/spikes/B.h\n"},
      {"two games of one folder", "games/arcade/flappy/A.cpp", "games/arcade/watchout/B.h",
       "siblings include each other (games/arcade/flappy, games/arcade/watchout): "
       "games/arcade/flappy/A.cpp includes games/arcade/watchout/B.h\n"},
      {"the services including the shell", "services/ads/A.cpp", "shell/B.h",
       "services includes a layer above it (shell): services/ads/A.cpp includes shell/B.h\n"},
      {"localization including the services", "localization/A.cpp", "services/common/B.h",
       "localization includes a layer above it (services): localization/A.cpp includes "
       "services/common/B.h\n"},
      {"a game including its folder's common ground", "games/arcade/flappy/A.cpp",
       "games/arcade/common/B.h", ""},
      {"a game including the shell", "games/jump/A.cpp", "shell/B.h", ""},
      {"the app including a game and the room", "app/A.cpp", "games/jump/B.h", ""},
  };
  for (const auto& c : cases) {
    FakeTree t;
    t.Write(c.from, "#include \"" + c.to + "\"\n");
    t.Write(c.to, "");
    EXPECT_EQ(LayerReport(ReadIncludes(t.root)), c.expected) << c.what;
  }
}

TEST(IncludeGraph, FindsCyclesAtEveryDepthWithTheirPath) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // file, its text
    std::string expected;  // a line the report must hold; empty: no cycle
  };
  const std::vector<Case> cases = {
      {"two top-level folders",
       {{"shell/A.cpp", "#include \"room/B.h\"\n"},
        {"room/B.h", ""},
        {"room/C.cpp", "#include \"shell/D.h\"\n"},
        {"shell/D.h", ""}},
       "include cycle between folders: room -> shell -> room"},
      {"three subfolders through a relative include",
       {{"services/a/A.cpp", "#include \"../b/B.h\"\n"},
        {"services/b/B.h", "#include \"services/c/C.h\"\n"},
        {"services/c/C.h", "  #  include \"services/a/A.h\"\n"},
        {"services/a/A.h", ""}},
       "services/a -> services/b -> services/c -> services/a"},
      {"a folder and its subfolder",
       {{"shell/A.cpp", "#include \"shell/sub/B.h\"\n"},
        {"shell/sub/B.h", "#include \"shell/C.h\"\n"},
        {"shell/C.h", ""}},
       "shell -> shell/sub -> shell"},
      {"subfolders of two top-level folders, acyclic only below",
       {{"room/x/A.cpp", "#include \"shell/y/B.h\"\n"},
        {"shell/y/B.h", ""},
        {"shell/z/C.cpp", "#include \"room/w/D.h\"\n"},
        {"room/w/D.h", ""}},
       "room -> shell -> room"},
      {"layers, and includes of files outside the tree",
       {{"shell/A.cpp", "#include \"room/B.h\"\n#include \"pugixml.hpp\"\n#include <vector>\n"},
        {"room/B.h", "#include \"platform/C.h\"\n"},
        {"platform/C.h", ""}},
       ""},
  };
  for (const auto& c : cases) {
    FakeTree t;
    for (const auto& [file, text] : c.files) t.Write(file, text);
    const std::string report = CycleReport(ReadIncludes(t.root));
    if (c.expected.empty()) {
      EXPECT_EQ(report, "") << c.what;
    } else {
      EXPECT_NE(report.find(c.expected), std::string::npos) << c.what << ":\n" << report;
    }
  }
  // The report names the include behind every step of the path.
  FakeTree t;
  t.Write("shell/A.cpp", "#include \"room/B.h\"\n");
  t.Write("room/B.h", "");
  t.Write("room/C.cpp", "#include \"shell/D.h\"\n");
  t.Write("shell/D.h", "");
  const std::string report = CycleReport(ReadIncludes(t.root));
  EXPECT_NE(report.find("room/C.cpp includes shell/D.h"), std::string::npos) << report;
  EXPECT_NE(report.find("shell/A.cpp includes room/B.h"), std::string::npos) << report;
}

TEST(IncludeGraph, FindsPlatformIncludingGameCode) {
  FakeTree t;
  t.Write("platform/core/A.cpp", "#include \"platform/render/B.h\"\n#include \"shell/C.h\"\n");
  t.Write("platform/render/B.h", "");
  t.Write("shell/C.h", "");
  const std::string report = PlatformReport(ReadIncludes(t.root));
  EXPECT_EQ(report, "platform includes game code: platform/core/A.cpp includes shell/C.h\n");
}

}  // namespace
