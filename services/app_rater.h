#pragma once
// The rate-the-app dialog: players who give many stars go to the store page, players who give
// few to a mail draft to support. Either way the game is marked rated (saved once) and the
// choice is an analytics event.
#include <string>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

class GUIGroup;
class RatingBar;
namespace engine {
class Button;
}

class AppRater final : public engine::Behaviour {
 public:
  /// Plain saved-game key of the rated flag (1 = rated).
  static constexpr const char* RATED_KEY = "game_rated";

  /// The dialog panel.
  engine::Ref<GUIGroup> mainUI;
  /// The highest star count that leads to the e-mail button.
  int rateTreshold = 2;
  engine::Ref<engine::Button> emailButton;
  engine::Ref<engine::Button> rateButton;
  /// The support address.
  std::string email;
  /// Found among the dialog's children (inactive ones too) when the dialog is created.
  engine::Ref<RatingBar> ratingBar;

  /// The enabled dialog of the current world, or null.
  static AppRater* Instance();
  /// The player has rated the game (the saved-game integer "game_rated" is 1).
  static bool Rated();
  static void SetRated(bool rated);

  /// Shows the dialog panel.
  void Show();
  /// Hides the dialog panel.
  void Hide();
  /// The rating bar's change (star count): the e-mail button for 1..rateTreshold, the rate
  /// button above it, neither at 0.
  void OnRatingChanged(int rating);
  /// Opens the store page, marks rated, reports the click and hides.
  void OpenMarketPage();
  /// Opens a mail draft to `email` with the product name and version as its subject, then as
  /// OpenMarketPage.
  void SendEmail();
  /// The "mailto:" address of the draft, percent-encoded.
  static std::string MailTo(const std::string& address, const std::string& product, const std::string& version);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Rate();
};
