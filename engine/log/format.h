#pragma once
// The game's own texts: .NET composite formatting ("{0}", "{1:00}", "{0,5}", "{0:###,###,###}")
// and numeric ToString with standard and custom formats, always in the invariant culture
// ("." decimal point, "," group separator, "-" minus, "¤" currency, "NaN", "Infinity").
//
// Numbers follow .NET Core 3.0 and later: standard formats ("F2", "N0", "E3", "G5", "P1", ...)
// print the exact binary value, correctly rounded, exact ties to the even digit (0.125 "F2" is
// "0.12", 2.675 "F2" is "2.67"); custom formats ("0.00", "#,0") first take 15 significant digits
// (7 for float) and then round halves away from zero (2.25 "0.0" is "2.3"). Integers round halves
// away from zero in every format. "" and "G" give the shortest text that reads back to the same
// float or double.
//
// Bad input never throws: a composite format with an index out of range, an unclosed or stray
// brace or a bad format specifier logs one error (Debug::LogError, naming the format) and gives
// the format text unchanged. ToString with a bad specifier ("X" for a double, "K", a precision
// above 999) logs one error and gives the value in its default form.
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// One argument of a composite format: numbers, text, bool, char. Text is viewed, not copied:
/// an argument lives only as long as the call it is passed to.
class FormatArg {
 public:
  enum class Kind : unsigned char { Int32, UInt32, Int64, UInt64, Single, Double, Bool, Char, Text };

  FormatArg(int v) : kind_(Kind::Int32), int_(v) {}
  FormatArg(long long v) : kind_(Kind::Int64), int_(v) {}
  FormatArg(unsigned v) : kind_(Kind::UInt32), uint_(v) {}
  FormatArg(long v) : kind_(Kind::Int64), int_(v) {}
  FormatArg(unsigned long v) : kind_(Kind::UInt64), uint_(v) {}  // size_t
  FormatArg(unsigned long long v) : kind_(Kind::UInt64), uint_(v) {}
  FormatArg(float v) : kind_(Kind::Single), float_(v) {}
  FormatArg(double v) : kind_(Kind::Double), double_(v) {}
  FormatArg(bool v) : kind_(Kind::Bool), bool_(v) {}
  FormatArg(const char* v) : kind_(Kind::Text), int_(0), text_(v ? v : "") {}
  FormatArg(std::string_view v) : kind_(Kind::Text), int_(0), text_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::Text), int_(0), text_(v) {}
  FormatArg(char v) : kind_(Kind::Char), char_(v) {}

  Kind kind() const { return kind_; }

  /// Appends the argument as a format item with this specifier shows it ("" for none).
  /// Text, bool and char ignore the specifier. False (and nothing appended) for a bad specifier.
  bool AppendTo(std::string& out, std::string_view spec) const;

 private:
  Kind kind_;
  union {
    long long int_;
    unsigned long long uint_;
    float float_;
    double double_;
    bool bool_;
    char char_;
  };
  std::string_view text_;
};

/// .NET String.Format over already built arguments.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

/// .NET String.Format: Format("{0:00}:{1:00}", minutes, seconds).
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(format, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatArgs(format, list);
  }
}

/// .NET double.ToString(format) in the invariant culture.
std::string ToString(double value, std::string_view format = {});
/// .NET float.ToString(format): shortest float digits for "" / "G", formats apply to the float value.
std::string ToString(float value, std::string_view format = {});
/// .NET long.ToString(format) (and the other integer types).
std::string ToString(long long value, std::string_view format = {});
std::string ToString(int value, std::string_view format = {});
std::string ToString(long value, std::string_view format = {});
std::string ToString(unsigned value, std::string_view format = {});
std::string ToString(unsigned long value, std::string_view format = {});
std::string ToString(unsigned long long value, std::string_view format = {});
/// .NET bool.ToString(): "True" / "False" (without this overload a bool would print as 1 / 0).
std::string ToString(bool value);

}  // namespace engine
