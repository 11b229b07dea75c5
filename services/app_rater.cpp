/*
 * Runs the rating dialog: the star count decides which of two buttons is active, and the handler
 * of either one opens an address in the browser and then goes through Rate, which sets the saved
 * flag, sends the click event and hides the panel. An enabled dialog registers itself in a
 * per-world slot that Instance reads. Awake must have found the rating bar for Rate to report the
 * real star count.
 */
#include "services/app_rater.h"

#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/gui_group.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/platform/analytics.h"
#include "engine/platform/application_info.h"
#include "engine/platform/browser.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/application.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/world_local.h"
#include "engine/widgets/button.h"
#include "services/ads_settings_v2.h"
#include "services/analytics_event.h"
#include "services/analytics_parameter_builder.h"
#include "services/rating_bar.h"

namespace {
struct CurrentRater {
  engine::Ref<AppRater> rater;
};

// Percent-encodes all but the unreserved characters and those in `keep`.
std::string Encode(const std::string& text, std::string_view keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Reading the bytes as unsigned keeps those above 127 positive, so the shift and mask below stay
  // within the 16 digits.
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || keep.find(static_cast<char>(c)) != std::string_view::npos;
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first: a space is byte 32, which gives 2 and then 0, so "%20".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// An unset button is skipped, so a dialog may carry just one of the two.
void SetShown(engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
}  // namespace

AppRater* AppRater::Instance() { return engine::WorldLocal<CurrentRater>().rater.Get(); }

bool AppRater::Rated() { return GameData::GetInt(RATED_KEY, 0) == 1; }

void AppRater::SetRated(bool rated) { GameData::SetInt(RATED_KEY, rated ? 1 : 0); }

void AppRater::Show() {
  if (mainUI) mainUI->Show();
}

void AppRater::Hide() {
  if (mainUI) mainUI->Hide();
}

void AppRater::OnRatingChanged(int rating) {
  SetShown(emailButton, rating > 0 && rating <= rateTreshold);
  SetShown(rateButton, rating > rateTreshold);
}

std::string AppRater::MailTo(const std::string& address, const std::string& product, const std::string& version) {
  // The subject keeps no reserved character: an "&" in the product name becomes "%26" and cannot
  // begin another field of the address.
  return "mailto:" + Encode(address, "@") + "?subject=" + Encode(product + " v" + version, "");
}

void AppRater::OpenMarketPage() {
  engine::Browser::Open(AdsSettingsV2::Instance()->AppMarketURL());
  Rate();
}

void AppRater::SendEmail() {
  engine::Browser::Open(MailTo(email, engine::ApplicationInfo::productName(), engine::Application::version()));
  Rate();
}

void AppRater::Rate() {
  if (!Rated()) {
    SetRated(true);
    GameSaveManager::Save(false);
  }
  // Sent on repeated clicks too, unlike the save above; without a rating bar it reports 0 stars.
  engine::Analytics::Current().CustomEvent(
      AnalyticsEvent::APP_RATER_CLICK, AnalyticsParameterBuilder()
                                           .Add("scene", engine::SceneManager::GetActiveScene().name)
                                           .Add("stars", ratingBar ? ratingBar->Rating() : 0)
                                           .Build());
  Hide();
}

void AppRater::Describe(engine::Fields& f) {
  f("mainUI", mainUI);
  f("rateTreshold", rateTreshold);
  f("emailButton", emailButton);
  f("rateButton", rateButton);
  f("email", email);
}

void AppRater::Handlers(engine::HandlerTable& h) {
  h("Show", &AppRater::Show);
  h("Hide", &AppRater::Hide);
  h("OnRatingChanged", &AppRater::OnRatingChanged);
  h("OpenMarketPage", &AppRater::OpenMarketPage);
  h("SendEmail", &AppRater::SendEmail);
}

void AppRater::Awake() {
  auto bars = gameObject().GetComponentsInChildren<RatingBar>(true);
  if (!bars.empty()) ratingBar.Reset(bars.front());
}

void AppRater::OnEnable() { engine::WorldLocal<CurrentRater>(gameObject().world()).rater.Reset(this); }

void AppRater::OnDisable() {
  // Another dialog may have taken the slot since this one was enabled; its registration must
  // survive.
  auto& current = engine::WorldLocal<CurrentRater>(gameObject().world()).rater;
  if (current.Get() == this) current.Reset();
}
