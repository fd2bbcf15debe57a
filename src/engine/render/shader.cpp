#include "engine/render/shader.h"

#include "engine/core.h"

Shader::Shader(const std::string& file) : file(file) {
    std::vector<std::string> included;
    Include(file, included);
}

const Shader::Property* Shader::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    // Points into this shader's own list, so it must not outlive the shader.
    return found != properties.end() ? &*found : nullptr;
}

void Shader::Include(const std::string& path, std::vector<std::string>& included) {
    // A path is noted before its lines are read, so files that include each other come to an end,
    // and a shared one goes in once.
    if (Contains(included, path)) return;
    included.push_back(path);
    const std::string text = Service<Content>().Read(path);
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        try {
            if (line.starts_with("#include ")) {
                // `#include "light"` becomes shaders/include/light.inc.
                Include(fmt::format("shaders/include/{}.inc", ReplaceAll(Trim(line.substr(9)), "\"", "")), included);
            } else if (line.starts_with("#pragma ")) {
                ReadPragma(Words(line));
            } else {
                if (line.starts_with("uniform ")) ReadUniform(line);
                source.append(line).append("\n");
            }
        } catch (const ContentError&) {
            // It already names the file and line at fault; wrapping it again would put the
            // including line in their place.
            throw;
        } catch (const std::exception& error) {
            throw ContentError(path, number, error.what());
        }
    }
}

void Shader::ReadPragma(const std::vector<std::string_view>& words) {
    // Joining the words again with single spaces makes the spacing in the file irrelevant.
    const std::string pragma = fmt::format("{}", fmt::join(words.begin() + 1, words.end(), " "));
    if (pragma == "blend fade") {
        blend = Blend::Fade;
    } else if (pragma == "blend alpha") {
        blend = Blend::Alpha;
    } else if (pragma == "twoSided") {
        twoSided = true;
    } else if (pragma == "onTop") {
        onTop = true;
    } else {
        throw std::runtime_error(fmt::format("unknown pragma \"{}\"", pragma));
    }
}

void Shader::ReadUniform(std::string_view line) {
    const std::vector<std::string_view> words = Words(line.substr(0, line.find(';')));
    // Other declarations, such as those with a precision word or a matrix type, stay in the source
    // but cannot be set as properties.
    if (words.size() != 3) return;
    Property property{.name = std::string(words[2]), .id = HashName(words[2])};
    if (words[1] == "vec4") {
        property.kind = Property::Kind::Vector;
    } else if (words[1] == "sampler2D") {
        property.kind = Property::Kind::Texture;
    } else if (words[1] != "float") {
        return;
    }
    // `uniform vec4 tint; // = 1 0.5 0 1` sets all four numbers. With fewer, the rest of the
    // fallback stays as it was; a fifth throws before it is written.
    if (const size_t mark = line.find("// ="); mark != line.npos) {
        for (int i = 0; const std::string_view word : Words(line.substr(mark + 4))) {
            const std::optional<float> number = ParseFloat(word);
            if (!number || i == 4) throw std::runtime_error("a default is up to four numbers");
            property.fallback[i++] = *number;
        }
    }
    properties.push_back(std::move(property));
}
