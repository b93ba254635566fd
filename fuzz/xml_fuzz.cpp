// libFuzzer target: the XML reader the text resources go through, and every way the loaders
// walk a document (children by position, inner text, attributes).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace {
size_t Walk(const vurble::XmlNode& n, int depth, size_t& budget) {
  if (!n.valid() || depth > 300 || budget == 0) return 0;
  --budget;
  size_t total = n.InnerText().size() + n.Name().size() + n.FirstAttributeValue().size();
  if (n.HasAttribute("id")) total += n.Attribute("id").size();
  for (int i = 0; i < n.ChildCount(); ++i) total += Walk(n.Child(i), depth + 1, budget);
  return total;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (vurble::Log::SetStderr(false), true);
  (void)quiet;
  vurble::XmlDocument doc;
  if (doc.Load(std::string(reinterpret_cast<const char*>(data), size), "fuzz.xml")) {
    size_t budget = 2000;
    volatile size_t sink = Walk(doc.FirstChild(), 0, budget);
    (void)sink;
  }
  return 0;
}
