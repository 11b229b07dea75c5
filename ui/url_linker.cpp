#include "ui/url_linker.h"

#include "engine/log/debug.h"

void URLLinker::Open(const std::string& url) {
  engine::Debug::Log("Open URL {0}", url);
  onOpenLink.Raise(url);
}
