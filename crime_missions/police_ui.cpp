/*
 * Shows one road post at a time, switching between a speed panel and a stop panel. The post drives
 * it: AttachPost stores the post and opens the speed panel, OnCarStopped and OnPolicemanHit swap
 * to the stop panel, and DetachPost closes both. The buttons go back to the attached post, which
 * decides about payment. Without an attached post the notifications, buttons and Update do
 * nothing.
 */
#include "crime_missions/police_ui.h"

#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/text_localization.h"
#include "crime_missions/police_post.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

void PoliceUI::Describe(engine::Fields& f) {
  f("log", log);
  f("ui", ui);
  f("image", image);
  f("speedText", speedText);
  f("speedLimitText", speedLimitText);
  f("speedColorGradient", speedColorGradient);
  f("stopUI", stopUI);
  f("reasonText", reasonText);
  f("priceText", priceText);
  f("speedLimitReasonTextId", speedLimitReasonTextId);
  f("hitPolicemanReasonTextId", hitPolicemanReasonTextId);
}

void PoliceUI::Handlers(engine::HandlerTable& h) {
  h("OnPayButtonPressed", &PoliceUI::OnPayButtonPressed);
  h("OnSurrenderButtonPressed", &PoliceUI::OnSurrenderButtonPressed);
}

void PoliceUI::Awake() {
  if (ui) ui->gameObject().SetActive(false);
  if (stopUI) stopUI->gameObject().SetActive(false);
}

void PoliceUI::OnEnable() {
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &PoliceUI::OnPlayerInCarStateChanged);
}

void PoliceUI::OnDisable() {
  // The event is global and holds this object as a subscriber, so each enable needs its matching
  // removal here.
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &PoliceUI::OnPlayerInCarStateChanged);
}

void PoliceUI::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar*) {
  // Leaving the car hides the speed panel and getting back in shows it, as long as a post is
  // attached. Comparing with IsShown avoids repeating a change already made.
  if (post_ && ui && ui->IsShown() != inCar) ui->SetVisible(inCar);
}

void PoliceUI::AttachPost(PolicePost& post) {
  if (log) engine::Debug::Log("Attach post : {0}", post.gameObject().Name());
  post_.Reset(&post);
  if (ui) ui->Show();
  if (priceText) priceText->text = std::to_string(post.speedLimitTicket);
  // This text carries the post's limit, not the car's current speed, so it is set once per
  // attachment.
  if (speedText) speedText->text = engine::ToString(post.limitSpeed);
}

void PoliceUI::DetachPost() {
  // The name is read before the reference is dropped; with no post attached an empty name is
  // logged.
  if (log) engine::Debug::Log("Detach post : {0}", post_ ? post_->gameObject().Name() : std::string());
  post_.Reset();
  if (ui) ui->Hide();
  if (stopUI) stopUI->Hide();
}

void PoliceUI::ShowStop(int fine, const std::string& reasonId) {
  if (priceText) priceText->text = std::to_string(fine);
  if (ui) ui->Hide();
  if (stopUI) stopUI->Show();
  if (reasonText) reasonText->text = TextLocalization::Localize(reasonId);
}

void PoliceUI::OnCarStopped() {
  if (post_) ShowStop(post_->speedLimitTicket, speedLimitReasonTextId);
}

void PoliceUI::OnPolicemanHit() {
  if (post_) ShowStop(post_->hitPolicemanTicket, hitPolicemanReasonTextId);
}

void PoliceUI::OnPayButtonPressed() {
  if (post_) post_->PayAndGo();
}

void PoliceUI::OnSurrenderButtonPressed() {
  if (post_) post_->MoveCarToThePoliceStation();
}

void PoliceUI::Update() {
  // The indicator freezes while the car is held, because the stop panel has replaced it.
  if (!post_ || !post_->Car() || post_->IsCarStopped() || !PlaySceneServices::IsPlayerInCar()) return;
  const float speed = post_->Car()->speed;
  // The gradient takes speed as a share of the limit: 45 at a limit of 90 gives 0.5. A limit of 0
  // or less would make the division meaningless, so it uses the end colour.
  if (image) image->color = speedColorGradient.Evaluate(post_->limitSpeed > 0 ? speed / post_->limitSpeed : 1.0f);
  if (speedLimitText) speedLimitText->SetEnabled(speed > post_->limitSpeed);
}
