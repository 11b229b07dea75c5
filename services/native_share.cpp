/*
 * The calls chain from the plain text to the finished share: the first fills in the product name,
 * the second prepares path and link and asks for a screenshot, and the third runs from the
 * capture's callback. Between the last two, control goes back to the caller.
 */
#include "services/native_share.h"

#include "engine/log/format.h"
#include "engine/object/ref.h"
#include "engine/platform/application_info.h"
#include "engine/platform/share_sheet.h"
#include "engine/reflect/fields.h"
#include "engine/render/screen_capture.h"
#include "engine/runtime/application.h"
#include "services/ads_settings_v2.h"

void NativeShare::Describe(engine::Fields& f) {
  f("messageFormat", messageFormat);
  f("chooserTitle", chooserTitle);
}

void NativeShare::Share() { Share(engine::Format(messageFormat, engine::ApplicationInfo::productName())); }

void NativeShare::Share(const std::string& shareText) {
  const std::string imagePath = engine::Application::persistentDataPath().string() + "/" + SCREENSHOT_FILE_NAME;
  const std::string link = AdsSettingsV2::Instance()->AppMarketURL();
  // The component may be destroyed before the capture calls back. The reference is tested then,
  // and the share is dropped if the object is gone.
  engine::Ref<NativeShare> self(this);
  MakeScreenShot(SCREENSHOT_FILE_NAME, [self, shareText, imagePath, link] {
    if (self) self->Share(shareText, imagePath, link, std::string(), self->chooserTitle);
  });
}

void NativeShare::Share(const std::string& shareText, const std::string& imagePath, const std::string& link,
                        const std::string&, const std::string& title) {
  // The text and link travel as one string, so "Hi" becomes "Hi", a line break and the link.
  engine::ShareSheet::Current().Share({imagePath, "image/png", shareText + "\n" + link, title});
}

void NativeShare::MakeScreenShot(const std::string& fileName, std::function<void()> callback) {
  engine::ScreenCapture::CaptureScreenshot(engine::Application::persistentDataPath() / fileName,
                                           [callback = std::move(callback)](bool) {
                                             if (callback) callback();
                                           });
}
