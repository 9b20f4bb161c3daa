#pragma once
// Exact decimal text of floating-point values, the same on every build. The forms are those of
// std::to_chars (shortest round trip; fixed or scientific with a precision), but written over the C
// library's correctly rounded printf and strtod, because some standard libraries the game is built
// with (the WebAssembly one among them) have no floating-point to_chars/from_chars. What a designer
// relies on: a tie at the last digit is settled by the exact binary value, as printf does (half to
// even on an exact tie), and the shortest form reads back to the same value.
#include <string>
#include <string_view>

namespace eng {

// The fewest significant digits that read back to `v`, as fixed or scientific ("1e+20"), whichever
// is shorter (fixed on a tie): "0.1", "1e+308", "-0", "nan", "inf". The float overload finds the
// fewest digits for the float value.
std::string ShortestText(double v);
std::string ShortestText(float v);
// `decimals` digits after the point: "2.50". NaN and infinities read "nan", "inf", "-inf".
std::string FixedText(double v, int decimals);
// One digit, the point, `decimals` digits and a signed exponent of at least two digits: "1.23e+15".
std::string ScientificText(double v, int decimals);
// The whole text as a decimal number, correctly rounded; false when any of it is not a number or
// it is beyond the largest double.
bool ParseDouble(std::string_view text, double& out);

}  // namespace eng
