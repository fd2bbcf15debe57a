#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/data/data_node.h"

/// A parsed content file that knows the line of everything in it. Its nodes last as long as it does.
class XmlFile {
public:
    /// Throws when the file is missing or malformed.
    explicit XmlFile(std::string file);
    XmlFile(const XmlFile&) = delete;
    XmlFile& operator=(const XmlFile&) = delete;

    /// Throws when the root element has another name.
    DataNode Root(std::string_view expectedName) const;
    const std::string& Path() const { return path; }
    /// `text` is a name or value of this document.
    int LineOf(std::string_view text) const;

private:
    int LineAt(std::ptrdiff_t offset) const;

    std::string path;
    std::string buffer;
    std::vector<std::ptrdiff_t> lineStarts{0};
    pugi::xml_document document;
};
