/*
 * Reads a content file, parses it inside its own buffer and turns places in that buffer into line
 * numbers for error messages. The line starts are collected before the parser runs, because
 * parsing in place overwrites parts of the text.
 */
#include "engine/data/xml_file.h"

#include <algorithm>

#include "engine/data/content.h"
#include "engine/scene/world.h"

XmlFile::XmlFile(std::string file) : path(std::move(file)), buffer(Service<Content>().Read(path)) {
    for (std::ptrdiff_t i = 0; i < std::ssize(buffer); ++i) {
        if (buffer[i] == '\n') lineStarts.push_back(i + 1);
    }
    // Parsed in place, so that the address of a name tells its line.
    const pugi::xml_parse_result result =
        document.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw ContentError(path, LineAt(result.offset), fmt::format("malformed XML: {}", result.description()));
}

DataNode XmlFile::Root(std::string_view expectedName) const {
    DataNode root(*this, document.document_element());
    if (root.Name() != expectedName) root.Fail("expected <{}>", expectedName);
    return root;
}

int XmlFile::LineOf(std::string_view text) const {
    return LineAt(text.data() - buffer.data());
}

int XmlFile::LineAt(std::ptrdiff_t offset) const {
    // Counts the line starts at or before the offset, so lines number from 1: with starts 0, 5 and
    // 9, offset 5 gives 2.
    return static_cast<int>(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
}
