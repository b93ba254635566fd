#pragma once
// Text resources loaded by path without extension from resources/, and an XML reader over
// pugixml with the reads the text loaders use: the first child, children by position (comments
// count as children, as they shift every position after them), inner text, attributes.
#include <memory>
#include <optional>
#include <string>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace vurble {

class Resources {
 public:
  // resources/<path>.xml (or .txt); nullopt with a log line when missing.
  static std::optional<std::string> LoadText(const std::string& path);
};

class XmlNode {
 public:
  XmlNode() = default;
  bool valid() const;
  explicit operator bool() const { return valid(); }
  std::string Name() const;  // element name; "#comment", "#text" for other nodes
  bool IsElement() const;
  XmlNode FirstChild() const;
  int ChildCount() const;
  XmlNode Child(int index) const;  // by position; invalid when out of range
  std::string InnerText() const;
  bool HasAttribute(const std::string& name) const;
  std::string Attribute(const std::string& name, const std::string& def = "") const;
  // The value of the element's first attribute, whatever its name; "" when it has none.
  bool HasAnyAttribute() const;
  std::string FirstAttributeValue() const;

 private:
  friend class XmlDocument;
  explicit XmlNode(void* node) : node_(node) {}
  void* node_ = nullptr;  // pugi::xml_node_struct*
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  // Parses text; on malformed input logs "<source>: <error> at offset N" and stays empty.
  bool Load(const std::string& text, const std::string& sourceName);
  // Loads a text resource and parses it.
  bool LoadResource(const std::string& path);
  XmlNode FirstChild() const;  // the root element
  bool ok() const { return ok_; }

 private:
  std::unique_ptr<pugi::xml_document> doc_;
  bool ok_ = false;
};

}  // namespace vurble
