#include "ui/url_linker.h"

#include "engine/log/debug.h"

engine::Event<const std::string&>& URLLinker::onOpenLink() {
  static engine::Event<const std::string&> e;
  return e;
}

void URLLinker::Open(const std::string& url) {
  engine::Debug::Log("Open URL {0}", url);
  onOpenLink().Raise(url);
}
