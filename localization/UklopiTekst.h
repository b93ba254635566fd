#pragma once
// Keeps a text inside its box: when the text (or its scale) makes it wider or taller than the
// box, its size goes down until it fits; a text with spaces that would shrink too much is put
// on two lines first. Runs after the loaders, so any language fits.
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

// Splits a text at the space nearest its middle (texts already shaped right to left, and texts
// without spaces, come back unchanged).
std::string UDveLinije(const std::string& text);

}  // namespace vurble
