#pragma once
// The Arabic shaping fix: logical UTF-8 text -> joined presentation forms in visual order, for a
// text renderer that draws left to right. Built on GNU FriBidi: bidi types and brackets,
// paragraph levels (direction from the first strong letter, right to left if there is none),
// Arabic joining, shaping to presentation forms with ligatures, mirroring, and line reordering;
// the U+FEFF fillers that ligatures leave are dropped. Each line of a multi-line text is fixed
// on its own. Digits and Latin words keep their reading order.
//   ArabicFix("العربية") == "\uFE94\uFEF4\uFE91\uFEAE\uFECC\uFEDF\uFE8D"
// Text without Arabic or Hebrew letters comes back unchanged; invalid UTF-8 is logged and
// returned as it was.
#include <string>

namespace vurble {

std::string ArabicFix(const std::string& text);

}  // namespace vurble
