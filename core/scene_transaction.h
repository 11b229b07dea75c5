#pragma once
// Values a scene passes to the scene that follows it: one bag per world that no scene switch
// clears; the writer clears it before putting.
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

class SceneTransaction {
 public:
  /// Key names.
  static constexpr const char* LOADING_LEVEL_TAG = "level";
  static constexpr const char* ONLINE_TAG = "online";

  std::map<std::string, std::any, std::less<>> data;

  /// The current world's bag, made on first use.
  static SceneTransaction& Instance();

  /// Replaces any value under the key. A text is kept as a std::string.
  template <class T>
  SceneTransaction& Put(std::string_view key, T value) {
    if constexpr (std::is_convertible_v<T, std::string_view>)
      data.insert_or_assign(std::string(key), std::any(std::string(std::string_view(value))));
    else
      data.insert_or_assign(std::string(key), std::any(std::move(value)));
    return *this;
  }
  /// The stored value when the key is present and holds exactly the asked type, else def.
  template <class T>
  T Get(std::string_view key, T def) const {
    auto it = data.find(key);
    if (it == data.end()) return def;
    const T* value = std::any_cast<T>(&it->second);
    return value ? *value : def;
  }
  int GetInt(std::string_view key, int def) const { return Get<int>(key, def); }
  float GetFloat(std::string_view key, float def) const { return Get<float>(key, def); }
  std::string GetString(std::string_view key, std::string def) const { return Get<std::string>(key, std::move(def)); }
  /// Get, then the key is removed (whatever it held).
  template <class T>
  T Pop(std::string_view key, T def) {
    T value = Get<T>(key, std::move(def));
    Remove(key);
    return value;
  }
  bool HasKey(std::string_view key) const { return data.find(key) != data.end(); }
  SceneTransaction& Remove(std::string_view key);
  SceneTransaction& Clear();
};
