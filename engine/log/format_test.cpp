/*
 * Compares what ToString and Format return with literal expected texts for numbers, bools and
 * strings. Most ToString tests walk a table of value, format and expected text, where the type of
 * the row's value picks the overload; the Format tests add placeholders, padding and brace
 * escapes. Tests of bad input create a LogCapture before the calls whose errors they count. The
 * last test feeds seeded random formats to both functions and asks only that nothing throws.
 */
#include "engine/log/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/log/debug.h"

// Expected texts are what .NET (Core 3.0 and later, invariant culture) prints for the same call.
namespace engine {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

// The value is a double even where a row writes an integer, so 123 with "00000" tests the double
// overload and not an integer one.
struct DoubleCase {
  double value;
  const char* format;
  const char* expected;
};

// 2.5 and 3.5 are true ties and go to 2 and 4, while 1.005 is stored just below its literal and
// gives 1.00 with no tie involved. Percent must be exact too: the row for big expects
// 184,467,440,737,095,525, an odd number above 2^53 that no double can hold, so multiplying by 100
// in double would fail it.
TEST(ToString, DoubleStandardFormats) {
  // Doubles of this size lie 0.25 apart, so the quarter is stored exactly and "F" shows it; "G"
  // stops at 1844674407370955.2 because that already reads back.
  const double big = 1844674407370955.25;
  for (const DoubleCase& c : std::vector<DoubleCase>{
           {0.125, "C", "¤0.12"},
           {big, "C", "¤1,844,674,407,370,955.25"},
           {kPi, "C4", "¤3.1416"},
           {-1234.5, "C", "(¤1,234.50)"},
           {kPi, "E", "3.141593E+000"},
           {0.0046, "E", "4.600000E-003"},
           {0.0, "E", "0.000000E+000"},
           {big, "E4", "1.8447E+015"},
           {0.0046, "E20", "4.59999999999999992228E-003"},
           {0.0046, "e2", "4.60e-003"},
           {0.125, "F", "0.12"},  // exact ties go to the even digit
           {0.0046, "F", "0.00"},
           {0.84551240822557006, "F", "0.85"},
           {kE, "F4", "2.7183"},
           {0.0046, "F20", "0.00459999999999999992"},
           {big, "F", "1844674407370955.25"},
           {2.675, "F2", "2.67"},  // 2.675 is a little below in binary
           {1.005, "F2", "1.00"},
           {2.25, "F1", "2.2"},
           {2.5, "F0", "2"},
           {3.5, "F0", "4"},
           {-1.5, "F0", "-2"},
           {std::numeric_limits<double>::denorm_min(), "G", "5E-324"},
           {std::numeric_limits<double>::max(), "G", "1.7976931348623157E+308"},
           {kPi, "G", "3.141592653589793"},
           {0.84551240822557006, "G", "0.8455124082255701"},
           {big, "G", "1844674407370955.2"},
           {big, "G4", "1.845E+15"},
           {1234.5, "G4", "1234"},
           {0.0046, "G4", "0.0046"},
           {kE, "G20", "2.7182818284590450908"},
           {0.1, "G17", "0.10000000000000001"},
           {big, "N", "1,844,674,407,370,955.25"},
           {0.125, "N4", "0.1250"},
           {-1234567.891, "N1", "-1,234,567.9"},
           {0.125, "P", "12.50 %"},
           {kPi, "P", "314.16 %"},
           {0.0046, "P", "0.46 %"},
           {big, "P", "184,467,440,737,095,525.00 %"},
           {-0.5, "P0", "-50 %"},
           {kPi, "R", "3.141592653589793"},
           {0.0046, "R4", "0.0046"},
       }) {
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
  }
}

// The rows mark where the default form turns to an exponent: 0.0001 stays plain, 0.00001 becomes
// 1E-05. The minus sign stays on negative zero and on negative values that round to zero.
TEST(ToString, DoubleDefaultIsShortestRoundTrip) {
  for (const DoubleCase& c : std::vector<DoubleCase>{
           {0.1, "", "0.1"},
           {0.1 + 0.2, "", "0.30000000000000004"},
           {100.0, "", "100"},
           {-60.0, "", "-60"},
           {1e17, "", "1E+17"},
           {1e20, "", "1E+20"},
           {0.0001, "", "0.0001"},
           {0.00001, "", "1E-05"},
           {1.5, "", "1.5"},
           {0.0, "", "0"},
           {-0.0, "", "-0"},
           {-0.0, "F2", "-0.00"},
           {-0.001, "F2", "-0.00"},
           {std::numeric_limits<double>::infinity(), "", "Infinity"},
           {-std::numeric_limits<double>::infinity(), "F2", "-Infinity"},
           {std::nan(""), "N0", "NaN"},
       }) {
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
  }
}

// 429496.72f is stored as 429496.71875. "F4" meets an exact tie there and goes to the even
// 429496.7188, while the default form needs only 429496.72 to read back as the same float.
TEST(ToString, FloatFormatsTheFloatValue) {
  // The float member selects the float overload; widened to double, 0.1f would print as
  // 0.10000000149011612.
  struct Case {
    float value;
    const char* format;
    const char* expected;
  };
  for (const Case& c : std::vector<Case>{
           {std::numeric_limits<float>::max(), "C", "¤340,282,346,638,528,859,811,704,183,484,516,925,440.00"},
           {429496.72f, "C4", "¤429,496.7188"},
           {3.14159265f, "E", "3.141593E+000"},
           {std::numeric_limits<float>::denorm_min(), "E", "1.401298E-045"},
           {429496.72f, "E4", "4.2950E+005"},
           {2.71828183f, "F20", "2.71828174591064453125"},
           {429496.72f, "F4", "429496.7188"},
           {0.125f, "F", "0.12"},
           {std::numeric_limits<float>::denorm_min(), "G", "1E-45"},
           {std::numeric_limits<float>::max(), "G", "3.4028235E+38"},
           {3.14159265f, "G", "3.1415927"},
           {0.845512390f, "", "0.8455124"},
           {429496.72f, "", "429496.72"},
           {429496.72f, "G4", "4.295E+05"},
           {2.71828183f, "G20", "2.7182817459106445312"},
           {429496.72f, "N", "429,496.72"},
           {429496.72f, "P", "42,949,671.88 %"},
           {0.1f, "", "0.1"},
           {1.5f, "", "1.5"},
           {1e20f, "", "1E+20"},
           {1e9f, "", "1E+09"},
           {123456789.0f, "", "123456790"},
           {7.456f, "0.00", "7.46"},
       }) {
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
  }
}

// Digits fill the placeholders outwards from the decimal point and literals stay in place, so
// 123456 in "[##-##-##]" gives [12-34-56]. Commas that end the integer part each divide by a
// thousand: "#,##0,," turns 1234567890 into 1234.56789, shown as 1,235. In "##;(##)" the second
// section takes negative values and prints no minus of its own.
TEST(ToString, CustomFormats) {
  for (const DoubleCase& c : std::vector<DoubleCase>{
           {123, "00000", "00123"},
           {1234.5678, "00000", "01235"},
           {0.45678, "0.00", "0.46"},
           {1.2, "0.00", "1.20"},
           {1.2, "00.00", "01.20"},
           {1.2, "#.##", "1.2"},
           {123, "#####", "123"},
           {123456, "[##-##-##]", "[12-34-56]"},
           {1234567890, "(###) ###-####", "(123) 456-7890"},
           {1234567890, "#,#", "1,234,567,890"},
           {1234567890, "#,##0,,", "1,235"},
           {1234567890, "#,,,", "1"},
           {0.086, "#0.##%", "8.6%"},
           {0.00354, "#0.##\xE2\x80\xB0", "3.54\xE2\x80\xB0"},
           {86000, "0.###E+0", "8.6E+4"},
           {1503.92311, "0.0##e+00", "1.504e+03"},
           {1.8901385E-16, "0.0e+00", "1.9e-16"},
           {123, "\\#\\#\\# ##0 dollars and \\0\\0 cents \\#\\#\\#", "### 123 dollars and 00 cents ###"},
           {68, "# 'degrees'", "68 degrees"},
           {68, "#\" degrees\"", "68 degrees"},
           {1234, "##;(##)", "1234"},
           {-1234, "##;(##)", "(1234)"},
           {0, "##;(##);**Zero**", "**Zero**"},
           {-1234, "#,0;-#,0;zero", "-1,234"},
           {0, "#,0;-#,0;zero", "zero"},
           {-5, "0;;zero", "-5"},  // an empty section falls back to the first
           {-0.4, "0", "-0"},
           {std::numeric_limits<double>::denorm_min(), "#,###.00", ".00"},
           // Custom formats round the 15-digit form half up: both halves go up.
           {0.125, "0.00", "0.13"},
           {2.25, "0.0", "2.3"},
           {2.675, "0.00", "2.68"},
       }) {
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
  }
  // Only 15 significant digits survive into a custom format.
  std::string max = "179,769,313,486,232";
  // The largest double has 309 integer digits: 15 survive and the other 294 become 98 groups of
  // zeros. The kept digits end in 232 because the following 5 rounds 231 up.
  for (int i = 0; i < 98; ++i) max += ",000";
  EXPECT_EQ(ToString(std::numeric_limits<double>::max(), "#,###.00"), max + ".00");
}

TEST(ToString, Integers) {
  struct Case {
    long long value;
    const char* format;
    const char* expected;
  };
  for (const Case& c : std::vector<Case>{
           {0, "", "0"},
           {-42, "", "-42"},
           {5, "D2", "05"},
           {-5, "D3", "-005"},
           {1234, "D", "1234"},
           {1234567, "N0", "1,234,567"},
           {-1234, "N", "-1,234.00"},
           {5, "F", "5.00"},
           {-1234, "C", "(¤1,234.00)"},
           {1, "P0", "100 %"},
           {12345, "E2", "1.23E+004"},
           {12350, "E2", "1.24E+004"},  // integers round halves up
           {1234567, "G3", "1.23E+06"},
           {100, "R", "100"},
           {255, "X", "FF"},
           {255, "x4", "00ff"},
           {-1, "X", "FFFFFFFFFFFFFFFF"},
           {1234, "#,0", "1,234"},
           {5, "00", "05"},
           {1500, "0,.0", "1.5"},
       }) {
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
  }
  // Hex shows the two's complement at the width of the argument's type: 8 digits for this int, 16
  // for the long long -1 in the table.
  EXPECT_EQ(ToString(-1, "X"), "FFFFFFFF");
  EXPECT_EQ(ToString(std::numeric_limits<int>::min(), "X"), "80000000");
  // The lowest value of a signed type has no positive counterpart in that type, so code that
  // negates before printing would overflow here.
  EXPECT_EQ(ToString(std::numeric_limits<int>::min()), "-2147483648");
  EXPECT_EQ(ToString(std::numeric_limits<long long>::min()), "-9223372036854775808");
  EXPECT_EQ(ToString(std::numeric_limits<unsigned long long>::max(), "N0"), "18,446,744,073,709,551,615");
  EXPECT_EQ(ToString(3u, "D2"), "03");
  EXPECT_EQ(ToString(true), "True");
}

TEST(Format, GameStrings) {
  // A # prints nothing for a zero, so the whole text is empty; a format that must show zero needs
  // a 0, as in "#,0".
  EXPECT_EQ(Format("{0:###,###,###}", 0), "");
  EXPECT_EQ(Format("{0:###,###,###}", 1234567), "1,234,567");
  EXPECT_EQ(Format("{0:###,###,###}", 950), "950");
  EXPECT_EQ(Format("{0:###,###,###}", -1500), "-1,500");
  EXPECT_EQ(Format("{0:00}:{1:00}", 3, 7), "03:07");
  EXPECT_EQ(Format("{0}:{1:00}.{2:000}", 1, 5, 42), "1:05.042");
  EXPECT_EQ(Format("{0:0.0}km", 0.2005), "0.2km");
  EXPECT_EQ(Format("{0} 0-100 km/h in {1:0.00} sec", "Coupe", 7.456f), "Coupe 0-100 km/h in 7.46 sec");
  EXPECT_EQ(Format("{0}_completed", 12), "12_completed");
  EXPECT_EQ(Format("x{0}", 3), "x3");
  EXPECT_EQ(Format("+{0}", std::string("1.500")), "+1.500");
  EXPECT_EQ(Format("{1:00}/{0}", 1, 2), "02/1");
  EXPECT_EQ(Format("{0:F2} {0:N0} {1:D2} {2:P0}", 1234.5678, 7, 0.5), "1234.57 1,235 07 50 %");
  EXPECT_EQ(Format("{0:P2}", 0.125), "12.50 %");
  EXPECT_EQ(Format("{0} {1} {2} {3}", 0.1f, 1e20f, 1.5f, 0.1), "0.1 1E+20 1.5 0.1");
  EXPECT_EQ(Format("{0} {1} {2}", true, false, 'c'), "True False c");
  EXPECT_EQ(Format("{0:F2}", true), "True");  // bools and text ignore the specifier
  EXPECT_EQ(Format("{0} : {1}\ncollision {2}", "Enter", "Gate", "Car"), "Enter : Gate\ncollision Car");
  EXPECT_EQ(Format("no items"), "no items");
  // Doubled braces are literal. In the first group the third { opens the item, the first } closes
  // it and the remaining pair prints one }.
  EXPECT_EQ(Format("{{{0}}} {{}}", 7), "{7} {}");
  EXPECT_EQ(Format("{0,5}|{0,-5}|{0,2}", 42), "   42|42   |42");
  EXPECT_EQ(Format("{0,6:F1}|{1,-4}|", 3.14159, "ab"), "   3.1|ab  |");
  // Spaces may follow the index and surround the width, but not precede the index: "{ 0}" is among
  // the malformed formats below.
  EXPECT_EQ(Format("{0 , 4 :00}", 7), "  07");
  // The value has 5 characters in 6 UTF-8 bytes, so a byte count would leave out the space.
  EXPECT_EQ(Format("{0,6}", ToString(1.0, "C")), " ¤1.00");  // padding counts characters, not bytes
  EXPECT_EQ(Format("{0}", static_cast<size_t>(3)), "3");
  EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
}

// Every format in the list gets a single double. That makes "{1}" an index out of range, "{0:X}" a
// specifier that does not apply to the type, and "{0:F1000}" a precision above the limit of 999.
TEST(Format, MalformedFormatsLogOnceAndComeBackUnchanged) {
  const std::vector<const char*> formats = {
      "{0",      "{",        "}",      "a}b",    "{a}",     "{0:F2",    "{0,}",      "{0,x}",
      "{0 x}",   "{1}",      "{0:{}",  "{-1}",   "{0,-}",   "{ 0}",     "{0,1000000}", "{9999999}",
      "{0:X}",   "{0:K}",    "{0:F1000}",
  };
  for (const char* format : formats) {
    // A new capture for each format keeps errors of earlier rounds out of the counts.
    LogCapture log;
    EXPECT_EQ(Format(format, 2.5), format);
    EXPECT_EQ(log.Count(LogType::Error), 1) << format;
    EXPECT_EQ(log.Count(LogType::Error, format), 1) << format;
  }
  LogCapture log;
  // With no arguments Format passes an empty span, so even index 0 is out of range.
  EXPECT_EQ(Format("{0}"), "{0}");
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST(ToString, BadSpecifierLogsAndGivesTheDefaultForm) {
  LogCapture log;
  EXPECT_EQ(ToString(1.5, "X"), "1.5");
  EXPECT_EQ(ToString(2.5f, "D4"), "2.5");
  EXPECT_EQ(ToString(12, "K"), "12");
  EXPECT_EQ(ToString(12, "F99999"), "12");
  EXPECT_EQ(log.Count(LogType::Error), 4);
  EXPECT_EQ(log.Count(LogType::Error, "\"K\""), 1);
  // A letter followed by anything but digits is a custom format of literal text.
  EXPECT_EQ(ToString(12, "Kx"), "Kx");
}

TEST(Format, RandomFormatsNeverCrash) {
  // Biased towards the characters the parsers care about, plus arbitrary bytes.
  const std::string alphabet = "{}{}0123456789,:;-+.#%Ee'\"\\ FNDXPGCRxfn\xE2\x80\xB0";
  // The standard fixes the output of mt19937 for a given seed, so a failing format turns up again
  // on every run.
  std::mt19937 rng(12345);
  LogCapture log;
  for (int i = 0; i < 20000; ++i) {
    std::string format;
    const int length = static_cast<int>(rng() % 24);
    for (int k = 0; k < length; ++k) {
      const unsigned r = rng();
      // The low three bits of r make one character in eight an arbitrary byte; the character
      // itself comes from the bits above them, so one draw serves both choices.
      format += (r % 8 == 0) ? static_cast<char>(r >> 8) : alphabet[(r >> 8) % alphabet.size()];
    }
    // Placing the random text after "{0:" gets it to the specifier handling, which many random
    // formats would miss by failing earlier on a stray brace.
    const std::string composite = "{0:" + format + "}";
    auto run = [&] {
      Format(format, 1234.5678, -7, "text", 0.25f, -1LL << 40, true);
      Format(composite, -0.0);
      Format(composite, 42u);
      ToString(-98765.4321, format);
      ToString(3.5f, format);
      ToString(-1234567890123LL, format);
      ToString(0, format);
    };
    EXPECT_NO_THROW(run()) << format;
    log.Clear();
  }
}

}  // namespace
}  // namespace engine
