#pragma once
// Keeps a text inside its box: when the text (or its scale) makes it wider or taller than the
// box, its size goes down until it fits. A text that would read smaller than kCitljivo of its
// size (its language's own scale counted) is put on two lines when that lets it be larger, at a
// space or after a hyphen; one that may take two lines (dveLinije) already does so a little
// sooner. Runs after the loaders, so any language fits.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/Text.h"

namespace vurble {

class UklopiTekst : public Behaviour {
 public:
  VURBLE_COMPONENT(UklopiTekst)
  float sirina = 1;              // box width in world units
  float visina = 0.5f;           // box height in world units
  float osnovnaVelicina = 0.4f;  // text size when it fits as it is
  bool dveLinije = false;        // may break a long text onto two lines
  // The scale the room's loader gives this text for its language (0.85 for some), counted in
  // how small the text reads.
  float jezickaSkala = 1;
  // A text drawn smaller than this share of its size is hard to read next to its neighbours.
  static constexpr float kCitljivo = 0.75f;
  // The share of its size the text is drawn at now, its language's scale counted.
  float Citljivost() const;

  // The text as it was given, before it was put on two lines.
  std::string Izvorni() const;

  void Start() override { Uklopi(); }
  void LateUpdate() override { Uklopi(); }
  void Uklopi();

 private:
  std::string izvor_, napravljen_;
  Vec3 skala_{-1, -1, -1};
};

// Keeps t inside a box of w x h world units from now on (a UklopiTekst on its object, from its
// present size), so every language fits where English does; `dveLinije` lets a long text break
// onto two lines. Returns t; a null t is left alone.
TextRenderer* Uklopi(TextRenderer* t, float w, float h, bool dveLinije = false);

// Splits a text at the space nearest its middle, or after a hyphen when it has no space; a text
// already shaped right to left keeps its reading order (its right part goes first). Texts with
// neither come back unchanged.
std::string UDveLinije(const std::string& text);

}  // namespace vurble
