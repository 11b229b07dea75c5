/*
 * Keeps the current sheet in one file-local pointer, falling back to the in-process sheet while it
 * is null; that sheet logs each share and appends a copy to its list.
 */
#include "engine/platform/share_sheet.h"

#include "engine/log/debug.h"

namespace engine {

namespace {
ShareSheet* installed = nullptr;
}  // namespace

ShareSheet& ShareSheet::Current() { return installed ? *installed : LocalShareSheet::Instance(); }

void ShareSheet::Install(ShareSheet* sheet) { installed = sheet; }

LocalShareSheet& LocalShareSheet::Instance() {
  static LocalShareSheet sheet;
  return sheet;
}

void LocalShareSheet::Share(const ShareRequest& request) {
  Debug::Log("Share {0} ({1})", request.imagePath, request.mimeType);
  shares_.push_back(request);
}

}  // namespace engine
