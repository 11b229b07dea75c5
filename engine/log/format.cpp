/*
 * Formats numbers and composite strings such as "{0,8:F2}" by .NET rules. Compose splits the
 * format into text and items, and each FormatArg renders itself through FormatFloat, FormatSigned
 * or FormatInteger. Apart from plain decimal and hex integers, finite numbers are turned into a
 * Number, rounded to the wanted digits, and then laid out by AppendStandard or AppendCustom.
 * Failures travel up as nullopt or false, and only the outer functions log them and substitute a
 * usable text.
 */
#include "engine/log/format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/log/debug.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Precision above this is refused: "F999999999" would otherwise build a gigabyte of zeros.
constexpr int kMaxPrecision = 999;
// Same exclusive limits as .NET for an item's index and alignment.
constexpr long kIndexLimit = 1000000;
// Digit loops stop once the value reaches the limit, so it stays below ten million and cannot
// overflow an int.
constexpr int kWidthLimit = 1000000;

constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // ¤, the invariant culture's
constexpr std::string_view kPerMille = "\xE2\x80\xB0";     // ‰

// A decimal number the way the .NET formatter holds it: value = 0.digits x 10^scale.
struct Number {
  // 12.5 is "125" with scale 2, and 0.05 is "5" with scale -1. Zero is an empty string with scale
  // 0, which is why the code tests digits.empty() for zero.
  std::string digits;  // no leading zeros; integers keep their trailing zeros
  int scale = 0;
  bool negative = false;
  bool floating = false;  // floats keep the sign of a value that rounds to zero ("-0")
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The index must not lie past the end, or substr throws; callers pass the position of a character
// they have just read.
bool IsPerMilleAt(std::string_view f, size_t i) { return f.substr(i, kPerMille.size()) == kPerMille; }

// A standard specifier is one letter and an optional precision ("F2", "N0", "X8"); anything
// else is a custom format (fmt == 0). An empty format means "G".
struct Spec {
  char fmt = 0;
  int precision = -1;
  bool bad = false;
};

// "F2" gives F with precision 2 and "F" gives F with precision -1, so callers can tell a missing
// precision from 0. "F2x" and "0.00" leave fmt at 0 and are read as custom formats.
Spec ParseSpec(std::string_view format) {
  Spec spec;
  if (format.empty() || format[0] == '\0') {
    spec.fmt = 'G';
    return spec;
  }
  if (!IsLetter(format[0])) return spec;
  size_t i = 1;
  long n = 0;
  while (i < format.size() && IsDigit(format[i])) {
    // Once n passes the limit it stops growing, at 9999 at most, however many digits follow. The
    // loop still consumes them to find where the specifier ends.
    if (n <= kMaxPrecision) n = n * 10 + (format[i] - '0');
    ++i;
  }
  // Like .NET, a NUL ends the specifier.
  if (i < format.size() && format[i] != '\0') return spec;
  spec.fmt = format[0];
  spec.precision = i == 1 ? -1 : static_cast<int>(std::min<long>(n, kMaxPrecision + 1));
  // This is set only after the whole text has proved to be a standard specifier, so a long digit
  // run inside a custom format is not refused.
  spec.bad = n > kMaxPrecision;
  return spec;
}

// Rounds to `pos` digits and drops trailing zeros. Digits that are already correctly rounded
// (floats under a standard format) are only cut; others round halves up.
void RoundNumber(Number& n, int pos, bool correctlyRounded) {
  // pos counts from the first stored digit and may be negative or past the end. A negative pos
  // means the value is too small to reach the last kept place: 0.001 to one decimal has scale -2
  // and pos -1, and becomes zero.
  const int len = static_cast<int>(n.digits.size());
  int i = std::clamp(pos, 0, len);
  // Rounding up carries over nines: 9.996 to two decimals is "9996" with scale 1 and pos 3. The 6
  // rounds up, every digit before it is 9, and the result is "1" with scale 2, that is 10.
  if (i == pos && i < len && !correctlyRounded && n.digits[i] >= '5') {
    while (i > 0 && n.digits[i - 1] == '9') --i;
    if (i > 0) {
      ++n.digits[i - 1];
    } else {
      ++n.scale;
      n.digits[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && n.digits[i - 1] == '0') --i;
  }
  // Nothing is left, so the number is now zero. The scale must return to 0, since the layout code
  // would otherwise write integer places for it.
  if (i == 0) {
    if (!n.floating) n.negative = false;
    n.scale = 0;
  }
  n.digits.resize(i);
}

// The scale equals the digit count, so 1200 is "1200" with scale 4. Zero keeps the empty form.
Number IntegerNumber(bool negative, unsigned long long magnitude) {
  Number n;
  n.negative = negative;
  if (magnitude != 0) {
    n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
  }
  return n;
}

enum class Cut { Shortest, Significant, Fraction };

// The digits of a float or double: shortest round trip, `count` significant digits, or `count`
// digits after the point; the last two are exact and round ties to even, as .NET's Dragon4.
template <class T>
Number FloatNumber(T value, Cut cut, int count) {
  Number n;
  n.floating = true;
  n.negative = std::signbit(value);
  // The sign is already stored, so a negative zero remains negative with no digits.
  if (value == 0) return n;
  const T magnitude = std::fabs(value);
  char buf[2048];  // enough for 309 integer digits and 1001 decimals
  std::to_chars_result r{};
  switch (cut) {
    case Cut::Shortest:
      r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
      break;
    case Cut::Significant:
      r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, count - 1);
      break;
    case Cut::Fraction:
      r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, count);
      break;
  }
  if (r.ec != std::errc()) return n;
  const std::string_view text(buf, r.ptr - buf);
  std::string all;
  int intDigits = -1;
  int exponent = 0;
  // Collects the digits without the point: "1.25e+03" gives "125" and exponent 3. from_chars does
  // not accept a leading '+', so that sign is skipped while a '-' is left for it to read.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      all += c;
    } else if (c == '.') {
      intDigits = static_cast<int>(all.size());
    } else if (c == 'e' && i + 1 < text.size()) {
      std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
      break;
    }
  }
  // Fixed notation has no exponent, so it is derived from the number of digits before the point.
  if (cut == Cut::Fraction) {
    if (intDigits < 0) intDigits = static_cast<int>(all.size());
    exponent = intDigits - 1;
  }
  const size_t first = all.find_first_not_of('0');
  // The value rounded to zero at this precision, such as 0.001 cut to "0.00".
  if (first == std::string::npos) return n;
  const size_t last = all.find_last_not_of('0');
  n.digits = all.substr(first, last - first + 1);
  // Leading zeros of fixed text lower the scale: "0.05" collects "005" with exponent 0 and first
  // 2, giving "5" with scale -1. Scientific text already starts with a nonzero digit and needs no
  // correction.
  n.scale = exponent + 1 - static_cast<int>(cut == Cut::Fraction ? first : 0);
  return n;
}

void AppendExponent(std::string& out, long long value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  // The sign has been written, so only the digits are padded: 5 with minDigits 3 becomes "005".
  const std::string d = std::to_string(value);
  if (static_cast<int>(d.size()) < minDigits) out.append(minDigits - d.size(), '0');
  out += d;
}

// Expects a number already rounded to `decimals`; further digits would simply be cut off. Where
// the digits run out, zeros fill the places.
void AppendFixed(std::string& out, const Number& n, int decimals, bool grouped) {
  const std::string& d = n.digits;
  size_t cur = 0;
  const int digPos = n.scale;
  if (digPos > 0) {
    std::string integer;
    for (int i = 0; i < digPos; ++i) integer += cur < d.size() ? d[cur++] : '0';
    if (grouped) {
      // Inserting from the right keeps the remaining positions valid: "1234567" gets a comma at 4,
      // then at 1, and becomes "1,234,567".
      for (int i = digPos - 3; i > 0; i -= 3) integer.insert(static_cast<size_t>(i), 1, ',');
    }
    out += integer;
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    // A negative scale stands for zeros right after the point: 0.005 is "5" with scale -2, so two
    // zeros come first. The minimum keeps them within the requested decimals.
    if (digPos < 0) {
      const int zeros = std::min(-digPos, decimals);
      out.append(zeros, '0');
      decimals -= zeros;
    }
    for (; decimals > 0; --decimals) out += cur < d.size() ? d[cur++] : '0';
  }
}

// `digits` counts all significant digits, including the one before the point, so 1 means no point
// at all.
void AppendScientific(std::string& out, const Number& n, int digits, char expChar) {
  const std::string& d = n.digits;
  size_t cur = 0;
  out += cur < d.size() ? d[cur++] : '0';
  if (digits != 1) out += '.';
  while (--digits > 0) out += cur < d.size() ? d[cur++] : '0';
  // Scale counts from a leading "0.", but one digit is shown before the point, so the exponent is
  // one less. Zero has no leading digit and takes exponent 0 instead of -1.
  AppendExponent(out, d.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
  const std::string& d = n.digits;
  size_t cur = 0;
  int digPos = n.scale;
  bool scientific = false;
  // 0.0001 has scale -3 and stays fixed, while 0.00001 has scale -4 and becomes "1E-05". At the
  // large end, 1234567 under G3 has seven integer digits against three allowed and becomes
  // "1.23E+06".
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  if (digPos > 0) {
    do {
      out += cur < d.size() ? d[cur++] : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  // digPos still holds the negative scale of a small number here, and each step towards 0 writes
  // one zero before the digits.
  if (cur < d.size() || digPos < 0) {
    out += '.';
    for (; digPos < 0; ++digPos) out += '0';
    while (cur < d.size()) out += d[cur++];
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// Standard formats C, E, F, G, N, P, R over a number; false for any other letter.
bool AppendStandard(std::string& out, Number& n, char fmt, int maxDigits) {
  // FloatNumber has already produced a float's digits at the requested precision, so rounding them
  // again would round twice. Integers arrive with all their digits and are rounded here.
  const bool exact = n.floating;
  switch (fmt) {
    case 'C':
    case 'c':
      if (maxDigits < 0) maxDigits = 2;
      // Scale is the number of integer digits, so adding the decimals gives the number of digits
      // to keep.
      RoundNumber(n, n.scale + maxDigits, exact);
      // Invariant culture: "¤1,234.50", negative "(¤1,234.50)".
      if (n.negative) out += '(';
      out += kCurrencySymbol;
      AppendFixed(out, n, maxDigits, true);
      if (n.negative) out += ')';
      return true;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
      if (maxDigits < 0) maxDigits = 2;
      RoundNumber(n, n.scale + maxDigits, exact);
      if (n.negative) out += '-';
      AppendFixed(out, n, maxDigits, Upper(fmt) == 'N');
      return true;
    case 'E':
    case 'e':
      if (maxDigits < 0) maxDigits = 6;
      // The precision counts digits after the point; the one before it is added here.
      ++maxDigits;
      RoundNumber(n, maxDigits, exact);
      if (n.negative) out += '-';
      AppendScientific(out, n, maxDigits, fmt);
      return true;
    case 'G':
    case 'g':
    case 'R':
    case 'r':
      if (maxDigits < 1) maxDigits = static_cast<int>(n.digits.size());
      RoundNumber(n, maxDigits, exact);
      if (n.negative) out += '-';
      AppendGeneral(out, n, maxDigits, (fmt == 'G' || fmt == 'R') ? 'E' : 'e');
      return true;
    case 'P':
    case 'p':
      // Invariant culture: "12.50 %", negative "-12.50 %".
      if (maxDigits < 0) maxDigits = 2;
      // Multiplies by 100 without touching the digits: 0.125 goes from scale 0 to 2 and prints as
      // "12.50 %". It must precede rounding, so that the decimals are those of the percentage and
      // a zero gets its scale reset.
      n.scale += 2;
      RoundNumber(n, n.scale + maxDigits, exact);
      if (n.negative) out += '-';
      AppendFixed(out, n, maxDigits, true);
      out += " %";
      return true;
    default:
      return false;
  }
}

// Start of the custom-format section for positive (0), negative (1) or zero (2) values.
size_t FindSection(std::string_view f, int section) {
  if (section == 0) return 0;
  size_t src = 0;
  while (src < f.size()) {
    const char ch = f[src++];
    switch (ch) {
      case '\'':
      case '"':
        // Steps over quoted text including its closing quote, so that a ';' inside it does not
        // count as a separator.
        while (src < f.size() && f[src] != '\0' && f[src++] != ch) {
        }
        break;
      case '\\':
        if (src < f.size() && f[src] != '\0') ++src;
        break;
      case ';':
        if (--section != 0) break;
        // An empty section means "use the first one".
        if (src < f.size() && f[src] != '\0' && f[src] != ';') return src;
        return 0;
      case '\0':
        return 0;
      default:
        break;
    }
  }
  return 0;
}

// Custom formats: 0 # . , % ‰ E+0 e-0 'text' "text" \c and up to three ';' sections.
void AppendCustom(std::string& out, Number& n, std::string_view f) {
  // Works in two passes over the chosen section. The first counts placeholders and collects
  // scaling, so that the number can be rounded; the second writes digits and literal text. Both
  // must read quotes, escapes and exponents alike, or the counts would not match the output.
  const size_t len = f.size();
  size_t section = FindSection(f, n.digits.empty() ? 2 : n.negative ? 1 : 0);
  int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, scaleAdjust;
  int thousandCount = 0;
  bool scientific, thousandSeps;
  // Runs a second time only if rounding leaves zero and zero has its own section. With
  // "0.0;(0.0);zero", 0.01 first selects section 0, loses all its digits, and is then scanned
  // again as "zero".
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = INT_MAX;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandSeps = false;
    scaleAdjust = 0;
    size_t src = section;
    char ch;
    while (src < len && (ch = f[src++]) != '\0' && ch != ';') {
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          if (firstDigit == INT_MAX) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // Commas before the first placeholder or after the point have no effect. A comma
          // directly following another at the same position adds to the count; one at a later
          // position proves that grouping is meant.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < len && f[src] != '\0' && f[src++] != ch) {
          }
          break;
        case '\\':
          if (src < len && f[src] != '\0') ++src;
          break;
        case 'E':
        case 'e':
          // An E is an exponent only if a zero follows, directly or after a sign. Otherwise it is
          // ordinary text.
          if ((src < len && f[src] == '0') ||
              (src + 1 < len && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
            while (++src < len && f[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          // src has already moved past ch, so src - 1 is where the character starts. Its remaining
          // bytes are skipped together.
          if (IsPerMilleAt(f, src - 1)) {
            scaleAdjust += 3;
            src += kPerMille.size() - 1;
          }
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the point (or the end) scale by 1000 each instead of grouping.
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }
    if (!n.digits.empty()) {
      n.scale += scaleAdjust;
      // Keeps as many decimals as there are placeholders after the point, or, with an exponent, as
      // many significant digits as there are placeholders. Halves round up here for floats too.
      RoundNumber(n, scientific ? digitCount : n.scale + digitCount - decimalPos, false);
      if (n.digits.empty()) {
        const size_t zeroSection = FindSection(f, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      if (!n.floating) n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // From here both are measured from the point: firstDigit is the least number of integer digits,
  // lastDigit minus the number of required decimals. "#,##0.00" gives 1 and -2.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos counts down through the integer places and goes below 0 in the decimals. adjust is
    // positive when the number has more integer digits than placeholders, and negative when
    // leading placeholders have no digit: 12 in "0000" gives digPos 4 and adjust -2.
    digPos = std::max(n.scale, decimalPos);
    adjust = n.scale - decimalPos;
  }

  // Group separators go before the digit whose remaining count is one of these, from the top.
  std::vector<int> groups;
  if (thousandSeps) {
    // Without an exponent this is the number's own integer digit count. Zeros forced by '0'
    // placeholders are grouped too, hence the maximum below.
    const int total = digPos + std::min(adjust, 0);
    const int shown = std::max(firstDigit, total);
    for (int g = 3; shown > g; g += 3) groups.push_back(g);
  }
  int group = static_cast<int>(groups.size()) - 1;

  const std::string& d = n.digits;
  size_t cur = 0;
  std::string body;
  // The minus is added only for the first section; a negative section of its own is expected to
  // show the sign in its text.
  const bool leadingMinus = n.negative && section == 0 && n.scale != 0;
  bool decimalWritten = false;
  auto separate = [&] {
    // Called after a digit is written but before digPos drops. For 1234567 the groups are 3 and 6,
    // so commas follow the digits at places 7 and 4.
    if (thousandSeps && digPos > 1 && group >= 0 && digPos == groups[group] + 1) {
      body += ',';
      --group;
    }
  };

  size_t src = section;
  char ch;
  while (src < len && (ch = f[src++]) != '\0' && ch != ';') {
    // Integer digits beyond the placeholders all go before the first one.
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // For 1234 in "0", this writes 1, 2 and 3, which leaves 4 for the placeholder.
      while (adjust > 0) {
        body += cur < d.size() ? d[cur++] : '0';
        separate();
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c;
        // This placeholder lies ahead of the first stored digit, so it shows a zero only from the
        // first '0' on; an earlier '#' shows nothing.
        if (adjust < 0) {
          ++adjust;
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          // When the digits run out, zeros are added only up to the last '0' placeholder: 1.5 in
          // "0.00#" is "1.50".
          c = cur < d.size() ? d[cur++] : digPos > lastDigit ? '0' : '\0';
        }
        if (c != '\0') {
          body += c;
          separate();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point appears only if a decimal is required or digits remain for it, so 5 in "0.##"
        // prints as "5".
        if (lastDigit < 0 || (decimalPos < digitCount && cur < d.size())) {
          body += '.';
          decimalWritten = true;
        }
        break;
      case '%':
        body += '%';
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < len && f[src] != '\0' && f[src] != ch) body += f[src++];
        if (src < len && f[src] != '\0') ++src;
        break;
      case '\\':
        if (src < len && f[src] != '\0') body += f[src++];
        break;
      case 'E':
      case 'e': {
        if (scientific) {
          bool positiveSign = false;
          int minDigits = 0;
          if (src < len && f[src] == '0') {
            ++minDigits;
          } else if (src + 1 < len && f[src] == '+' && f[src + 1] == '0') {
            positiveSign = true;
          } else if (!(src + 1 < len && f[src] == '-' && f[src + 1] == '0')) {
            body += ch;
            break;
          }
          while (++src < len && f[src] == '0') ++minDigits;
          // Limits the zero padding of the exponent, however long the run of zeros in the format.
          minDigits = std::min(minDigits, 10);
          // decimalPos digits stand before the point, so they are taken off the scale: 1234.5 in
          // "0.0E+00" has scale 4 and gives "1.2E+03".
          AppendExponent(body, d.empty() ? 0 : n.scale - decimalPos, ch, minDigits, positiveSign);
          // One exponent is written per number; a later E in the section is copied as text.
          scientific = false;
        } else {
          body += ch;
          if (src < len && (f[src] == '+' || f[src] == '-')) body += f[src++];
          while (src < len && f[src] == '0') body += f[src++];
        }
        break;
      }
      default:
        if (IsPerMilleAt(f, src - 1)) {
          body += kPerMille;
          src += kPerMille.size() - 1;
        } else {
          body += ch;
        }
        break;
    }
  }
  // At scale 0 the minus also needs some body text, so a negative zero in "#" gives an empty
  // string instead of a lone '-'.
  if (leadingMinus || (n.negative && section == 0 && n.scale == 0 && !body.empty())) out += '-';
  out += body;
}

// NaN and the infinities return their names before the format is looked at, so even a bad
// specifier succeeds for them. For other values nullopt means a refused precision or a letter that
// does not apply, such as D or X.
template <class T>
std::optional<std::string> FormatFloat(T value, std::string_view format) {
  if (std::isnan(value)) return std::string("NaN");
  if (std::isinf(value)) return std::string(value < 0 ? "-Infinity" : "Infinity");
  constexpr bool kSingle = std::is_same_v<T, float>;
  // Custom formats see 15 (7) significant digits, as .NET keeps for compatibility.
  constexpr int kCustomDigits = kSingle ? 7 : 15;
  constexpr int kRoundTripDigits = kSingle ? 9 : 17;
  const Spec spec = ParseSpec(format);
  if (spec.bad) return std::nullopt;
  std::string out;
  if (spec.fmt == 0) {
    // Cutting to these digits first hides binary noise: the double 0.30000000000000004 becomes 0.3
    // before the placeholders round it.
    Number n = FloatNumber(value, Cut::Significant, kCustomDigits);
    AppendCustom(out, n, format);
    return out;
  }
  const int p = spec.precision;
  int maxDigits = p;
  Number n;
  switch (Upper(spec.fmt)) {
    case 'C':
    case 'F':
    case 'N':
      n = FloatNumber(value, Cut::Fraction, p < 0 ? 2 : p);
      break;
    case 'P':
      n = FloatNumber(value, Cut::Fraction, (p < 0 ? 2 : p) + 2);
      // AppendStandard moves the point two places for a percentage, so two more decimals are
      // needed now.
      break;
    case 'E':
      n = FloatNumber(value, Cut::Significant, (p < 0 ? 6 : p) + 1);
      break;
    case 'G':
      // G without a precision, or with 0, goes on to the shortest form that reads back as the same
      // value. R takes that path with any precision.
      if (p > 0) {
        n = FloatNumber(value, Cut::Significant, p);
        break;
      }
      [[fallthrough]];
    case 'R':
      n = FloatNumber(value, Cut::Shortest, 0);
      // Never fewer than the round-trip digits, so 1E+15 still prints as 1000000000000000.
      maxDigits = std::max(static_cast<int>(n.digits.size()), kRoundTripDigits);
      break;
    default:
      return std::nullopt;
  }
  if (!AppendStandard(out, n, spec.fmt, maxDigits)) return std::nullopt;
  return out;
}

// `bits` is the value's two's-complement pattern at its own width, for "X".
std::optional<std::string> FormatInteger(bool negative, unsigned long long magnitude, unsigned long long bits,
                                         std::string_view format) {
  // Plain decimal and hex are written directly; everything else goes through Number. A missing
  // precision is -1 and so never causes padding.
  const Spec spec = ParseSpec(format);
  if (spec.bad) return std::nullopt;
  const char up = Upper(spec.fmt);
  std::string out;
  // G joins D only without a positive precision; G3 has to round and may need an exponent. Padding
  // follows the sign, so -42 under D5 is "-00042".
  if (up == 'G' ? spec.precision < 1 : up == 'D') {
    const std::string d = std::to_string(magnitude);
    if (negative) out += '-';
    if (static_cast<int>(d.size()) < spec.precision) out.append(spec.precision - d.size(), '0');
    out += d;
    return out;
  }
  if (up == 'X') {
    const char* hex = spec.fmt == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string d;
    // Builds the digits from the lowest four bits up. The body runs at least once, so zero gives
    // "0".
    do {
      d.insert(d.begin(), hex[bits & 0xF]);
      bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(d.size()) < spec.precision) out.append(spec.precision - d.size(), '0');
    out += d;
    return out;
  }
  Number n = IntegerNumber(negative, magnitude);
  if (spec.fmt == 0) {
    AppendCustom(out, n, format);
    return out;
  }
  if (!AppendStandard(out, n, spec.fmt, spec.precision)) return std::nullopt;
  return out;
}

std::optional<std::string> FormatSigned(long long value, unsigned long long bits, std::string_view format) {
  // Negating in unsigned arithmetic also works for the smallest long long, whose magnitude does
  // not fit the signed type.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  return FormatInteger(value < 0, magnitude, bits, format);
}

void LogBadSpecifier(std::string_view format) {
  Debug::LogError("Bad number format \"{0}\": using the default form", format);
}

// The fallback is a callable so that the default text is built only after a refused format.
template <class F>
std::string OrDefault(std::optional<std::string> text, std::string_view format, F fallback) {
  if (text) return std::move(*text);
  LogBadSpecifier(format);
  return fallback();
}

// Reads items of the form {index,width:spec}, with width and spec optional and a '-' before the
// width for left alignment. On false, error holds the reason and out may already contain part of
// the text, so the caller must discard it.
bool Compose(std::string_view f, std::span<const FormatArg> args, std::string& out, std::string& error) {
  const size_t len = f.size();
  size_t pos = 0;
  char ch = 0;
  // Moves to the next character and loads it into ch. It returns false at the end of the format,
  // which inside an item means that the brace was never closed.
  auto next = [&] {
    if (++pos >= len) return false;
    ch = f[pos];
    return true;
  };
  while (true) {
    const size_t brace = f.find_first_of("{}", pos);
    if (brace == std::string_view::npos) {
      out.append(f.substr(pos));
      return true;
    }
    out.append(f.substr(pos, brace - pos));
    pos = brace;
    const char open = f[pos];
    if (!next()) {
      error = open == '{' ? "unclosed '{'" : "unexpected '}'";
      return false;
    }
    if (ch == open) {  // "{{" or "}}"
      out += ch;
      ++pos;
      continue;
    }
    if (open == '}') {
      error = "unexpected '}'";
      return false;
    }
    if (!IsDigit(ch)) {
      error = "expected an argument index after '{'";
      return false;
    }
    long index = ch - '0';
    int width = 0;
    bool leftAlign = false;
    std::string_view spec;
    const char* unclosed = "unclosed '{'";
    if (!next()) {
      error = unclosed;
      return false;
    }
    if (ch != '}') {
      // The bound keeps index from overflowing on a long digit run; any digit left over then fails
      // as "expected '}'".
      while (IsDigit(ch) && index < kIndexLimit) {
        index = index * 10 + (ch - '0');
        if (!next()) {
          error = unclosed;
          return false;
        }
      }
      while (ch == ' ') {
        if (!next()) {
          error = unclosed;
          return false;
        }
      }
      if (ch == ',') {
        do {
          if (!next()) {
            error = unclosed;
            return false;
          }
        } while (ch == ' ');
        if (ch == '-') {
          leftAlign = true;
          if (!next()) {
            error = unclosed;
            return false;
          }
        }
        if (!IsDigit(ch)) {
          error = "expected an alignment after ','";
          return false;
        }
        width = ch - '0';
        if (!next()) {
          error = unclosed;
          return false;
        }
        while (IsDigit(ch) && width < kWidthLimit) {
          width = width * 10 + (ch - '0');
          if (!next()) {
            error = unclosed;
            return false;
          }
        }
        if (width >= kWidthLimit) {
          error = "alignment too large";
          return false;
        }
        while (ch == ' ') {
          if (!next()) {
            error = unclosed;
            return false;
          }
        }
      }
      if (ch != '}') {
        if (ch != ':') {
          error = "expected '}'";
          return false;
        }
        // The spec is a view into the format and runs up to the first '}', so neither brace can be
        // part of it.
        const size_t start = pos + 1;
        while (true) {
          if (!next()) {
            error = unclosed;
            return false;
          }
          if (ch == '}') break;
          if (ch == '{') {
            error = "'{' inside a format item";
            return false;
          }
        }
        spec = f.substr(start, pos - start);
      }
    }
    ++pos;  // past '}'
    // The range is checked after the whole item has been read, so a syntax error in it is reported
    // first.
    if (index < 0 || static_cast<size_t>(index) >= args.size()) {
      error = "index " + std::to_string(index) + " out of range (" + std::to_string(args.size()) + " arguments)";
      return false;
    }
    std::string item;
    if (!args[static_cast<size_t>(index)].AppendTo(item, spec)) {
      error = "bad format specifier \"" + std::string(spec) + "\"";
      return false;
    }
    const int pad = width - Utf16Length(item);  // .NET pads by UTF-16 code units
    // An item wider than its field is written in full. "3.50" in "{0,8}" gets four spaces before
    // it, and in "{0,-8}" four after it.
    if (pad > 0 && !leftAlign) out.append(static_cast<size_t>(pad), ' ');
    out += item;
    if (pad > 0 && leftAlign) out.append(static_cast<size_t>(pad), ' ');
  }
}

}  // namespace

// Bool, char and text ignore the spec and always succeed. For numbers out is touched only after
// formatting has succeeded.
bool FormatArg::AppendTo(std::string& out, std::string_view spec) const {
  std::optional<std::string> text;
  switch (kind_) {
    case Kind::Int32:
      // The cast keeps the pattern at 32 bits, so -1 under "X" is "FFFFFFFF" and not sixteen
      // digits.
      text = FormatSigned(int_, static_cast<unsigned>(int_), spec);
      break;
    case Kind::Int64:
      text = FormatSigned(int_, static_cast<unsigned long long>(int_), spec);
      break;
    case Kind::UInt32:
    case Kind::UInt64:
      text = FormatInteger(false, uint_, uint_, spec);
      break;
    case Kind::Single:
      text = FormatFloat(float_, spec);
      break;
    case Kind::Double:
      text = FormatFloat(double_, spec);
      break;
    case Kind::Bool:
      out += bool_ ? "True" : "False";
      return true;
    case Kind::Char:
      out += char_;
      return true;
    case Kind::Text:
      out += text_;
      return true;
  }
  if (!text) return false;
  out += *text;
  return true;
}

// A bad format or argument index costs a log line, not the message: the raw format is returned.
// Debug::LogError renders with fmt, so reporting does not come back through Compose.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  std::string error;
  if (Compose(format, args, out, error)) return out;
  Debug::LogError("Bad format \"{0}\": {1}", format, error);
  return std::string(format);
}

std::string ToString(double value, std::string_view format) {
  // The fallback may dereference the result because an empty format means G, which every finite
  // value accepts, and other values succeed before parsing.
  return OrDefault(FormatFloat(value, format), format, [&] { return *FormatFloat(value, {}); });
}

std::string ToString(float value, std::string_view format) {
  return OrDefault(FormatFloat(value, format), format, [&] { return *FormatFloat(value, {}); });
}

std::string ToString(long long value, std::string_view format) {
  const auto bits = static_cast<unsigned long long>(value);
  return OrDefault(FormatSigned(value, bits, format), format, [&] { return *FormatSigned(value, bits, {}); });
}

std::string ToString(long value, std::string_view format) { return ToString(static_cast<long long>(value), format); }

// Does not forward to the long long overload, since widening would give negative values sixteen
// hex digits.
std::string ToString(int value, std::string_view format) {
  const auto bits = static_cast<unsigned>(value);
  return OrDefault(FormatSigned(value, bits, format), format, [&] { return *FormatSigned(value, bits, {}); });
}

std::string ToString(unsigned long long value, std::string_view format) {
  return OrDefault(FormatInteger(false, value, value, format), format,
                   [&] { return *FormatInteger(false, value, value, {}); });
}

std::string ToString(unsigned long value, std::string_view format) {
  return ToString(static_cast<unsigned long long>(value), format);
}

std::string ToString(unsigned value, std::string_view format) {
  return ToString(static_cast<unsigned long long>(value), format);
}

std::string ToString(bool value) { return value ? "True" : "False"; }

}  // namespace engine
