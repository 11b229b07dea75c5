/*
 * Finds thumbs in the dependedObjects list by raw pointer, and counts an entry only while its Ref
 * still tests true.
 */
#include "driving/dependable_interactive_object.h"

#include <algorithm>

bool DependableInteractiveObject::AttachDependedThumb(DependedInteractiveThumb* thumb) {
  if (!thumb) return false;
  for (const auto& t : dependedObjects)
    if (t.Raw() == thumb && t) return true;
  // Held until the thumbs' header is merged in.
  return false;
}

bool DependableInteractiveObject::DetachDependedThumb(DependedInteractiveThumb* thumb) {
  // A null thumb matches nothing, so empty entries stay in the list and the result is false.
  auto it = std::find_if(dependedObjects.begin(), dependedObjects.end(),
                         [thumb](const auto& t) { return thumb && t.Raw() == thumb && t; });
  if (it == dependedObjects.end()) return false;
  dependedObjects.erase(it);
  return true;
}
