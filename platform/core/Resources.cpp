/*
 * Loads text resources from disk and wraps pugixml for reading them. A document's text is parsed
 * into a tree owned by XmlDocument, and XmlNode is a bare pointer into that tree. Nodes therefore
 * hold good only until their document is loaded again or destroyed. Reads on an invalid node give
 * empty or default results, so lookups can be chained without a test at each step.
 */
#include "platform/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vurble {

std::optional<std::string> Resources::LoadText(const std::string& path) {
  // Any ".." is refused, even inside a name such as "a..b".
  if (path.find("..") != std::string::npos) {
    Log::Error("text resource " + path + ": paths may not leave the resources folder");
    return std::nullopt;
  }
  // The .xml file wins over a .txt of the same name. If it exists but cannot be read, the load
  // fails and the .txt is not tried.
  for (const char* ext : {".xml", ".txt"}) {
    const std::string file = Paths::Resource(path + ext);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    std::string text, why;
    if (files::ReadAll(file, text, why)) return text;
    Log::Error("text resource " + file + " cannot be read: " + why);
    return std::nullopt;
  }
  Log::Error("text resource " + path + " not found in " + Paths::Resource(""));
  return std::nullopt;
}

// Rebuilds the pugixml handle from the untyped pointer, which lets the header do without pugixml's
// own. A null pointer gives an empty handle.
static pugi::xml_node N(void* p) {
  return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p));
}

bool XmlNode::valid() const {
  return node_ != nullptr;
}
std::string XmlNode::Name() const {
  auto n = N(node_);
  switch (n.type()) {
    case pugi::node_element:
      return n.name();
    case pugi::node_comment:
      return "#comment";
    case pugi::node_pcdata:
    case pugi::node_cdata:
      return "#text";
    default:
      return "#other";
  }
}
bool XmlNode::IsElement() const {
  return node_ && N(node_).type() == pugi::node_element;
}
XmlNode XmlNode::FirstChild() const {
  return node_ && N(node_).first_child() ? XmlNode(N(node_).first_child().internal_object())
                                         : XmlNode();
}
int XmlNode::ChildCount() const {
  int n = 0;
  if (node_)
    for (auto c = N(node_).first_child(); c; c = c.next_sibling()) ++n;
  return n;
}
// Counts from the first child on every call, so visiting all children by index takes quadratic
// time.
XmlNode XmlNode::Child(int index) const {
  if (!node_ || index < 0) return {};
  int i = 0;
  for (auto c = N(node_).first_child(); c; c = c.next_sibling(), ++i)
    if (i == index) return XmlNode(c.internal_object());
  return {};
}
std::string XmlNode::InnerText() const {
  if (!node_) return "";
  auto n = N(node_);
  if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return n.value();
  if (n.type() == pugi::node_comment) return "";
  // Walked without recursion: the text of every text node below, in document order.
  std::string out;
  std::vector<pugi::xml_node> todo;
  // Children are pushed last to first so that the first is popped first. For <a>x<b>y</b>z</a> the
  // pops are x, b, y, z, and the text is "xyz".
  for (auto d = n.last_child(); d; d = d.previous_sibling()) todo.push_back(d);
  while (!todo.empty()) {
    pugi::xml_node d = todo.back();
    todo.pop_back();
    if (d.type() == pugi::node_pcdata || d.type() == pugi::node_cdata) {
      out += d.value();
    } else if (d.type() != pugi::node_comment) {
      for (auto c = d.last_child(); c; c = c.previous_sibling()) todo.push_back(c);
    }
  }
  return out;
}
bool XmlNode::HasAttribute(const std::string& name) const {
  return node_ && N(node_).attribute(name.c_str());
}
std::string XmlNode::Attribute(const std::string& name, const std::string& def) const {
  if (!node_) return def;
  auto a = N(node_).attribute(name.c_str());
  // An attribute that is present but empty gives "", not def.
  return a ? a.value() : def;
}
bool XmlNode::HasAnyAttribute() const {
  return node_ && N(node_).first_attribute();
}
std::string XmlNode::FirstAttributeValue() const {
  if (!node_) return "";
  auto a = N(node_).first_attribute();
  return a ? a.value() : "";
}

// The constructor and destructor are defined here because unique_ptr needs the complete
// xml_document type, which the header only declares.
XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::Load(const std::string& text, const std::string& sourceName) {
  doc_->reset();
  // Comments are kept because they count in child positions, and the default flags drop them. Text
  // made only of white space is still dropped, so indentation does not shift positions. pugixml
  // copies the buffer, so text may go away afterwards.
  auto r = doc_->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments);
  ok_ = static_cast<bool>(r);
  if (!ok_) {
    Log::Error(sourceName + ": malformed XML (" + r.description() + ") at offset " +
               std::to_string(r.offset));
    // pugixml keeps the part it parsed before an error; the reset discards it.
    doc_->reset();
    return ok_;
  }
  // No text resource nests deeper than a few levels: a document nested deeper than this is
  // refused whole, as damaged.
  constexpr int kMaxDepth = 256;
  // An explicit stack keeps the check itself from running out of call stack on a deep document.
  // The document node has depth 0 and the root element depth 1.
  std::vector<std::pair<pugi::xml_node, int>> todo{{doc_->root(), 0}};
  while (!todo.empty()) {
    auto [node, depth] = todo.back();
    todo.pop_back();
    // Depth 256 still passes and 257 is refused. Text and comment nodes count as a level too.
    if (depth > kMaxDepth) {
      Log::Error(sourceName + ": nested deeper than " + std::to_string(kMaxDepth) +
                 " levels; ignored");
      doc_->reset();
      ok_ = false;
      return ok_;
    }
    for (auto c = node.first_child(); c; c = c.next_sibling()) todo.push_back({c, depth + 1});
  }
  return ok_;
}

bool XmlDocument::LoadResource(const std::string& path) {
  auto text = Resources::LoadText(path);
  if (!text) {
    // Drops the earlier document as well, so a failed load never leaves old content to be read as
    // new.
    doc_->reset();
    ok_ = false;
    return false;
  }
  return Load(*text, "text resource " + path);
}

XmlNode XmlDocument::FirstChild() const {
  // document_element skips comments that stand before the root element.
  auto root = doc_->document_element();
  return root ? XmlNode(root.internal_object()) : XmlNode();
}

}  // namespace vurble
