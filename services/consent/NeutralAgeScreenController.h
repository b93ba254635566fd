#pragma once
// The neutral age screen: a wheel of birth years that opens on a "----" placeholder, two arrow
// buttons that step it (faster while held) and a confirm button, enabled off the placeholder.
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"

namespace vurble {

class ServiceButton;

class NeutralAgeScreenController : public Behaviour {
 public:
  VURBLE_COMPONENT(NeutralAgeScreenController)
  NeutralAgeScreenController();

  bool LerpYearsUp = false;
  bool LerpYearDown = false;
  float initialLerpTime = 2.0f;
  int endYear;                                   // the current year, when the object is made
  std::vector<Ref<GameObject>> TransformsArray;  // the wheel's texts, an odd number
  Ref<ServiceButton> confirmBtn;
  float alphaFactor = 0.55f;
  float scaleFactor = 0.8f;
  int initilAge = 18;
  int startYear = 1900;
  std::vector<Vec3> initialPositions;
  std::vector<Vec3> initialScales;
  std::vector<float> initialAlphas;
  int ScrollerSize = 0;
  int currentIndex = 0;
  int initialIndex = 0;
  int ScrollerMiddleIndex = 0;
  int yearRange = 0;
  float lerpTime = 0;
  std::function<void(int)> acceptBtnAction;
  bool continueLerpDown = false;
  bool continueLerpUp = false;
  float currentLerpTime = 0;

  void ActivateScreen();
  void DeactivateScreen();
  void UpArrowPressed();
  void UpArrowReleased();
  void DownArrowPressed();
  void DownArrowReleased();
  void ConfirmBtnClicked();

  // The text of wheel position j: "----" at the placeholder, else a year.
  std::string PositionText(int j) const;
  // The position the middle element shows.
  int SelectedPosition() const;

  void Start() override;
  void Update() override;

  // A finger dragged over the wheel (this box around the wheel's centre, world units) turns it:
  // the years follow the finger, one year per element spacing.
  Vec2 wheelHalfSize{1.6f, 1.85f};
  bool vuce = false;  // a drag on the wheel is going on
  // One year toward the start (earlier) or the end of the list at once, without the glide.
  void KorakOdmah(bool premaPocetku);

 private:
  void Vuci();
  float vuceY_ = 0;
  void FillLabels();
  void StepTowardStart(float dt);
  void StepTowardEnd(float dt);
  void SetAlpha(GameObject* go, float a);
  void ResetToRest();
};

}  // namespace vurble
