#pragma once
// Mastermind's scripted player: guesses only codes consistent with every peg it has read from
// the board, starting from 0 0 1 1; and the way it reads the pegs of a line as they are drawn.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/mastermind/Mastermind.h"
#include "platform/render/Sprite.h"
#include "tests/testkit/players/Hands.h"

namespace vurble::players {

class MastermindPlayer {
 public:
  using Linija = std::array<int, mastermind::kPozicija>;
  struct Pegs {
    int crne = 0, bele = 0;
  };

  MastermindPlayer() {
    for (int i = 0; i < 6 * 6 * 6 * 6; ++i)
      kandidati_.push_back({i / 216, i / 36 % 6, i / 6 % 6, i % 6});
  }

  // The line to play next.
  const Linija& Pokusaj() const { return pokusaj_; }
  // Takes the pegs the last guess got and picks the next guess; false when no code agrees with
  // every peg read so far.
  bool Cuo(Pegs p) {
    std::erase_if(kandidati_, [&](const Linija& k) {
      const auto o = mastermind::Oceni(k, pokusaj_);
      return o.crne != p.crne || o.bele != p.bele;
    });
    if (kandidati_.empty()) return false;
    pokusaj_ = kandidati_.front();
    return true;
  }

  // The pegs of line L (1..8) as drawn: black and white pegs inside the line's slots.
  static Pegs Tackice(Hands& h, int linija) {
    Pegs p;
    auto* k = h.Get<Galavana>("Master");
    if (!k || !k->ParentZaTackice) return p;
    const float y0 = k->tackica1y + static_cast<float>(linija - 1) * k->razlikavelikay;
    for (GameObject* t : k->ParentZaTackice->children()) {
      if (!t->activeInHierarchy()) continue;
      const Vec3 pos = t->localPosition;
      if (pos.y < y0 - 0.05f || pos.y > y0 + k->razlikamalay + 0.05f) continue;
      if (pos.x < k->tackica1x - 0.05f || pos.x > k->tackica1x + k->razlikamalax + 0.05f) continue;
      GameObject* slika = t->Find("TackicaSlika");
      auto* s = slika ? slika->GetComponent<SpriteRenderer>() : nullptr;
      if (!s) continue;
      if (s->sprite.find("peg_black") != std::string::npos) ++p.crne;
      if (s->sprite.find("peg_white") != std::string::npos) ++p.bele;
    }
    return p;
  }

 private:
  std::vector<Linija> kandidati_;
  Linija pokusaj_{0, 0, 1, 1};
};

}  // namespace vurble::players
