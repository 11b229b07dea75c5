/*
 * Keeps one table of shaders by name for the whole process, so asking for a name again gives the
 * same pointer.
 */
#include "engine/render/shader.h"

#include <map>
#include <memory>

namespace engine {

Shader* Shader::Find(std::string_view name) {
  // std::less<> lets find compare a string_view directly, without building a string.
  static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
  auto it = shaders.find(name);
  if (it != shaders.end()) return it->second.get();
  std::unique_ptr<Shader> s(new Shader());
  s->SetName(std::string(name));
  Shader* raw = s.get();
  shaders.emplace(std::string(name), std::move(s));
  return raw;
}

}  // namespace engine
