#pragma once
// Shares a screenshot of the game with a text and the store link through the platform's share
// sheet. The screenshot is written at the end of the frame; the share goes out from the
// capture's callback, so the file exists when the sheet reads it.
#include <functional>
#include <string>

#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"

class NativeShare final : public engine::Behaviour {
 public:
  static constexpr const char* SCREENSHOT_FILE_NAME = "screenshot.png";

  /// The share text; {0} is the product name.
  std::string messageFormat = "Download now! Mobile game {0}";
  std::string chooserTitle = "Share with...";

  /// Shares the text made from messageFormat.
  void Share();
  /// Captures the screen to the persistent folder's "screenshot.png", then shares it with the
  /// text and the store link.
  void Share(const std::string& shareText);
  /// Hands the image, "image/png" and the text, a line break and the link to the share sheet.
  /// The subject is not used.
  void Share(const std::string& shareText, const std::string& imagePath, const std::string& link,
             const std::string& subject, const std::string& title);
  /// Captures the screen to `fileName` in the persistent folder; `callback` runs once written.
  void MakeScreenShot(const std::string& fileName, std::function<void()> callback);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h) {
    h("Share", static_cast<void (NativeShare::*)()>(&NativeShare::Share));
  }
};
