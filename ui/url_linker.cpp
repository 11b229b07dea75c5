/*
 * Opens the address in the browser, then reports it to the listeners.
 */
#include "ui/url_linker.h"

#include "engine/platform/browser.h"

void URLLinker::Open(const std::string& url) {
  engine::Browser::Open(url);
  onOpenLink.Raise(url);
}
