#pragma once
// Real numbers as texts and back, exactly as std::to_chars and std::from_chars write and read
// them: the shortest text that reads back to the same value, in plain or exponent notation,
// whichever is shorter ("60", "0.2", "1e-05"), or always plain; and the strict reading
// (no spaces, no '+', the whole number or nothing). A standard library without the
// floating-point forms of those (the web build's) uses the portable versions below, which give
// the same texts.
#include <optional>
#include <string>

namespace vurble::NumberText {

std::string Shortest(double v);
std::string Shortest(float v);
std::string ShortestPlain(float v);  // never an exponent: "0.0005"
// The number that is the whole of [b, e), or nothing (also when it is out of range).
std::optional<float> ParseFloat(const char* b, const char* e);

// The portable versions, built everywhere so that they can be checked against the standard
// ones where those exist.
namespace portable {
std::string Shortest(double v);
std::string Shortest(float v);
std::string ShortestPlain(float v);
std::optional<float> ParseFloat(const char* b, const char* e);
}  // namespace portable

}  // namespace vurble::NumberText
