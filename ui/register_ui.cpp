/*
 * Fills a type registry with the interface components, tying each C++ class to the text name it is
 * looked up by. One call does the whole folder: the plain components first, then the patch note
 * loader, and last the audio components through their own function. The registry is passed in, so
 * the caller chooses which one receives the types.
 */
#include "ui/register_ui.h"

#include "engine/reflect/type_registry.h"
#include "ui/game_settings.h"
#include "ui/settings_toggle.h"
#include "ui/register_ui_audio.h"
#include "ui/auto_scroll_rect.h"
#include "ui/camera_target_manager.h"
#include "ui/camera_target_v2.h"
#include "ui/canvas_object.h"
#include "ui/debug_screen.h"
#include "ui/drop_down_toggle.h"
#include "ui/emit_renderer.h"
#include "ui/environment_controller.h"
#include "ui/fuel_simple_tutorial.h"
#include "ui/image_fill_gradient.h"
#include "ui/image_switcher.h"
#include "ui/millis_text.h"
#include "ui/more_games_scroll_rect.h"
#include "ui/music_storage_proxy.h"
#include "ui/move_to_position_ui.h"
#include "ui/multi_image_button.h"
#include "ui/patch_note_config.h"
#include "ui/patch_note_ui.h"
#include "ui/patch_note_ui_element.h"
#include "ui/pause_ui.h"
#include "ui/praise_texts.h"
#include "ui/rect_transform_copy.h"
#include "ui/screen_scale_for_blur.h"
#include "ui/slider_fill_gradient.h"
#include "ui/simple_tutorial_ui.h"
#include "ui/slider_text.h"
#include "ui/slider_timer.h"
#include "ui/text_blinker.h"
#include "ui/timer_button.h"
#include "ui/timer_text.h"
#include "ui/toggle_group_selection.h"
#include "ui/toggle_image.h"
#include "ui/toggle_scaler.h"
#include "ui/toggle_text.h"
#include "ui/ui_popup.h"
#include "ui/url_linker.h"

// Registering needs the full class definition, so a new component takes both an include above and
// a line here. The text is a literal rather than derived from the class: renaming a class does not
// change it, and changing the text cuts off data that still uses the old one.
void RegisterUiTypes(engine::TypeRegistry& r) {
  r.Register<GameSettings>("GameSettings");
  r.Register<SimpleTutorialUI>("SimpleTutorialUI");
  r.Register<FuelSimpleTutorial>("FuelSimpleTutorial");
  r.Register<CameraTargetManager>("CameraTargetManager");
  r.Register<CameraTargetV2>("CameraTargetV2");
  r.Register<SettingsToggle>("SettingsToggle");
  r.Register<MusicStorageProxy>("MusicStorageProxy");
  r.Register<MillisText>("MillisText");
  r.Register<TimerText>("TimerText");
  r.Register<TimerButton>("TimerButton");
  r.Register<TextBlinker>("TextBlinker");
  r.Register<PraiseTexts>("PraiseTexts");
  r.Register<URLLinker>("URLLinker");
  r.Register<MoreGamesScrollRect>("MoreGamesScrollRect");
  r.Register<SliderText>("SliderText");
  r.Register<SliderTimer>("SliderTimer");
  r.Register<SliderFillGradient>("SliderFillGradient");
  r.Register<ImageFillGradient>("ImageFillGradient");
  r.Register<ImageSwitcher>("ImageSwitcher");
  r.Register<ToggleGroupSelection>("ToggleGroupSelection");
  r.Register<ToggleScaler>("ToggleScaler");
  r.Register<ToggleImage>("ToggleImage");
  r.Register<ToggleText>("ToggleText");
  r.Register<DropDownToggle>("DropDownToggle");
  r.Register<MultiImageButton>("MultiImageButton");
  r.Register<CanvasObject>("CanvasObject");
  r.Register<MoveToPositionUI>("MoveToPositionUI");
  r.Register<AutoScrollRect>("AutoScrollRect");
  r.Register<RectTransformCopy>("RectTransformCopy");
  r.Register<EmitRenderer>("EmitRenderer");
  r.Register<EnvironmentController>("EnvironmentController");
  r.Register<ScreenScaleForBlur>("ScreenScaleForBlur");
  r.Register<PauseUI>("PauseUI");
  r.Register<UIPopup>("UIPopup");
  // The three patch note configs are registered one by one under their concrete types, each with
  // its own name, ahead of the two components that present patch notes.
  r.Register<TextPatchNoteConfig>("TextPatchNoteConfig");
  r.Register<ImagePatchNoteConfig>("ImagePatchNoteConfig");
  r.Register<CarPatchNoteConfig>("CarPatchNoteConfig");
  r.Register<PatchNoteUIElement>("PatchNoteUIElement");
  r.Register<PatchNoteUI>("PatchNoteUI");
  r.Register<DebugScreen>("DebugScreen");
  r.Register<DebugBehaviour>("DebugBehaviour");
  // This call takes no registry, so unlike the lines above its effect does not depend on the one
  // passed in.
  PatchNoteConfig::RegisterLoader();
  // The sound components go into the same registry, so callers of this function need no separate
  // call for them.
  RegisterUiAudioTypes(r);
}
