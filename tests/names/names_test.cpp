// Names in one place, checked. Objects reach each other by name: a message is an operation name
// sent to an object found by its name, and the settings store keeps values by key. A misspelt
// name fails silently (nobody answers, another key is read), so:
//
// - every stored key, message name and object name a message goes to is a constant (keys::,
//   msg::, obj::) of the lowest layer that uses it; the game's code writes none of them as a
//   literal;
// - every message the code sends has a receiver: sent to an object by its name, an object of that
//   name in one of the game's scenes answers it; sent to an object the code holds (a parent, a
//   field, itself), some object of the game answers it, or a behaviour registers a handler for
//   it; an animation's event likewise.
//
// The senders are read from the source (every call, whether a test plays its path or not); the
// receivers from every scene of the game built headless (what the objects really carry, which
// the source alone does not tell), together with the handlers the source registers (for objects
// made later from templates).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/core/Store.h"
#include "services/common/ServiceKeys.h"
#include "tests/testkit/FakeTree.h"
#include "tests/testkit/HeadlessGame.h"

namespace fs = std::filesystem;

namespace {

// The folders of the game's code, and of the data that sends messages (animation events).
const std::vector<std::string> kCodeFolders = {"platform", "localization", "services", "room",
                                               "shell",    "games",        "app"};

// Messages the game sends that nothing in it answers, on purpose; each names why. A message on
// this list that gets a receiver, or is no longer sent, is reported too, so the list stays true.
const std::map<std::string, std::string> kUnanswered = {
    {"PromeniPozadinsku",
     "Jump's background-music hook (Pudla::PustiPozadinsku) sends it to the room's sound bank, "
     "which is not in the Jump scene and has no background music"},
};

struct Source {
  std::string file;  // relative to the root
  std::string code;  // the text with comments blanked (strings kept), lines in place
};

// Blanks // and /* */ comments (keeping line breaks) outside string and character literals.
std::string CodeOnly(const std::string& s) {
  std::string out = s;
  enum { Code, Str, Chr, Line, Block } st = Code;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i], n = i + 1 < s.size() ? s[i + 1] : '\0';
    switch (st) {
      case Code:
        if (c == '"')
          st = Str;
        else if (c == '\'')
          st = Chr;
        else if (c == '/' && n == '/')
          st = Line, out[i] = ' ';
        else if (c == '/' && n == '*')
          st = Block, out[i] = ' ';
        break;
      case Str:
      case Chr:
        if (c == '\\')
          ++i;
        else if (c == (st == Str ? '"' : '\''))
          st = Code;
        break;
      case Line:
        if (c == '\n')
          st = Code;
        else
          out[i] = ' ';
        break;
      case Block:
        if (c == '*' && n == '/')
          out[i] = out[i + 1] = ' ', ++i, st = Code;
        else if (c != '\n')
          out[i] = ' ';
        break;
    }
  }
  return out;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<Source> ReadSources(const fs::path& root) {
  std::vector<Source> out;
  for (const auto& top : kCodeFolders) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      out.push_back(
          {fs::relative(entry.path(), root).generic_string(), CodeOnly(ReadFile(entry.path()))});
    }
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.file < b.file; });
  return out;
}

int LineOf(const std::string& s, size_t pos) {
  return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<long>(pos), '\n'));
}

std::string At(const Source& src, size_t pos) {
  return src.file + ":" + std::to_string(LineOf(src.code, pos));
}

// A message the code sends (or an animation's event).
struct Send {
  std::string at;      // file:line
  std::string op;      // the operation name
  std::string object;  // the object it goes to by name; empty: an object the sender holds
};

struct Scan {
  // Constants by kind ("msg", "obj", "keys"): name -> value, and where each is defined.
  std::map<std::string, std::map<std::string, std::string>> constants;
  std::map<std::string, std::map<std::string, std::string>> definedAt;
  std::vector<Send> sends;
  std::set<std::string> handlers;  // operation names a behaviour registers (On, OnArg)
  std::string problems;            // names written as literals, constants spelled twice, ...
};

// A match of a pattern: where it begins, and its groups ("" for one that took no part).
struct Found {
  size_t pos = 0;
  std::vector<std::string> group;
  std::vector<bool> matched;
  const std::string& operator[](size_t i) const { return group[i]; }
};

// The matches of `re` in `s` that begin on a line holding one of `words`, each searched over its
// line and the three after it (std::regex is slow, and most lines hold none of the calls).
std::vector<Found> Matches(const std::string& s, const std::vector<std::string>& words,
                           const std::regex& re) {
  std::set<size_t> starts;
  for (const auto& w : words)
    for (size_t p = s.find(w); p != std::string::npos; p = s.find(w, p + 1)) {
      const size_t nl = p == 0 ? std::string::npos : s.rfind('\n', p - 1);
      starts.insert(nl == std::string::npos ? 0 : nl + 1);
    }
  std::vector<Found> out;
  for (const size_t from : starts) {
    const size_t lineEnd = std::min(s.find('\n', from), s.size());
    size_t to = lineEnd;
    for (int i = 0; i < 3 && to < s.size(); ++i) to = std::min(s.find('\n', to + 1), s.size());
    const std::string window = s.substr(from, to - from);
    for (std::sregex_iterator it(window.begin(), window.end(), re), end; it != end; ++it) {
      if (static_cast<size_t>(it->position()) > lineEnd - from) break;
      Found f;
      f.pos = from + static_cast<size_t>(it->position());
      for (size_t g = 0; g < it->size(); ++g) {
        f.group.push_back((*it)[g].str());
        f.matched.push_back((*it)[g].matched);
      }
      out.push_back(std::move(f));
    }
  }
  return out;
}

// Every `inline constexpr const char* Name = "value";` inside `namespace vurble::<kind> {`.
void ReadConstants(const Source& src, Scan& scan) {
  static const std::regex kBlock(R"(namespace\s+vurble::(msg|obj|keys)\s*\{)");
  static const std::regex kConst(
      R"re(constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*"([^"]*)"\s*;)re");
  if (src.code.find("namespace vurble::") == std::string::npos) return;
  for (std::sregex_iterator it(src.code.begin(), src.code.end(), kBlock), end; it != end; ++it) {
    const std::string kind = (*it)[1];
    const size_t open = static_cast<size_t>(it->position() + it->length());
    int depth = 1;
    size_t close = open;
    for (; close < src.code.size() && depth > 0; ++close)
      depth += src.code[close] == '{' ? 1 : src.code[close] == '}' ? -1 : 0;
    const std::string body = src.code.substr(open, close - open);
    for (std::sregex_iterator c(body.begin(), body.end(), kConst); c != end; ++c) {
      const std::string name = (*c)[1], value = (*c)[2];
      const std::string where = At(src, open + static_cast<size_t>(c->position()));
      auto& map = scan.constants[kind];
      if (auto found = map.find(name); found != map.end() && found->second != value)
        scan.problems += where + ": " + kind + "::" + name + " is \"" + value + "\" here and \"" +
                         found->second + "\" at " + scan.definedAt[kind][name] + "\n";
      map.emplace(name, value);
      scan.definedAt[kind].emplace(name, where);
    }
  }
}

// The text of the `n` lines before the one holding `pos`, up to `pos`.
std::string LinesBefore(const std::string& s, size_t pos, int n) {
  size_t from = pos;
  for (int i = 0; i <= n && from > 0; ++i) {
    const size_t nl = s.rfind('\n', from - 1);
    from = nl == std::string::npos ? 0 : nl;
  }
  return s.substr(from, pos - from);
}

// The sends, handler registrations and literal names of one file.
void ReadMessages(const Source& src, Scan& scan) {
  const std::string& s = src.code;
  auto& msgs = scan.constants["msg"];
  auto& objs = scan.constants["obj"];
  static const std::regex kMsg(R"(\bmsg::(\w+))");
  // What stands before a message constant in its call.
  static const std::regex kHandler(R"(\b(On|OnArg)\(\s*$)");
  static const std::regex kToObject(R"re((?:\bobj::(\w+)|\bSendMessage\(\s*"(\w*)")\s*,\s*$)re");
  static const std::regex kToHeld(R"re(\bSendMessage\(\s*(\w+)\s*,\s*$)re");
  static const std::regex kFound(
      R"re(GameObject\s*\*\s*(\w+)\s*=\s*[\w().>-]*Find\(\s*obj::(\w+)\s*\))re");
  for (const Found& it : Matches(s, {"msg::"}, kMsg)) {
    const size_t pos = it.pos;
    const std::string name = it[1];
    const auto value = msgs.find(name);
    if (value == msgs.end()) continue;  // not a constant of the game (the compiler says so)
    // The statement up to here: from the last ';', '{' or '}' (at most three lines back).
    size_t from = s.find_last_of(";{}", pos == 0 ? 0 : pos - 1);
    from = from == std::string::npos ? 0 : from + 1;
    const std::string before = s.substr(from, pos - from);
    std::smatch m;
    if (std::regex_search(before, m, kHandler)) {
      scan.handlers.insert(value->second);
      continue;
    }
    Send send{At(src, pos), value->second, ""};
    if (std::regex_search(before, m, kToObject)) {
      const auto o = m[1].matched ? objs.find(m[1]) : objs.end();
      send.object = o != objs.end() ? o->second : m[m[1].matched ? 1 : 2].str();
    } else if (std::regex_search(before, m, kToHeld)) {
      // `if (GameObject* g = E().Find(obj::X)) E().SendMessage(g, msg::Y)`: sent to X by name.
      const std::string var = m[1];
      const std::string lines = LinesBefore(s, pos, 3);
      for (std::sregex_iterator f(lines.begin(), lines.end(), kFound), end; f != end; ++f)
        if ((*f)[1] == var) {
          const auto o = objs.find((*f)[2]);
          send.object = o != objs.end() ? o->second : (*f)[2].str();
        }
    }
    scan.sends.push_back(send);
  }
  // Names written as literals where a constant belongs; they are checked like the others.
  static const std::regex kLiteralOp(R"re(\b(On|OnArg|Invoke|CancelInvoke|Answers)\(\s*"(\w*)")re");
  static const std::regex kLiteralSend(
      R"re(\bSendMessage\(\s*("(\w*)"|obj::\w+|[^,;"]*?)\s*,\s*("(\w*)"|msg::\w+|\w))re");
  for (const Found& it : Matches(s, {"On(", "OnArg(", "Invoke(", "Answers("}, kLiteralOp)) {
    scan.problems += At(src, it.pos) + ": the message name \"" + it[2] +
                     "\" is written as a literal; use its msg:: constant\n";
    if (it[1] == "On" || it[1] == "OnArg")
      scan.handlers.insert(it[2]);
    else
      scan.sends.push_back({At(src, it.pos), it[2], ""});
  }
  // An object messages go to, found or made by its name written out.
  static const std::regex kLiteralObject(
      R"re(\b(Find|FindIncludingInactive|CreateObject)\(\s*"([^"]*)")re");
  std::set<std::string> objectNames;
  for (const auto& [name, value] : objs) objectNames.insert(value);
  for (const Found& it :
       Matches(s, {"Find(", "FindIncludingInactive(", "CreateObject("}, kLiteralObject))
    if (objectNames.count(it[2]))
      scan.problems += At(src, it.pos) + ": the object name \"" + it[2] +
                       "\" is written as a literal; use its obj:: constant\n";
  for (const Found& it : Matches(s, {"SendMessage("}, kLiteralSend)) {
    const bool literalObject = it.matched[2], literalOp = it.matched[4];
    if (literalObject)
      scan.problems += At(src, it.pos) + ": the object name \"" + it[2] +
                       "\" is written as a literal; use its obj:: constant\n";
    if (literalOp)
      scan.problems += At(src, it.pos) + ": the message name \"" + it[4] +
                       "\" is written as a literal; use its msg:: constant\n";
    if (!literalOp) continue;  // a constant is read above; a variable is its callers' to name
    std::string object = literalObject ? it[2] : "";
    if (const std::string& t = it[1]; t.starts_with("obj::")) {
      const auto o = objs.find(t.substr(5));
      object = o != objs.end() ? o->second : t.substr(5);
    }
    scan.sends.push_back({At(src, it.pos), it[4], object});
  }
}

// Store calls, and a game's best-score board, given a key as a literal.
std::string LiteralKeys(const Source& src) {
  static const std::regex kCall(
      R"re(\b(Store::(HasKey|GetInt|GetFloat|GetString|SetInt|SetFloat|SetString|DeleteKey|)re"
      R"re(RaiseInt|AddInt|RaiseFloat|AddFloat)|RecordBestScore|StoredBest)\(\s*)re"
      R"re((std::string\(\s*|\{\s*)?"([^"]*)")re");
  static const std::regex kBoard(R"re(\bScoreBoard\s*\w*\s*\{\s*"([^"]*)")re");
  std::string report;
  for (const Found& it :
       Matches(src.code, {"Store::", "RecordBestScore(", "StoredBest(", "ScoreBoard"}, kCall))
    report += At(src, it.pos) + ": the key \"" + it[4] +
              "\" is written as a literal; use its keys:: constant\n";
  for (const Found& it : Matches(src.code, {"ScoreBoard"}, kBoard))
    report += At(src, it.pos) + ": the key \"" + it[1] +
              "\" is written as a literal; use its keys:: constant\n";
  return report;
}

// Two key constants with one spelling would be two meanings of one stored value.
std::string KeysSpelledTwice(const Scan& scan) {
  std::map<std::string, std::vector<std::string>> byValue;
  if (!scan.constants.count("keys")) return "";
  for (const auto& [name, value] : scan.constants.at("keys"))
    byValue[value].push_back("keys::" + name + " (" + scan.definedAt.at("keys").at(name) + ")");
  std::string report;
  for (const auto& [value, names] : byValue)
    if (names.size() > 1) {
      report += "the key \"" + value + "\" is";
      for (const auto& n : names) report += " " + n;
      report += "\n";
    }
  return report;
}

// The events of the animation files: each calls an operation of the animated object.
void ReadAnimationEvents(const fs::path& assets, Scan& scan) {
  static const std::regex kEvent(R"(^\s*event\s+\S+\s+(\w+))");
  if (!fs::is_directory(assets)) return;
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".anim") continue;
    std::ifstream in(entry.path());
    std::string line;
    int n = 0;
    std::smatch m;
    while (std::getline(in, line)) {
      ++n;
      if (std::regex_search(line, m, kEvent))
        scan.sends.push_back({fs::relative(entry.path(), assets.parent_path()).generic_string() +
                                  ":" + std::to_string(n),
                              m[1], ""});
    }
  }
}

Scan ScanTree(const fs::path& root) {
  Scan scan;
  const auto sources = ReadSources(root);
  for (const auto& src : sources) ReadConstants(src, scan);
  for (const auto& src : sources) ReadMessages(src, scan);
  ReadAnimationEvents(root / "assets", scan);
  return scan;
}

// What the game's objects answer: by object name, and by any object at all.
struct Receivers {
  std::map<std::string, std::set<std::string>> byObject;  // every object name seen -> ops
  std::set<std::string> anywhere;
};

void Collect(const vurble::Engine& e, const std::set<std::string>& ops, Receivers& r) {
  for (const auto& o : e.objects()) {
    if (o->destroyed()) continue;
    auto& answered = r.byObject[o->name];
    for (const auto& c : o->components())
      if (c->IsBehaviour())
        for (const auto& op : ops)
          if (static_cast<const vurble::Behaviour*>(c.get())->Answers(op)) {
            answered.insert(op);
            r.anywhere.insert(op);
          }
  }
}

// Every message against its receivers; empty when each one has one.
std::string CheckSends(const Scan& scan, const Receivers& r,
                       const std::map<std::string, std::string>& unanswered) {
  std::string report;
  std::set<std::string> sentUnanswered;
  for (const auto& s : scan.sends) {
    if (unanswered.count(s.op)) {
      sentUnanswered.insert(s.op);
      continue;
    }
    if (!s.object.empty()) {
      const auto o = r.byObject.find(s.object);
      if (o == r.byObject.end())
        report += s.at + ": sends " + s.op + " to " + s.object +
                  ", but no scene of the game has an object of that name\n";
      else if (!o->second.count(s.op))
        report += s.at + ": sends " + s.op + " to " + s.object + ", which does not answer it\n";
    } else if (!r.anywhere.count(s.op) && !scan.handlers.count(s.op)) {
      report += s.at + ": sends " + s.op + ", which no object of the game answers\n";
    }
  }
  for (const auto& [op, why] : unanswered) {
    if (!sentUnanswered.count(op))
      report += op + " is listed as sent without a receiver, but nothing sends it\n";
    if (r.anywhere.count(op) || scan.handlers.count(op))
      report += op + " is listed as sent without a receiver, but it has one now\n";
  }
  return report;
}

std::set<std::string> AllOps(const Scan& scan) {
  std::set<std::string> ops(scan.handlers);
  for (const auto& s : scan.sends) ops.insert(s.op);
  return ops;
}

// Every scene of the game built headless, each run a second (so what its start makes from
// templates is there too), and what its objects answer.
Receivers BuildEveryScene(const std::set<std::string>& ops) {
  using vurble::testkit::HeadlessGame;
  HeadlessGame g({}, [](vurble::Engine& e) {
    vurble::Store::SetInt(vurble::keys::UserAge, 25);  // past the age screen
    vurble::RegisterGameScenes(e);
  });
  g.Start();
  Receivers r;
  g.RunSeconds(1);
  Collect(g.engine(), ops, r);
  for (int scene = 1; scene <= 9; ++scene) {
    EXPECT_TRUE(g.engine().HasScene(scene)) << "scene " << scene;
    g.engine().LoadScene(scene);
    g.RunFrames(2);
    Collect(g.engine(), ops, r);
    g.RunSeconds(1);
    Collect(g.engine(), ops, r);
  }
  return r;
}

fs::path Root() {
  return fs::path(vurble::Paths::Root());
}

// A small tree of its own, to show the checks catch what they are for.
struct FakeTree : vurble::testkit::FakeTree {
  FakeTree() : vurble::testkit::FakeTree("vurble_names_") {}
};

TEST(Names, TheGameHasNamesToCheck) {
  const Scan scan = ScanTree(Root());
  // The scan sees the constants, the senders and the handlers of the real tree.
  EXPECT_GT(scan.constants.at("msg").size(), 100u);
  EXPECT_EQ(scan.constants.at("obj").at("Komunikacija"), "Komunikacija");
  EXPECT_EQ(scan.constants.at("keys").at("Jezik"), "jezik");
  EXPECT_GT(scan.sends.size(), 80u);
  EXPECT_GT(scan.handlers.size(), 100u);
  EXPECT_TRUE(std::any_of(scan.sends.begin(), scan.sends.end(), [](const Send& s) {
    return s.op == "PovecajFlappy" && s.object == "AchCounter";
  })) << "the play counter of Flappy";
}

TEST(Names, TheCodeWritesNoStoreKeyAsALiteral) {
  std::string report;
  for (const auto& src : ReadSources(Root())) report += LiteralKeys(src);
  EXPECT_EQ(report, "");
}

TEST(Names, EveryKeyIsSpelledOnce) {
  EXPECT_EQ(KeysSpelledTwice(ScanTree(Root())), "");
}

TEST(Names, TheCodeWritesNoMessageOrObjectNameAsALiteral) {
  EXPECT_EQ(ScanTree(Root()).problems, "");
}

TEST(Names, EveryMessageSentHasAReceiver) {
  const Scan scan = ScanTree(Root());
  const Receivers r = BuildEveryScene(AllOps(scan));
  // The scenes were built: the hub of the start scene and the controllers of the games.
  EXPECT_TRUE(r.byObject.count("Komunikacija"));
  EXPECT_TRUE(r.byObject.count("kobeGlavni"));
  EXPECT_TRUE(r.byObject.count("GLAVNI"));
  EXPECT_EQ(CheckSends(scan, r, kUnanswered), "");
}

// The checks on a small tree, one planted fault a case.
TEST(Names, FindsMessagesWithoutAReceiver) {
  const std::string header =
      "namespace vurble::obj {\n"
      "inline constexpr const char* Kontrola = \"Kontrola\";\n"
      "inline constexpr const char* AchCounter = \"AchCounter\";\n"
      "}\n"
      "namespace vurble::msg {\n"
      "inline constexpr const char* KrajIgre = \"KrajIgre\";\n"
      "inline constexpr const char* KrajIgree = \"KrajIgree\";\n"
      "inline constexpr const char* PovecajFlappy = \"PovecajFlappy\";\n"
      "inline constexpr const char* SkocioNa = \"SkocioNa\";\n"
      "inline constexpr const char* SkocioNaa = \"SkocioNaa\";\n"
      "}\n";
  // The objects of the built scenes: the game's control answers KrajIgre; the play counter
  // PovecajFlappy; SkocioNa has a handler in the code only (a platform made later).
  Receivers r;
  r.byObject["Kontrola"] = {"KrajIgre"};
  r.byObject["AchCounter"] = {"PovecajFlappy"};
  r.anywhere = {"KrajIgre", "PovecajFlappy"};
  const std::string handler = "X::X() { On(msg::SkocioNa, [] {}); }\n";
  struct Case {
    const char* what;
    std::string code;      // games/a/A.cpp
    std::string expected;  // the report; empty: every message has a receiver
  };
  const std::vector<Case> cases = {
      {"sent by name to an object that answers it",
       "void F() { E().SendMessage(obj::Kontrola, msg::KrajIgre); }\n", ""},
      {"a misspelt message", "void F() {\n  E().SendMessage(obj::Kontrola, msg::KrajIgree);\n}\n",
       "games/a/A.cpp:2: sends KrajIgree to Kontrola, which does not answer it\n"},
      {"the right message to the wrong object",
       "void F() { E().SendMessage(obj::AchCounter, msg::KrajIgre); }\n",
       "games/a/A.cpp:1: sends KrajIgre to AchCounter, which does not answer it\n"},
      {"to an object no scene has", "void F() { E().SendMessage(\"Kontrol\", msg::KrajIgre); }\n",
       "games/a/A.cpp:1: sends KrajIgre to Kontrol, but no scene of the game has an object of "
       "that name\n"},
      {"found by name, then sent",
       "void F() {\n  if (GameObject* a = E().Find(obj::AchCounter))\n"
       "    E().SendMessage(a, msg::KrajIgre);\n}\n",
       "games/a/A.cpp:3: sends KrajIgre to AchCounter, which does not answer it\n"},
      {"to a held object, answered by a handler of the code",
       "void F(GameObject* p) { E().SendMessage(p->parent(), msg::SkocioNa, 1); }\n", ""},
      {"to a held object, answered by nothing",
       "void F(GameObject* p) { E().SendMessage(p->parent(), msg::SkocioNaa, 1); }\n",
       "games/a/A.cpp:1: sends SkocioNaa, which no object of the game answers\n"},
      {"through a helper that takes the names",
       "void F() { PosaljiAko(obj::Kontrola, msg::KrajIgree); }\n",
       "games/a/A.cpp:1: sends KrajIgree to Kontrola, which does not answer it\n"},
      {"a delayed call of an operation of its own", "void F() { Invoke(msg::SkocioNaa, 1); }\n",
       "games/a/A.cpp:1: sends SkocioNaa, which no object of the game answers\n"},
      {"a misspelt literal", "void F() { E().SendMessage(obj::Kontrola, \"KrajIgree\"); }\n",
       "games/a/A.cpp:1: sends KrajIgree to Kontrola, which does not answer it\n"},
      {"in a comment, nothing", "// E().SendMessage(obj::Kontrola, msg::KrajIgree);\n", ""},
  };
  for (const auto& c : cases) {
    FakeTree t;
    t.Write("games/a/Names.h", header);
    t.Write("games/a/B.cpp", handler);
    t.Write("games/a/A.cpp", c.code);
    EXPECT_EQ(CheckSends(ScanTree(t.root), r, {}), c.expected) << c.what;
  }
  // An animation's event is a message to its object.
  FakeTree t;
  t.Write("games/a/Names.h", header);
  t.Write("assets/a/a.anim", "clip Skok 1\n  event 0.5 KrajIgre\n  event 0.6 Hopp\nend\n");
  EXPECT_EQ(CheckSends(ScanTree(t.root), r, {}),
            "assets/a/a.anim:3: sends Hopp, which no object of the game answers\n");
  // The list of messages without a receiver stays true.
  EXPECT_EQ(CheckSends(ScanTree(t.root), r, {{"Hopp", "a hook"}}), "");
  EXPECT_EQ(CheckSends(ScanTree(t.root), r, {{"Hopp", "a hook"}, {"KrajIgre", "x"}}),
            "KrajIgre is listed as sent without a receiver, but it has one now\n");
  EXPECT_EQ(CheckSends(ScanTree(t.root), r, {{"Hopp", "a hook"}, {"Odpauziraj", "x"}}),
            "Odpauziraj is listed as sent without a receiver, but nothing sends it\n");
}

TEST(Names, FindsNamesWrittenAsLiterals) {
  struct Case {
    const char* what;
    std::string code;  // games/a/A.cpp
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a message name", "void F() { E().SendMessage(obj::Kontrola, \"KrajIgre\"); }\n",
       "games/a/A.cpp:1: the message name \"KrajIgre\" is written as a literal; use its msg:: "
       "constant\n"},
      {"an object name", "void F() { E().SendMessage(\"Kontrola\", msg::KrajIgre); }\n",
       "games/a/A.cpp:1: the object name \"Kontrola\" is written as a literal; use its obj:: "
       "constant\n"},
      {"a handler", "X::X() {\n  On(\"KrajIgre\", [] {});\n}\n",
       "games/a/A.cpp:2: the message name \"KrajIgre\" is written as a literal; use its msg:: "
       "constant\n"},
      {"an object messages go to, made or found",
       "void B(Engine& e) {\n  e.CreateObject(\"Kontrola\");\n  e.CreateObject(\"Nebo\");\n"
       "  E().FindIncludingInactive(\"Kontrola\");\n}\n",
       "games/a/A.cpp:2: the object name \"Kontrola\" is written as a literal; use its obj:: "
       "constant\ngames/a/A.cpp:4: the object name \"Kontrola\" is written as a literal; use its "
       "obj:: constant\n"},
      {"a delayed call", "void F() { Invoke(\"Nestani\", 2); }\n",
       "games/a/A.cpp:1: the message name \"Nestani\" is written as a literal; use its msg:: "
       "constant\n"},
      {"constants, and a helper's variable",
       "void F(const char* op) {\n  E().SendMessage(obj::Kontrola, msg::KrajIgre);\n"
       "  E().SendMessage(o, op);\n  On(msg::KrajIgre, [] {});\n}\n",
       ""},
      {"in a comment or a log line",
       "// E().SendMessage(\"Kontrola\", \"KrajIgre\");\nvoid F() { Log(\"On(\\\"x\\\")\"); }\n",
       ""},
  };
  for (const auto& c : cases) {
    FakeTree t;
    t.Write("games/a/Names.h",
            "namespace vurble::obj {\ninline constexpr const char* Kontrola = \"Kontrola\";\n}\n"
            "namespace vurble::msg {\ninline constexpr const char* KrajIgre = \"KrajIgre\";\n}\n");
    t.Write("games/a/A.cpp", c.code);
    EXPECT_EQ(ScanTree(t.root).problems, c.expected) << c.what;
  }
  // One constant with two spellings.
  FakeTree t;
  t.Write("games/a/Names.h",
          "namespace vurble::msg {\ninline constexpr const char* KrajIgre = \"KrajIgre\";\n}\n");
  t.Write("games/b/Names.h",
          "namespace vurble::msg {\ninline constexpr const char* KrajIgre = \"Krajigre\";\n}\n");
  EXPECT_EQ(ScanTree(t.root).problems,
            "games/b/Names.h:2: msg::KrajIgre is \"Krajigre\" here and \"KrajIgre\" at "
            "games/a/Names.h:2\n");
}

TEST(Names, FindsLiteralAndDoubleKeys) {
  struct Case {
    const char* what;
    std::string code;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a read", "int F() { return Store::GetInt(\"skor\"); }\n",
       "games/a/A.cpp:1: the key \"skor\" is written as a literal; use its keys:: constant\n"},
      {"a flag",
       "void F() {\n  if (!Store::HasKey(\"TapMove\")) Store::SetString(\"TapMove\", \"a\");\n}\n",
       "games/a/A.cpp:2: the key \"TapMove\" is written as a literal; use its keys:: constant\n"
       "games/a/A.cpp:2: the key \"TapMove\" is written as a literal; use its keys:: constant\n"},
      {"a built key", "void F() { Store::AddInt(std::string(\"broj\") + x); }\n",
       "games/a/A.cpp:1: the key \"broj\" is written as a literal; use its keys:: constant\n"},
      {"a best score", "void F() { RecordBestScore({\"score\", 6}, 1, Publish::Best); }\n",
       "games/a/A.cpp:1: the key \"score\" is written as a literal; use its keys:: constant\n"},
      {"a game's board",
       "inline constexpr links::ScoreBoard kRekord{\"score\", 6, msg::ScorezaCatSpikes};\n",
       "games/a/A.cpp:1: the key \"score\" is written as a literal; use its keys:: constant\n"},
      {"a board of constants",
       "inline constexpr links::ScoreBoard kRekord{keys::Score, 6};\n"
       "int F() { return links::StoredBest(kRekord); }\n",
       ""},
      {"constants, and a default text",
       "void F() { Store::GetString(keys::Jezik, \"Engleski\"); Store::AddInt(Kljuc(0, 1)); }\n",
       ""},
  };
  for (const auto& c : cases) {
    FakeTree t;
    t.Write("games/a/A.cpp", c.code);
    std::string report;
    for (const auto& src : ReadSources(t.root)) report += LiteralKeys(src);
    EXPECT_EQ(report, c.expected) << c.what;
  }
  FakeTree t;
  t.Write("games/a/AKeys.h",
          "namespace vurble::keys {\ninline constexpr const char* Score = \"score\";\n}\n");
  t.Write("games/b/BKeys.h",
          "namespace vurble::keys {\n\ninline constexpr const char* Rezultat = \"score\";\n}\n");
  EXPECT_EQ(KeysSpelledTwice(ScanTree(t.root)),
            "the key \"score\" is keys::Rezultat (games/b/BKeys.h:3) keys::Score "
            "(games/a/AKeys.h:2)\n");
}

}  // namespace
