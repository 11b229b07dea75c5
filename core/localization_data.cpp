/*
 * Wraps a pugixml document together with a map from each id to its first entry. Parse and Empty
 * create the object, Find reads through the map, and Set and Remove change the document and then
 * rebuild the map. The map holds handles into the document, so a change to the entries must be
 * followed by Reindex.
 */
#include "core/localization_data.h"

#include <pugixml.hpp>

#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/log/debug.h"

namespace LocalizationWizard {

struct LocalizationData::Impl {
  pugi::xml_document doc;
  // The document owns the nodes; these are only handles and do not outlive the removal of their
  // node.
  std::unordered_map<std::string, pugi::xml_node> index;
  pugi::xml_node Root() { return doc.child(BASE_ELEMENT_NAME); }
};

LocalizationData::LocalizationData() : impl_(std::make_unique<Impl>()) {}
// Defined here because deleting Impl through unique_ptr needs its complete type, which the header
// lacks.
LocalizationData::~LocalizationData() = default;

std::unique_ptr<LocalizationData> LocalizationData::Parse(std::string_view xml, std::string_view source) {
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<LocalizationData> data(new LocalizationData());
  pugi::xml_parse_result result = data->impl_->doc.load_buffer(xml.data(), xml.size());
  if (!result) {
    engine::Debug::LogError("Cannot parse language file {0}: {1} at offset {2}", std::string(source),
                            result.description(), static_cast<long long>(result.offset));
    return nullptr;
  }
  if (!data->impl_->Root()) {
    engine::Debug::LogError("Cannot parse language file {0}: no <{1}> element", std::string(source),
                            BASE_ELEMENT_NAME);
    return nullptr;
  }
  data->Reindex();
  return data;
}

std::unique_ptr<LocalizationData> LocalizationData::Empty() {
  std::unique_ptr<LocalizationData> data(new LocalizationData());
  auto decl = data->impl_->doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  data->impl_->doc.append_child(BASE_ELEMENT_NAME);
  return data;
}

// Entries without an id attribute stay in the document but can be neither found nor listed.
void LocalizationData::Reindex() {
  impl_->index.clear();
  for (pugi::xml_node n : impl_->Root().children(LANG_ELEMENT_NAME)) {
    pugi::xml_attribute id = n.attribute("id");
    if (id) impl_->index.emplace(id.value(), n);  // emplace keeps the first entry of an id
  }
}

namespace {
// An entry's whole inner text. Rich-text markup inside an entry ("Hello <b>bold</b> world") is part
// of the text, so element children are printed back as written, without escaping.
std::string InnerText(pugi::xml_node node) {
  pugi::xml_node first = node.first_child();
  if (!first) return {};
  // A lone text or CDATA child, as in an entry that just says Play, needs no printing.
  if (!first.next_sibling() && (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata))
    return first.value();
  // Mixed content is joined piece by piece: for the bold example above, "Hello ", the printed
  // element with its tags, then " world".
  std::ostringstream out;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      out << child.value();
    else
      child.print(out, "", pugi::format_raw | pugi::format_no_escapes);
  }
  return out.str();
}
}  // namespace

std::optional<std::string> LocalizationData::Find(std::string_view id) const {
  auto it = impl_->index.find(std::string(id));
  if (it == impl_->index.end()) return std::nullopt;
  return InnerText(it->second);
}

void LocalizationData::Set(std::string_view id, std::string_view raw) {
  std::string key(id);
  pugi::xml_node root = impl_->Root();
  pugi::xml_node node;
  if (auto it = impl_->index.find(key); it != impl_->index.end()) {
    node = it->second;
    while (node.first_attribute()) node.remove_attribute(node.first_attribute());
    while (node.first_child()) node.remove_child(node.first_child());
  } else {
    // A new entry goes in front of the root's first child, so adding a and then b to an empty
    // document makes Keys() return b, a.
    pugi::xml_node first = root.first_child();
    node = first ? root.insert_child_before(LANG_ELEMENT_NAME, first) : root.append_child(LANG_ELEMENT_NAME);
  }
  node.append_attribute("id") = key.c_str();
  // Stored as one text node: markup in raw is not parsed into elements, yet Find returns the same
  // characters.
  node.append_child(pugi::node_pcdata).set_value(std::string(raw).c_str());
  Reindex();
}

bool LocalizationData::Remove(std::string_view id) {
  auto it = impl_->index.find(std::string(id));
  if (it == impl_->index.end()) return false;
  impl_->Root().remove_child(it->second);
  // A later duplicate now becomes the entry of this id: with two entries, Remove succeeds twice
  // and returns false the third time.
  Reindex();
  return true;
}

std::vector<std::string> LocalizationData::Keys() const {
  std::vector<std::string> keys;
  std::unordered_set<std::string> seen;
  // Walks the document because the unordered map has no document order.
  for (pugi::xml_node n : impl_->Root().children(LANG_ELEMENT_NAME))
    if (pugi::xml_attribute id = n.attribute("id"); id && seen.insert(id.value()).second) keys.emplace_back(id.value());
  return keys;
}

std::string LocalizationData::ToXml() const {
  std::ostringstream out;
  impl_->doc.save(out, "  ");
  return out.str();
}

}  // namespace LocalizationWizard
