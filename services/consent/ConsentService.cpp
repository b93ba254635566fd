/*
 * Answers consent requests on the device, from launch flags, the request itself and the choice
 * stored in a local database. A request or a form load becomes a delayed job; ConsentServiceSystem
 * hands due jobs to its worker thread at the end of a frame, and their callbacks run there. The
 * working order is an update request, a form load once the update has made the form available,
 * then Show, which draws an overlay and stores the player's choice. The shared state belongs to
 * the main thread, so a worker callback has to post back before it calls in here again.
 */
#include "services/consent/ConsentService.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/WorkerThread.h"
#include "platform/render/Text.h"
#include "platform/runner/Flags.h"
#include "services/common/DeviceClock.h"
#include "services/common/LocalDatabase.h"
#include "services/common/Offline.h"
#include "services/common/ServiceUi.h"

namespace vurble::consent {

namespace {

constexpr double kUpdateDelay = 0.35;  // seconds of real time before the service answers
constexpr double kLoadDelay = 0.2;

// The service's state and its thread: jobs fall due on the engine's real-time clock and run on
// a thread of their own at the end of the frame they fall due in, so the answers really come
// from another thread, yet on the same frame in every run.
class ConsentServiceSystem : public System {
 public:
  explicit ConsentServiceSystem(Engine& e)
      : engine(e),
        db(e.dataDir, "consent.db",
           "CREATE TABLE IF NOT EXISTS choice (id INTEGER PRIMARY KEY CHECK (id = 1),"
           " value TEXT NOT NULL, chosen_at INTEGER);") {}

  static ConsentServiceSystem& Get() {
    Engine& e = E();
    // Created on first use and then owned by the engine. The raw pointer below is taken before the
    // move, which empties `owned`.
    if (auto* s = e.GetSystem<ConsentServiceSystem>()) return *s;
    auto owned = std::make_unique<ConsentServiceSystem>(e);
    auto* s = owned.get();
    e.AddSystem(std::move(owned));
    return *s;
  }

  // Call on the main thread only, as `jobs` has no lock. A job scheduled at 10.00 s with a delay
  // of 0.35 goes out at the end of the first frame whose clock reads 10.35 or more.
  void Schedule(double delay, std::function<void()> job) {
    jobs.push_back({engine.realtimeSinceStartup + delay, std::move(job)});
  }

  void OnFrameEnd() override {
    std::vector<std::function<void()>> due;
    for (auto it = jobs.begin(); it != jobs.end();) {
      if (it->due <= engine.realtimeSinceStartup) {
        // Jobs due in the same frame keep the order in which they were scheduled, whatever their
        // due times, because the list is walked from the front.
        due.push_back(std::move(it->fn));
        it = jobs.erase(it);
      } else {
        ++it;
      }
    }
    worker.Run(std::move(due));
  }

  std::string StoredChoice() {
    auto rows = db.Query("SELECT value FROM choice WHERE id = 1");
    // An empty string means that no choice has been stored.
    return rows.empty() ? std::string() : rows[0].Text(0);
  }
  void StoreChoice(const std::string& value) {
    // The table can hold just the row with id 1, so a later choice overwrites the earlier one.
    db.Exec(
        "INSERT INTO choice (id, value, chosen_at) VALUES (1, ?1, ?2)"
        " ON CONFLICT(id) DO UPDATE SET value = ?1, chosen_at = ?2",
        {value, DeviceClock::NowEpochSeconds()});
  }

  struct Job {
    double due;
    std::function<void()> fn;
  };
  Engine& engine;
  LocalDatabase db;
  std::vector<Job> jobs;  // main thread only
  WorkerThread worker;    // the service's answers come from another thread
  // Written on the main thread before a job is scheduled, read by the getters (main thread).
  ConsentStatus status = ConsentStatus::Unknown;
  bool formAvailable = false;
  std::optional<RequestParameters> lastRequest;
  bool showing = false;
};

enum class Mode { Auto, NotRequired, Required, Obtained, Error, Silent };

[[maybe_unused]] const bool kFlags = RegisterFlags({
    {"--eea", false, "the player is in the European Economic Area (consent needs a form)"},
    {"--consent", true,
     "consent status: not-required|required|obtained|error|silent (default not-required)"},
});

Mode ReadMode(const Engine& e) {
  // Auto leaves the decision to --eea and the request's debug settings; a valid explicit value
  // overrules both.
  if (!e.HasFlag("--consent")) return Mode::Auto;
  const std::string v = e.Flag("--consent");
  if (v == "not-required") return Mode::NotRequired;
  if (v == "required") return Mode::Required;
  if (v == "obtained") return Mode::Obtained;
  if (v == "error") return Mode::Error;
  if (v == "silent") return Mode::Silent;
  Log::Error("ConsentService, --consent \"" + v +
             "\" is not one of not-required, required, obtained, error, silent; using the "
             "default");
  return Mode::Auto;
}

// The overlay of the form.
class ConsentFormScreen : public Behaviour {
 public:
  VURBLE_COMPONENT(ConsentFormScreen)
  std::function<void(const std::string&)> choose;
  // Set again each frame, so the form takes the input back if something else lets go of it.
  void Update() override { E().input.captured = true; }
  void OnDestroy() override { E().input.captured = false; }
};

void BuildFormScreen(Engine& e, std::function<void(const std::string&)> choose) {
  GameObject* root = NewOverlayRoot(e, "ConsentFormEkran");
  auto* screen = root->AddComponent<ConsentFormScreen>();
  screen->choose = std::move(choose);
  GameObject* dim = e.CreateObject("Zatamnjenje", root);
  AddPicture(dim, "services/overlay_dim.svg", {12, 12}, kOverlayLayer, 0);
  PokrijCeoPogled(dim, OverlayCamera());
  GameObject* panel = e.CreateObject("Forma", root);
  panel->localPosition = {0, -0.1f, 0};
  AddPicture(panel, "services/consent_panel.svg", {5.3f, 7.6f}, kOverlayLayer, 1);
  GameObject* badge = e.CreateObject("Stit", root);
  badge->localPosition = {0, 3.45f, 0};
  AddPicture(badge, "services/consent_shield.svg", {1.55f, 1.55f}, kOverlayLayer, 3);
  const Color ink = Color::Hex(0x2B2140);
  GameObject* title = e.CreateObject("Naslov", root);
  title->localPosition = {0, 2.05f, 0};
  AddLabel(title, "Your privacy matters", 0.42f, ink, kOverlayLayer, 4);
  GameObject* body = e.CreateObject("Tekst", root);
  body->localPosition = {0, 0.45f, 0};
  auto* t = AddLabel(body,
                     "Vurble and its partners would like to\n"
                     "use data from this device to show\n"
                     "ads that suit you and to measure\n"
                     "how the game is used.\n\n"
                     "You can change your choice at any\n"
                     "time in the game's settings.",
                     0.25f, Color::Hex(0x4A4060), kOverlayLayer, 4, false);
  t->lineSpacing = 1.15f;
  struct Choice {
    const char* name;
    const char* picture;
    const char* label;
    float y;
    const char* value;
  };
  const Choice choices[] = {
      {"ConsentPrihvatiDugme", "services/consent_button_yes.svg", "Consent", -1.75f, "consent"},
      {"ConsentOdbijDugme", "services/consent_button_no.svg", "Do not consent", -2.85f,
       "no-consent"},
  };
  Ref<ConsentFormScreen> ref(screen);
  for (const Choice& c : choices) {
    ServiceButton* b =
        MakeButton(e, root, c.name, c.picture, {3.9f, 0.92f}, {0, c.y}, kOverlayLayer, 5);
    // Without this the buttons would hear nothing, since the form captures the input.
    b->overlay = true;
    GameObject* label = e.CreateObject("Text", b->gameObject());
    label->localPosition = {0, 0.04f, 0};
    auto* l = AddLabel(label, c.label, 0.34f, Color::Hex(0xFFFFFF), kOverlayLayer, 6);
    l->outlineWidth = 5;
    l->outlineColor = ink;
    const std::string value = c.value;
    b->onClick = [ref, value] {
      if (ref && ref->choose) ref->choose(value);
    };
  }
  // Captured at once, so the scene does not hear the input between now and the screen's first
  // Update.
  e.input.captured = true;
}

}  // namespace

const char* StatusName(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::NotRequired:
      return "NotRequired";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::Obtained:
      return "Obtained";
    default:
      return "Unknown";
  }
}

// onUpdated runs on the worker thread and must hold a function, as it is called without a check.
// The result is worked out at the time of the call; only its delivery is delayed.
void ConsentInformation::RequestConsentInfoUpdate(const RequestParameters& params,
                                                  std::function<void(const FormError&)> onUpdated) {
  auto& s = ConsentServiceSystem::Get();
  Engine& e = s.engine;
  // Kept before the early returns, so LastRequest also reports requests that get no answer.
  s.lastRequest = params;
  const bool debugEea =
      params.debugSettings && params.debugSettings->geography == DebugGeography::EEA;
  const bool eea = e.HasFlag("--eea") || debugEea;
  Log::Info(std::string("ConsentService, request: under age of consent ") +
            (params.tagForUnderAgeOfConsent ? "True" : "False") + ", EEA " +
            (eea ? "True" : "False"));
  const Mode mode = ReadMode(e);
  // The callback is dropped without a call, so the caller needs a time limit of its own.
  if (Offline(e) || mode == Mode::Silent) return;  // never answered
  if (mode == Mode::Error) {
    s.Schedule(kUpdateDelay, [cb = std::move(onUpdated)] {
      cb(FormError{2, "Error: consent information could not be updated"});
    });
    return;
  }
  const bool chosen = !s.StoredChoice().empty();
  ConsentStatus status = ConsentStatus::NotRequired;
  bool form = false;
  // Checked first, so being under the age of consent wins over --consent required and obtained.
  if (params.tagForUnderAgeOfConsent) {
    status = ConsentStatus::NotRequired;  // no form for a player under the age of consent
  } else if (mode == Mode::Required || (mode == Mode::Auto && eea)) {
    // Obtained means that the player has answered, not that the answer was yes: with --eea and a
    // stored "no-consent" the status is Obtained. The form stays available in both cases, so the
    // choice can still be changed.
    status = chosen ? ConsentStatus::Obtained : ConsentStatus::Required;
    form = true;
  } else if (mode == Mode::Obtained) {
    // Does not depend on the database, so StoredChoice can be empty while the status is Obtained.
    status = ConsentStatus::Obtained;
    form = true;
  }
  s.Schedule(kUpdateDelay, [&s, status, form, cb = std::move(onUpdated)] {
    // The answer is published to the main thread before the callback runs there.
    s.engine.PostToMainThread([&s, status, form] {
      s.status = status;
      s.formAvailable = form;
    });
    cb(FormError{});
  });
}

bool ConsentInformation::IsConsentFormAvailable() {
  return ConsentServiceSystem::Get().formAvailable;
}

ConsentStatus ConsentInformation::GetConsentStatus() {
  return ConsentServiceSystem::Get().status;
}

std::optional<RequestParameters> ConsentInformation::LastRequest() {
  return ConsentServiceSystem::Get().lastRequest;
}

std::string ConsentInformation::StoredChoice() {
  return ConsentServiceSystem::Get().StoredChoice();
}

void ConsentFormLoader::LoadConsentForm(
    std::function<void(std::shared_ptr<ConsentForm>, const FormError&)> onLoaded) {
  auto& s = ConsentServiceSystem::Get();
  if (Offline(s.engine) || ReadMode(s.engine) == Mode::Silent) return;
  // Read here on the main thread, not in the job. A load asked for before the update has published
  // its result therefore ends in error 3.
  const bool available = s.formAvailable;
  s.Schedule(kLoadDelay, [available, cb = std::move(onLoaded)] {
    if (!available)
      cb(nullptr, FormError{3, "Error: no available form"});
    else
      cb(std::make_shared<ConsentForm>(), FormError{});
  });
}

bool ConsentForm::showing() const {
  return ConsentServiceSystem::Get().showing;
}

void ConsentForm::Show(std::function<void(const FormError&)> onDismissed) {
  auto& s = ConsentServiceSystem::Get();
  // The second caller gets its error through the main-thread queue, and the form on screen keeps
  // its own callback.
  if (s.showing) {
    E().PostToMainThread([cb = std::move(onDismissed)] {
      if (cb) cb(FormError{4, "Error: the form is already being shown"});
    });
    return;
  }
  s.showing = true;
  Log::Info("ConsentService, showing the consent form");
  BuildFormScreen(s.engine, [&s, cb = std::move(onDismissed)](const std::string& value) {
    s.StoreChoice(value);
    s.showing = false;
    // Button clicks are handled on the main thread, so the status is written directly, without the
    // posting that the update needs.
    s.status = ConsentStatus::Obtained;
    Log::Info("ConsentService, the player chose: " + value);
    for (auto& o : s.engine.objects())
      if (!o->destroyed() && o->name == "ConsentFormEkran") s.engine.Destroy(o.get());
    // The callback is copied into the posted job, because the function that holds it belongs to
    // the screen just destroyed.
    s.engine.PostToMainThread([cb] {
      if (cb) cb(FormError{});
    });
  });
}

}  // namespace vurble::consent
