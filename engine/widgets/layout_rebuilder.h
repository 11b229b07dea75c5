#pragma once
// Lays a panel out now instead of at the end of the frame: a panel that switches rows on and off
// just before it shows is drawn laid out from its first frame.
namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  /// Places the children of every enabled layout group under the element (itself included) in
  /// active objects, innermost groups first, since an outer group stacks the inner ones' results.
  /// Returns how many groups it laid out.
  static int ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
};

}  // namespace engine
