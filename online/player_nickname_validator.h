#pragma once
// Cleans the nickname before it is published: size tags would let one name fill other players'
// screens. Bad words are filtered where names are shown, not here.
#include <array>
#include <functional>
#include <string>

class PlayerNicknameValidator {
 public:
  /// An opening size tag: "<size=" then one or more decimal digits and ">".
  static constexpr const char* SizeTagPattern = "<size=[0-9]+>";
  /// The cleaning steps, applied in order: every "</size>" removed, then opening size tags
  /// removed one at a time from the start until none is left (a removal can join a new one).
  static const std::array<std::function<void(std::string&)>, 2> Validators;

  static std::string Validate(std::string nickname);
};
