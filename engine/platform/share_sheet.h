#pragma once
// The platform's share sheet: an image file, its MIME type and a text, offered to the apps the
// player picks in a chooser with a title. The platform gets the file's path (phones hand it on
// through their own file provider). One sheet per process; unless another is installed it is
// the in-process LocalShareSheet, which records each share.
#include <string>
#include <vector>

namespace engine {

/// One share as the platform receives it.
struct ShareRequest {
  std::string imagePath;
  std::string mimeType;
  std::string text;
  std::string chooserTitle;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  static ShareSheet& Current();
  /// Makes `sheet` current (not owned); null restores the stand-in.
  static void Install(ShareSheet* sheet);
  virtual void Share(const ShareRequest& request) = 0;
};

class LocalShareSheet final : public ShareSheet {
 public:
  static LocalShareSheet& Instance();
  /// Records the share (and logs it).
  void Share(const ShareRequest& request) override;
  const std::vector<ShareRequest>& Shares() const { return shares_; }
  void Reset() { shares_.clear(); }

 private:
  std::vector<ShareRequest> shares_;
};

}  // namespace engine
