#include "localization/UklopiTekst.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vurble {

namespace {
bool Oblikovan(const std::string& s) {
  // Arabic presentation forms (U+FB50..U+FEFF) start with the bytes EF AD..EF BB.
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (static_cast<unsigned char>(s[i]) == 0xEF && static_cast<unsigned char>(s[i + 1]) >= 0xAD &&
        static_cast<unsigned char>(s[i + 1]) <= 0xBB)
      return true;
  return false;
}
}  // namespace

TextRenderer* Uklopi(TextRenderer* t, float w, float h, bool dveLinije) {
  if (!t) return t;
  auto* f = t->gameObject()->AddComponent<UklopiTekst>();
  f->sirina = w;
  f->visina = h;
  // The present size becomes the upper limit, so it has to be set before this call.
  f->osnovnaVelicina = t->size;
  f->dveLinije = dveLinije;
  return t;
}

std::string UDveLinije(const std::string& text) {
  if (text.find('\n') != std::string::npos) return text;
  const size_t mid = text.size() / 2;
  auto nearest = [&](char c) {
    size_t best = std::string::npos;
    for (size_t i = 0; i + 1 < text.size(); ++i)
      if (text[i] == c && i > 0 &&
          (best == std::string::npos ||
           std::labs(long(i) - long(mid)) < std::labs(long(best) - long(mid))))
        best = i;
    return best;
  };
  std::string out = text;
  if (const size_t space = nearest(' '); space != std::string::npos && Oblikovan(text)) {
    // Shaped Arabic is stored in drawing order, left to right: its reading starts at the right,
    // so the right part is the first line.
    out = text.substr(space + 1) + "\n" + text.substr(0, space);
  } else if (space != std::string::npos) {
    out[space] = '\n';
  } else if (Oblikovan(text)) {
    return text;
  } else if (const size_t hyphen = nearest('-'); hyphen != std::string::npos) {
    out.insert(hyphen + 1, "\n");  // the hyphen stays at the end of the first line
  }
  return out;
}

std::string UklopiTekst::Izvorni() const {
  auto* t = gameObject()->GetComponent<TextRenderer>();
  if (!t) return izvor_;
  return t->text == napravljen_ ? izvor_ : t->text;
}

float UklopiTekst::Citljivost() const {
  auto* t = gameObject()->GetComponent<TextRenderer>();
  if (!t || osnovnaVelicina <= 0) return 1;
  return t->size / osnovnaVelicina * jezickaSkala;
}

void UklopiTekst::Uklopi() {
  auto* t = gameObject()->GetComponent<TextRenderer>();
  if (!t) return;
  const Vec3 s = gameObject()->localScale;
  if (t->text == napravljen_ && s.x == skala_.x && s.y == skala_.y) return;
  if (t->text != napravljen_) izvor_ = t->text;
  skala_ = s;
  t->text = izvor_;
  t->size = osnovnaVelicina;
  // The measured box is before the object's scale; the box to fit is in world units.
  const Vec3 ls = gameObject()->lossyScale();
  auto mera = [&] {
    const Vec2 v = t->WorldSize();
    return Vec2{v.x * std::fabs(ls.x), v.y * std::fabs(ls.y)};
  };
  Vec2 w = mera();
  auto faktor = [&](Vec2 v) {
    float f = 1;
    if (v.x > sirina && v.x > 0) f = std::min(f, sirina / v.x);
    if (v.y > visina && v.y > 0) f = std::min(f, visina / v.y);
    return f;
  };
  float f = faktor(w);
  if ((f < 0.8f && dveLinije) || f * jezickaSkala < kCitljivo) {
    const std::string two = UDveLinije(izvor_);
    if (two != izvor_) {
      t->text = two;
      const float f2 = faktor(mera());
      if (f2 > f)
        f = f2;
      else
        t->text = izvor_;
    }
  }
  t->size = osnovnaVelicina * f;
  napravljen_ = t->text;
}

}  // namespace vurble
