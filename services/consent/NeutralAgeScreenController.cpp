/*
 * Turns a short list of text objects into an endless wheel of birth years and reports the age for
 * the year in the middle. currentIndex is the place in a ring of years plus one placeholder;
 * TransformsArray is rotated with it, while the initial positions, scales and alphas describe
 * fixed slots. Arrow messages set flags that Update turns into gliding steps, and a drag steps the
 * same state at once. Start must run before a step, as it measures the slots. Confirming hands the
 * age to acceptBtnAction.
 */
#include "services/consent/NeutralAgeScreenController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/render/Text.h"
#include "services/common/DeviceClock.h"
#include "services/common/ServiceMessages.h"
#include "services/common/ServiceUi.h"

namespace vurble {

NeutralAgeScreenController::NeutralAgeScreenController() : endYear(DeviceClock::CurrentYear()) {
  On(msg::UpArrowPressed, [this] { UpArrowPressed(); });
  On(msg::UpArrowReleased, [this] { UpArrowReleased(); });
  On(msg::DownArrowPressed, [this] { DownArrowPressed(); });
  On(msg::DownArrowReleased, [this] { DownArrowReleased(); });
  On(msg::ConfirmBtnClicked, [this] { ConfirmBtnClicked(); });
}

void NeutralAgeScreenController::ActivateScreen() {
  gameObject()->SetActive(true);
}

void NeutralAgeScreenController::DeactivateScreen() {
  gameObject()->SetActive(false);
}

void NeutralAgeScreenController::SetAlpha(GameObject* go, float a) {
  if (!go) return;
  if (auto* t = go->GetComponent<TextRenderer>()) t->color.a = a;
}

void NeutralAgeScreenController::Start() {
  // The years from startYear to endYear, both included, plus the placeholder. With endYear 2024
  // and the default fields that is 2024 - 1900 + 2 = 126 positions, and the placeholder sits at
  // 126 - 18 - 2 = 106, between 2005 at 105 and 2006 at 107.
  yearRange = endYear - startYear + 2;
  currentIndex = initialIndex = yearRange - initilAge - 2;
  ScrollerSize = static_cast<int>(TransformsArray.size());
  if (ScrollerSize % 2 == 0) Log::Error("Scroller has to have odd number of elements!!!");
  ScrollerMiddleIndex = ScrollerSize / 2;
  lerpTime = initialLerpTime;
  initialPositions.clear();
  initialScales.clear();
  initialAlphas.clear();
  for (int i = 0; i < ScrollerSize; ++i) {
    GameObject* go = TransformsArray[i].get();
    const float d = static_cast<float>(std::abs(i - ScrollerMiddleIndex));
    // Size and opacity fall off with the distance from the middle: at distance 2 the default scale
    // is 0.8 * 0.8 = 0.64 and the alpha 0.55 * 0.55 = 0.3025.
    const float s = std::pow(scaleFactor, d);
    const float a = std::pow(alphaFactor, d);
    initialPositions.push_back(go ? go->localPosition : Vec3{});
    initialScales.push_back({s, s, 1});
    initialAlphas.push_back(a);
    if (go) {
      go->localScale = {s, s, 1};
      SetAlpha(go, a);
    }
  }
  FillLabels();
  if (auto* b = confirmBtn.get()) {
    Ref<NeutralAgeScreenController> self(this);
    b->onClick = [self] {
      if (self) self->ConfirmBtnClicked();
    };
  }
}

std::string NeutralAgeScreenController::PositionText(int j) const {
  if (yearRange <= 0) return "";
  // The remainder of a negative number is not positive in C++, hence the second one: with 126
  // positions, -1 becomes 125, the last year.
  j = ((j % yearRange) + yearRange) % yearRange;
  if (j == initialIndex) return "----";
  return std::to_string(startYear + j - (j > initialIndex ? 1 : 0));
}

int NeutralAgeScreenController::SelectedPosition() const {
  return yearRange > 0 ? ((currentIndex % yearRange) + yearRange) % yearRange : 0;
}

// Slot 0 holds the latest year and the last slot the earliest: with five elements they show
// currentIndex + 2 and currentIndex - 2. The confirm button is off while the placeholder is in the
// middle.
void NeutralAgeScreenController::FillLabels() {
  for (int i = 0; i < ScrollerSize; ++i)
    if (GameObject* go = TransformsArray[i].get())
      if (auto* t = go->GetComponent<TextRenderer>())
        t->text = PositionText(currentIndex + ScrollerMiddleIndex - i);
  if (auto* b = confirmBtn.get()) b->SetInteractable(SelectedPosition() != initialIndex);
}

// The rest values belong to slots, not objects, so a step rotates TransformsArray first and each
// object then takes the look of its new slot. This also shows the element that was hidden for a
// glide.
void NeutralAgeScreenController::ResetToRest() {
  for (int i = 0; i < ScrollerSize; ++i)
    if (GameObject* go = TransformsArray[i].get()) {
      go->localPosition = initialPositions[i];
      go->localScale = initialScales[i];
      SetAlpha(go, initialAlphas[i]);
      go->SetActive(true);
    }
}

void NeutralAgeScreenController::DownArrowPressed() {
  lerpTime = initialLerpTime;
  currentLerpTime = 0;
  continueLerpDown = continueLerpUp = false;
  // The first element is about to cross the whole wheel to the last slot, so it is hidden for the
  // glide.
  if (!TransformsArray.empty() && TransformsArray.front())
    TransformsArray.front()->SetActive(false);
  LerpYearsUp = true;
}

void NeutralAgeScreenController::DownArrowReleased() {
  // Finishes the step in progress after the arrow is let go, so a short tap still moves a whole
  // year.
  continueLerpDown = true;
  LerpYearsUp = false;
}

void NeutralAgeScreenController::UpArrowPressed() {
  lerpTime = initialLerpTime;
  currentLerpTime = 0;
  continueLerpDown = continueLerpUp = false;
  if (!TransformsArray.empty() && TransformsArray.back()) TransformsArray.back()->SetActive(false);
  LerpYearDown = true;
}

void NeutralAgeScreenController::UpArrowReleased() {
  continueLerpUp = true;
  LerpYearDown = false;
}

void NeutralAgeScreenController::KorakOdmah(bool premaPocetku) {
  if (ScrollerSize == 0 || yearRange <= 0) return;
  if (premaPocetku) {
    // Rotation and index move together: an object lands one slot lower while currentIndex drops by
    // one, so its text stays the same and only the wrapped element gets a new year.
    std::rotate(TransformsArray.begin(), TransformsArray.begin() + 1, TransformsArray.end());
    currentIndex = currentIndex - 1 < 0 ? yearRange - 1 : currentIndex - 1;
  } else {
    std::rotate(TransformsArray.rbegin(), TransformsArray.rbegin() + 1, TransformsArray.rend());
    currentIndex = (currentIndex + 1) % yearRange;
  }
  ResetToRest();
  FillLabels();
}

void NeutralAgeScreenController::Vuci() {
  GameObject* tocak =
      ScrollerSize > 0 && TransformsArray[0] ? TransformsArray[0]->parent() : nullptr;
  Camera* cam = Camera::main();
  if (!tocak || !cam || ScrollerSize < 2) return;
  const float korak = std::fabs(initialPositions[0].y - initialPositions[1].y);
  if (korak <= 0) return;
  const Vec2 m = cam->ScreenToWorld(Input::mousePosition().xy());
  const Vec3 c = tocak->position();
  if (Input::GetMouseButtonDown(0)) {
    const bool naTocku =
        std::fabs(m.x - c.x) <= wheelHalfSize.x && std::fabs(m.y - c.y) <= wheelHalfSize.y;
    const bool klizi = LerpYearsUp || LerpYearDown || continueLerpDown || continueLerpUp;
    vuce = naTocku && !klizi;
    vuceY_ = m.y;
    return;
  }
  if (!vuce) return;
  float dy = m.y - vuceY_;
  // Up moves the years up: the earlier year below comes to the middle.
  while (dy >= korak) {
    // Whole spacings become steps and the reference point follows: with a spacing of 0.5, an
    // offset of 1.2 gives two steps and leaves 0.2.
    KorakOdmah(true);
    vuceY_ += korak;
    dy -= korak;
  }
  while (dy <= -korak) {
    KorakOdmah(false);
    vuceY_ -= korak;
    dy += korak;
  }
  if (Input::GetMouseButton(0)) {
    for (int i = 0; i < ScrollerSize; ++i)
      if (GameObject* go = TransformsArray[i].get())
        go->localPosition.y = initialPositions[i].y + dy;
    return;
  }
  // Released: settle on the nearer year.
  vuce = false;
  // Less than one spacing is left here; with 0.5 between elements, 0.3 takes one more step and 0.2
  // falls back.
  if (dy >= korak / 2)
    KorakOdmah(true);
  else if (dy <= -korak / 2)
    KorakOdmah(false);
  else
    ResetToRest();
}

void NeutralAgeScreenController::Update() {
  Vuci();
  if (vuce) return;
  const float dt = E().deltaTime;
  if (LerpYearsUp || continueLerpDown)
    StepTowardStart(dt);
  else if (LerpYearDown || continueLerpUp)
    StepTowardEnd(dt);
}

// Every element moves one slot toward the start of the list; the first (hidden) wraps to the
// last slot. Then the list rotates and the wheel shows one year earlier.
void NeutralAgeScreenController::StepTowardStart(float dt) {
  if (ScrollerSize == 0) return;
  // Eases toward 0.6 from step to step, and a new press sets it back, which is why a held arrow
  // speeds up.
  lerpTime = lerpTime + (0.6f - lerpTime) * PerFrame(0.015f, dt);
  if (currentLerpTime < lerpTime) {
    for (int i = 0; i < ScrollerSize; ++i) {
      currentLerpTime += dt;
      const float t = Clamp01(currentLerpTime / lerpTime);
      const int slot = i == 0 ? ScrollerSize - 1 : i - 1;
      GameObject* go = TransformsArray[i].get();
      if (!go) continue;
      Vec3 p = go->localPosition, s = go->localScale;
      const Vec3 tp = initialPositions[slot], ts = initialScales[slot];
      go->localPosition = {Lerp(p.x, tp.x, t), Lerp(p.y, tp.y, t), Lerp(p.z, tp.z, t)};
      go->localScale = {Lerp(s.x, ts.x, t), Lerp(s.y, ts.y, t), s.z};
      if (auto* txt = go->GetComponent<TextRenderer>())
        txt->color.a = Lerp(txt->color.a, initialAlphas[slot], t);
    }
  } else {
    continueLerpDown = false;
    // Rotating before ResetToRest leaves the elements where the glide brought them; the other
    // order would make them jump back a slot.
    std::rotate(TransformsArray.begin(), TransformsArray.begin() + 1, TransformsArray.end());
    ResetToRest();
    if (TransformsArray.front()) TransformsArray.front()->SetActive(false);
    currentLerpTime = 0;
    currentIndex = currentIndex - 1 < 0 ? yearRange - 1 : currentIndex - 1;
    FillLabels();
  }
}

// The other way: toward the end of the list, the last element wraps to the first slot.
void NeutralAgeScreenController::StepTowardEnd(float dt) {
  if (ScrollerSize == 0) return;
  lerpTime = lerpTime + (0.6f - lerpTime) * PerFrame(0.015f, dt);
  if (currentLerpTime < lerpTime) {
    for (int i = 0; i < ScrollerSize; ++i) {
      currentLerpTime += dt;
      const float t = Clamp01(currentLerpTime / lerpTime);
      const int slot = i == ScrollerSize - 1 ? 0 : i + 1;
      GameObject* go = TransformsArray[i].get();
      if (!go) continue;
      Vec3 p = go->localPosition, s = go->localScale;
      const Vec3 tp = initialPositions[slot], ts = initialScales[slot];
      go->localPosition = {Lerp(p.x, tp.x, t), Lerp(p.y, tp.y, t), Lerp(p.z, tp.z, t)};
      go->localScale = {Lerp(s.x, ts.x, t), Lerp(s.y, ts.y, t), s.z};
      if (auto* txt = go->GetComponent<TextRenderer>())
        txt->color.a = Lerp(txt->color.a, initialAlphas[slot], t);
    }
  } else {
    continueLerpUp = false;
    std::rotate(TransformsArray.rbegin(), TransformsArray.rbegin() + 1, TransformsArray.rend());
    ResetToRest();
    if (TransformsArray.back()) TransformsArray.back()->SetActive(false);
    currentLerpTime = 0;
    // After the last position, 125 of 126, comes 0, so endYear is followed by startYear.
    currentIndex = (currentIndex + 1) % yearRange;
    FillLabels();
  }
}

void NeutralAgeScreenController::ConfirmBtnClicked() {
  // The confirm message can arrive without a click on the button, so a disabled button is
  // respected here as well.
  if (auto* b = confirmBtn.get(); b && !b->interactable) return;
  // Counts the birthday as still to come. With endYear 2024, position 107 (2006) gives 124 - 107 =
  // 17; positions before the placeholder lack its shift, so the next line takes one off and 105
  // (2005) gives 19 - 1 = 18.
  int age = endYear - startYear - currentIndex;
  if (currentIndex < initialIndex) age -= 1;
  // The current year counts as under one: an age is never below 0.
  age = std::max(0, age);
  Log::Error("User age is " + std::to_string(age));
  if (acceptBtnAction) acceptBtnAction(age);
}

}  // namespace vurble
