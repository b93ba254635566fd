#pragma once
// The text loaders of the mini-game scenes and the start scene. Each fills its ordered list of
// text slots `Tekstovi` from one text file when it is created (xmlPrvaScenaNovo: when its scene
// starts), by a fixed table of slot <- entry; "Tajlandski" switches every slot to the Thai font
// and material, "Arapski" runs the Arabic fix over the filled slots. The scene builders of the
// games add text objects to `Tekstovi` (see localization/README.md for what each slot says).
#include <string>
#include <utility>
#include <vector>

#include "localization/TextFile.h"
#include "platform/core/Behaviour.h"

namespace vurble {

// Fields Normalan, thaiFont, NormalanMat, ThaiMat come from LoaderFonts.
class SceneTextLoader : public Behaviour, public LoaderFonts {
 public:
  std::vector<Ref<TextRenderer>> Tekstovi;
  TextFile aset;

  void Awake() override;
  virtual void PromeniJezik();
  // Puts a text object into slot `i`, growing the list as needed.
  void SetSlot(int i, TextRenderer* t);
  TextRenderer* Slot(int i) const;

 protected:
  enum class Izvor { StaticJezik, Store };
  struct Config {
    Izvor izvor;
    std::string prefix, suffix;             // file path = prefix + language + suffix
    std::vector<std::pair<int, int>> mapa;  // slot <- entry, in order
    int arapskiDo;  // Arabic fix on slots 0..arapskiDo-1; -1 every slot of the list
  };
  virtual const Config& config() const = 0;
  virtual std::string Jezik() const;
};

class XMLWatchOut : public SceneTextLoader {
 public:
  VURBLE_COMPONENT(XMLWatchOut)
 protected:
  const Config& config() const override;
};
class XMLMini : public SceneTextLoader {
 public:
  VURBLE_COMPONENT(XMLMini)
 protected:
  const Config& config() const override;
};
class XMLJump : public SceneTextLoader {
 public:
  VURBLE_COMPONENT(XMLJump)
 protected:
  const Config& config() const override;
};
class XMLSpikes : public SceneTextLoader {
 public:
  VURBLE_COMPONENT(XMLSpikes)
 protected:
  const Config& config() const override;
};
class IksOksXML : public SceneTextLoader {
 public:
  VURBLE_COMPONENT(IksOksXML)
 protected:
  const Config& config() const override;
};
class XMLMastermind : public SceneTextLoader {
 public:
  VURBLE_COMPONENT(XMLMastermind)
 protected:
  const Config& config() const override;
};
class XMLMastermind2 : public SceneTextLoader {
 public:
  VURBLE_COMPONENT(XMLMastermind2)
 protected:
  const Config& config() const override;
};

// The start scene's loader: runs when its scene starts, with its own `jezik` from the store.
class xmlPrvaScenaNovo : public SceneTextLoader {
 public:
  VURBLE_COMPONENT(xmlPrvaScenaNovo)
  std::string jezik = "Engleski";
  void Awake() override {}
  void Start() override;

 protected:
  const Config& config() const override;
  std::string Jezik() const override { return jezik; }
};

}  // namespace vurble
